/*
 * Builds the admin bar as one horizontal row: a bold title label that takes all spare width,
 * followed by the action widgets. The actions are appended to m_actions in display order and then
 * laid out from that list, so actions() and the screen always agree. Texts come from the language
 * current at construction. An event filter on the title re-elides the full name whenever the label
 * is resized.
 */
#include "features/admin/dashboard/AdminTitleBar.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/LogOut.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemePackContent.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/TestAccountRoleSwitcherButton.h"
#include "core/widgets/theme/ThemePicker.h"
#include "features/admin/dashboard/content/AdminDashboardContent.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace lumivra {

namespace {
// Icons are tinted with the same colour as the title text, so the bar reads as one colour.
constexpr QRgb kBarTextColor = theme_colors::appBarText;
} // namespace

AdminTitleBar::AdminTitleBar(const Profile &profile, QWidget *parent)
    : QWidget(parent), m_fullTitle(profile.displayName), m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("AdminTitleBar"));
    // A plain QWidget does not paint a style-sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(themeStyle(QStringLiteral("#AdminTitleBar { background: {white@0.94};"
                                 " border-bottom: 1px solid {border}; }")));
    // The language is read once here, so the labels keep the language active when the bar was
    // built.
    const QString language = localeProvider().languageCode();
    const AdminDashboardContent &texts = localized(adminDashboardContent(), language);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme_space::section, theme_space::gap, theme_space::block, theme_space::gap);
    row->setSpacing(theme_space::tight);

    m_title->setObjectName(QStringLiteral("adminTitle"));
    m_title->setText(m_fullTitle);
    m_title->setToolTip(m_fullTitle);
    // An Ignored horizontal policy lets the label shrink below its text width, so a long name
    // cannot push the actions out of view. The label never drops below 48 pixels.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_title->setMinimumWidth(48);
    QFont font = m_title->font();
    font.setPixelSize(20);
    font.setBold(true);
    m_title->setFont(font);
    m_title->setStyleSheet(themeStyle(QStringLiteral("color: {appBarText};")));
    // The filter on the label, rather than a resize override on the bar, reacts to the label's own
    // width after the layout has shared out the space.
    m_title->installEventFilter(this);
    row->addWidget(m_title, 1);

    // The switcher, when present, goes first in m_actions, which places it leftmost among the
    // actions.
    if (profile.canSwitchRoles) {
        m_roleSwitcher = new widgets::TestAccountRoleSwitcherButton(this);
        m_actions.append(m_roleSwitcher);
    }
    m_theme = iconButton(QStringLiteral("themeButton"), QStringLiteral("palette"),
                         QString::fromUtf8(themePackContentFor(language).settingsTitle));
    // The picker is given the bar as its anchor or parent.
    connect(m_theme, &QToolButton::clicked, this, [this] { widgets::showThemePicker(this); });
    m_actions.append(m_theme);
    m_password = iconButton(QStringLiteral("changePasswordButton"), QStringLiteral("lock"), texts.changePassword);
    connect(m_password, &QToolButton::clicked, this, [] { routerProvider().push(QStringLiteral("/change-password")); });
    m_actions.append(m_password);

    // Log out is a flat text button rather than an icon, styled with the brand colour and a light
    // hover fill.
    m_logOut = new QPushButton(texts.logOut, this);
    m_logOut->setObjectName(QStringLiteral("logOutButton"));
    m_logOut->setFlat(true);
    m_logOut->setCursor(Qt::PointingHandCursor);
    m_logOut->setStyleSheet(themeStyle(QStringLiteral("QPushButton { color: {brand}; border: none; background: transparent;"
                                           " padding: 6px 10px; font-weight: 600; border-radius: %1; }"
                                           "QPushButton:hover { background: {brand@0.08}; }"))
                                .arg(cssPx(theme_radius::field)));
    // The bar is passed to logOut, presumably as the context for whatever it shows.
    connect(m_logOut, &QPushButton::clicked, this, [this] { logOut(this); });
    m_actions.append(m_logOut);

    // Each action is added with stretch 0, so the title's stretch of 1 takes all remaining width.
    for (QWidget *action : std::as_const(m_actions)) {
        row->addWidget(action, 0, Qt::AlignVCenter);
    }
}

// Shared look for the theme and password buttons: a 24-pixel icon in the bar text colour, with
// auto-raise so only the icon shows until the button is hovered.
QToolButton *AdminTitleBar::iconButton(const QString &objectName, const QString &icon, const QString &tooltip)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setIcon(widgets::materialIcon(icon, QColor(kBarTextColor), 24));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

bool AdminTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    // A long name gives way to the actions and ends in an ellipsis.
    if (watched == m_title && event->type() == QEvent::Resize) {
        // The label's text is only ever the elided copy; the full name stays in m_fullTitle and in
        // the tooltip.
        m_title->setText(m_title->fontMetrics().elidedText(m_fullTitle, Qt::ElideRight, m_title->width()));
    }
    // The event is passed on rather than consumed, so the label still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

} // namespace lumivra
