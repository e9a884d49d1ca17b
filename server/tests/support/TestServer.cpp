/*
 * Starts a real server over its own TestDatabase and temporary directory, and sends it requests
 * that block until answered. The constructor fills a ServerConfig with defaults, lets `adjust`
 * override any of them, then waits for start() to finish. The members are declared database,
 * directory, then server, so both exist before the constructor uses them and the server is
 * destroyed before either. request runs each call through a private event loop capped at 30
 * seconds; a timeout is reported as a gtest failure, and whatever arrived is still returned.
 */
#include "support/TestServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace lumivra::testing {

// Case-insensitive; first match wins, empty when absent.
QByteArray HttpResult::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

TestServer::TestServer(const std::function<void(config::ServerConfig &)> &adjust)
{
    config::ServerConfig config;
    config.databaseUrl = m_database.url();
    // Port 0 lets the OS pick a free port; url() reads the actual address from the primary's
    // baseUrl().
    config.listenPort = 0;
    config.dataDir = m_dataDir.path();
    config.mediaDir = m_dataDir.filePath(QStringLiteral("media"));
    config.jwtSecret = "test-secret-test-secret-test-secret-0123456789";
    config.dbPoolSize = 8;
    config.workers = 1;
    // Runs after every default is set, so it can override any of them.
    if (adjust) {
        adjust(config);
    }
    m_server = std::make_unique<ServerWorkers>(config);
    // Blocks until the server has started, so requests can follow right away.
    lumivra::runSync(m_server->start());
}

TestServer::~TestServer() = default;

QString TestServer::url(const QString &path) const { return m_server->primary().baseUrl() + path; }

HttpResult TestServer::request(const QByteArray &method, const QString &path, const QByteArray &body,
                               const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url(path))};
    bool hasContentType = false;
    // Caller headers are set as given; a Content-Type among them is remembered so it is not
    // replaced.
    for (const auto &[name, value] : headers) {
        request.setRawHeader(name, value);
        hasContentType = hasContentType || name.compare("content-type", Qt::CaseInsensitive) == 0;
    }
    // JSON is the default content type, added only when a body is actually sent.
    if (!body.isEmpty() && !hasContentType) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    }
    // The buffer must stay open while the request is sent, which it does because it lives until
    // this function returns.
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QNetworkReply *reply = manager.sendCustomRequest(request, method, &buffer);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    HttpResult result;
    if (!reply->isFinished()) {
        ADD_FAILURE() << "request timed out: " << method.constData() << ' ' << qPrintable(path);
        reply->abort();
    }
    // An aborted reply has no HTTP status attribute, so the status comes out as 0.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    for (const auto &pair : reply->rawHeaderPairs()) {
        result.headers.append(pair);
    }
    reply->deleteLater();
    return result;
}

} // namespace lumivra::testing
