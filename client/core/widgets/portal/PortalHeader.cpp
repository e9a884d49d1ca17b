/*
 * Builds the greeting row at the top of a portal home and keeps its colours matched to what lies
 * behind it. The constructor lays out the localised greeting and code labels, an optional role
 * switcher, the settings button and the tier chip. It then reads the current holiday and theme
 * pack into a Backdrop and applies it again whenever either notifier fires. setBackdrop colours
 * the labels, the settings icon and the chip, using static colour rules that other portal code
 * also reads.
 */
#include "core/widgets/portal/PortalHeader.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/shell/content/PortalHeaderChromeContent.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemeProviders.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/TestAccountRoleSwitcherButton.h"
#include "core/widgets/portal/TierChip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra::widgets {

namespace {

constexpr QRgb kHeadingColor = theme_colors::appBarText;

// Only the WindowText role changes; the rest of the label's palette stays as it was.
void setTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

QColor PortalHeader::greetingColor(Backdrop backdrop)
{
    // The greeting turns white only over a holiday; a seasonal pack alone keeps the heading
    // colour.
    return backdrop.holidayActive ? QColor(Qt::white) : QColor(kHeadingColor);
}

QColor PortalHeader::codeColor(Backdrop backdrop)
{
    // The code turns white over a holiday or a non-default pack. With a seasonal pack and no
    // holiday, the greeting keeps the heading colour while the code is white.
    return backdrop.holidayActive || backdrop.seasonalPack ? QColor(Qt::white) : QColor(kBrandColor);
}

PortalHeader::PortalHeader(const Profile &profile, std::function<void()> onSettings, QWidget *parent)
    : QWidget(parent), m_greeting(new QLabel(this)), m_code(new QLabel(this))
{
    setObjectName(QStringLiteral("PortalHeader"));
    // These texts are picked once, here, for the current language.
    const PortalHeaderChromeContent &chrome =
        localized(portalHeaderChromeContent(), localeProvider().languageCode());

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme_space::gap);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme_space::lines);
    m_greeting->setObjectName(QStringLiteral("PortalHeaderGreeting"));
    m_greeting->setText(chrome.hello + QLatin1Char(' ') + profile.displayName);
    m_greeting->setWordWrap(true);
    QFont heading = m_greeting->font();
    heading.setPixelSize(28);
    heading.setBold(true);
    m_greeting->setFont(heading);
    texts->addWidget(m_greeting);
    m_code->setObjectName(QStringLiteral("PortalHeaderCode"));
    m_code->setText(chrome.yourCode + QLatin1Char(' ') + profile.uniqueCode);
    // The code can be selected with the mouse so the user can copy it.
    m_code->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont codeFont = m_code->font();
    codeFont.setPixelSize(14);
    codeFont.setWeight(QFont::DemiBold);
    m_code->setFont(codeFont);
    texts->addWidget(m_code);
    row->addLayout(texts, 1);

    if (profile.canSwitchRoles) {
        row->addWidget(new TestAccountRoleSwitcherButton(this), 0, Qt::AlignVCenter);
    }

    auto *settings = new QToolButton(this);
    // The button is kept so setBackdrop can recolour its icon; it has no icon until follow runs
    // below.
    m_settings = settings;
    settings->setObjectName(QStringLiteral("PortalHeaderSettings"));
    settings->setIconSize(QSize(24, 24));
    settings->setToolTip(chrome.settings);
    settings->setAutoRaise(true);
    settings->setCursor(Qt::PointingHandCursor);
    // onSettings is moved into the lambda; if it is empty, a click does nothing.
    connect(settings, &QToolButton::clicked, this, [onSettings = std::move(onSettings)] {
        if (onSettings) {
            onSettings();
        }
    });
    row->addWidget(settings, 0, Qt::AlignVCenter);
    m_chip = new TierChip(profile.tier, this);
    row->addWidget(m_chip, 0, Qt::AlignVCenter);

    // Follows the season's pack and the holiday while the header is shown.
    const auto follow = [this] {
        // The holiday counts as active when the holiday provider holds a value; the backdrop is
        // seasonal when the theme pack is not the default one.
        setBackdrop({holidayPackProvider().value().has_value(), themePackProvider().value() != ThemePack::defaultPack});
    };
    // follow must run only after m_settings and m_chip exist, since setBackdrop uses both.
    follow();
    // Both connections use this as their context, so they end when the header is destroyed.
    connect(&themePackProvider(), &ThemePackNotifier::changed, this, follow);
    connect(&holidayPackProvider(), &HolidayPackNotifier::changed, this, follow);
}

void PortalHeader::setBackdrop(Backdrop backdrop)
{
    setTextColor(m_greeting, greetingColor(backdrop));
    setTextColor(m_code, codeColor(backdrop));
    m_settings->setIcon(materialIcon(QStringLiteral("settings"), greetingColor(backdrop), 24));
    m_chip->setOnBackdrop(backdrop.holidayActive);
}

} // namespace lumivra::widgets
