// The media area against a local media host: a missing file, a host that is
// down and a file that is no video end in the failure box with "Retry"; a
// real video plays and shows frames. Never a blank view.
#include "features/shared/lesson_player/LessonVideoPlayer.h"
#include "support/ClientFixture.h"
#include "support/FakeHttpServer.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumivra;
using namespace lumivra::testing;
using Phase = VideoLoadState::Phase;

namespace {

// The placeholder, failure message and button label given to every player; the tests find the
// button through retryButton(), not by its text.
const VideoPlayerTexts kTexts{QStringLiteral("Video coming soon"), QStringLiteral("Couldn't load this video"),
                              QStringLiteral("Retry")};

// A short sample made with ffmpeg from a lavfi source (index first: the fake
// host serves no byte ranges); empty when ffmpeg is missing.
QByteArray ffmpegSample(const QStringList &encoding)
{
    // Without ffmpeg on the path the sample is empty, and the tests that need it skip.
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
        return QByteArray();
    }
    // QTemporaryDir removes the directory and the file on return, after their bytes have been read
    // into memory.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sample.mp4"));
    QProcess ffmpeg;
    // The full command is "-loglevel error -f lavfi -i", then the caller's list, then the
    // faststart flag and the output path, so the first element of `encoding` must be the lavfi
    // source description.
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-loglevel"), QStringLiteral("error"),
                                                       QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i")}
                                               + encoding
                                               + QStringList{QStringLiteral("-movflags"), QStringLiteral("+faststart"),
                                                             file});
    // A timeout after 60 s or a nonzero exit code gives an empty sample, the same result as a
    // missing ffmpeg.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        return QByteArray();
    }
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray sampleVideo()
{
    // A function-local static, so it is encoded once per test process and shared by every test: a
    // 3 s, 320x180, 25 fps test pattern in H.264 with yuv420p.
    static const QByteArray bytes = ffmpegSample(
        {QStringLiteral("testsrc=size=320x180:rate=25:duration=3"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
         QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
         QStringLiteral("yuv420p")});
    return bytes;
}

// Plays and has a duration, but never yields a frame.
QByteArray soundOnly()
{
    // A 3 s, 440 Hz sine in AAC with no video stream: the file has a duration but no picture
    // frames to show.
    static const QByteArray bytes = ffmpegSample(
        {QStringLiteral("sine=frequency=440:duration=3"), QStringLiteral("-c:a"), QStringLiteral("aac")});
    return bytes;
}

FakeResponse mp4(const QByteArray &body)
{
    FakeResponse response;
    response.contentType = "video/mp4";
    response.body = body;
    return response;
}

class VideoPlayer : public ClientFixture {
protected:
    // Defaults are a 20 s load watchdog and the state's own FirstFrameMs. The widget has no
    // parent, so the returned unique_ptr owns it, and it is shown so that isVisible() checks on
    // its children are meaningful.
    std::unique_ptr<LessonVideoPlayer> open(std::optional<QUrl> source, int watchdogMs = 20000,
                                            int firstFrameMs = VideoLoadState::FirstFrameMs)
    {
        auto player = std::make_unique<LessonVideoPlayer>(std::move(source), kTexts, nullptr, watchdogMs, firstFrameMs);
        player->resize(640, 360);
        player->show();
        return player;
    }
};

TEST_F(VideoPlayer, NoAddressShowsComingSoonWithoutAPlayer)
{
    auto player = open(std::nullopt);
    EXPECT_EQ(player->phase(), Phase::NoVideo);
    // With no address, no QMediaPlayer is created at all.
    EXPECT_EQ(player->player(), nullptr);
}

TEST_F(VideoPlayer, BrokenSourcesEndInTheFailureBox)
{
    // garbage.mp4 is answered with 64 KiB of 'x' labelled video/mp4, and every other path with a
    // JSON 404.
    FakeHttpServer host([](const FakeRequest &request) {
        if (request.path().endsWith(QLatin1String("garbage.mp4"))) {
            return mp4(QByteArray(64 * 1024, 'x'));
        }
        return FakeResponse::json(404, R"({"error":"not found"})");
    });
    const struct {
        const char *name;
        QUrl url;
    } cases[] = {
        {"missing file", QUrl(host.url() + QStringLiteral("/media/missing.mp4"))},
        {"host down", QUrl(unreachableUrl() + QStringLiteral("/media/beliefs.mp4"))},
        {"not a video", QUrl(host.url() + QStringLiteral("/media/garbage.mp4"))},
    };
    for (const auto &c : cases) {
        // The watchdog and the wait are both 15 s, so the failure may come from a media error or
        // from the watchdog.
        auto player = open(c.url, 15000);
        EXPECT_TRUE(waitUntil([&] { return player->phase() == Phase::Failed; }, 15000)) << c.name;
        EXPECT_TRUE(player->retryButton()->isVisible()) << c.name;
    }
}

TEST_F(VideoPlayer, AHostThatNeverAnswersFailsAtTheWatchdog)
{
    // Every connection is closed without an answer, so the 300 ms watchdog is the only route to
    // Failed; 5 s leaves ample margin.
    FakeHttpServer host([](const FakeRequest &) {
        FakeResponse response;
        response.dropConnection = true;
        return response;
    });
    auto player = open(QUrl(host.url() + QStringLiteral("/media/slow.mp4")), 300);
    EXPECT_TRUE(waitUntil([&] { return player->phase() == Phase::Failed; }, 5000));
}

TEST_F(VideoPlayer, ARealVideoPlaysAndRetryAfterAFailureRecovers)
{
    const QByteArray video = sampleVideo();
    if (video.isEmpty()) {
        GTEST_SKIP() << "ffmpeg cannot make a sample video here";
    }
    // hostUp is captured by reference: the first load gets a 404, then the test flips it so the
    // retry's request receives the video.
    bool hostUp = false;
    FakeHttpServer host([&](const FakeRequest &) {
        if (!hostUp) {
            return FakeResponse::json(404, R"({"error":"not found"})");
        }
        return mp4(video);
    });
    auto player = open(QUrl(host.url() + QStringLiteral("/media/beliefs.mp4")));
    ASSERT_TRUE(waitUntil([&] { return player->phase() == Phase::Failed; }, 15000));

    hostUp = true;
    player->retryButton()->click();
    // The click moves the phase to Loading at once, before any network reply.
    EXPECT_EQ(player->phase(), Phase::Loading);
    ASSERT_TRUE(waitUntil([&] { return player->phase() == Phase::Playing; }, 15000));
    // The sample lasts 3 s, so a duration over 2000 ms shows that the real file was read, and a
    // position past 300 ms shows that playback advances.
    EXPECT_GT(player->player()->duration(), 2000);
    EXPECT_TRUE(waitUntil([&] { return player->player()->position() > 300; }, 10000)) << "the position advances";
}

TEST_F(VideoPlayer, FramesInTimeKeepTheFirstPlayer)
{
    const QByteArray video = sampleVideo();
    if (video.isEmpty()) {
        GTEST_SKIP() << "ffmpeg cannot make a sample video here";
    }
    FakeHttpServer host([&](const FakeRequest &) { return mp4(video); });
    auto player = open(QUrl(host.url() + QStringLiteral("/media/beliefs.mp4")));
    // QPointer becomes null if this QMediaPlayer is deleted, which is how a replacement is
    // detected.
    const QPointer<QMediaPlayer> first = player->player();
    ASSERT_TRUE(waitUntil([&] { return player->framesShown() > 5; }, 15000));
    EXPECT_EQ(player->phase(), Phase::Playing);
    EXPECT_EQ(player->player(), first.data()) << "no reload";
}

// Under load a video reported its duration and then stayed black: it is loaded
// once more with a fresh player, then shown as failed with "Retry".
TEST_F(VideoPlayer, AVideoThatNeverShowsAFrameIsReloadedOnceThenFails)
{
    const QByteArray sound = soundOnly();
    if (sound.isEmpty()) {
        GTEST_SKIP() << "ffmpeg cannot make a sample here";
    }
    FakeHttpServer host([&](const FakeRequest &) { return mp4(sound); });
    // A 15 s load watchdog and a 1 s frame wait: the sound-only file yields a duration but never a
    // frame.
    auto player = open(QUrl(host.url() + QStringLiteral("/media/beliefs.mp4")), 15000, 1000);
    QList<Phase> seen;
    QObject::connect(player.get(), &LessonVideoPlayer::phaseChanged, player.get(),
                     [&](Phase phase) { seen << phase; });
    const QPointer<QMediaPlayer> first = player->player();
    ASSERT_TRUE(waitUntil([&] { return player->phase() == Phase::Failed; }, 30000));
    EXPECT_EQ(seen, (QList<Phase>{Phase::Playing, Phase::Loading, Phase::Playing, Phase::Failed}));
    // Deleting the replaced player is deferred, so these events are flushed before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the stuck player was replaced";
    EXPECT_TRUE(player->retryButton()->isVisible());
    EXPECT_EQ(player->framesShown(), 0);
}

} // namespace
