#pragma once

#include "auth/Caller.h"
#include "auth/SessionGate.h"
#include "config/ServerConfig.h"
#include "db/PgPool.h"
#include "http/HttpRequest.h"
#include "http/HttpResponse.h"
#include "storage/ObjectFiles.h"
#include "storage/SignedLink.h"

#include <qcoro/qcorotask.h>

namespace lumivra::storage {

// /storage/v1: upload, replace, remove, signed links and downloads of objects
// in buckets. Every catalogue change runs as the caller, so the policies on
// storage.objects decide; the bytes are published by rename inside the same
// transaction that writes the row.
class StorageApi final {
public:
    StorageApi(const config::ServerConfig &config, db::PgPool &pool);

    // Prepares the folders and removes files no committed row names (uploads
    // cut short by a crash, objects replaced or removed). Returns the count.
    QCoro::Task<int> reconcile();

    QCoro::Task<http::HttpResponse> handle(http::HttpRequest request);
    // Tokens of ended sessions are refused (401) once this is set.
    void checkSessionsWith(auth::SessionGate *gate) { m_sessions = gate; }

private:
    QCoro::Task<http::HttpResponse> route(http::HttpRequest request);
    QCoro::Task<http::HttpResponse> upload(http::HttpRequest request, auth::Caller caller, QString bucketId,
                                           QString name);
    QCoro::Task<http::HttpResponse> remove(http::HttpRequest request, auth::Caller caller, QString bucketId);
    QCoro::Task<http::HttpResponse> sign(http::HttpRequest request, auth::Caller caller, QString bucketId,
                                         QString name);
    QCoro::Task<http::HttpResponse> downloadSigned(http::HttpRequest request, QString bucketId, QString name);
    QCoro::Task<http::HttpResponse> download(http::HttpRequest request, auth::Caller caller, QString bucketId,
                                             QString name);
    http::HttpResponse serveFile(const http::HttpRequest &request, const QString &version,
                                 const QByteArray &mimeType, const QString &name) const;

    QByteArray m_secret;
    auth::SessionGate *m_sessions = nullptr;
    db::PgPool &m_pool;
    ObjectFiles m_files;
    SignedLink m_links;
};

} // namespace lumivra::storage
