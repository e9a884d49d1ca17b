#include "features/shared/portal_home/PortalHomeLayout.h"

#include "core/widgets/portal/ActionTile.h"
#include "features/auth/ui/AccountUi.h"

#include <QVBoxLayout>

namespace lumivra::portal_home {

namespace {
constexpr int kHomeColumnWidth = 720;
}

QVBoxLayout *homeColumn(QWidget *home, QVBoxLayout *homeLayout)
{
    QVBoxLayout *column = account_ui::centredColumn(home, homeLayout, kHomeColumnWidth);
    column->setSpacing(widgets::ActionTile::kSpacing);
    return column;
}

} // namespace lumivra::portal_home
