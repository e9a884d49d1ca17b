#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/shared/portal_preview/PortalPreviewScreen.h"
#include "features/shared/portal_preview/PreviewPages.h"

namespace lumivra::features::shared::portal_preview {

void registerScreens(ScreenRegistrar &r)
{
    // The previewed pages come from the same bindings (the registrar lives for the process).
    const ScreenRegistrar *pages = &r;
    r.screen("/preview/:role", [pages](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new PortalPreviewScreen(
            previewRoleFromParam(match.param(QStringLiteral("role"))),
            [pages](const Profile &profile, const RouteMatch &page, QWidget *frame) {
                return pages->buildPage(profile, page, frame);
            },
            parent);
    });
}

} // namespace lumivra::features::shared::portal_preview
