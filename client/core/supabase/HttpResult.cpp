/*
 * Helpers on a finished HTTP exchange: case-insensitive header lookup, decoding the body to the
 * most specific JSON value, and readable failure text that prefers the service's own message.
 */
#include "core/supabase/HttpResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumivra {

QByteArray HttpResult::header(QByteArrayView name) const
{
    // Returns the first matching header; an absent header yields an empty array.
    for (const auto &[key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QJsonValue HttpResult::json() const
{
    if (body.trimmed().isEmpty()) {
        return QJsonValue::Null;
    }
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError) {
        if (document.isObject()) {
            return document.object();
        }
        return document.array();
    }
    // A scalar at top level (a procedure returning a number or text).
    QJsonParseError wrappedError{};
    // Wrapping turns a body of 42 into [42], whose single element is returned; a body that still
    // is not JSON comes back as a string.
    const auto wrapped = QJsonDocument::fromJson("[" + body + "]", &wrappedError);
    if (wrappedError.error == QJsonParseError::NoError && wrapped.array().size() == 1) {
        return wrapped.array().first();
    }
    return QString::fromUtf8(body);
}

QString HttpResult::failureMessage(std::initializer_list<const char *> keys) const
{
    if (!answered()) {
        return transportError.isEmpty() ? QStringLiteral("Network request failed") : transportError;
    }
    const QJsonValue value = json();
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (const char *key : keys) {
            const QJsonValue text = object.value(QLatin1String(key));
            if (text.isString() && !text.toString().trimmed().isEmpty()) {
                return text.toString();
            }
        }
    } else if (value.isString() && !value.toString().trimmed().isEmpty() && value.toString().size() < 500) {
        return value.toString().trimmed();
    }
    QString text = QStringLiteral("Request failed with status %1").arg(status);
    if (!reasonPhrase.isEmpty()) {
        text += QStringLiteral(" (%1)").arg(reasonPhrase);
    }
    return text;
}

} // namespace lumivra
