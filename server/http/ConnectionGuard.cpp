#include "http/ConnectionGuard.h"

#include <QTcpSocket>

namespace lumivra::http {

namespace {

// How long a refused connection keeps swallowing the client's remaining bytes,
// so the client reads our answer instead of a reset connection.
constexpr int kDrainMilliseconds = 2000;
// Longest wait for an answer. Handlers finish well before (their database calls
// have time limits); a request the HTTP parser dropped without a word does not.
constexpr int kAnswerTimeoutMs = 300000;

} // namespace

ConnectionGuard::ConnectionGuard(QTcpSocket *socket, RequestPolicy policy, std::shared_ptr<ConnectionLimits> limits)
    : QObject(socket), m_socket(socket), m_framer(std::move(policy)), m_limits(std::move(limits))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ConnectionGuard::onTimeout);
    connect(socket, &QTcpSocket::readyRead, this, &ConnectionGuard::onReadyRead);
    armTimer();
}

ConnectionGuard::~ConnectionGuard()
{
    for (Pending &pending : m_pending) {
        release(pending);
    }
    m_limits->releaseConnection();
}

ConnectionGuard *ConnectionGuard::of(QTcpSocket *socket)
{
    return socket->findChild<ConnectionGuard *>(QString(), Qt::FindDirectChildrenOnly);
}

void ConnectionGuard::answered(QTcpSocket *socket)
{
    if (ConnectionGuard *guard = of(socket)) {
        guard->onAnswered();
    }
}

bool ConnectionGuard::closesAfterAnswer(QTcpSocket *socket)
{
    const ConnectionGuard *guard = of(socket);
    return guard != nullptr && !guard->m_pending.empty() && guard->m_pending.front().close;
}

void ConnectionGuard::release(Pending &pending)
{
    if (pending.reservedBody > 0) {
        m_limits->releaseBody(pending.reservedBody);
        pending.reservedBody = 0;
    }
}

void ConnectionGuard::onReadyRead()
{
    if (m_done || !m_socket->isOpen()) {
        return;
    }
    RequestFramer::Result result = m_framer.feed(m_socket->peek(m_socket->bytesAvailable()));
    const bool upgraded = m_framer.state() == RequestFramer::State::Upgraded;
    for (qsizetype i = 0; i < result.heads.size(); ++i) {
        if (upgraded && i == result.heads.size() - 1) {
            break; // the upgrade is answered by the WebSocket layer
        }
        const RequestHead &head = result.heads[i];
        Pending pending{head.wantsClose(), 0};
        const bool last = i == result.heads.size() - 1;
        const qint64 length = head.contentLength;
        if (length > m_limits->largeBodyBytes) {
            if (!m_limits->reserveBody(length)) {
                refuse(RequestFramer::refusal(503, "Service Unavailable",
                                              QStringLiteral("The server is busy receiving other uploads; try again shortly"))
                           .withHeader("Retry-After", "2"));
                return;
            }
            pending.reservedBody = length;
        }
        m_pending.push_back(pending);
        if (last && head.expectsContinue() && m_framer.state() == RequestFramer::State::Body
            && m_framer.bodyLeft() == length) {
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
    }
    if (result.refusal) {
        refuse(*result.refusal);
        return;
    }
    if (upgraded) {
        m_done = true;
        m_timer.stop();
        disconnect(m_socket, &QTcpSocket::readyRead, this, nullptr);
        return;
    }
    armTimer();
}

void ConnectionGuard::onAnswered()
{
    if (m_pending.empty()) {
        return;
    }
    Pending pending = m_pending.front();
    m_pending.pop_front();
    release(pending);
    if (pending.close) {
        m_done = true;
        m_timer.stop();
        // Nothing sent after the closing request is read any more.
        disconnect(m_socket, &QTcpSocket::readyRead, nullptr, nullptr);
        m_socket->disconnectFromHost(); // after what is still being written
        return;
    }
    armTimer();
}

void ConnectionGuard::armTimer()
{
    if (m_done) {
        m_timer.stop();
        return;
    }
    switch (m_framer.state()) {
    case RequestFramer::State::Head:
        if (m_waiting != Wait::Head || !m_timer.isActive()) {
            m_waiting = Wait::Head;
            m_timer.start(m_limits->headTimeoutMs);
        }
        return;
    case RequestFramer::State::Body:
        m_waiting = Wait::Body;
        m_timer.start(m_limits->bodyTimeoutMs); // each piece of body restarts it
        return;
    default:
        if (m_pending.empty()) {
            m_waiting = Wait::Idle;
            m_timer.start(m_limits->idleTimeoutMs);
        } else if (m_waiting != Wait::Answer || !m_timer.isActive()) {
            m_waiting = Wait::Answer;
            m_timer.start(kAnswerTimeoutMs);
        }
    }
}

void ConnectionGuard::onTimeout()
{
    if (m_done) {
        return;
    }
    if (m_waiting == Wait::Idle) {
        m_done = true;
        m_socket->disconnectFromHost();
        return;
    }
    if (m_waiting == Wait::Head || m_waiting == Wait::Body) {
        refuse(RequestFramer::refusal(408, "Request Timeout",
                                      QStringLiteral("The request did not arrive in time")));
    } else if (m_waiting == Wait::Answer) {
        // The HTTP layer may have let go of this socket (a head its parser refused).
        m_done = true;
        m_socket->abort();
        m_socket->deleteLater();
    }
}

void ConnectionGuard::refuse(const HttpResponse &response)
{
    m_done = true;
    m_timer.stop();
    QTcpSocket *socket = m_socket;
    // Nobody else may read this connection any more: the parser must never see the request.
    disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    if (socket->isTransactionStarted()) {
        socket->commitTransaction();
    }
    socket->readAll();
    connect(socket, &QTcpSocket::readyRead, this, [socket] { socket->readAll(); });
    socket->write(closingResponseBytes(response));
    socket->flush();
    QTimer::singleShot(kDrainMilliseconds, socket, [socket] { socket->disconnectFromHost(); });
}

} // namespace lumivra::http
