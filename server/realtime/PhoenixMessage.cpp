/*
 * Reads and writes Phoenix channel frames as JSON objects. parse accepts only a JSON object with a
 * non-empty topic and event, and turns absent refs into null. toText writes the five fields back
 * compactly, and reply builds the phx_reply answer that echoes a request's topic and refs.
 */
#include "realtime/PhoenixMessage.h"

#include <QJsonDocument>

namespace lumivra::realtime {

std::optional<PhoenixMessage> PhoenixMessage::parse(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Text that fails to parse, or JSON that is not an object, yields nullopt.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    PhoenixMessage message;
    message.topic = object.value(QStringLiteral("topic")).toString();
    message.event = object.value(QStringLiteral("event")).toString();
    // A payload that is not an object becomes an empty object.
    message.payload = object.value(QStringLiteral("payload")).toObject();
    message.ref = object.value(QStringLiteral("ref"));
    message.joinRef = object.value(QStringLiteral("join_ref"));
    // Absent refs are set to null, so isNull checks and reply see null rather than an undefined
    // value.
    if (message.ref.isUndefined()) {
        message.ref = QJsonValue::Null;
    }
    if (message.joinRef.isUndefined()) {
        message.joinRef = QJsonValue::Null;
    }
    if (message.topic.isEmpty() || message.event.isEmpty()) {
        return std::nullopt;
    }
    return message;
}

QString PhoenixMessage::toText() const
{
    const QJsonObject object{{QStringLiteral("topic"), topic},
                             {QStringLiteral("event"), event},
                             {QStringLiteral("payload"), payload},
                             {QStringLiteral("ref"), ref},
                             {QStringLiteral("join_ref"), joinRef}};
    // Compact output keeps each frame on one line with no spaces.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

PhoenixMessage PhoenixMessage::reply(const PhoenixMessage &request, const QString &status, const QJsonObject &response)
{
    PhoenixMessage message;
    message.topic = request.topic;
    message.event = QStringLiteral("phx_reply");
    message.payload = QJsonObject{{QStringLiteral("status"), status}, {QStringLiteral("response"), response}};
    // Copying ref and joinRef lets the client match this reply to its request.
    message.ref = request.ref;
    message.joinRef = request.joinRef;
    return message;
}

} // namespace lumivra::realtime
