#pragma once

#include "core/supabase/AuthClient.h"
#include "core/supabase/FunctionsClient.h"
#include "core/supabase/LiveQuery.h"
#include "core/supabase/PostgrestQuery.h"
#include "core/supabase/StorageBucket.h"
#include "core/supabase/SupabaseOptions.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The one client of the backend (reach it through `supabase()`): accounts,
// tables, remote procedures, server functions, file storage and live queries.
class SupabaseClient final : public QObject {
    Q_OBJECT
public:
    SupabaseClient(QUrl url, QString anonKey, SupabaseOptions options = {}, QObject *parent = nullptr);

    // Reads the stored session and announces the first authentication event.
    void initialize();

    [[nodiscard]] AuthClient &auth() { return *m_auth; }
    [[nodiscard]] PostgrestQuery from(const QString &table) { return PostgrestQuery(this, table); }
    // Calls "/rest/v1/rpc/<name>" and returns the procedure's JSON value; throws PostgrestError.
    [[nodiscard]] QCoro::Task<QJsonValue> rpc(QString name, QJsonObject params = {});
    [[nodiscard]] FunctionsClient functions() { return FunctionsClient(this); }
    [[nodiscard]] StorageBucket storage(const QString &bucket) { return StorageBucket(this, bucket); }
    // A started live query owned by `parent`.
    LiveQuery *liveQuery(const LiveQuerySpec &spec, QObject *parent);

    [[nodiscard]] const QUrl &url() const { return m_url; }
    [[nodiscard]] const QString &anonKey() const { return m_anonKey; }
    [[nodiscard]] QNetworkAccessManager *network() { return &m_network; }

    // A request to `pathAndQuery` under the backend address, carrying the key and
    // the current bearer token (renewed first when it is about to expire).
    [[nodiscard]] QCoro::Task<QNetworkRequest> request(QString pathAndQuery);

private:
    QUrl m_url;
    QString m_anonKey;
    QNetworkAccessManager m_network;
    AuthClient *m_auth;
};

} // namespace lumivra
