// The load watchdog and the phases of a video screen's media area.
#include "features/shared/lesson_player/data/VideoLoadState.h"
#include "support/ClientFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumivra;
using namespace lumivra::testing;
using Phase = VideoLoadState::Phase;

namespace {

// Port 1 on loopback; in these tests the address is only compared with the argument that
// loadRequested emits.
const QUrl kVideo(QStringLiteral("http://127.0.0.1:1/media/beliefs.mp4"));

TEST(VideoLoadState, WithoutAnAddressNothingLoads)
{
    // The second argument is the load watchdog in milliseconds. With no address, start() and
    // errorReported() both leave the phase at NoVideo, with no watchdog and no load request, so an
    // error cannot turn a missing video into the failure box.
    VideoLoadState state(std::nullopt, 30);
    QSignalSpy loads(&state, &VideoLoadState::loadRequested);
    state.start();
    state.errorReported();
    EXPECT_EQ(state.phase(), Phase::NoVideo);
    EXPECT_FALSE(state.watchdogRunning());
    EXPECT_EQ(loads.count(), 0);
}

TEST(VideoLoadState, ADurationBeforeTheWatchdogPlaysAndLaterErrorsStillFail)
{
    VideoLoadState state(kVideo, 200);
    QSignalSpy loads(&state, &VideoLoadState::loadRequested);
    state.start();
    ASSERT_EQ(loads.count(), 1);
    EXPECT_EQ(loads[0][0].toUrl(), kVideo);
    EXPECT_EQ(state.phase(), Phase::Loading);
    // Only a positive duration counts as loaded; 0 leaves the phase at Loading with the watchdog
    // still armed.
    state.durationReported(0); // not a duration yet
    EXPECT_TRUE(state.watchdogRunning());
    // 150 ms of the 200 ms watchdog have passed, so the next duration arrives with about 50 ms to
    // spare.
    QTest::qWait(150); // late, but within the watchdog
    state.durationReported(4000);
    EXPECT_EQ(state.phase(), Phase::Playing);
    EXPECT_FALSE(state.watchdogRunning());
    // The total is now about 300 ms, past the 200 ms watchdog, so Playing here shows the timer was
    // stopped and not merely not yet due.
    QTest::qWait(150);
    EXPECT_EQ(state.phase(), Phase::Playing) << "the cancelled watchdog never fires";
    state.errorReported();
    EXPECT_EQ(state.phase(), Phase::Failed);
}

TEST(VideoLoadState, SilenceUntilTheWatchdogFailsEvenIfTheVideoWouldStartLater)
{
    // A 40 ms watchdog with no report reaches Failed. A duration that comes after the failure does
    // not revive the video; only retry() starts a new load.
    VideoLoadState state(kVideo, 40);
    state.start();
    ASSERT_TRUE(waitUntil([&] { return state.phase() == Phase::Failed; }, 2000));
    state.durationReported(4000);
    EXPECT_EQ(state.phase(), Phase::Failed);
}

TEST(VideoLoadState, RetryLoadsAgainUnderAFreshWatchdog)
{
    VideoLoadState state(kVideo, 60);
    QSignalSpy loads(&state, &VideoLoadState::loadRequested);
    state.start();
    state.errorReported();
    ASSERT_EQ(state.phase(), Phase::Failed);
    // retry() from Failed emits a second loadRequested and arms a new watchdog. Letting that one
    // expire fails again, and a second retry followed by a duration plays.
    state.retry();
    EXPECT_EQ(state.phase(), Phase::Loading);
    EXPECT_EQ(loads.count(), 2);
    EXPECT_TRUE(state.watchdogRunning());
    ASSERT_TRUE(waitUntil([&] { return state.phase() == Phase::Failed; }, 2000));
    state.retry();
    state.durationReported(1000);
    EXPECT_EQ(state.phase(), Phase::Playing);
}

TEST(VideoLoadState, StoppedStateIgnoresItsWatchdogs)
{
    VideoLoadState state(kVideo, 20);
    state.start();
    state.stop();
    QTest::qWait(80);
    EXPECT_EQ(state.phase(), Phase::Loading);

    // The third argument is the first-frame wait in milliseconds. After stop(), neither a 20 ms
    // load watchdog nor a 20 ms frame wait acts within 80 ms.
    VideoLoadState playing(kVideo, 1000, 20);
    playing.start();
    playing.durationReported(3000);
    playing.stop();
    QTest::qWait(80);
    EXPECT_EQ(playing.phase(), Phase::Playing);
}

// A duration but no frame: one reload, then the failure box; a frame in time
// (before or after the duration) keeps the video.
TEST(VideoLoadState, APlayingVideoWithoutAFrameIsReloadedOnceThenFails)
{
    VideoLoadState state(kVideo, 1000, 60);
    QSignalSpy loads(&state, &VideoLoadState::loadRequested);
    QSignalSpy phases(&state, &VideoLoadState::phaseChanged);
    state.start();
    // A positive duration enters Playing and starts the first-frame wait. With no frameShown()
    // within 60 ms, the state requests one reload and returns to Loading.
    state.durationReported(3000);
    EXPECT_TRUE(state.waitingForFrame());
    ASSERT_TRUE(waitUntil([&] { return loads.count() == 2; }, 2000)) << "reloaded";
    EXPECT_EQ(state.phase(), Phase::Loading);
    EXPECT_TRUE(state.watchdogRunning()) << "the reload runs under the load watchdog again";
    // The reloaded video again reports a duration without a frame, and this time the frame wait
    // ends in Failed instead of a third load.
    state.durationReported(3000);
    ASSERT_TRUE(waitUntil([&] { return state.phase() == Phase::Failed; }, 2000));
    QTest::qWait(120);
    EXPECT_EQ(loads.count(), 2) << "no third load without the student's Retry";
    QList<Phase> seen;
    for (const auto &args : phases) {
        seen << args[0].value<Phase>();
    }
    EXPECT_EQ(seen, (QList<Phase>{Phase::Playing, Phase::Loading, Phase::Playing, Phase::Failed}));

    state.retry(); // the student's Retry allows one reload again
    state.durationReported(3000);
    // Retry resets the reload allowance. The loads go from 2 to 3 on retry, and a frameless
    // duration then triggers the fourth, not an immediate Failed.
    ASSERT_TRUE(waitUntil([&] { return loads.count() == 4; }, 2000));
    EXPECT_EQ(state.phase(), Phase::Loading);
}

TEST(VideoLoadState, AFrameInTimeKeepsTheVideo)
{
    const struct {
        const char *name;
        bool frameBeforeDuration;
        bool afterAReload;
    } cases[] = {
        {"frame after the duration", false, false},
        {"frame before the duration", true, false},
        {"frame after one reload", false, true},
    };
    for (const auto &c : cases) {
        VideoLoadState state(kVideo, 1000, 60);
        QSignalSpy loads(&state, &VideoLoadState::loadRequested);
        state.start();
        if (c.afterAReload) {
            state.durationReported(3000);
            ASSERT_TRUE(waitUntil([&] { return loads.count() == 2; }, 2000)) << c.name;
        }
        if (c.frameBeforeDuration) {
            state.frameShown();
        }
        state.durationReported(3000);
        if (!c.frameBeforeDuration) {
            EXPECT_TRUE(state.waitingForFrame()) << c.name;
            // 20 ms is well inside the 60 ms frame wait.
            QTest::qWait(20);
            state.frameShown();
        }
        EXPECT_FALSE(state.waitingForFrame()) << c.name;
        // 150 ms is past the 60 ms wait, so Playing and an unchanged load count show that the
        // frame cancelled it.
        QTest::qWait(150);
        EXPECT_EQ(state.phase(), Phase::Playing) << c.name;
        // One load normally, two when the case has already used up its one reload.
        EXPECT_EQ(loads.count(), c.afterAReload ? 2 : 1) << c.name;
    }
}

TEST(VideoLoadState, AnErrorWhileWaitingForAFrameFailsAtOnce)
{
    VideoLoadState state(kVideo, 1000, 60);
    QSignalSpy loads(&state, &VideoLoadState::loadRequested);
    state.start();
    state.durationReported(3000);
    state.errorReported();
    EXPECT_EQ(state.phase(), Phase::Failed);
    EXPECT_FALSE(state.waitingForFrame());
    // 120 ms is twice the frame wait; the single load shows that no reload follows the immediate
    // failure.
    QTest::qWait(120);
    EXPECT_EQ(loads.count(), 1);
}

} // namespace
