/*
 * Tests the HTTP connection layer of a TestServer: keep-alive and close, cutting idle, slow and
 * half-sent requests, Expect: 100-continue, the head-size limit, strict head parsing, the
 * connection cap and the body-memory budget. Two kinds of client are used. Wire is a QTcpSocket
 * pumped by the same event loop the server runs in, so the server only makes progress while a Wire
 * is waiting or spin() runs. Raw POSIX sockets are held open outside Qt to fill the server with
 * connections. rawHttp and rawGet send a whole request and parse the reply.
 */
#include "support/RawHttp.h"
#include "support/TestServer.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using lumivra::testing::rawGet;
using lumivra::testing::rawHttp;
using lumivra::testing::TestServer;

namespace {

// One client connection driven by the test's event loop (the server runs in it too).
class Wire {
public:
    explicit Wire(quint16 port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        // The readyRead and disconnected handlers are connected only after the connection is up.
        // From then on received gathers every byte and closed records the disconnect.
        m_socket.waitForConnected(5000);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { received += m_socket.readAll(); });
        QObject::connect(&m_socket, &QTcpSocket::disconnected, [this] { closed = true; });
    }

    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        // flush writes the bytes out at once instead of waiting for the event loop.
        m_socket.flush();
    }
    // Runs the event loop until `done` holds or `timeoutMs` pass; returns `done()`.
    bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000)
    {
        // The 5 ms poll checks done, and the single-shot timer ends the loop at the timeout. A
        // predicate that never holds turns this into a plain wait that keeps the server running,
        // as the trickle and upload tests use it.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done()) {
                loop.quit();
            }
        });
        poll.start(5);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        // An already-met condition skips the loop entirely.
        if (!done()) {
            loop.exec();
        }
        return done();
    }
    bool waitFor(QByteArrayView text, int timeoutMs = 10000)
    {
        // Stops early if the server closes, but succeeds only if the text actually arrived.
        return waitUntil([&] { return received.contains(text) || closed; }, timeoutMs) && received.contains(text);
    }
    bool waitClosed(int timeoutMs = 10000)
    {
        return waitUntil([&] { return closed; }, timeoutMs);
    }
    // Counts every "HTTP/1.1 " in the received bytes, so a 100 Continue line counts as a response.
    [[nodiscard]] int responses() const { return int(received.count("HTTP/1.1 ")); }

    QByteArray received;
    bool closed = false;

private:
    QTcpSocket m_socket;
};

void spin(int ms)
{
    // Runs the event loop for ms milliseconds, letting the server work meanwhile.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A plain non-blocking socket connected to the server, outside Qt's event loop.
int openRaw(quint16 port)
{
    // The non-blocking connect returns before the handshake completes. Callers learn it finished
    // by waiting for the server's open-connection count.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    return fd;
}

class Connections : public ::testing::Test {
protected:
    TestServer server{[](lumivra::config::ServerConfig &config) {
        // 400 ms timeouts let the cut-connection tests finish in well under a second each.
        config.idleTimeoutMs = 400;
        config.headTimeoutMs = 400;
        config.bodyTimeoutMs = 400;
    }};
    quint16 port() { return server.app().port(); }
};

TEST_F(Connections, CloseWhenTheRequestAsksOrSpeaksHttp10)
{
    const struct {
        const char *label;
        QByteArray head;
        bool closes;
    } cases[] = {
        {"1.1", "GET /health HTTP/1.1\r\nHost: x\r\n\r\n", false},
        {"1.1 close", "GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", true},
        {"1.1 Close, list", "GET /health HTTP/1.1\r\nHost: x\r\nConnection: TE, Close\r\n\r\n", true},
        {"1.0", "GET /health HTTP/1.0\r\n\r\n", true},
        {"1.0 keep-alive", "GET /health HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", false},
        {"404 with close", "GET /nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", true},
    };
    // Each case uses a fresh Wire. A kept-alive connection is probed by sending the same head
    // again and expecting two responses with no close.
    for (const auto &c : cases) {
        Wire wire(port());
        wire.send(c.head);
        ASSERT_TRUE(wire.waitFor("\r\n\r\n")) << c.label;
        if (c.closes) {
            EXPECT_TRUE(wire.waitClosed(3000)) << c.label;
            EXPECT_TRUE(wire.received.contains("Connection: close")) << c.label << wire.received.constData();
        } else {
            wire.send(c.head);
            EXPECT_TRUE(wire.waitUntil([&] { return wire.responses() == 2; }, 3000)) << c.label;
            EXPECT_FALSE(wire.closed) << c.label;
        }
        // Every reply's status line is HTTP/1.1, even for an HTTP/1.0 request, and the /nothing
        // case answers 404.
        EXPECT_TRUE(wire.received.startsWith("HTTP/1.1 200") || wire.received.startsWith("HTTP/1.1 404")) << c.label;
    }
}

TEST_F(Connections, IdleConnectionsHalfSentHeadsAndStalledBodiesAreCut)
{
    // The idle connection never sends a byte and must be closed with nothing written back, unlike
    // the three below that get 408.
    Wire idle(port());
    Wire halfHead(port());
    halfHead.send("GET /health HTTP/1.1\r\nHost: x\r\n");
    Wire stalledBody(port());
    stalledBody.send("POST /rest/v1/rpc/x HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"a\":");
    // A client trickling a head a byte at a time does not keep it open either.
    Wire trickle(port());
    // The head is 239 bytes, sent one byte every 10 ms or so: about 2.4 s, far past the 400 ms
    // head timeout. A 408 therefore shows that each new byte does not restart the head timer.
    const QByteArray head = "GET /health HTTP/1.1\r\nHost: x\r\nX-Long: " + QByteArray(200, 'a');
    for (int i = 0; i < head.size() && !trickle.closed; ++i) {
        trickle.send(head.mid(i, 1));
        trickle.waitUntil([] { return false; }, 10);
    }

    for (Wire *wire : {&idle, &halfHead, &stalledBody, &trickle}) {
        EXPECT_TRUE(wire->waitClosed(5000));
    }
    EXPECT_TRUE(idle.received.isEmpty());
    EXPECT_TRUE(halfHead.received.startsWith("HTTP/1.1 408")) << halfHead.received.constData();
    EXPECT_TRUE(stalledBody.received.startsWith("HTTP/1.1 408")) << stalledBody.received.constData();
    EXPECT_TRUE(trickle.received.startsWith("HTTP/1.1 408")) << trickle.received.constData();

    // A connection kept busy by requests stays open past the idle limit.
    Wire busy(port());
    // Six requests about 150 ms apart outlast the 400 ms idle limit, so each request must restart
    // the idle timer.
    for (int i = 0; i < 6; ++i) {
        busy.send("GET /health HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_TRUE(busy.waitUntil([&] { return busy.responses() == i + 1; }, 3000));
        spin(150);
    }
    EXPECT_FALSE(busy.closed);
}

TEST_F(Connections, ExpectContinueIsAnsweredBeforeTheBody)
{
    Wire wire(port());
    wire.send("POST /health HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nExpect: 100-continue\r\n\r\n");
    // The interim 100 Continue must arrive before any body is sent.
    ASSERT_TRUE(wire.waitFor("HTTP/1.1 100 Continue\r\n\r\n", 3000));
    wire.send("hello");
    // responses() counts the 100 line too, so two means the final reply has started; the "}" waits
    // for its JSON body.
    ASSERT_TRUE(wire.waitUntil([&] { return wire.responses() == 2 && wire.received.contains("}"); }, 3000));
    EXPECT_TRUE(wire.received.contains("HTTP/1.1 405")) << wire.received.constData();

    // A body that will be refused is answered with the refusal, never with 100.
    Wire big(port());
    // The declared length is over the limit, so the reply must be 413 straight away and never 100
    // Continue.
    big.send("POST /health HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\nExpect: 100-continue\r\n\r\n");
    ASSERT_TRUE(big.waitFor("\r\n\r\n", 3000));
    EXPECT_TRUE(big.received.startsWith("HTTP/1.1 413")) << big.received.constData();
}

TEST_F(Connections, HeadsOver64KiBAre431HoweverTheyArrive)
{
    // Builds a head of exactly size bytes: the padding fills what the prefix and the closing CRLFs
    // leave. A head of exactly 64 KiB is accepted and one byte more gets 431.
    const auto headOf = [](qsizetype size) {
        QByteArray head = "GET /health HTTP/1.1\r\nHost: x\r\nX-Pad: ";
        head += QByteArray(size - head.size() - 4, 'p');
        return head + "\r\n\r\n";
    };
    EXPECT_EQ(rawHttp(port(), headOf(64 * 1024)).status, 200);
    EXPECT_EQ(rawHttp(port(), headOf(64 * 1024 + 1)).status, 431);
    EXPECT_EQ(rawHttp(port(), headOf(128 * 1024)).status, 431);
    const QByteArray big = headOf(100 * 1024);
    // The 100 KiB head arrives in three writes of 1000, 40000 and the rest bytes, so the limit
    // must hold across reads.
    EXPECT_EQ(rawHttp(port(), big.left(1000), {big.mid(1000, 40000), big.mid(41000)}).status, 431);
}

TEST_F(Connections, BareLineFeedHeadsAreFramedLikeTheParserFramesThem)
{
    // The parser takes "\n" line ends: the body limit must see these heads too.
    EXPECT_EQ(rawHttp(port(), "POST /health HTTP/1.1\nHost: x\nContent-Length: 5000000\n\n").status, 413);
    EXPECT_EQ(rawHttp(port(), "GET /health HTTP/1.1\nHost: x\n\n").status, 200);
    // Folded header lines could hide a length from one reader and not the other.
    EXPECT_EQ(rawHttp(port(), "POST /health HTTP/1.1\r\nHost: x\r\nX-A: b\r\n Content-Length: 5\r\n\r\n", {"hello"}).status, 400);
    // A signed length "+5" is also refused.
    EXPECT_EQ(rawHttp(port(), "POST /health HTTP/1.1\r\nContent-Length: +5\r\n\r\n", {"hello"}).status, 400);
    // What the HTTP parser would drop without a word is answered here.
    const QByteArray malformed[] = {
        "GET /health HTTP/1.1\r\nBad Name: x\r\n\r\n",
        "GET /health HTTP/1.1\r\nContent-Length : 0\r\n\r\n",
        "GET /health HTTP/1.1\r\nX: a\x01b\r\n\r\n",
        "G(T /health HTTP/1.1\r\n\r\n",
        "GET /he\x7flth HTTP/1.1\r\n\r\n",
        "GET /health HTTP/2.0\r\n\r\n",
    };
    // Each malformed head must get 400 within 5 s rather than being dropped silently.
    for (const QByteArray &head : malformed) {
        EXPECT_EQ(rawHttp(port(), head, {}, 5000).status, 400) << head.constData();
    }
}

// Runs the event loop until the server holds `count` connections (or 10 s pass).
bool waitForOpen(TestServer &server, int count)
{
    // Polls the server's open-connection count every 5 ms. Unlike waitUntil it always enters the
    // loop, so it waits at least one poll.
    QEventLoop loop;
    QTimer poll;
    const auto reached = [&] { return server.app().connectionLimits()->open.load() == count; };
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (reached()) {
            loop.quit();
        }
    });
    poll.start(5);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return reached();
}

TEST(ConnectionCap, PastTheCapNewConnectionsAre503UntilSlotsFree)
{
    // With a cap of 3, two held raw sockets leave one slot, which a request takes and gives back.
    // A third held socket then fills the cap. The next request gets 503 with Retry-After: 1, and
    // closing all three frees the slots again.
    TestServer server([](lumivra::config::ServerConfig &config) { config.maxConnections = 3; });
    const quint16 port = server.app().port();
    std::vector<int> held{openRaw(port), openRaw(port)};
    ASSERT_TRUE(waitForOpen(server, 2));
    EXPECT_EQ(rawGet(port, "/health").status, 200); // the third slot
    ASSERT_TRUE(waitForOpen(server, 2));
    held.push_back(openRaw(port));
    ASSERT_TRUE(waitForOpen(server, 3));
    const auto refused = rawGet(port, "/health");
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.header("retry-after"), "1");
    for (const int fd : held) {
        ::close(fd);
    }
    ASSERT_TRUE(waitForOpen(server, 0));
    EXPECT_EQ(rawGet(port, "/health").status, 200);
}

TEST(ConnectionCap, TwoThousandIdleAndSlowConnectionsDoNotStopOthers)
{
    TestServer server; // default limits
    const quint16 port = server.app().port();
    std::vector<int> held;
    // Every 100 connections the loop runs briefly so the server can accept them before the listen
    // backlog fills.
    for (int i = 0; i < 2000; ++i) {
        held.push_back(openRaw(port));
        if (i % 100 == 99) {
            spin(20); // let the server accept before the backlog fills
        }
    }
    spin(200);
    const QByteArray partial = "POST /health HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n";
    for (std::size_t i = 0; i < held.size(); i += 2) {
        // Every other connection sends a head without its closing blank line, so half are stalled
        // mid-head and half stay idle. MSG_NOSIGNAL keeps a closed socket from raising SIGPIPE.
        [[maybe_unused]] const auto sent = ::send(held[i], partial.constData(), size_t(partial.size()), MSG_NOSIGNAL);
    }
    spin(200);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(rawGet(port, "/health").status, 200);
    }
    EXPECT_EQ(server.get(QStringLiteral("/health")).status, 200);
    // The held connections are still counted as open, so they were taken in, yet requests above
    // kept getting answered.
    EXPECT_GE(server.app().connectionLimits()->open.load(), 2000);
    for (const int fd : held) {
        ::close(fd);
    }
}

TEST(BodyMemory, LargeBodiesPastTheBudgetAre503WithRetryAfter)
{
    TestServer server([](lumivra::config::ServerConfig &config) {
        // A 2 MiB body budget; two declared 1,500,000-byte uploads, 3,000,000 bytes together,
        // cannot both fit.
        config.storageMaxBytes = 2 * 1024 * 1024;
        config.bodyMemoryBytes = 2 * 1024 * 1024;
    });
    const quint16 port = server.app().port();
    const QByteArray head = "POST /storage/v1/object/b/x.bin HTTP/1.1\r\nHost: x\r\nContent-Length: 1500000\r\n\r\n";
    auto first = std::make_unique<Wire>(port);
    // The first upload sends 1000 of its 1,500,000 bytes and stalls, holding its share of the
    // budget.
    first->send(head + QByteArray(1000, 'x'));
    first->waitUntil([] { return false; }, 100);
    const auto second = rawHttp(port, head);
    // A second upload of the same size finds the budget spent and gets 503 with Retry-After: 2.
    EXPECT_EQ(second.status, 503);
    EXPECT_EQ(second.header("retry-after"), "2");
    // Small bodies are not held back.
    EXPECT_EQ(rawHttp(port, "POST /health HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n", {"{}"}).status, 405);
    // The first upload's share comes back when it goes.
    first.reset();
    spin(100);
    // With the share returned, a full upload is no longer refused for memory, and a reply with a
    // status comes back.
    const auto third = rawHttp(port, head, {QByteArray(1500000, 'x')});
    EXPECT_NE(third.status, 503);
    EXPECT_NE(third.status, 0);
}

} // namespace
