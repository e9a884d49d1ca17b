/*
 * Accepts connections under the shared connection cap and attaches a ConnectionGuard to each
 * socket before queuing it for the HTTP layer. An accepted descriptor is either kept here or
 * passed through the handoff to another thread's server, which takes it with adopt(). A server set
 * up with shareListeningSocket() holds a duplicate listening socket only so it counts as
 * listening, and keeps accepting paused.
 */
#include "http/GuardedTcpServer.h"

#include <QTcpSocket>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumivra::http {

GuardedTcpServer::GuardedTcpServer(RequestPolicy policy, std::shared_ptr<ConnectionLimits> limits, QObject *parent)
    : QTcpServer(parent), m_policy(std::move(policy)), m_limits(std::move(limits))
{
    // Set in the constructor, before any listen() call, because the backlog takes effect when
    // listening starts.
    setListenBacklogSize(m_limits->listenBacklog);
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    // At the cap no slot was claimed, so this path releases nothing and closes the descriptor
    // without ever making a QTcpSocket.
    if (!m_limits->claimConnection()) {
        // Non-blocking and best effort: a fresh socket's send buffer takes this whole.
        static const QByteArray busy = closingResponseBytes(
            RequestFramer::refusal(503, "Service Unavailable", QStringLiteral("Too many connections; try again shortly"))
                .withHeader("Retry-After", "1"));
        // MSG_NOSIGNAL keeps a peer that has already gone from raising SIGPIPE. The send result is
        // ignored.
        [[maybe_unused]] const auto sent = ::send(int(descriptor), busy.constData(), size_t(busy.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        ::close(int(descriptor));
        return;
    }
    // A true handoff moves the slot claimed above along with the descriptor. adopt() on the
    // receiving server does not claim another.
    if (m_handoff && m_handoff(descriptor)) {
        return;
    }
    if (QTcpSocket *socket = guarded(descriptor)) {
        addPendingConnection(socket);
    }
}

bool GuardedTcpServer::shareListeningSocket(qintptr listeningDescriptor)
{
    // The duplicate is close-on-exec and has its own lifetime, so this server can close it without
    // closing the accepting server's socket.
    const int copy = ::fcntl(int(listeningDescriptor), F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        return false;
    }
    if (!setSocketDescriptor(copy)) {
        ::close(copy);
        return false;
    }
    // Accepting stays off for good (see nextPendingConnection()).
    pauseAccepting();
    m_handedOnly = true;
    return true;
}

void GuardedTcpServer::adopt(qintptr descriptor)
{
    if (QTcpSocket *socket = guarded(descriptor)) {
        addPendingConnection(socket); // announces it to the HTTP layer
    }
}

QTcpSocket *GuardedTcpServer::nextPendingConnection()
{
    QTcpSocket *socket = QTcpServer::nextPendingConnection();
    if (m_handedOnly) {
        pauseAccepting(); // QTcpServer switches accepting back on with every connection taken
    }
    return socket;
}

QTcpSocket *GuardedTcpServer::guarded(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        ::close(int(descriptor));
        // Gives back the slot claimed when the descriptor was accepted, whether that happened here
        // or on the server that handed it over.
        m_limits->releaseConnection();
        return nullptr;
    }
    // The guard is made before addPendingConnection, so it connects to readyRead ahead of the HTTP
    // layer's reader.
    new ConnectionGuard(socket, m_policy, m_limits);
    return socket;
}

} // namespace lumivra::http
