#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/shared/portal_preview/PortalPreviewScreen.h"
#include "features/shared/portal_preview/PreviewPages.h"

namespace lumivra::features::shared::portal_preview {

void registerScreens(ScreenRegistrar &r)
{
    r.screen("/preview/:role", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new PortalPreviewScreen(previewRoleFromParam(match.param(QStringLiteral("role"))), parent);
    });
}

} // namespace lumivra::features::shared::portal_preview
