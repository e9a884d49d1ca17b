#pragma once

#include "app/ServerContext.h"
#include "auth/Caller.h"
#include "db/PgTransaction.h"
#include "http/HttpRequest.h"

#include <QJsonObject>
#include <QJsonValue>

#include <qcoro/qcorotask.h>

namespace lumivra::functions {

// Everything one invocation of a server function gets: the verified caller,
// the decoded JSON body, the raw request and the service's shared parts.
// Cheap to copy; pass it by value into coroutines.
class FunctionContext {
public:
    FunctionContext(ServerContext server, auth::Caller caller, QJsonValue body, http::HttpRequest request);

    [[nodiscard]] const auth::Caller &caller() const { return m_caller; }
    // The caller's user id ("" for anonymous callers).
    [[nodiscard]] const QString &userId() const { return m_caller.userId; }
    // The decoded body: an empty object when the request had no body.
    [[nodiscard]] const QJsonValue &body() const { return m_body; }
    [[nodiscard]] QJsonObject object() const { return m_body.toObject(); }
    [[nodiscard]] const http::HttpRequest &request() const { return m_request; }

    [[nodiscard]] const ServerContext &server() const { return m_server; }
    [[nodiscard]] db::PgPool &pool() const { return m_server.pool(); }
    [[nodiscard]] mail::MailProvider &mail() const { return m_server.mail(); }
    [[nodiscard]] const config::ServerConfig &config() const { return m_server.config(); }

    // A transaction with service privileges (role service_role: row-level
    // security bypassed) where auth.uid() is still the caller's id. The
    // function itself must check that the caller may do what it asks.
    [[nodiscard]] QCoro::Task<db::PgTransaction> serviceTransaction() const;
    // A transaction as the caller's own role, so row-level security applies.
    [[nodiscard]] QCoro::Task<db::PgTransaction> callerTransaction() const;

private:
    ServerContext m_server;
    auth::Caller m_caller;
    QJsonValue m_body;
    http::HttpRequest m_request;
};

} // namespace lumivra::functions
