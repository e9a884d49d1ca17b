#include "core/widgets/shell/PortalNavShell.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/ActionTile.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra::widgets {

namespace {

constexpr QRgb kUnselected = 0xFF64748B;

QIcon destinationIcon(const QString &name)
{
    QIcon icon;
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
    bar->setStyleSheet(QStringLiteral(
        "QWidget#PortalNavBar { background: white; border-top: 1px solid rgba(2,132,199,0.10); }"
        "QToolButton { border: none; border-radius: 16px; padding: 6px 4px; color: #64748B; font-size: 12px; }"
        "QToolButton:checked { color: #0284C7; font-weight: 600; background: rgba(2,132,199,0.12); }"
        "QToolButton:hover:!checked { background: rgba(2,132,199,0.05); }"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    const QString language = localeProvider().languageCode();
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
        m_buttons->addButton(button, i);
        row->addWidget(button);
    }
    layout->addWidget(bar);

    // The router decides what is current; a click only asks for the tab.
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int index) {
        markCurrent(m_pages->currentTab());
        tapTab(index);
    });
    connect(m_pages, &ShellPageStack::currentTabChanged, this, &PortalNavShell::markCurrent);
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
