#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace lumivra::realtime {

// One frame of the Phoenix channel protocol (JSON serializer 1.0.0):
// {"topic", "event", "payload", "ref", "join_ref"}. Refs are strings or null.
struct PhoenixMessage {
    QString topic;
    QString event;
    QJsonObject payload;
    QJsonValue ref = QJsonValue::Null;
    QJsonValue joinRef = QJsonValue::Null;

    static std::optional<PhoenixMessage> parse(const QString &text);
    [[nodiscard]] QString toText() const;

    // {"status": status, "response": response} answering `request`.
    static PhoenixMessage reply(const PhoenixMessage &request, const QString &status, const QJsonObject &response);
};

} // namespace lumivra::realtime
