/*
 * Column readers that the admin row types share. The required readers throw std::invalid_argument
 * with a message such as Column "email" is missing, which fails the caller's whole parse. The
 * lenient readers never throw and fall back to an empty text, nothing, zero or false instead.
 */
#include "features/admin/dashboard/AdminRowFields.h"

#include <QJsonValue>

#include <cmath>
#include <stdexcept>

namespace lumivra::admin_fields {

namespace {

// Builds the message from the column name and the problem, so callers only pass a short phrase.
[[noreturn]] void fail(const QString &column, const char *problem)
{
    throw std::invalid_argument(QStringLiteral("Column \"%1\" %2").arg(column, QString::fromLatin1(problem)).toStdString());
}

QJsonValue present(const QJsonObject &row, const QString &column)
{
    const QJsonValue value = row.value(column);
    // An absent key and an explicit JSON null are treated alike, as missing.
    if (value.isUndefined() || value.isNull()) {
        fail(column, "is missing");
    }
    return value;
}

} // namespace

QString requiredText(const QJsonObject &row, const QString &column)
{
    const QJsonValue value = present(row, column);
    if (!value.isString()) {
        fail(column, "is not a text");
    }
    return value.toString();
}

QString text(const QJsonObject &row, const QString &column)
{
    // A present value that is not a string (a number or a bool) also yields "", because
    // QJsonValue::toString returns an empty string for those.
    return row.value(column).toString();
}

std::optional<QString> optionalText(const QJsonObject &row, const QString &column)
{
    const QString value = row.value(column).toString();
    if (value.isEmpty()) {
        return std::nullopt;
    }
    return value;
}

int integer(const QJsonObject &row, const QString &column, int fallback)
{
    const QJsonValue value = row.value(column);
    // Any value that is not a number, including a numeric text such as "5", yields the fallback.
    // Truncation sends 3.9 to 3 and -3.9 to -3.
    if (!value.isDouble()) {
        return fallback;
    }
    return static_cast<int>(std::trunc(value.toDouble()));
}

bool flag(const QJsonObject &row, const QString &column)
{
    // Only a real JSON true gives true; a missing column, null or the text "true" all give false.
    return row.value(column).toBool(false);
}

double requiredNumber(const QJsonObject &row, const QString &column)
{
    const QJsonValue value = present(row, column);
    if (!value.isDouble()) {
        fail(column, "is not a number");
    }
    return value.toDouble();
}

QDateTime requiredDate(const QJsonObject &row, const QString &column)
{
    const QString value = requiredText(row, column);
    // The full date-time form is tried first. A date-only text is then read as the start of that
    // day in local time.
    QDateTime date = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (!date.isValid()) {
        const QDate day = QDate::fromString(value, Qt::ISODate);
        if (day.isValid()) {
            date = day.startOfDay();
        }
    }
    if (!date.isValid()) {
        fail(column, "is not a date");
    }
    return date;
}

} // namespace lumivra::admin_fields
