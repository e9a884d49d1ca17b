#pragma once

#include "auth/Caller.h"
#include "auth/CallerCache.h"
#include "auth/SessionGate.h"
#include "db/PgPool.h"
#include "http/HttpRequest.h"
#include "http/HttpResponse.h"
#include "http/Router.h"
#include "rest/SchemaCache.h"
#include "rest/Statement.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>

namespace lumivra::rest {

class RestError;

// /rest/v1/<table> and /rest/v1/rpc/<function>: the PostgREST subset the
// client speaks. Every request runs in one transaction as the caller's role
// (read-only for GET and HEAD) and one statement builds the whole JSON body.
class RestApi final : public QObject {
    Q_OBJECT
public:
    static constexpr int kStatementTimeoutMs = 10000;

    RestApi(db::PgPool &pool, QByteArray jwtSecret, QObject *parent = nullptr);

    void registerRoutes(http::Router &router);
    // Tokens of ended sessions are refused (401) once this is set.
    void checkSessionsWith(auth::SessionGate *gate) { m_sessions = gate; }
    QCoro::Task<http::HttpResponse> handle(http::HttpRequest request);
    [[nodiscard]] SchemaCache &schemaCache() { return m_schema; }

private:
    // What to run and how to shape its answer.
    struct Plan {
        Statement statement;
        bool readOnly = true;
        int status = 200;          // status of a successful answer with a body
        bool bodyWanted = true;    // false: answer `emptyStatus` without a body
        int emptyStatus = 204;
        bool single = false;       // Accept: application/vnd.pgrst.object+json
        bool isRpc = false;
        bool rpcSet = false;
        qint64 offset = 0;
    };
    using Planner = std::function<Plan(const Schema &)>;

    QCoro::Task<http::HttpResponse> run(Plan plan, auth::Caller caller, bool headOnly);
    Planner plannerFor(const http::HttpRequest &request, const QString &name, bool isRpc) const;

    db::PgPool &m_pool;
    auth::CallerCache m_callers;
    auth::SessionGate *m_sessions = nullptr;
    SchemaCache m_schema;
};

} // namespace lumivra::rest
