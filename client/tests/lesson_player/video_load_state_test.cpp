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

const QUrl kVideo(QStringLiteral("http://127.0.0.1:1/media/beliefs.mp4"));

TEST(VideoLoadState, WithoutAnAddressNothingLoads)
{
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
    state.durationReported(0); // not a duration yet
    EXPECT_TRUE(state.watchdogRunning());
    QTest::qWait(150); // late, but within the watchdog
    state.durationReported(4000);
    EXPECT_EQ(state.phase(), Phase::Playing);
    EXPECT_FALSE(state.watchdogRunning());
    QTest::qWait(150);
    EXPECT_EQ(state.phase(), Phase::Playing) << "the cancelled watchdog never fires";
    state.errorReported();
    EXPECT_EQ(state.phase(), Phase::Failed);
}

TEST(VideoLoadState, SilenceUntilTheWatchdogFailsEvenIfTheVideoWouldStartLater)
{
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
    state.retry();
    EXPECT_EQ(state.phase(), Phase::Loading);
    EXPECT_EQ(loads.count(), 2);
    EXPECT_TRUE(state.watchdogRunning());
    ASSERT_TRUE(waitUntil([&] { return state.phase() == Phase::Failed; }, 2000));
    state.retry();
    state.durationReported(1000);
    EXPECT_EQ(state.phase(), Phase::Playing);
}

TEST(VideoLoadState, StoppedStateIgnoresItsWatchdog)
{
    VideoLoadState state(kVideo, 20);
    state.start();
    state.stop();
    QTest::qWait(80);
    EXPECT_EQ(state.phase(), Phase::Loading);
}

} // namespace
