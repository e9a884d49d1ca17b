#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace lumivra {

class SupabaseClient;

// Objects of one bucket under "/storage/v1", addressed by path ("<folder>/<name>").
// Failures throw StorageError; status 0 means no answer.
class StorageBucket final {
public:
    StorageBucket(SupabaseClient *client, QString bucket) : m_client(client), m_bucket(std::move(bucket)) {}

    // Stores `bytes` at `path` and returns the object's key ("<bucket>/<path>").
    [[nodiscard]] QCoro::Task<QString> upload(QString path, QByteArray bytes,
                                              QString contentType = QStringLiteral("application/octet-stream"),
                                              bool upsert = false) const;
    // Removes the objects; returns the removed objects as the service lists them.
    [[nodiscard]] QCoro::Task<QJsonArray> remove(QStringList paths) const;
    // A full address that reads the object without credentials for `expiresInSeconds`.
    [[nodiscard]] QCoro::Task<QString> createSignedUrl(QString path, int expiresInSeconds) const;

    [[nodiscard]] const QString &bucket() const { return m_bucket; }
    // "<bucket>/<path>" with every segment percent-encoded.
    [[nodiscard]] QString objectPath(const QString &path) const;

private:
    QPointer<SupabaseClient> m_client;
    QString m_bucket;
};

} // namespace lumivra
