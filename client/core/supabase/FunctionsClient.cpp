/*
 * Calls a named server function with HTTP POST. The SupabaseClient builds the request, including
 * its authorization. The optional body is encoded by its JSON type, and sendHttp performs the
 * exchange. The result becomes a FunctionResponse, or a FunctionError carrying the status, the
 * decoded body and readable text.
 */
#include "core/supabase/FunctionsClient.h"

#include "core/supabase/FunctionError.h"
#include "core/supabase/HttpTransport.h"
#include "core/supabase/SupabaseClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumivra {

namespace {

// For a failed answer, uses the first non-blank "error", "message" or "msg" of an object body;
// otherwise builds text like "Function failed with status 502 (Bad Gateway): upstream down", with
// a string body cut to 300 characters.
QString describe(int status, const QJsonValue &body, const QString &reason)
{
    if (body.isObject()) {
        const QJsonObject object = body.toObject();
        for (const char *key : {"error", "message", "msg"}) {
            const QString text = object.value(QLatin1String(key)).toString();
            if (!text.trimmed().isEmpty()) {
                return text;
            }
        }
    }
    QString text = QStringLiteral("Function failed with status %1").arg(status);
    if (!reason.isEmpty()) {
        text += QStringLiteral(" (%1)").arg(reason);
    }
    if (body.isString() && !body.toString().trimmed().isEmpty()) {
        text += QStringLiteral(": ") + body.toString().trimmed().left(300);
    }
    return text;
}

} // namespace

QCoro::Task<FunctionResponse> FunctionsClient::invoke(QString name, std::optional<QJsonValue> body) const
{
    // A local guarded copy is checked again after the await, because the client may be destroyed
    // while the request is being prepared.
    QPointer<SupabaseClient> client = m_client;
    if (!client) {
        throw FunctionError(0, QJsonValue::Null, QString(), QStringLiteral("The backend client is not available."));
    }
    QNetworkRequest request = co_await client->request(QStringLiteral("/functions/v1/") +
                                                       QString::fromLatin1(QUrl::toPercentEncoding(name)));
    QByteArray payload;
    // Other JSON kinds (numbers, booleans, null) send an empty payload but still set the JSON
    // content type.
    if (body) {
        if (body->isObject()) {
            payload = QJsonDocument(body->toObject()).toJson(QJsonDocument::Compact);
        } else if (body->isArray()) {
            payload = QJsonDocument(body->toArray()).toJson(QJsonDocument::Compact);
        } else if (body->isString()) {
            payload = body->toString().toUtf8();
        }
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          body->isString() ? QByteArrayLiteral("text/plain") : QByteArrayLiteral("application/json"));
    }
    // A destroyed client passes null, which sendHttp reports as an unanswered result.
    const HttpResult result = co_await sendHttp(client ? client->network() : nullptr, request, "POST", payload);
    if (!result.answered()) {
        throw FunctionError(0, QJsonValue::Null, QString(), result.failureMessage({}));
    }
    const QJsonValue decoded = result.json();
    if (!result.ok()) {
        throw FunctionError(result.status, decoded, result.reasonPhrase,
                            describe(result.status, decoded, result.reasonPhrase));
    }
    co_return FunctionResponse{result.status, decoded};
}

} // namespace lumivra
