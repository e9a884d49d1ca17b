#include "http/GuardedTcpServer.h"

#include <QTcpSocket>

namespace lumivra::http {

GuardedTcpServer::GuardedTcpServer(BodyLimitPolicy policy, QObject *parent)
    : QTcpServer(parent), m_policy(std::move(policy))
{
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    new BodyLimitGuard(socket, m_policy);
    addPendingConnection(socket);
}

} // namespace lumivra::http
