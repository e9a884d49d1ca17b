#pragma once

#include "app/ServerApp.h"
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
class TestServer final {
public:
    // `adjust` may change the configuration before the server starts.
    explicit TestServer(const std::function<void(config::ServerConfig &)> &adjust = {});
    ~TestServer();

    [[nodiscard]] ServerApp &app() { return *m_app; }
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
    std::unique_ptr<ServerApp> m_app;
};

} // namespace lumivra::testing
