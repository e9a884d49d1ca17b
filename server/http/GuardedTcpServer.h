#pragma once

#include "http/ConnectionGuard.h"

#include <QTcpServer>

#include <functional>

namespace lumivra::http {

// A TCP server whose connections carry a ConnectionGuard from their first byte,
// before the HTTP layer attaches its own reader. Past the connection cap of its
// ConnectionLimits it answers 503 and closes at once.
//
// With several request threads, the one listening server accepts every
// connection and may hand a socket descriptor to another thread's server,
// which takes it with adopt() as if it had accepted it itself.
class GuardedTcpServer final : public QTcpServer {
    Q_OBJECT
public:
    // Decides where an accepted descriptor goes: true when it was handed
    // elsewhere, false to keep it here.
    using Handoff = std::function<bool(qintptr descriptor)>;

    GuardedTcpServer(RequestPolicy policy, std::shared_ptr<ConnectionLimits> limits, QObject *parent = nullptr);

    void setHandoff(Handoff handoff) { m_handoff = std::move(handoff); }

    // Makes this server one that only takes handed connections: it holds a
    // duplicate of the accepting server's listening socket (so it counts as
    // listening) but never accepts on it. False when the socket is unusable.
    bool shareListeningSocket(qintptr listeningDescriptor);
    // Serves a connection accepted by another server; call in this server's thread.
    void adopt(qintptr descriptor);

    QTcpSocket *nextPendingConnection() override;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QTcpSocket *guarded(qintptr descriptor);

    RequestPolicy m_policy;
    std::shared_ptr<ConnectionLimits> m_limits;
    Handoff m_handoff;
    bool m_handedOnly = false;
};

} // namespace lumivra::http
