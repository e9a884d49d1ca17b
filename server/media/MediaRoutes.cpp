#include "media/MediaRoutes.h"

#include "app/ServerApp.h"
#include "media/MediaFolder.h"

#include <memory>

namespace lumivra {

void registerMediaRoutes(ServerApp &app)
{
    auto folder = std::make_shared<media::MediaFolder>(app.config().mediaDir);
    app.router().prefix("GET", QStringLiteral("/media/"),
                        [folder](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
                            const QString relative = request.path.mid(7);
                            co_return folder->serve(request, relative);
                        });
}

} // namespace lumivra
