/*
 * Builds a placeholder page once, in the constructor. It holds a styled app bar with an optional
 * back button and a bold title, then a card with a construction icon and the localized "coming
 * soon" line, placed between stretches. Texts use the language that is current at construction.
 */
#include "core/widgets/ComingSoonScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/content/ComingSoonContent.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/theme/VeyTheme.h"
#include "core/widgets/kit/MaterialIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

ComingSoonScreen::ComingSoonScreen(const QString &title, QWidget *parent) : QWidget(parent), m_title(title)
{
    setObjectName(QStringLiteral("ComingSoonScreen"));
    const QString language = localeProvider().languageCode();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The theme's white bar and a card keep the texts readable over any backdrop.
    auto *barWidget = new QWidget(this);
    barWidget->setProperty(vey_style::appBar, true);
    barWidget->setAttribute(Qt::WA_StyledBackground);
    auto *bar = new QHBoxLayout(barWidget);
    bar->setContentsMargins(theme_space::gap, theme_space::gap, theme_space::inset, theme_space::gap);
    // The back button appears only when the router has a page to return to. Its click pops through
    // routerProvider rather than through a captured pointer.
    if (routerProvider().canPop()) {
        auto *back = new QToolButton(barWidget);
        back->setObjectName(QStringLiteral("backButton"));
        back->setIcon(widgets::materialIcon(QStringLiteral("arrow_back"), QColor::fromRgba(appBarForeground)));
        back->setIconSize(QSize(24, 24));
        back->setAutoRaise(true);
        connect(back, &QToolButton::clicked, this, [] { routerProvider().pop(); });
        bar->addWidget(back);
    }
    auto *heading = new QLabel(title, barWidget);
    QFont headingFont = heading->font();
    headingFont.setPointSize(16);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    // Stretch factor 1 gives the heading the bar's spare width, so the back button keeps its own
    // size.
    bar->addWidget(heading, 1);
    layout->addWidget(barWidget);

    // Stretches of 1 above and 2 below put the card a third of the way down the free space rather
    // than centring it.
    layout->addStretch(1);
    auto *card = new QWidget(this);
    card->setProperty(vey_style::card, true);
    card->setAttribute(Qt::WA_StyledBackground);
    // The width bounds keep the card from spreading across wide windows and from squeezing the
    // wrapped text too narrow.
    card->setMinimumWidth(280);
    card->setMaximumWidth(360);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(theme_space::page, theme_space::page, theme_space::page, theme_space::page);
    auto *icon = new QLabel(card);
    icon->setPixmap(
        widgets::materialPixmap(QStringLiteral("construction"), QColor(theme_colors::greyMid), 48, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(icon);
    // The localized suffix follows the title after one space.
    auto *text = new QLabel(title + QLatin1Char(' ') + localized(comingSoonContent(), language).isComingSoon, card);
    text->setObjectName(QStringLiteral("comingSoonText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    cardLayout->addWidget(text);
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch(2);
}

} // namespace lumivra
