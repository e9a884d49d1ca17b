/*
 * Sends storage requests for one bucket: upload, bulk remove and signed links. Each method copies
 * the client into a local QPointer, asks it for a request to a "/storage/v1/object/..." address,
 * sends it through sendHttp, and turns any answer that is not ok into StorageError through fail.
 */
#include "core/supabase/StorageBucket.h"

#include "core/supabase/HttpTransport.h"
#include "core/supabase/StorageError.h"
#include "core/supabase/SupabaseClient.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lumivra {

namespace {

[[noreturn]] void fail(const HttpResult &result)
{
    // The message comes from the body keys given, and the error code from the body's "error"
    // field.
    throw StorageError(result.failureMessage({"message", "error", "msg"}), result.status,
                       result.json().toObject().value(QLatin1String("error")).toString());
}

StorageError unavailable() { return StorageError(QStringLiteral("The backend client is not available.")); }

} // namespace

QString StorageBucket::objectPath(const QString &path) const
{
    // Each segment is encoded on its own, so "/" stays a separator and empty segments are dropped.
    // Bucket "avatars" with "a b//c.png" gives "avatars/a%20b/c.png".
    QStringList segments{QString::fromLatin1(QUrl::toPercentEncoding(m_bucket))};
    for (const QString &segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        segments.append(QString::fromLatin1(QUrl::toPercentEncoding(segment)));
    }
    return segments.join(QLatin1Char('/'));
}

QCoro::Task<QString> StorageBucket::upload(QString path, QByteArray bytes, QString contentType, bool upsert) const
{
    // The local pointer is checked before use and again after awaits, since the client may be
    // destroyed while a request is pending.
    QPointer<SupabaseClient> client = m_client;
    if (!client) {
        throw unavailable();
    }
    QNetworkRequest request = co_await client->request(QStringLiteral("/storage/v1/object/") + objectPath(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType.toUtf8());
    request.setRawHeader("x-upsert", upsert ? "true" : "false");
    const HttpResult result = co_await sendHttp(client ? client->network() : nullptr, request, "POST", bytes);
    if (!result.ok()) {
        fail(result);
    }
    const QString key = result.json().toObject().value(QLatin1String("Key")).toString();
    // Without a "Key" in the answer, the key is built from the bucket and the unencoded path, for
    // example "avatars/u1/me.png".
    co_return key.isEmpty() ? m_bucket + QLatin1Char('/') + path : key;
}

QCoro::Task<QJsonArray> StorageBucket::remove(QStringList paths) const
{
    QPointer<SupabaseClient> client = m_client;
    if (!client) {
        throw unavailable();
    }
    QNetworkRequest request = co_await client->request(QStringLiteral("/storage/v1/object/") +
                                                       QString::fromLatin1(QUrl::toPercentEncoding(m_bucket)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // All paths go in one DELETE body under "prefixes", as given and without percent-encoding.
    const QJsonObject body{{QStringLiteral("prefixes"), QJsonArray::fromStringList(paths)}};
    const HttpResult result = co_await sendHttp(client ? client->network() : nullptr, request, "DELETE",
                                                QJsonDocument(body).toJson(QJsonDocument::Compact));
    if (!result.ok()) {
        fail(result);
    }
    co_return result.json().toArray();
}

QCoro::Task<QString> StorageBucket::createSignedUrl(QString path, int expiresInSeconds) const
{
    QPointer<SupabaseClient> client = m_client;
    if (!client) {
        throw unavailable();
    }
    QNetworkRequest request =
        co_await client->request(QStringLiteral("/storage/v1/object/sign/") + objectPath(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const QJsonObject body{{QStringLiteral("expiresIn"), expiresInSeconds}};
    const HttpResult result = co_await sendHttp(client ? client->network() : nullptr, request, "POST",
                                                QJsonDocument(body).toJson(QJsonDocument::Compact));
    if (!result.ok()) {
        fail(result);
    }
    const QJsonObject answer = result.json().toObject();
    // Both spellings of the signed-link field are accepted.
    QString signedPath = answer.value(QLatin1String("signedURL")).toString();
    if (signedPath.isEmpty()) {
        signedPath = answer.value(QLatin1String("signedUrl")).toString();
    }
    if (signedPath.isEmpty()) {
        throw StorageError(QStringLiteral("The storage service returned no signed link."), result.status);
    }
    if (signedPath.startsWith(QLatin1String("http://")) || signedPath.startsWith(QLatin1String("https://"))) {
        co_return signedPath;
    }
    // Checked again because the client may have gone while the request was awaited.
    if (!client) {
        throw unavailable();
    }
    co_return client->url().toString(QUrl::StripTrailingSlash) + QStringLiteral("/storage/v1") +
        (signedPath.startsWith(QLatin1Char('/')) ? signedPath : QLatin1Char('/') + signedPath);
}

} // namespace lumivra
