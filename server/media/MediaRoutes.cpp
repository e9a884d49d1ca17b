/*
 * Mounts the configured media folder under the /media/ prefix.
 */
#include "media/MediaRoutes.h"

#include "config/ServerConfig.h"
#include "http/Router.h"
#include "media/MediaFolder.h"

#include <memory>

namespace lumivra {

void registerMediaRoutes(ServerContext server)
{
    auto folder = std::make_shared<media::MediaFolder>(server.config().mediaDir);
    server.router().prefix("GET", QStringLiteral("/media/"),
                        [folder](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
                            // mid(7) drops the seven characters of /media/, so /media/a/b.mp4
                            // serves a/b.mp4.
                            const QString relative = request.path.mid(7);
                            co_return folder->serve(request, relative);
                        });
}

} // namespace lumivra
