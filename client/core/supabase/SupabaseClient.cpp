/*
 * Builds authenticated requests and runs remote procedures against one backend address. request()
 * awaits the auth client's bearer token and attaches it with the key. rpc() builds on request() to
 * POST JSON and turns failures into PostgrestError. Both coroutines check a QPointer because the
 * client can be deleted while they wait.
 */
#include "core/supabase/SupabaseClient.h"

#include "core/supabase/HttpTransport.h"
#include "core/supabase/PostgrestError.h"

#include <QJsonDocument>
#include <QPointer>

namespace lumivra {

namespace {
// Strips every trailing slash so the paths appended later, which start with "/", never make a
// double slash; a path of "/api//" becomes "/api".
QUrl withoutTrailingSlash(QUrl url)
{
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    url.setPath(path);
    return url;
}
} // namespace

// m_url and m_anonKey are declared before m_auth, so they are already set when AuthClient receives
// them; the auth client is parented to this object and is deleted with it.
SupabaseClient::SupabaseClient(QUrl url, QString anonKey, SupabaseOptions options, QObject *parent)
    : QObject(parent), m_url(withoutTrailingSlash(std::move(url))), m_anonKey(std::move(anonKey)),
      m_auth(new AuthClient(m_url, m_anonKey, &m_network, SessionStore(options.sessionFile),
                            options.autoRefreshToken, this))
{
}

void SupabaseClient::initialize() { m_auth->initialize(); }

QCoro::Task<QNetworkRequest> SupabaseClient::request(QString pathAndQuery)
{
    QPointer<SupabaseClient> self(this);
    const QString token = co_await m_auth->bearerToken();
    // The client may have been destroyed during the await; its members are then left untouched and
    // an empty request comes back.
    if (!self) {
        co_return QNetworkRequest();
    }
    const QUrl url(m_url.toString() + pathAndQuery, QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setRawHeader("apikey", m_anonKey.toUtf8());
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    co_return request;
}

QCoro::Task<QJsonValue> SupabaseClient::rpc(QString name, QJsonObject params)
{
    QPointer<SupabaseClient> self(this);
    QNetworkRequest request =
        co_await this->request(QStringLiteral("/rest/v1/rpc/") + QString::fromLatin1(QUrl::toPercentEncoding(name)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    const HttpResult result = co_await sendHttp(self ? self->network() : nullptr, request, "POST",
                                                QJsonDocument(params).toJson(QJsonDocument::Compact));
    if (!result.ok()) {
        const QJsonObject body = result.json().toObject();
        // The code goes through toVariant so that a numeric code also becomes text, which
        // QJsonValue::toString alone would leave empty.
        throw PostgrestError(result.failureMessage({"message", "msg", "error"}),
                             body.value(QLatin1String("code")).toVariant().toString(), result.status,
                             body.value(QLatin1String("details")).toString(),
                             body.value(QLatin1String("hint")).toString());
    }
    co_return result.json();
}

LiveQuery *SupabaseClient::liveQuery(const LiveQuerySpec &spec, QObject *parent)
{
    auto *query = new LiveQuery(this, spec, parent);
    query->start();
    return query;
}

} // namespace lumivra
