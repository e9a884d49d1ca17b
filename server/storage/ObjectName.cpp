/*
 * Checks bucket ids and object names taken from requests. Accepted names come back in one
 * canonical spelling, so names that differ only in Unicode form or in doubled slashes compare
 * equal.
 */
#include "storage/ObjectName.h"

#include <QRegularExpression>
#include <QStringList>

namespace lumivra::storage {

bool isValidBucketId(const QString &bucketId)
{
    // 1 to 63 characters in all: one leading letter or digit followed by up to 62 more.
    static const QRegularExpression kBucket(QStringLiteral("^[a-z0-9][a-z0-9._-]{0,62}$"));
    return kBucket.match(bucketId).hasMatch();
}

std::optional<QString> normaliseObjectName(const QString &raw, QString *reason)
{
    const auto refuse = [reason](const char *why) -> std::optional<QString> {
        if (reason != nullptr) {
            *reason = QString::fromLatin1(why);
        }
        return std::nullopt;
    };
    if (raw.isEmpty()) {
        return refuse("The object name is empty");
    }
    if (raw.startsWith(QLatin1Char('/'))) {
        return refuse("The object name must be a relative path");
    }
    // Backslashes and control characters are checked on the raw text, before normalisation.
    for (const QChar c : raw) {
        if (c == QLatin1Char('\\')) {
            return refuse("The object name must not contain a backslash");
        }
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return refuse("The object name must not contain control characters");
        }
    }
    if (raw.endsWith(QLatin1Char('/'))) {
        return refuse("The object name must not end with \"/\"");
    }
    // Empty parts are dropped, so "a//b" becomes "a/b", while "a/./b" is refused by the loop
    // below.
    const QStringList segments = raw.normalized(QString::NormalizationForm_C).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &segment : segments) {
        if (segment == QLatin1String(".") || segment == QLatin1String("..")) {
            return refuse("The object name must not contain \".\" or \"..\" segments");
        }
    }
    QString name = segments.join(QLatin1Char('/'));
    // The limit counts UTF-8 bytes of the normalised name, so 400 three-byte characters (1200
    // bytes) are refused.
    if (name.toUtf8().size() > 1024) {
        return refuse("The object name is too long");
    }
    return name;
}

} // namespace lumivra::storage
