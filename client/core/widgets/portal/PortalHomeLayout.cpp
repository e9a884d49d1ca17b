/*
 * Helpers that give portal homes a shared look: a centred column 720 wide whose spacing matches
 * ActionTile stacking, a backdrop text colour built by the same rule as the header greeting,
 * section headers in that colour, and the plain app bar for screens drawn on the backdrop.
 */
#include "core/widgets/portal/PortalHomeLayout.h"

#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemeProviders.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/PortalHeader.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/account/AccountUi.h"

#include <QLabel>
#include <QToolButton>

#include <QVBoxLayout>

namespace lumivra::portal_home {

namespace {
constexpr int kHomeColumnWidth = 720;
}

QVBoxLayout *homeColumn(QWidget *home, QVBoxLayout *homeLayout)
{
    QVBoxLayout *column =
        account_ui::centredColumn(home, homeLayout, kHomeColumnWidth, account_ui::OnBackdrop::Bare);
    column->setSpacing(widgets::ActionTile::kSpacing);
    return column;
}

QColor onBackdropColor()
{
    // The providers are read at call time, so the colour reflects the backdrop at that moment
    // only.
    const widgets::PortalHeader::Backdrop backdrop{holidayPackProvider().value().has_value(),
                                                   themePackProvider().value() != ThemePack::defaultPack};
    return widgets::PortalHeader::greetingColor(backdrop);
}

widgets::HomeSectionHeader *sectionHeader(const QString &title, QWidget *parent)
{
    auto *header = new widgets::HomeSectionHeader(title, parent);
    // This runs after the header's constructor has coloured its label, so the colour set here
    // holds until that colouring runs again.
    for (QLabel *label : header->findChildren<QLabel *>()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, onBackdropColor());
        label->setPalette(palette);
    }
    return header;
}

QWidget *backdropAppBar(QWidget *screen, const QString &title)
{
    // The bar is the theme's white one, readable over any backdrop as it is.
    return account_ui::appBar(screen, title);
}

} // namespace lumivra::portal_home
