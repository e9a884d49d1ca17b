/*
 * Tests the server's /media route. SetUp writes a 10000-byte video under the configured media
 * folder, a file holding "secret" in the data directory outside that folder, and a symbolic link
 * inside the media folder that points at it. One test checks whole-file and byte-range replies
 * against the written bytes. The other sends paths that try to reach the outside file, a directory
 * or a missing file, and expects 400 or 404 with no secret content.
 */
#include "support/RawHttp.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace lumivra::testing;

namespace {

class MediaHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString media = server.app().config().mediaDir;
        ASSERT_TRUE(QDir().mkpath(media + QStringLiteral("/phonics")));
        for (int i = 0; i < 10000; ++i) {
            // The pattern repeats every 251 bytes, so a range served from the wrong offset
            // compares unequal.
            bytes.append(char(i % 251));
        }
        QFile video(media + QStringLiteral("/phonics/short_a.mp4"));
        ASSERT_TRUE(video.open(QIODevice::WriteOnly));
        video.write(bytes);
        video.close();
        QFile secret(server.dataDir() + QStringLiteral("/outside.txt"));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("secret");
        secret.close();
        // The link leads out of the media folder, so serving it would expose the outside file.
        QFile::link(secret.fileName(), media + QStringLiteral("/link.txt"));
    }

    TestServer server;
    QByteArray bytes;
};

TEST_F(MediaHost, WholeFilesAndByteRanges)
{
    auto whole = server.get(QStringLiteral("/media/phonics/short_a.mp4"));
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body, bytes);
    EXPECT_EQ(whole.header("content-type"), QByteArray("video/mp4"));
    EXPECT_EQ(whole.header("accept-ranges"), QByteArray("bytes"));

    const struct {
        const char *range;
        int status;
        qint64 first;
        qint64 last;
    } cases[] = {
        {"bytes=100-199", 206, 100, 199},
        {"bytes=9990-", 206, 9990, 9999},
        {"bytes=-10", 206, 9990, 9999},
        {"bytes=9000-20000", 206, 9000, 9999},
        {"bytes=0-0", 206, 0, 0},
        {"bytes=20000-", 416, 0, 0},
    };
    for (const auto &c : cases) {
        auto reply = server.get(QStringLiteral("/media/phonics/short_a.mp4"), {{"Range", c.range}});
        EXPECT_EQ(reply.status, c.status) << c.range;
        if (c.status == 206) {
            // An inclusive range holds last - first + 1 bytes: 100 for 100-199 and 1 for 0-0.
            EXPECT_EQ(reply.body, bytes.mid(c.first, c.last - c.first + 1)) << c.range;
            EXPECT_EQ(reply.header("content-range"),
                      "bytes " + QByteArray::number(c.first) + '-' + QByteArray::number(c.last) + "/10000")
                << c.range;
        } else {
            EXPECT_EQ(reply.header("content-range"), QByteArray("bytes */10000"));
        }
    }
}

TEST_F(MediaHost, PathsCannotLeaveTheMediaFolder)
{
    // The targets are plain and percent-encoded dot segments, an encoded backslash, a doubled
    // slash, the symlink, a directory and a missing file.
    const QByteArray targets[] = {"/media/../outside.txt", "/media/phonics/../../outside.txt",
                                  "/media/%2e%2e/outside.txt", "/media/..%5coutside.txt", "/media//etc/passwd",
                                  "/media/link.txt", "/media/phonics", "/media/missing.mp4"};
    for (const QByteArray &target : targets) {
        const auto reply = rawGet(server.app().port(), target);
        // Either refusal is accepted; what matters is that nothing from outside the folder comes
        // back.
        EXPECT_TRUE(reply.status == 400 || reply.status == 404) << target.constData() << " -> " << reply.status;
        EXPECT_FALSE(reply.body.contains("secret")) << target.constData();
    }
}

} // namespace
