/*
 * Resolves a request path to a file inside the media folder and answers it with byte-range support
 * and an hour of public caching.
 */
#include "media/MediaFolder.h"

#include "http/FileResponse.h"
#include "storage/ObjectName.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

namespace lumivra::media {

MediaFolder::MediaFolder(QString root) : m_root(std::move(root)) {}

http::HttpResponse MediaFolder::serve(const http::HttpRequest &request, const QString &relativePath) const
{
    const auto notFound = [] { return http::HttpResponse::error(404, QStringLiteral("Not found")); };
    const auto name = storage::normaliseObjectName(relativePath);
    if (!name) {
        return http::HttpResponse::error(400, QStringLiteral("Invalid media path"));
    }
    // The folder is resolved on each request; an empty result means the folder itself is missing,
    // which is answered as 404.
    const QString root = QFileInfo(m_root).canonicalFilePath();
    if (root.isEmpty()) {
        return notFound();
    }
    const QFileInfo file(QDir(root).filePath(*name));
    const QString real = file.canonicalFilePath();
    // Requiring root plus a slash keeps out the root itself and sibling folders that only share
    // its prefix, such as /srv/media2 for root /srv/media; an empty real path means the file does
    // not exist.
    if (real.isEmpty() || !real.startsWith(root + QLatin1Char('/')) || !QFileInfo(real).isFile()) {
        return notFound();
    }
    static const QMimeDatabase mimeTypes;
    const QByteArray type = mimeTypes.mimeTypeForFile(real, QMimeDatabase::MatchExtension).name().toUtf8();
    http::HttpResponse response = http::fileResponse(real, type, request.header("range"));
    response.withHeader("Cache-Control", "public, max-age=3600");
    return response;
}

} // namespace lumivra::media
