/*
 * Helpers that build a portal home's layout and colour its text for the backdrop behind it.
 * onBackdropColor derives the text colour from whether a holiday pack is set and whether the theme
 * pack differs from the default. The header, app-bar and group-title helpers apply that colour to
 * labels and the back icon after their widgets are built.
 */
#include "features/shared/portal_home/PortalHomeLayout.h"

#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemeProviders.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/PortalHeader.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/auth/ui/AccountUi.h"

#include <QLabel>
#include <QToolButton>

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

QColor onBackdropColor()
{
    const widgets::PortalHeader::Backdrop backdrop{holidayPackProvider().value().has_value(),
                                                   themePackProvider().value() != ThemePack::defaultPack};
    return widgets::PortalHeader::greetingColor(backdrop);
}

widgets::HomeSectionHeader *sectionHeader(const QString &title, QWidget *parent)
{
    auto *header = new widgets::HomeSectionHeader(title, parent);
    // Every label inside the header is recoloured, not only its title.
    for (QLabel *label : header->findChildren<QLabel *>()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, onBackdropColor());
        label->setPalette(palette);
    }
    return header;
}

QWidget *backdropAppBar(QWidget *screen, const QString &title)
{
    QLabel *titleLabel = nullptr;
    QWidget *bar = account_ui::appBar(screen, title, &titleLabel);
    const QColor color = onBackdropColor();
    QPalette palette = titleLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    titleLabel->setPalette(palette);
    // A bar without a button named backButton keeps its recoloured title but gets no recoloured
    // icon.
    if (auto *back = bar->findChild<QToolButton *>(QStringLiteral("backButton"))) {
        back->setIcon(widgets::materialIcon(QStringLiteral("arrow_back"), color));
    }
    return bar;
}

void liftGroupTitles(QWidget *screen)
{
    // Group titles are restyled only when the backdrop calls for white text; any other colour
    // leaves them as they are.
    if (onBackdropColor() != QColor(Qt::white)) {
        return;
    }
    for (QLabel *title : screen->findChildren<QLabel *>(QStringLiteral("SettingsGroupTitle"))) {
        title->setStyleSheet(QStringLiteral("color: white; padding-left: 4px;"));
    }
}

} // namespace lumivra::portal_home
