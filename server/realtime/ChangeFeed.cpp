/*
 * Delivers queued row changes to realtime subscribers in batches. push queues a change and starts
 * run when no run is active; run takes up to kBatchSize changes at a time and passes them to
 * deliver. deliver matches each change against every binding of every channel on the hub and
 * groups visibility questions by role and claims. It asks the database once through
 * realtime.visible_changes and sends one postgres_changes frame per channel that may see the row.
 * push and a suspended run share m_queue and m_running, so changes pushed during a delivery join
 * the next batch.
 */
#include "realtime/ChangeFeed.h"

#include "db/DbError.h"
#include "realtime/RealtimeConnection.h"
#include "realtime/RealtimeHub.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <map>
#include <tuple>

namespace lumivra::realtime {

namespace {

// A PostgreSQL text[] literal; nullopt elements are NULL.
QByteArray textArray(const std::vector<std::optional<QByteArray>> &items)
{
    // Each element is quoted, with backslashes escaped before quotes so the added escapes are not
    // doubled. For example, "a", nullopt and x"y give {"a",NULL,"x\"y"}.
    QByteArray literal = "{";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            literal += ',';
        }
        if (!items[i]) {
            literal += "NULL";
            continue;
        }
        QByteArray value = *items[i];
        value.replace('\\', "\\\\").replace('"', "\\\"");
        literal += '"' + value + '"';
    }
    return literal + '}';
}

// A JSON value as compact text.
QByteArray jsonText(const QJsonValue &value)
{
    if (value.isObject()) {
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    }
    if (value.isArray()) {
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    }
    // A scalar is wrapped in a one-element array because QJsonDocument serializes only objects and
    // arrays. Stripping the outer brackets turns ["abc"] into "abc".
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// Who asks: one role with one set of claims, and its questions (a JSON array in the making).
struct Reader {
    QString role;
    QByteArray claims;
    // Starts with '[' at the first question and gains a comma before each later one; the closing
    // ']' is added when the query parameters are built.
    QByteArray items;
};

// One binding that should receive a change. It holds the channel, named by topic and join ref so a
// later rejoin can be told apart, and the binding id reported back in the frame's ids.
struct Target {
    QPointer<RealtimeConnection> connection;
    QString topic;
    QJsonValue joinRef;
    qint64 bindingId = 0;
    int item = -1; // the visibility question it waits for; -1 for deletes
};

// The subscribers of one change, and the questions about it.
struct Plan {
    std::vector<Target> targets;
};

} // namespace

ChangeFeed::ChangeFeed(RealtimeHub &hub) : m_hub(hub) {}

void ChangeFeed::push(Change change)
{
    m_queue.push_back(std::move(change));
    // Only one run loop exists at a time. While it is suspended in a delivery, the new change
    // waits in m_queue for its next batch.
    if (!m_running) {
        run();
    }
}

QCoro::Task<void> ChangeFeed::run()
{
    m_running = true;
    while (!m_queue.empty()) {
        std::vector<Change> batch;
        // For example, 600 queued changes go out as batches of 256, 256 and 88.
        while (!m_queue.empty() && batch.size() < kBatchSize) {
            batch.push_back(std::move(m_queue.front()));
            m_queue.pop_front();
        }
        bool failed = false;
        try {
            // batch is passed as a copy, so its changes are still there for the one-by-one retry
            // below.
            co_await deliver(batch);
        } catch (const db::DbError &) {
            failed = true;
        }
        // Nothing of a failed batch was sent. One change that cannot be read
        // must not cost the others theirs: each is tried alone, and skipped if
        // it fails again.
        for (std::size_t i = 0; failed && batch.size() > 1 && i < batch.size(); ++i) {
            std::vector<Change> single;
            single.push_back(std::move(batch[i]));
            try {
                co_await deliver(std::move(single));
            } catch (const db::DbError &) {
            }
        }
    }
    m_running = false;
}

QCoro::Task<void> ChangeFeed::deliver(std::vector<Change> changes)
{
    if (changes.empty()) {
        co_return;
    }
    // A feed serves one table.
    const std::optional<TableInfo> table = co_await m_hub.describe(changes.front().schema, changes.front().table);
    if (!table) {
        co_return;
    }

    std::map<QByteArray, Reader> readers; // by role and claims, so each role's readers follow each other
    // One question per reader, change and database filter. Channels with the same role, claims and
    // filter for the same change share one question and its answer.
    std::map<std::tuple<QByteArray, std::size_t, QString, QString>, int> itemIndex;
    int itemCount = 0;
    std::vector<Plan> plans(changes.size());
    // Holds each change's verbatim row, or nullopt, in change order; it is sent as the last array
    // parameter.
    std::vector<std::optional<QByteArray>> images(changes.size());
    bool anyItem = false;
    for (std::size_t c = 0; c < changes.size(); ++c) {
        const Change &change = changes[c];
        const bool isDelete = change.type == QLatin1String("DELETE");
        // The keys are laid over the old values, so a filter on a key column finds the key's
        // value.
        QJsonObject oldValues = change.oldValues;
        for (auto it = change.keys.begin(); it != change.keys.end(); ++it) {
            oldValues.insert(it.key(), it.value());
        }
        images[c] = change.record;
        const QByteArray keys = QJsonDocument(change.keys).toJson(QJsonDocument::Compact);
        for (RealtimeConnection *connection : m_hub.connections()) {
            for (const auto &[topic, channel] : connection->channels()) {
                for (const ChangeBinding &binding : channel.bindings) {
                    if (binding.schema != change.schema || binding.table != change.table || !binding.wants(change.type)) {
                        continue;
                    }
                    Target target{connection, topic, channel.joinRef, binding.id, -1};
                    if (isDelete) {
                        // Deletes ask no visibility question: the target keeps item -1 and later
                        // gets "{}" as its record.
                        if (!binding.filter || binding.filter->matches(oldValues)) {
                            plans[c].targets.push_back(target);
                        }
                        continue;
                    }
                    // The filter is decided here whenever the notice holds its column;
                    // only a row announced by key with a filter on a long column is
                    // filtered by the database.
                    std::optional<RowFilter> databaseFilter;
                    if (binding.filter) {
                        // When the full row came with the notice its parsed columns are used;
                        // otherwise the small columns in values are used.
                        const QJsonObject &known = change.record ? change.recordValues : change.values;
                        // A filter whose column is known is decided here, and a mismatch drops the
                        // binding before any question is asked. Only a filter on a column absent
                        // from the notice is left to the database.
                        if (change.record || known.contains(binding.filter->column)) {
                            if (!binding.filter->matches(known)) {
                                continue;
                            }
                        } else {
                            databaseFilter = binding.filter;
                        }
                    }
                    // A newline separates the role from the claims in the key, so readers of one
                    // role sort next to each other.
                    const QByteArray readerKey = channel.role.toUtf8() + '\n' + channel.claimsJson;
                    const auto itemKey = std::make_tuple(readerKey, c, databaseFilter ? databaseFilter->column : QString(),
                                                         databaseFilter ? databaseFilter->value : QString());
                    // try_emplace takes the next question number only when the key is new;
                    // otherwise found points at the existing question.
                    auto [found, inserted] = itemIndex.try_emplace(itemKey, itemCount);
                    if (inserted) {
                        Reader &reader = readers[readerKey];
                        if (reader.items.isEmpty()) {
                            reader.role = channel.role;
                            reader.claims = channel.claimsJson;
                            reader.items = "[";
                        } else {
                            reader.items += ',';
                        }
                        reader.items += "{\"i\":" + QByteArray::number(itemCount) + ",\"k\":" + keys;
                        if (change.record) {
                            // c + 1 points at this change's entry in the images array, matching
                            // PostgreSQL's 1-based array subscripts.
                            reader.items += ",\"n\":" + QByteArray::number(qulonglong(c + 1));
                        } else {
                            // "f":1 marks a row to be read back; "c" and "v" carry the filter the
                            // database is to apply.
                            reader.items += ",\"f\":1";
                            if (databaseFilter) {
                                reader.items += ",\"c\":" + jsonText(databaseFilter->column)
                                                + ",\"v\":" + jsonText(databaseFilter->value);
                            }
                        }
                        reader.items += '}';
                        ++itemCount;
                        anyItem = true;
                    }
                    // The target keeps the question number so it can look up the answer after the
                    // query.
                    target.item = found->second;
                    plans[c].targets.push_back(target);
                }
            }
        }
    }

    // Which questions were answered yes; for rows announced by key, the row as that reader saw it.
    std::vector<bool> visible(static_cast<std::size_t>(itemCount), false);
    std::vector<QByteArray> fetched(static_cast<std::size_t>(itemCount));
    if (anyItem) {
        std::vector<std::optional<QByteArray>> roles, claims, items;
        // The three arrays are filled in the same pass, so the nth role, claims and item list
        // belong to the same reader.
        for (auto &[key, reader] : readers) {
            roles.emplace_back(reader.role.toUtf8());
            claims.emplace_back(reader.claims);
            items.emplace_back(reader.items + ']');
        }
        const QString schema = table->schema;
        const QString tableName = table->table;
        auto lease = co_await m_hub.pool().acquire();
        const db::PgResult result = co_await lease->exec(
            QByteArrayLiteral("select item, record::text from realtime.visible_changes("
                              "to_regclass(format('%I.%I', $1::text, $2::text)), $3::text[], $4::text[],"
                              " $5::text[], $6::text[])"),
            db::params(schema, tableName, textArray(roles), textArray(claims), textArray(items), textArray(images)));
        for (int row = 0; row < result.rows(); ++row) {
            const qint64 item = result.integer(row, 0);
            // Item numbers outside the range issued above are ignored.
            if (item >= 0 && item < itemCount) {
                visible[std::size_t(item)] = true;
                // A NULL record leaves the fetched entry empty. Rows that came verbatim in the
                // notice use the notice's row instead.
                if (!result.isNull(row, 1)) {
                    fetched[std::size_t(item)] = result.raw(row, 1);
                }
            }
        }
    }

    // In the order of the changes; for each, one event per joined channel naming
    // every binding of it that matched.
    struct Outgoing {
        QPointer<RealtimeConnection> connection;
        QString topic;
        QJsonValue joinRef;
        QByteArray record;
        QJsonArray ids;
    };
    const QByteArray columns = jsonText(table->columns);
    for (std::size_t c = 0; c < changes.size(); ++c) {
        const Change &change = changes[c];
        std::vector<Outgoing> outgoing;
        // Keyed by connection and topic, so several matching bindings of one channel are merged
        // into one frame whose ids lists them all.
        std::map<std::pair<const RealtimeConnection *, QString>, std::size_t> outgoingIndex;
        for (const Target &target : plans[c].targets) {
            // Skips targets whose connection is gone, or whose topic was left or rejoined after
            // planning; a rejoin has a different join ref.
            if (!target.connection || !target.connection->hasChannel(target.topic, target.joinRef)) {
                continue;
            }
            QByteArray record = "{}";
            if (target.item >= 0) {
                if (!visible[std::size_t(target.item)]) {
                    continue;
                }
                // The verbatim row from the notice is used when present; otherwise the row as read
                // back for this reader's question.
                record = change.record ? *change.record : fetched[std::size_t(target.item)];
            }
            const auto [slot, fresh] =
                outgoingIndex.try_emplace({target.connection.data(), target.topic}, outgoing.size());
            if (fresh) {
                outgoing.push_back({target.connection, target.topic, target.joinRef, record, {}});
            }
            outgoing[slot->second].ids.append(target.bindingId);
        }
        if (outgoing.empty()) {
            continue;
        }
        // An INSERT gets an empty old_record; updates and deletes get the keys.
        const QJsonObject oldRecord = change.type == QLatin1String("INSERT") ? QJsonObject() : change.keys;
        const QByteArray dataHead = "{\"columns\":" + columns + ",\"commit_timestamp\":"
                                    + jsonText(change.commitTimestamp) + ",\"errors\":null,\"old_record\":"
                                    + jsonText(oldRecord) + ",\"record\":";
        const QByteArray dataTail = ",\"schema\":" + jsonText(change.schema) + ",\"table\":" + jsonText(change.table)
                                    + ",\"type\":" + jsonText(change.type) + '}';
        // The data text is built once per distinct record, so channels that see the same row share
        // it.
        std::map<QByteArray, QByteArray> dataByRecord;
        for (const Outgoing &event : outgoing) {
            QByteArray &data = dataByRecord[event.record];
            if (data.isEmpty()) {
                data = dataHead + event.record + dataTail;
            }
            const QByteArray frame = "{\"event\":\"postgres_changes\",\"join_ref\":" + jsonText(event.joinRef)
                                     + ",\"payload\":{\"data\":" + data + ",\"ids\":" + jsonText(event.ids)
                                     + "},\"ref\":null,\"topic\":" + jsonText(event.topic) + '}';
            event.connection->sendText(QString::fromUtf8(frame));
        }
    }
}

} // namespace lumivra::realtime
