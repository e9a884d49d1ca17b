#pragma once

#include "core/supabase/LiveQuerySpec.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

#include <qcoro/qcorotask.h>

namespace lumivra {

class SupabaseClient;

// A realtime query: reads the matching rows once, then follows the table's
// change feed ("/realtime/v1/websocket", Phoenix channels) and emits the whole
// row list again after every insert, update or delete. Failures are reported
// through `failed` with a readable message; nothing is retried.
class LiveQuery final : public QObject {
    Q_OBJECT
public:
    LiveQuery(SupabaseClient *client, LiveQuerySpec spec, QObject *parent = nullptr);
    ~LiveQuery() override;

    void start();
    void stop();
    [[nodiscard]] const QJsonArray &rows() const { return m_rows; }
    [[nodiscard]] bool hasRows() const { return m_loaded; }
    [[nodiscard]] const LiveQuerySpec &spec() const { return m_spec; }

Q_SIGNALS:
    void rowsChanged(const QJsonArray &rows);
    void failed(const QString &message);

private:
    QCoro::Task<void> connectFeed();
    QCoro::Task<void> loadRows();
    void onMessage(const QString &text);
    void applyChange(const QJsonObject &data);
    void sortRows();
    void send(const QString &topic, const QString &event, const QJsonObject &payload);
    [[nodiscard]] QString topic() const;
    [[nodiscard]] QString filterText() const;

    QPointer<SupabaseClient> m_client;
    LiveQuerySpec m_spec;
    QWebSocket m_socket;
    QTimer m_heartbeat;
    QJsonArray m_rows;
    QList<QJsonObject> m_pending; // changes that arrived while the first read ran
    bool m_loaded = false;
    bool m_loading = false;
    bool m_stopped = false;
    int m_ref = 0;
    QString m_joinRef;
};

} // namespace lumivra
