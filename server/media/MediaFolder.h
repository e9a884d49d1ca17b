#pragma once

#include "http/HttpRequest.h"
#include "http/HttpResponse.h"

#include <QString>

namespace lumivra::media {

// Serves files below one folder. A request path is refused unless, after
// normalisation, it names a regular file whose real location (symbolic links
// resolved) is inside the folder.
class MediaFolder final {
public:
    explicit MediaFolder(QString root);

    [[nodiscard]] http::HttpResponse serve(const http::HttpRequest &request, const QString &relativePath) const;

private:
    QString m_root;
};

} // namespace lumivra::media
