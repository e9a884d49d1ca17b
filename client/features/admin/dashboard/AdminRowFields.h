#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra::admin_fields {

// Readers for the columns of the administration lists. A required column that
// is missing, null or of the wrong kind throws std::invalid_argument naming the
// column, which fails the whole list.

QString requiredText(const QJsonObject &row, const QString &column);
// "" when the column is missing or null.
QString text(const QJsonObject &row, const QString &column);
// Nothing when the column is missing, null or empty.
std::optional<QString> optionalText(const QJsonObject &row, const QString &column);
// A JSON number truncated toward zero; `fallback` when missing or null.
int integer(const QJsonObject &row, const QString &column, int fallback = 0);
bool flag(const QJsonObject &row, const QString &column);
double requiredNumber(const QJsonObject &row, const QString &column);
// An ISO-8601 date or date-time text.
QDateTime requiredDate(const QJsonObject &row, const QString &column);

} // namespace lumivra::admin_fields
