/*
 * Parses a realtime subscription filter of the single form column=eq.value and tests a row's JSON
 * values against it by comparing their text forms.
 */
#include "realtime/RowFilter.h"

#include <QRegularExpression>

namespace lumivra::realtime {

std::optional<RowFilter> RowFilter::parse(const QString &text)
{
    // The column must start with a letter or underscore and be at most 63 characters long; the
    // value is everything after "eq.", including newlines or nothing at all. "id=eq.42" gives id
    // and 42, while "id=neq.4" gives nullopt.
    static const QRegularExpression kFilter(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]{0,62})=eq\\.(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const auto match = kFilter.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return RowFilter{match.captured(1), match.captured(2)};
}

bool RowFilter::matches(const QJsonObject &values) const
{
    const QJsonValue value = values.value(column);
    // A missing or null column never matches, not even an empty filter value.
    return !value.isUndefined() && !value.isNull() && jsonScalarText(value) == this->value;
}

QString jsonScalarText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Integral doubles print without a fraction, so 42.0 becomes "42" and matches the filter
        // value "42", while 2.5 prints with up to 17 significant digits. Arrays and objects yield
        // an empty string.
        if (number == double(qint64(number))) {
            return QString::number(qint64(number));
        }
        return QString::number(number, 'g', 17);
    }
    default:
        return {};
    }
}

} // namespace lumivra::realtime
