#pragma once

#include "http/BodyLimitGuard.h"

#include <QTcpServer>

namespace lumivra::http {

// A TCP server whose connections carry a BodyLimitGuard from their first byte,
// before the HTTP layer attaches its own reader.
class GuardedTcpServer final : public QTcpServer {
    Q_OBJECT
public:
    explicit GuardedTcpServer(BodyLimitPolicy policy, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    BodyLimitPolicy m_policy;
};

} // namespace lumivra::http
