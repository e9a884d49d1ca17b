/*
 * Serves table and function requests under /rest/v1/. handle checks the path, the query bytes, the
 * caller's token and, when a gate is set, the session. It then asks plannerFor for a Planner: a
 * closure that turns a Schema snapshot into a Plan. The planner runs against the cached schema,
 * and once more against a refreshed one after a missing-name error. run executes the plan in one
 * transaction as the caller's role, can refuse a single-object answer and roll back, and shapes
 * the status, body and Content-Range.
 */
#include "rest/RestApi.h"

#include "db/DbError.h"
#include "db/RequestTransaction.h"
#include "rest/Prefer.h"
#include "rest/RequestQuery.h"
#include "rest/RestError.h"
#include "rest/RpcStatement.h"
#include "rest/TableStatements.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumivra::rest {

namespace {

// handle strips this many characters from the path to find the table name or "rpc/" plus a
// function name.
const QString kPrefix = QStringLiteral("/rest/v1/");
const QByteArray kJsonType = "application/json; charset=utf-8";
const QByteArray kObjectType = "application/vnd.pgrst.object+json; charset=utf-8";

// A substring match, so parameters or other listed types beside the object type still count.
bool wantsSingleObject(const http::HttpRequest &request)
{
    return request.header("accept").contains("application/vnd.pgrst.object");
}

// Names that a stale schema snapshot could be missing: reload once and retry.
bool isSchemaMiss(const RestError &error)
{
    // Both SQL states and PGRST codes are listed because RestError codes carry either kind, as
    // unknownColumn and unknownTable show.
    static const QStringList kCodes = {QStringLiteral("42P01"), QStringLiteral("42703"), QStringLiteral("PGRST200"),
                                       QStringLiteral("PGRST202"), QStringLiteral("PGRST204")};
    return kCodes.contains(error.code);
}

// PostgreSQL text ends at a NUL and holds only valid UTF-8: a value that is
// neither would be cut short or mangled on its way into a filter.
bool queryIsCleanText(const QUrl &url)
{
    // Works on the still-encoded query so the raw bytes of each pair are checked before any
    // conversion to QString.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &pair : query.split('&')) {
        // Key and value are checked together, since the '=' stays in the pair; '+' is read as a
        // space.
        const QByteArray bytes = QByteArray::fromPercentEncoding(QByteArray(pair).replace('+', ' '));
        // Invalid UTF-8 does not survive a round trip through QString, so any difference marks
        // bytes that are not text.
        if (bytes.contains('\0') || QString::fromUtf8(bytes).toUtf8() != bytes) {
            return false;
        }
    }
    return true;
}

http::HttpResponse jwtRefusal(const QString &message)
{
    // 401 PGRST301, with the same message repeated in the Bearer error form of WWW-Authenticate.
    http::HttpResponse response = RestError(401, QStringLiteral("PGRST301"), message).toResponse();
    response.withHeader("WWW-Authenticate",
                        "Bearer error=\"invalid_token\", error_description=\"" + message.toUtf8() + '"');
    return response;
}

// For GET and HEAD calls, each non-reserved item becomes a string member, and its key is added to
// names for overload matching. The values are converted to the declared types later by
// json_to_record.
QByteArray rpcArgumentsFromQuery(const http::HttpRequest &request, QStringList &names)
{
    QJsonObject arguments;
    for (const auto &[key, value] : RequestQuery::items(request.query)) {
        if (RequestQuery::isReserved(key)) {
            continue;
        }
        arguments.insert(key, value);
        names.append(key);
    }
    return QJsonDocument(arguments).toJson(QJsonDocument::Compact);
}

// A blank body means no arguments and leaves names empty. Otherwise the body must be one JSON
// object; its keys become names, and the bytes pass on unchanged.
QByteArray rpcArgumentsFromBody(const QByteArray &body, QStringList &names)
{
    if (body.trimmed().isEmpty()) {
        return "{}";
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        throw RestError::body(QStringLiteral("Function arguments must be one JSON object"));
    }
    names = document.object().keys();
    return body;
}

} // namespace

RestApi::RestApi(db::PgPool &pool, QByteArray jwtSecret, QObject *parent)
    : QObject(parent), m_pool(pool), m_callers(std::move(jwtSecret)), m_schema(pool)
{
}

void RestApi::registerRoutes(http::Router &router)
{
    // Every path under the prefix reaches handle.
    router.area(kPrefix, [this](http::HttpRequest request) { return handle(std::move(request)); });
}

// Checks that need no schema throw RestError right away. The rest is deferred to the returned
// closure, which holds copies of what it needs so it can run twice against different snapshots.
RestApi::Planner RestApi::plannerFor(const http::HttpRequest &request, const QString &name, bool isRpc) const
{
    const QByteArray method = request.method;
    const bool single = wantsSingleObject(request);
    const Prefer prefer = Prefer::parse(request.header("prefer"));
    if (isRpc) {
        if (method != "POST" && method != "GET" && method != "HEAD") {
            throw RestError(405, QStringLiteral("PGRST101"),
                            QStringLiteral("Only GET and POST are allowed on functions"));
        }
        // GET and HEAD calls read arguments from the query and run read-only; POST reads the body
        // and may write.
        const bool readOnly = method != "POST";
        return [request, name, single, readOnly](const Schema &schema) {
            QStringList names;
            const QByteArray arguments = readOnly ? rpcArgumentsFromQuery(request, names)
                                                  : rpcArgumentsFromBody(request.body, names);
            RpcCall call = buildRpc(schema, name, names, arguments);
            Plan plan;
            plan.statement = std::move(call.statement);
            plan.readOnly = readOnly;
            plan.single = single;
            plan.isRpc = true;
            plan.rpcSet = call.returnsSet;
            return plan;
        };
    }
    // Query-string parse errors surface here, before any schema is fetched, and are never retried.
    const RequestQuery query = RequestQuery::parse(request.query);
    if (method == "GET" || method == "HEAD") {
        return [name, query, single](const Schema &schema) {
            Plan plan;
            plan.statement = buildRead(schema, name, query);
            plan.single = single;
            // Numbers the Content-Range; without an offset the range starts at 0.
            plan.offset = query.offset.value_or(0);
            return plan;
        };
    }
    if (method == "POST" || method == "PATCH" || method == "DELETE") {
        return [name, query, single, prefer, method, body = request.body](const Schema &schema) {
            Plan plan;
            plan.readOnly = false;
            plan.single = single;
            // When false, the answer has no body and uses emptyStatus: 204, or 201 for POST.
            plan.bodyWanted = prefer.representation;
            if (method == "POST") {
                plan.statement = buildInsert(schema, name, query, body, prefer);
                plan.status = 201;
                plan.emptyStatus = 201;
            } else if (method == "PATCH") {
                plan.statement = buildUpdate(schema, name, query, body, prefer);
            } else {
                plan.statement = buildDelete(schema, name, query, prefer);
            }
            return plan;
        };
    }
    throw RestError(405, QStringLiteral("PGRST101"), QStringLiteral("Unsupported HTTP method: %1").arg(QString::fromLatin1(method)));
}

QCoro::Task<http::HttpResponse> RestApi::handle(http::HttpRequest request)
{
    // "/rest/v1/rpc/add" gives rest "rpc/add", isRpc and name "add"; "/rest/v1/items" gives name
    // "items".
    const QString rest = request.path.mid(kPrefix.size());
    const bool isRpc = rest.startsWith(QLatin1String("rpc/"));
    const QString name = isRpc ? rest.mid(4) : rest;
    // "items/1", or "rpc/" alone, is 404 PGRST125.
    if (name.isEmpty() || name.contains(u'/')) {
        co_return RestError(404, QStringLiteral("PGRST125"), QStringLiteral("Invalid path specified in request URL"))
            .toResponse();
    }
    if (!queryIsCleanText(request.url)) {
        co_return RestError(400, QStringLiteral("PGRST100"),
                            QStringLiteral("Query values must be UTF-8 text without NUL characters"))
            .toResponse();
    }
    // The token is checked against the current time in seconds; without a caller, caller.error
    // becomes the 401 message.
    const auth::CallerResult caller = m_callers.resolve(request, QDateTime::currentSecsSinceEpoch());
    if (!caller.caller) {
        co_return jwtRefusal(caller.error);
    }
    // Without a gate, sessions are not checked; an unavailable gate is answered as a database
    // failure.
    if (m_sessions != nullptr) {
        const auth::SessionGate::Verdict session = co_await m_sessions->check(*caller.caller);
        if (session == auth::SessionGate::Verdict::Ended) {
            co_return jwtRefusal(QStringLiteral("Your session has ended. Please sign in again."));
        }
        if (session == auth::SessionGate::Verdict::Unavailable) {
            co_return RestError::fromDatabase(db::DbError(QString(), QStringLiteral("Database unavailable")), false)
                .toResponse();
        }
    }

    // Each failure is stored and answered outside its try block, so later steps can co_await,
    // which a catch handler cannot.
    std::optional<RestError> failure;
    Planner planner;
    try {
        planner = plannerFor(request, name, isRpc);
    } catch (const RestError &error) {
        failure = error;
    }
    if (failure) {
        co_return failure->toResponse();
    }

    std::optional<db::DbError> dbFailure;
    std::shared_ptr<const Schema> schema;
    try {
        schema = co_await m_schema.current();
    } catch (const db::DbError &error) {
        dbFailure = error;
    }
    if (dbFailure) {
        // Anonymity decides 401 versus 403 when the database refuses a privilege.
        co_return RestError::fromDatabase(*dbFailure, caller.caller->isAnonymous()).toResponse();
    }
    Plan plan;
    bool stale = false;
    try {
        plan = planner(*schema);
    } catch (const RestError &error) {
        // Only missing-name errors lead to a retry; any other planner error is answered as it is.
        stale = isSchemaMiss(error);
        failure = error;
    }
    if (stale) {
        // The name may be newer than the snapshot: look again once.
        failure.reset();
        try {
            // The captured request parts are reused, so only the schema lookups change; a second
            // miss is answered without a further retry.
            schema = co_await m_schema.refreshed();
        } catch (const db::DbError &error) {
            dbFailure = error;
        }
        if (dbFailure) {
            co_return RestError::fromDatabase(*dbFailure, caller.caller->isAnonymous()).toResponse();
        }
        try {
            plan = planner(*schema);
        } catch (const RestError &error) {
            failure = error;
        }
    }
    if (failure) {
        co_return failure->toResponse();
    }
    co_return co_await run(std::move(plan), *caller.caller, request.method == "HEAD");
}

QCoro::Task<http::HttpResponse> RestApi::run(Plan plan, auth::Caller caller, bool headOnly)
{
    // The statement runs with the caller's role and claims, read-only for GET and HEAD plans, and
    // stops after 10 seconds.
    db::RequestSettings settings;
    settings.role = caller.role;
    settings.claimsJson = caller.claimsJson;
    settings.readOnly = plan.readOnly;
    settings.statementTimeoutMs = kStatementTimeoutMs;

    // A single-object answer may still be refused after the rows are seen;
    // a write must then roll back, so only then does the commit wait.
    const bool mayRefuse = plan.single && plan.bodyWanted && (!plan.isRpc || plan.rpcSet);
    // A PATCH with object Accept and a representation wanted gives mayRefuse true and commitAtOnce
    // false, so the commit waits for the row count. Reads and single-value function calls commit
    // with the statement.
    const bool commitAtOnce = plan.readOnly || !mayRefuse;

    std::optional<db::DbError> dbFailure;
    db::RequestTransaction transaction;
    db::PgResult result;
    try {
        // When commitAtOnce is false, the open transaction comes back for the commit or rollback
        // below.
        auto outcome = co_await db::RequestTransaction::run(m_pool, settings, plan.statement.sql,
                                                            plan.statement.params, commitAtOnce);
        transaction = std::move(outcome.transaction);
        result = outcome.result;
    } catch (const db::DbError &error) {
        dbFailure = error;
    }
    if (dbFailure) {
        static const QStringList kStaleSchema = {QStringLiteral("42703"), QStringLiteral("42P01"),
                                                 QStringLiteral("42883")};
        // A missing column, relation or function means the cache lags the catalog; invalidating it
        // makes later requests reload, while this one still gets the error.
        if (kStaleSchema.contains(dbFailure->sqlState)) {
            m_schema.invalidate(); // the catalog moved under the cached schema
        }
        co_return RestError::fromDatabase(*dbFailure, caller.isAnonymous()).toResponse();
    }

    // A statement with a body answers one row: JSON text in column 0 and a row count in column 1.
    // Otherwise the affected count is used and the body is null.
    const bool hasBody = plan.statement.returnsBody && result.rows() == 1;
    const qint64 count = hasBody ? result.integer(0, 1) : result.affected();
    QByteArray body = hasBody && !result.isNull(0, 0) ? result.raw(0, 0) : QByteArrayLiteral("null");

    // Rows come back as an array: table reads, representations and set-returning functions.
    if (mayRefuse) {
        // An object request whose filter matched 3 rows gets 406 with "The result contains 3
        // rows", and 0 rows is refused the same way.
        if (count != 1) {
            // A single object was asked for: nothing is kept (writes roll back).
            co_await transaction.rollback();
            co_return RestError(406, QStringLiteral("PGRST116"),
                                QStringLiteral("JSON object requested, multiple (or no) rows returned"),
                                QStringLiteral("The result contains %1 rows").arg(count))
                .toResponse();
        }
        // json_agg of one row is "[" + row + "]".
        body = body.trimmed();
        // Drops the outer brackets, so "[{"id":1}]" becomes {"id":1}.
        body = body.mid(1, body.size() - 2).trimmed();
    }

    try {
        // A deferred commit happens only after the single-object check passed, and a failing
        // commit is still answered as a database error.
        if (!commitAtOnce) {
            co_await transaction.commit();
        }
    } catch (const db::DbError &error) {
        dbFailure = error;
    }
    if (dbFailure) {
        co_return RestError::fromDatabase(*dbFailure, caller.isAnonymous()).toResponse();
    }

    if (!plan.bodyWanted) {
        http::HttpResponse response = http::HttpResponse::empty(plan.emptyStatus);
        response.withHeader("Content-Range", "*/*");
        co_return response;
    }
    http::HttpResponse response =
        http::HttpResponse::text(plan.status, headOnly ? QByteArray() : body, plan.single ? kObjectType : kJsonType);
    if (!plan.isRpc) {
        const QByteArray range = count > 0 && plan.readOnly
            ? QByteArray::number(plan.offset) + '-' + QByteArray::number(plan.offset + count - 1) + "/*"
            : QByteArrayLiteral("*/*");
        response.withHeader("Content-Range", range);
    }
    co_return response;
}

} // namespace lumivra::rest
