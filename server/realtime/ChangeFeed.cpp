#include "realtime/ChangeFeed.h"

#include "db/DbError.h"
#include "realtime/RealtimeConnection.h"
#include "realtime/RealtimeHub.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <map>

namespace lumivra::realtime {

namespace {

// A PostgreSQL text[] literal; nullopt elements are NULL.
QByteArray textArray(const std::vector<std::optional<QString>> &items)
{
    QByteArray literal = "{";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            literal += ',';
        }
        if (!items[i]) {
            literal += "NULL";
            continue;
        }
        QByteArray value = items[i]->toUtf8();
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
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

struct Reader {
    QString role;
    QByteArray claims;
    std::optional<QString> filterColumn;
    std::optional<QString> filterValue;
};

struct Target {
    QPointer<RealtimeConnection> connection;
    QString topic;
    QJsonValue joinRef;
    qint64 bindingId = 0;
    int reader = -1; // index into the readers; -1 for deletes
};

} // namespace

ChangeFeed::ChangeFeed(RealtimeHub &hub) : m_hub(hub) {}

void ChangeFeed::push(Change change)
{
    m_queue.push_back(std::move(change));
    if (!m_running) {
        run();
    }
}

QCoro::Task<void> ChangeFeed::run()
{
    m_running = true;
    while (!m_queue.empty()) {
        Change change = std::move(m_queue.front());
        m_queue.pop_front();
        try {
            co_await deliver(std::move(change));
        } catch (const db::DbError &) {
            // A change that cannot be read is skipped; the next one is still delivered.
        }
    }
    m_running = false;
}

QCoro::Task<void> ChangeFeed::deliver(Change change)
{
    const std::optional<TableInfo> table = co_await m_hub.describe(change.schema, change.table);
    if (!table) {
        co_return;
    }
    const bool isDelete = change.type == QLatin1String("DELETE");
    QJsonObject oldValues = change.oldValues;
    for (auto it = change.keys.begin(); it != change.keys.end(); ++it) {
        oldValues.insert(it.key(), it.value());
    }

    std::vector<Reader> readers;
    std::map<QByteArray, int> readerIndex;
    std::vector<Target> targets;
    for (RealtimeConnection *connection : m_hub.connections()) {
        for (const auto &[topic, channel] : connection->channels()) {
            for (const ChangeBinding &binding : channel.bindings) {
                if (binding.schema != change.schema || binding.table != change.table || !binding.wants(change.type)) {
                    continue;
                }
                Target target{connection, topic, channel.joinRef, binding.id, -1};
                if (isDelete) {
                    if (!binding.filter || binding.filter->matches(oldValues)) {
                        targets.push_back(target);
                    }
                    continue;
                }
                QByteArray key = channel.role.toUtf8() + '\n' + channel.claimsJson;
                if (binding.filter) {
                    key += '\n' + binding.filter->column.toUtf8() + '\n' + binding.filter->value.toUtf8();
                }
                auto [found, inserted] = readerIndex.try_emplace(key, int(readers.size()));
                if (inserted) {
                    Reader reader{channel.role, channel.claimsJson, std::nullopt, std::nullopt};
                    if (binding.filter) {
                        reader.filterColumn = binding.filter->column;
                        reader.filterValue = binding.filter->value;
                    }
                    readers.push_back(std::move(reader));
                }
                target.reader = found->second;
                targets.push_back(target);
            }
        }
    }
    if (targets.empty()) {
        co_return;
    }

    // Rows as PostgreSQL printed them; identical for most readers, so events are
    // assembled from text instead of being parsed and serialised per subscriber.
    std::vector<std::optional<QByteArray>> records(readers.size());
    if (!readers.empty()) {
        std::vector<std::optional<QString>> roles, claims, columns, values;
        for (const Reader &reader : readers) {
            roles.emplace_back(reader.role);
            claims.emplace_back(QString::fromUtf8(reader.claims));
            columns.push_back(reader.filterColumn);
            values.push_back(reader.filterValue);
        }
        const QByteArray keys = QJsonDocument(change.keys).toJson(QJsonDocument::Compact);
        auto lease = co_await m_hub.pool().acquire();
        const db::PgResult visible = co_await lease->exec(
            QByteArrayLiteral("select subscriber, record::text from realtime.visible_rows("
                              "to_regclass(format('%I.%I', $1::text, $2::text)), $3::jsonb,"
                              " $4::text[], $5::text[], $6::text[], $7::text[])"),
            db::params(change.schema, change.table, keys, textArray(roles), textArray(claims), textArray(columns),
                       textArray(values)));
        for (int row = 0; row < visible.rows(); ++row) {
            const int index = int(visible.integer(row, 0)) - 1;
            if (index >= 0 && index < int(records.size())) {
                records[index] = visible.raw(row, 1);
            }
        }
    }

    // One event per joined channel, naming every binding of it that matched.
    struct Outgoing {
        QPointer<RealtimeConnection> connection;
        QString topic;
        QJsonValue joinRef;
        QByteArray record;
        QJsonArray ids;
    };
    std::vector<Outgoing> outgoing;
    for (const Target &target : targets) {
        if (!target.connection || !target.connection->hasChannel(target.topic, target.joinRef)) {
            continue;
        }
        QByteArray record = "{}";
        if (!isDelete) {
            if (!records[target.reader]) {
                continue;
            }
            record = *records[target.reader];
        }
        auto same = std::find_if(outgoing.begin(), outgoing.end(), [&target](const Outgoing &candidate) {
            return candidate.connection == target.connection && candidate.topic == target.topic;
        });
        if (same == outgoing.end()) {
            outgoing.push_back({target.connection, target.topic, target.joinRef, record, {}});
            same = outgoing.end() - 1;
        }
        same->ids.append(target.bindingId);
    }
    const QJsonObject oldRecord = change.type == QLatin1String("INSERT") ? QJsonObject() : change.keys;
    const QByteArray dataHead = "{\"columns\":" + jsonText(table->columns) + ",\"commit_timestamp\":"
                                + jsonText(change.commitTimestamp) + ",\"errors\":null,\"old_record\":"
                                + jsonText(oldRecord) + ",\"record\":";
    const QByteArray dataTail = ",\"schema\":" + jsonText(change.schema) + ",\"table\":" + jsonText(change.table)
                                + ",\"type\":" + jsonText(change.type) + '}';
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

} // namespace lumivra::realtime
