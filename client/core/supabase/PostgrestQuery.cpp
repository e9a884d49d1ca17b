/*
 * Builds a PostgREST request from chained calls and runs it. The builder methods only record
 * state: kind, columns, filters, order, limit and body. method() and pathAndQuery() turn that
 * state into an HTTP verb and a percent-encoded "/rest/v1/<table>?..." address. execute, single
 * and maybeSingle all go through run, which asks the client for a request, sends it, and turns
 * failures or a wrong row count into PostgrestError.
 */
#include "core/supabase/PostgrestQuery.h"

#include "core/supabase/HttpTransport.h"
#include "core/supabase/PostgrestError.h"
#include "core/supabase/SupabaseClient.h"

#include <QJsonDocument>

namespace lumivra {

namespace {

// Everything but unreserved characters is percent-encoded, so "=", "&" and "," inside an operation
// stay inside one query parameter.
QString encode(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// In-list members are quoted so that commas, dots and brackets inside values stay values.
QString quoted(const QString &text)
{
    // Backslashes are doubled before quotes are escaped, so the escape backslashes are not doubled
    // again: a"b\c becomes "a\"b\\c".
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// With no answer the error has status 0 and no code. Otherwise the body keys are handed to
// failureMessage, and the code goes through toVariant so a numeric code also becomes text.
PostgrestError errorFrom(const HttpResult &result)
{
    if (!result.answered()) {
        return PostgrestError(result.failureMessage({}), QString(), 0);
    }
    const QJsonObject body = result.json().toObject();
    return PostgrestError(result.failureMessage({"message", "msg", "error_description", "error"}),
                          body.value(QLatin1String("code")).toVariant().toString(), result.status,
                          body.value(QLatin1String("details")).toString(), body.value(QLatin1String("hint")).toString());
}

PostgrestError notOneRow(qsizetype count, int status)
{
    // A 200 answer with the wrong count is reported as 406, and other statuses pass through. For
    // example, 3 rows gives details "The result contains 3 rows".
    return PostgrestError(QStringLiteral("JSON object requested, multiple (or no) rows returned"),
                          QStringLiteral("PGRST116"), status == 200 ? 406 : status,
                          QStringLiteral("The result contains %1 rows").arg(count));
}

} // namespace

PostgrestQuery::PostgrestQuery(SupabaseClient *client, QString table) : m_client(client), m_table(std::move(table)) {}

PostgrestQuery &PostgrestQuery::select(const QString &columns)
{
    m_columns = columns;
    // Call this after insert/update/remove. Called before them, m_kind is still Select, so
    // m_returning stays false and the written rows are not asked for.
    m_returning = m_kind != Kind::Select;
    return *this;
}

PostgrestQuery &PostgrestQuery::insert(const QJsonValue &rows)
{
    m_kind = Kind::Insert;
    m_body = rows;
    return *this;
}

PostgrestQuery &PostgrestQuery::update(const QJsonObject &values)
{
    m_kind = Kind::Update;
    m_body = values;
    return *this;
}

PostgrestQuery &PostgrestQuery::remove()
{
    m_kind = Kind::Delete;
    return *this;
}

// Whole numbers lose their fraction (3.0 gives "3"), others keep 17 significant digits (2.5 gives
// "2.5"). Arrays and objects become compact JSON.
QString PostgrestQuery::filterValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        const auto whole = static_cast<qint64>(number);
        return static_cast<double>(whole) == number ? QString::number(whole) : QString::number(number, 'g', 17);
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    default:
        return QString::fromUtf8(QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact));
    }
}

PostgrestQuery &PostgrestQuery::filter(const QString &column, const QString &operation)
{
    m_filters.append({column, operation});
    return *this;
}

PostgrestQuery &PostgrestQuery::eq(const QString &column, const QJsonValue &value)
{
    // A null value becomes "is.null", because SQL equality never matches null.
    if (value.isNull() || value.isUndefined()) {
        return filter(column, QStringLiteral("is.null"));
    }
    return filter(column, QStringLiteral("eq.") + filterValue(value));
}

PostgrestQuery &PostgrestQuery::neq(const QString &column, const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined()) {
        return filter(column, QStringLiteral("not.is.null"));
    }
    return filter(column, QStringLiteral("neq.") + filterValue(value));
}

PostgrestQuery &PostgrestQuery::in(const QString &column, const QJsonArray &values)
{
    QStringList members;
    // Strings are quoted and other values are written as filterValue gives them: ["a,b", 3] gives
    // in.("a,b",3), and an empty array gives in.().
    for (const QJsonValue &value : values) {
        members.append(value.isString() ? quoted(value.toString()) : filterValue(value));
    }
    return filter(column, QStringLiteral("in.(") + members.join(QLatin1Char(',')) + QLatin1Char(')'));
}

PostgrestQuery &PostgrestQuery::gt(const QString &column, const QJsonValue &value)
{
    return filter(column, QStringLiteral("gt.") + filterValue(value));
}

PostgrestQuery &PostgrestQuery::gte(const QString &column, const QJsonValue &value)
{
    return filter(column, QStringLiteral("gte.") + filterValue(value));
}

PostgrestQuery &PostgrestQuery::lt(const QString &column, const QJsonValue &value)
{
    return filter(column, QStringLiteral("lt.") + filterValue(value));
}

PostgrestQuery &PostgrestQuery::lte(const QString &column, const QJsonValue &value)
{
    return filter(column, QStringLiteral("lte.") + filterValue(value));
}

PostgrestQuery &PostgrestQuery::order(const QString &column, bool ascending, std::optional<bool> nullsFirst)
{
    // Each call replaces the earlier order. order("created_at", false, true) gives
    // "created_at.desc.nullsfirst".
    m_order = column + (ascending ? QStringLiteral(".asc") : QStringLiteral(".desc"));
    if (nullsFirst) {
        m_order += *nullsFirst ? QStringLiteral(".nullsfirst") : QStringLiteral(".nullslast");
    }
    return *this;
}

PostgrestQuery &PostgrestQuery::limit(int count)
{
    // Any negative count, like the default -1, leaves out the limit parameter.
    m_limit = count;
    return *this;
}

QByteArray PostgrestQuery::method() const
{
    switch (m_kind) {
    case Kind::Insert:
        return "POST";
    case Kind::Update:
        return "PATCH";
    case Kind::Delete:
        return "DELETE";
    case Kind::Select:
        break;
    }
    return "GET";
}

// from("classes").select().eq("id", 7) gives "/rest/v1/classes?select=%2A&id=eq.7". A read with no
// columns reads "*", and a write sends select only when returning.
QString PostgrestQuery::pathAndQuery() const
{
    QStringList parts;
    if (m_kind == Kind::Select) {
        parts.append(QStringLiteral("select=") + encode(m_columns.isEmpty() ? QStringLiteral("*") : m_columns));
    } else if (m_returning) {
        parts.append(QStringLiteral("select=") + encode(m_columns));
    }
    for (const auto &[column, operation] : m_filters) {
        parts.append(encode(column) + QLatin1Char('=') + encode(operation));
    }
    if (!m_order.isEmpty()) {
        parts.append(QStringLiteral("order=") + encode(m_order));
    }
    if (m_limit >= 0) {
        parts.append(QStringLiteral("limit=") + QString::number(m_limit));
    }
    QString path = QStringLiteral("/rest/v1/") + encode(m_table);
    if (!parts.isEmpty()) {
        path += QLatin1Char('?') + parts.join(QLatin1Char('&'));
    }
    return path;
}

QCoro::Task<QJsonArray> PostgrestQuery::execute() const
{
    const Answer answer = co_await run(*this, Expect::Rows);
    co_return answer.rows;
}

QCoro::Task<QJsonObject> PostgrestQuery::single() const
{
    const Answer answer = co_await run(*this, Expect::Single);
    co_return answer.row.value_or(QJsonObject());
}

QCoro::Task<std::optional<QJsonObject>> PostgrestQuery::maybeSingle() const
{
    const Answer answer = co_await run(*this, Expect::MaybeSingle);
    co_return answer.row;
}

// The query is taken by value, so the coroutine frame keeps its own copy across the awaits.
QCoro::Task<PostgrestQuery::Answer> PostgrestQuery::run(PostgrestQuery query, Expect expect)
{
    if (!query.m_client) {
        throw PostgrestError(QStringLiteral("The backend client is not available."), QString(), 0);
    }
    QNetworkRequest request = co_await query.m_client->request(query.pathAndQuery());
    // Checked again because the client may be destroyed while the request is being prepared.
    if (!query.m_client) {
        throw PostgrestError(QStringLiteral("The backend client is not available."), QString(), 0);
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Single asks for one object. MaybeSingle asks for an array and its row count is checked
    // below.
    if (expect == Expect::Single) {
        request.setRawHeader("Accept", "application/vnd.pgrst.object+json");
    } else {
        request.setRawHeader("Accept", "application/json");
    }
    if (query.m_kind != Kind::Select) {
        // Writes ask for the written rows only when select() followed the write.
        request.setRawHeader("Prefer", query.m_returning ? "return=representation" : "return=minimal");
    }
    QByteArray body;
    if (query.m_kind == Kind::Insert || query.m_kind == Kind::Update) {
        // An array body is sent as an array, and any other body as an object.
        body = query.m_body.isArray() ? QJsonDocument(query.m_body.toArray()).toJson(QJsonDocument::Compact)
                                      : QJsonDocument(query.m_body.toObject()).toJson(QJsonDocument::Compact);
    }
    const HttpResult result = co_await sendHttp(query.m_client ? query.m_client->network() : nullptr, request,
                                                query.method(), body);
    if (!result.ok()) {
        throw errorFrom(result);
    }
    const QJsonValue json = result.json();
    Answer answer;
    // An array answer is kept as it is, a single object is wrapped as one row, and any other value
    // gives no rows.
    if (json.isArray()) {
        answer.rows = json.toArray();
    } else if (json.isObject()) {
        answer.rows.append(json);
    }
    if (expect == Expect::Rows) {
        co_return answer;
    }
    // More than one row fails for both single forms. No rows fails only for Single, so maybeSingle
    // then returns nothing.
    if (answer.rows.size() > 1 || (expect == Expect::Single && answer.rows.isEmpty())) {
        throw notOneRow(answer.rows.size(), result.status);
    }
    if (!answer.rows.isEmpty()) {
        answer.row = answer.rows.first().toObject();
    }
    co_return answer;
}

} // namespace lumivra
