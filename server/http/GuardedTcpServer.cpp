#include "http/GuardedTcpServer.h"

#include <QTcpSocket>

#include <fcntl.h>
#include <unistd.h>

namespace lumivra::http {

GuardedTcpServer::GuardedTcpServer(BodyLimitPolicy policy, QObject *parent)
    : QTcpServer(parent), m_policy(std::move(policy))
{
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    if (m_handoff && m_handoff(descriptor)) {
        return;
    }
    if (QTcpSocket *socket = guarded(descriptor)) {
        addPendingConnection(socket);
    }
}

bool GuardedTcpServer::shareListeningSocket(qintptr listeningDescriptor)
{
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
        return nullptr;
    }
    new BodyLimitGuard(socket, m_policy);
    return socket;
}

} // namespace lumivra::http
