// The media area against a local media host: a missing file, a host that is
// down and a file that is no video end in the failure box with "Retry"; a
// real video plays and shows frames. Never a blank view.
#include "features/shared/lesson_player/LessonVideoPlayer.h"
#include "support/ClientFixture.h"
#include "support/FakeHttpServer.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumivra;
using namespace lumivra::testing;
using Phase = VideoLoadState::Phase;

namespace {

const VideoPlayerTexts kTexts{QStringLiteral("Video coming soon"), QStringLiteral("Couldn't load this video"),
                              QStringLiteral("Retry")};

// A short sample video made with ffmpeg (index first: the fake host serves no
// byte ranges); empty when ffmpeg is missing.
QByteArray sampleVideo()
{
    static QByteArray bytes = [] {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
            return QByteArray();
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sample.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc=size=320x180:rate=25:duration=3"), QStringLiteral("-c:v"),
                      QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                      QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-movflags"),
                      QStringLiteral("+faststart"), file});
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
            return QByteArray();
        }
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return bytes;
}

class VideoPlayer : public ClientFixture {
protected:
    std::unique_ptr<LessonVideoPlayer> open(std::optional<QUrl> source, int watchdogMs = 20000)
    {
        auto player = std::make_unique<LessonVideoPlayer>(std::move(source), kTexts, nullptr, watchdogMs);
        player->resize(640, 360);
        player->show();
        return player;
    }
};

TEST_F(VideoPlayer, NoAddressShowsComingSoonWithoutAPlayer)
{
    auto player = open(std::nullopt);
    EXPECT_EQ(player->phase(), Phase::NoVideo);
    EXPECT_EQ(player->player(), nullptr);
}

TEST_F(VideoPlayer, BrokenSourcesEndInTheFailureBox)
{
    FakeHttpServer host([](const FakeRequest &request) {
        if (request.path().endsWith(QLatin1String("garbage.mp4"))) {
            FakeResponse response;
            response.contentType = "video/mp4";
            response.body = QByteArray(64 * 1024, 'x');
            return response;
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
        auto player = open(c.url, 15000);
        EXPECT_TRUE(waitUntil([&] { return player->phase() == Phase::Failed; }, 15000)) << c.name;
        EXPECT_TRUE(player->retryButton()->isVisible()) << c.name;
    }
}

TEST_F(VideoPlayer, AHostThatNeverAnswersFailsAtTheWatchdog)
{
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
    bool hostUp = false;
    FakeHttpServer host([&](const FakeRequest &) {
        if (!hostUp) {
            return FakeResponse::json(404, R"({"error":"not found"})");
        }
        FakeResponse response;
        response.contentType = "video/mp4";
        response.body = video;
        return response;
    });
    auto player = open(QUrl(host.url() + QStringLiteral("/media/beliefs.mp4")));
    ASSERT_TRUE(waitUntil([&] { return player->phase() == Phase::Failed; }, 15000));

    hostUp = true;
    player->retryButton()->click();
    EXPECT_EQ(player->phase(), Phase::Loading);
    ASSERT_TRUE(waitUntil([&] { return player->phase() == Phase::Playing; }, 15000));
    EXPECT_GT(player->player()->duration(), 2000);
    EXPECT_TRUE(waitUntil([&] { return player->player()->position() > 300; }, 10000)) << "the position advances";
}

} // namespace
