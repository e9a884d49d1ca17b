#include "StorageFixture.h"

#include "storage/ObjectName.h"
#include "storage/SignedLink.h"

#include <QJsonDocument>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

using namespace lumivra::testing;

namespace {

TEST(ObjectNames, NormalisedOrRefused)
{
    using lumivra::storage::normaliseObjectName;
    const struct {
        const char *raw;
        const char *expected; // nullptr = refused
    } cases[] = {
        {"a/b.txt", "a/b.txt"},
        {"a//b.txt", "a/b.txt"},
        {"dir/My file (1).pdf", "dir/My file (1).pdf"},
        {"../etc/passwd", nullptr},
        {"a/../../b", nullptr},
        {"a/./b", nullptr},
        {"..", nullptr},
        {"/etc/passwd", nullptr},
        {"a\\..\\b", nullptr},
        {"a/b/", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        const auto result = normaliseObjectName(QString::fromUtf8(c.raw));
        if (c.expected == nullptr) {
            EXPECT_FALSE(result.has_value()) << c.raw;
        } else {
            ASSERT_TRUE(result.has_value()) << c.raw;
            EXPECT_EQ(*result, QString::fromUtf8(c.expected));
        }
    }
    EXPECT_FALSE(normaliseObjectName(QStringLiteral("a") + QChar(0) + QStringLiteral("b")).has_value());
    // Decomposed and composed spellings of a name are one object.
    EXPECT_EQ(normaliseObjectName(QStringLiteral("cafe\u0301.txt")), QStringLiteral("caf\u00e9.txt"));
}

class StorageSafety : public ::testing::Test {
protected:
    void SetUp() override { createOwnerBucket(server.database()); }

    QByteArray authHeader()
    {
        return "Authorization: Bearer "
               + tokenFor(server.app().config().jwtSecret, QStringLiteral("authenticated"), alice) + "\r\n";
    }

    TestServer server{[](lumivra::config::ServerConfig &config) {
        config.storageMaxBytes = 64 * 1024;
        config.requestMaxBytes = 4 * 1024;
    }};
    QString alice = newId();
};

TEST_F(StorageSafety, TraversalTargetsAreRefusedOnTheWire)
{
    const QByteArray targets[] = {
        "/storage/v1/object/private-test/../../jwt_secret",
        "/storage/v1/object/private-test/a/%2e%2e/%2e%2e/x",
        "/storage/v1/object/private-test//etc/passwd",
        "/storage/v1/object/private-test/a%5c..%5cx",
        "/storage/v1/object/private-test/a%00b",
        "/storage/v1/object/../private-test/x",
    };
    for (const QByteArray &target : targets) {
        const auto response = rawHttp(server.app().port(),
                                      "POST " + target + " HTTP/1.1\r\nHost: x\r\n" + authHeader()
                                          + "Content-Type: text/plain\r\nContent-Length: 4\r\n\r\n",
                                      {"evil"});
        EXPECT_TRUE(response.status == 400 || response.status == 404) << target.constData() << " -> " << response.status;
    }
    EXPECT_TRUE(storedFiles(server.dataDir()).isEmpty());
    EXPECT_EQ(server.database().scalar("select count(*) from storage.objects"), QStringLiteral("0"));
}

TEST_F(StorageSafety, OversizedBodiesAre413BeforeTheyArrive)
{
    // The head alone announces 10 MiB: the answer comes before the body is sent.
    const auto early = rawHttp(server.app().port(),
                               "POST /storage/v1/object/private-test/big.bin HTTP/1.1\r\nHost: x\r\n" + authHeader()
                                   + "Content-Type: application/octet-stream\r\nContent-Length: 10485760\r\n\r\n");
    EXPECT_EQ(early.status, 413);
    EXPECT_EQ(QJsonDocument::fromJson(early.body).object().value("statusCode").toString(), QStringLiteral("413"));

    // A client that keeps sending is answered 413 too and the server does not store anything.
    QList<QByteArray> chunks(64, QByteArray(16 * 1024, 'x'));
    const auto streamed = rawHttp(server.app().port(),
                                  "POST /storage/v1/object/private-test/big.bin HTTP/1.1\r\nHost: x\r\n" + authHeader()
                                      + "Content-Type: application/octet-stream\r\nContent-Length: 1048576\r\n\r\n",
                                  chunks);
    EXPECT_EQ(streamed.status, 413);

    // Other requests have the smaller general limit; chunked bodies are refused.
    const auto json = rawHttp(server.app().port(),
                              "POST /storage/v1/object/sign/private-test/x HTTP/1.1\r\nHost: x\r\nContent-Length: 8192\r\n\r\n");
    EXPECT_EQ(json.status, 413);
    const auto chunked = rawHttp(server.app().port(),
                                 "POST /health HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", {"5\r\nhello\r\n0\r\n\r\n"});
    EXPECT_EQ(chunked.status, 411);

    // Just under the cap is fine, through an ordinary client as well.
    auto fits = server.request("POST", QStringLiteral("/storage/v1/object/private-test/fits.bin"), QByteArray(64 * 1024, 'y'),
                               bearer(tokenFor(server.app().config().jwtSecret, QStringLiteral("authenticated"), alice)));
    EXPECT_EQ(fits.status, 200);
    auto tooBig = server.request("POST", QStringLiteral("/storage/v1/object/private-test/big.bin"), QByteArray(64 * 1024 + 1, 'y'),
                                 bearer(tokenFor(server.app().config().jwtSecret, QStringLiteral("authenticated"), alice)));
    EXPECT_EQ(tooBig.status, 413);
    EXPECT_EQ(storedFiles(server.dataDir()).size(), 1);
    // The server still serves the next connection normally.
    EXPECT_EQ(server.get(QStringLiteral("/health")).status, 200);
}

TEST_F(StorageSafety, ExpiredTamperedAndForeignLinksAreRefused)
{
    const QByteArray token = tokenFor(server.app().config().jwtSecret, QStringLiteral("authenticated"), alice);
    ASSERT_EQ(server.request("POST", QStringLiteral("/storage/v1/object/private-test/a.txt"), "A", bearer(token)).status, 200);
    ASSERT_EQ(server.request("POST", QStringLiteral("/storage/v1/object/private-test/b.txt"), "B", bearer(token)).status, 200);

    const lumivra::storage::SignedLink links(server.app().config().jwtSecret);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString base = QStringLiteral("/storage/v1/object/sign/private-test/");

    const QByteArray valid = links.sign(QStringLiteral("private-test"), QStringLiteral("a.txt"), now + 60, now);
    EXPECT_EQ(server.get(base + "a.txt?token=" + valid).body, QByteArray("A"));

    const QByteArray expired = links.sign(QStringLiteral("private-test"), QStringLiteral("a.txt"), now - 1, now - 61);
    auto expiredReply = server.get(base + "a.txt?token=" + expired);
    EXPECT_EQ(expiredReply.status, 400);
    EXPECT_EQ(expiredReply.json().object().value("message").toString(), QStringLiteral("The signed link has expired"));

    QByteArray tampered = valid;
    tampered[tampered.size() - 2] = tampered[tampered.size() - 2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(server.get(base + "a.txt?token=" + tampered).status, 400);
    // A valid link to one object does not open another.
    EXPECT_EQ(server.get(base + "b.txt?token=" + valid).status, 400);
    EXPECT_EQ(server.get(base + "a.txt").status, 400);
    // Access tokens are not link tokens, and link tokens are not access tokens.
    EXPECT_EQ(server.get(base + "a.txt?token=" + token).status, 400);
    EXPECT_EQ(server.get(QStringLiteral("/storage/v1/object/private-test/a.txt"), bearer(valid)).status, 401);

    auto zero = server.request("POST", base + "a.txt", R"({"expiresIn": 0})", bearer(token, "application/json"));
    EXPECT_EQ(zero.status, 400);
}

} // namespace

namespace {

// Several requests, one after another, on one kept-alive connection: the guard
// follows their framing, so a body is never mistaken for a head and the limit
// applies to each request. (A refused request also ends requests pipelined
// with it in the same packet: the connection closes after the 413.)
TEST_F(StorageSafety, KeptAliveConnectionsAreFollowedRequestByRequest)
{
    // The server runs on this thread: wait by running the event loop, never by blocking.
    QTcpSocket socket;
    QByteArray received;
    QEventLoop loop;
    int expected = 0;
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        received += socket.readAll();
        if (received.count("HTTP/1.1 ") >= expected && received.endsWith("}")) {
            loop.quit();
        }
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    const auto exchange = [&](const QByteArray &request) {
        ++expected;
        socket.write(request);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    };
    socket.connectToHost(QStringLiteral("127.0.0.1"), server.app().port());
    // This body looks like a request head with a huge length; it is only a body.
    const QByteArray trickyBody = "GET / HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n";
    exchange("POST /storage/v1/object/private-test/tricky.txt HTTP/1.1\r\nHost: x\r\n" + authHeader()
             + "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(trickyBody.size()) + "\r\n\r\n"
             + trickyBody);
    exchange("GET /health HTTP/1.1\r\nHost: x\r\n\r\n");
    exchange("POST /health HTTP/1.1\r\nHost: x\r\nContent-Length: 999999\r\n\r\n");
    QList<QByteArray> statuses;
    for (qsizetype at = received.indexOf("HTTP/1.1 "); at >= 0; at = received.indexOf("HTTP/1.1 ", at + 1)) {
        statuses << received.mid(at + 9, 3);
    }
    EXPECT_EQ(statuses, (QList<QByteArray>{"200", "200", "413"})) << received.constData();
    EXPECT_EQ(server.get(QStringLiteral("/storage/v1/object/private-test/tricky.txt"),
                         bearer(tokenFor(server.app().config().jwtSecret, QStringLiteral("authenticated"), alice)))
                  .body,
              trickyBody);
}

} // namespace
