/*
 * Builds the phonics challenge menu: an app bar with the localized challenge title above a centred
 * column of sticker cards, one per game. Each card pushes its game's route on the router when
 * tapped. A stretch at the end keeps the cards at the top.
 */
#include "features/student/phonics/PhonicsGamesMenuScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "features/student/phonics/StickerListCard.h"
#include "features/student/phonics/content/PhonicsHubContent.h"

#include <QVBoxLayout>

namespace lumivra {

PhonicsGamesMenuScreen::PhonicsGamesMenuScreen(QWidget *parent) : QWidget(parent)
{
    // Texts are read once, in the language current when the screen is built.
    const PhonicsHubContent &texts = localized(phonicsHubContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(account_ui::appBar(this, texts.challengeTitle));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560, account_ui::OnBackdrop::Bare);
    column->setSpacing(theme_space::inset);

    struct Game {
        QRgb color;
        const char *icon;
        QString title;
        QString description;
        const char *route;
    };
    // Each entry ties together a theme colour, a material icon name, the localized title and
    // description, and the route its card opens. The order of the entries is the order on screen.
    const Game games[] = {
        {theme_colors::gameMemory, "style", texts.memoryMatchTitle, texts.memoryMatchDescription,
         "/student/lessons/phonics/game/memory"},
        {theme_colors::gameSort, "sort", texts.wordSortTitle, texts.wordSortDescription,
         "/student/lessons/phonics/game/sort"},
        {theme_colors::gameBuilder, "extension", texts.wordBuilderTitle, texts.wordBuilderDescription,
         "/student/lessons/phonics/game/build"},
    };
    for (const Game &game : games) {
        // The route is copied into a QString that the tap lambda captures by value, so the
        // callback holds its own copy after the loop ends.
        const QString route = QString::fromLatin1(game.route);
        column->addWidget(new StickerListCard(game.color, QString::fromLatin1(game.icon), game.title, game.description,
                                              [route] { routerProvider().push(route); }, this));
    }
    column->addStretch(1);
}

} // namespace lumivra
