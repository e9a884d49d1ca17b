#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra::realtime {

// The one filter a subscription may carry: "column=eq.value".
struct RowFilter {
    QString column;
    QString value;

    // nullopt for anything but a single equality on a plain column name.
    static std::optional<RowFilter> parse(const QString &text);
    // Whether `values` (column → JSON value) holds column = value, compared as text.
    [[nodiscard]] bool matches(const QJsonObject &values) const;
};

// A JSON scalar as PostgreSQL would print it (strings unquoted, true/false, numbers).
QString jsonScalarText(const QJsonValue &value);

} // namespace lumivra::realtime
