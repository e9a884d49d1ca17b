/*
 * Turns a database trigger's JSON notice into a Change and rejects notices that lack a schema, a
 * table, keys or a known change type. When the notice text begins with the record field,
 * jsonObjectLength finds where that object ends. This lets the row's bytes be kept verbatim next
 * to their parsed form.
 */
#include "realtime/Change.h"

#include <QJsonDocument>

namespace lumivra::realtime {

qsizetype jsonObjectLength(const QByteArray &text, qsizetype from)
{
    int depth = 0;
    bool inString = false;
    // Brackets inside strings do not count. A backslash skips the character after it, so an
    // escaped quote does not end the string.
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            // For example, with from at the start of {"a":[1]} the depth returns to 0 at the final
            // brace and 9 is returned.
            return i + 1 - from;
        }
    }
    return -1;
}

std::optional<Change> Change::fromNotification(const QString &payload)
{
    const QByteArray text = payload.toUtf8();
    // Text that is not a JSON object yields an empty object, so schema is empty and the notice is
    // rejected below.
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    Change change;
    change.schema = object.value(QStringLiteral("schema")).toString();
    change.table = object.value(QStringLiteral("table")).toString();
    change.type = object.value(QStringLiteral("type")).toString();
    change.keys = object.value(QStringLiteral("keys")).toObject();
    change.oldValues = object.value(QStringLiteral("old")).toObject();
    change.values = object.value(QStringLiteral("values")).toObject();
    change.commitTimestamp = object.value(QStringLiteral("ts")).toString();
    if (change.schema.isEmpty() || change.table.isEmpty() || change.keys.isEmpty()
        || (change.type != QLatin1String("INSERT") && change.type != QLatin1String("UPDATE")
            && change.type != QLatin1String("DELETE"))) {
        return std::nullopt;
    }
    // The trigger puts the row first, so its text is passed on as PostgreSQL printed it.
    static const QByteArray kRecordStart = QByteArrayLiteral("{\"record\": ");
    const QJsonValue record = object.value(QStringLiteral("record"));
    // The prefix must match exactly, including the space after the colon. Any other layout leaves
    // record unset, so the change falls back to values and a read-back.
    if (record.isObject() && text.startsWith(kRecordStart)) {
        const qsizetype length = jsonObjectLength(text, kRecordStart.size());
        // An unterminated object (-1) also leaves record unset.
        if (length > 0) {
            change.record = text.mid(kRecordStart.size(), length);
            change.recordValues = record.toObject();
        }
    }
    return change;
}

} // namespace lumivra::realtime
