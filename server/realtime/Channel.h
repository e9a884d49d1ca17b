#pragma once

#include "realtime/RowFilter.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace lumivra::realtime {

// One postgres_changes entry of a joined channel.
struct ChangeBinding {
    qint64 id = 0;  // sent back in the join reply and in every event's "ids"
    QString event;  // "*", "INSERT", "UPDATE" or "DELETE"
    QString schema;
    QString table;
    std::optional<RowFilter> filter;
    QString filterText;

    [[nodiscard]] bool wants(const QString &changeType) const
    {
        return event == QLatin1String("*") || event == changeType;
    }
};

// A joined topic and who joined it: changes are read as this role and these claims.
struct Channel {
    QString topic;
    QJsonValue joinRef;
    QString role;
    QJsonObject claims;
    QByteArray claimsJson;
    qint64 expiresAt = 0; // seconds since the epoch; 0 = the token never expires
    std::vector<ChangeBinding> bindings;
};

} // namespace lumivra::realtime
