#pragma once

#include "app/ServerWorkers.h"
#include "support/TestDatabase.h"

#include "CoroSync.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>

namespace lumivra::testing {

struct HttpResult {
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    [[nodiscard]] QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
};

// A real server on a free loopback port over its own fresh database, with a
// temporary data directory. Requests are sent synchronously for test code.
// One request thread unless `adjust` sets config.workers.
class TestServer final {
public:
    // `adjust` may change the configuration before the server starts.
    explicit TestServer(const std::function<void(config::ServerConfig &)> &adjust = {});
    ~TestServer();

    // The primary (the thread that listens; the only one by default).
    [[nodiscard]] ServerApp &app() { return m_server->primary(); }
    [[nodiscard]] ServerWorkers &workers() { return *m_server; }
    [[nodiscard]] TestDatabase &database() { return m_database; }
    [[nodiscard]] QString url(const QString &path) const;
    [[nodiscard]] QString dataDir() const { return m_dataDir.path(); }

    HttpResult request(const QByteArray &method, const QString &path, const QByteArray &body = {},
                       const QList<QPair<QByteArray, QByteArray>> &headers = {});
    HttpResult get(const QString &path, const QList<QPair<QByteArray, QByteArray>> &headers = {})
    {
        return request("GET", path, {}, headers);
    }

private:
    TestDatabase m_database;
    QTemporaryDir m_dataDir;
    std::unique_ptr<ServerWorkers> m_server;
};

} // namespace lumivra::testing
