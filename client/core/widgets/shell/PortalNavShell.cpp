/*
 * Builds the teacher and parent shell: a ShellPageStack fills the top, and a styled row of
 * checkable tool buttons in a QButtonGroup sits below it. A tap goes through `tapTab` to the stack
 * and then to the router. Only the stack's `currentTabChanged` signal moves the check to a new
 * button. Button ids are tab indexes, so ids, stack pages and router tabs all share one numbering.
 */
#include "core/widgets/shell/PortalNavShell.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/ActionTile.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra::widgets {

namespace {

constexpr QRgb kUnselected = theme_colors::muted;

QIcon destinationIcon(const QString &name)
{
    QIcon icon;
    // The Off pixmap is muted and the On pixmap uses the brand colour, so a checked button shows
    // its icon in brand colour.
    icon.addPixmap(materialPixmap(name, QColor(kUnselected), 24, 2.0), QIcon::Normal, QIcon::Off);
    icon.addPixmap(materialPixmap(name, QColor(kBrandColor), 24, 2.0), QIcon::Normal, QIcon::On);
    return icon;
}

} // namespace

PortalNavShell::PortalNavShell(ShellKind shell, AppRouter &router, QList<NavDestinationSpec> destinations,
                               ShellPageStack::PageFactory pages, QWidget *parent)
    : QWidget(parent), m_pages(new ShellPageStack(shell, router, std::move(pages), this)),
      m_buttons(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("PortalNavShell"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pages, 1);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PortalNavBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The first `arg` fills %1, %2 and %3: brand at 0.10 for the top border, 0.12 for the checked
    // background and 0.05 for hover. The second `arg` fills %4, the corner radius.
    bar->setStyleSheet(themeStyle(QStringLiteral(
        "QWidget#PortalNavBar { background: white; border-top: 1px solid %1; }"
        "QToolButton { border: none; border-radius: %4; padding: 6px 4px; color: {muted}; font-size: 12px; }"
        "QToolButton:checked { color: {brand}; font-weight: 600; background: %2; }"
        "QToolButton:hover:!checked { background: %3; }"))
                           .arg(cssRgba(theme_colors::brand, 0.10), cssRgba(theme_colors::brand, 0.12),
                                cssRgba(theme_colors::brand, 0.05)).arg(cssPx(theme_radius::pill)));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(theme_space::gap, theme_space::small, theme_space::gap, theme_space::small);
    row->setSpacing(theme_space::gap);
    // The language is read once here, so the button labels are set only at construction.
    const QString language = localeProvider().languageCode();
    // Only tabs that have both a destination and a stack page get a button. `markCurrent` ignores
    // an index that has no button.
    const int count = std::min(int(destinations.size()), m_pages->tabCount());
    for (int i = 0; i < count; ++i) {
        const NavDestinationSpec &spec = destinations.at(i);
        auto *button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("PortalNavTab%1").arg(i));
        button->setText(localized(spec.label, language));
        button->setIcon(destinationIcon(spec.icon));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The id is the tab index that `idClicked` hands to the lambda below.
        m_buttons->addButton(button, i);
        row->addWidget(button);
    }
    layout->addWidget(bar);

    // The router decides what is current; a click only asks for the tab.
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int index) {
        // The exclusive group has already checked the clicked button. This puts the check back on
        // the router's current tab until the router actually changes tabs.
        markCurrent(m_pages->currentTab());
        tapTab(index);
    });
    connect(m_pages, &ShellPageStack::currentTabChanged, this, &PortalNavShell::markCurrent);
    // The stack's first sync happens before this connection exists and does not emit for tab 0, so
    // the initial tab is checked by hand here.
    markCurrent(m_pages->currentTab());
}

int PortalNavShell::currentTab() const { return m_pages->currentTab(); }

void PortalNavShell::tapTab(int index) { m_pages->goToTab(index); }

void PortalNavShell::markCurrent(int index)
{
    if (QAbstractButton *button = m_buttons->button(index)) {
        button->setChecked(true);
    }
}

} // namespace lumivra::widgets
