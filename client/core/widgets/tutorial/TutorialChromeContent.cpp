/*
 * Holds the tutorial dialog's close, skip, back, next, done and replay words in five languages and
 * returns the set for a language code. The map is built once, on the first call, as a
 * function-local static. Lookups go through `localized`, which decides what an unknown code gets.
 */
#include "core/widgets/tutorial/TutorialStep.h"

#include "core/i18n/FiveLanguages.h"

namespace lumivra::widgets {

namespace {

constexpr TutorialChromeContent kEnglish{"Close", "Skip", "Back", "Next", "Done", "Replay tutorial"};
constexpr TutorialChromeContent kSpanish{"Cerrar", "Omitir", "Atrás", "Siguiente", "Listo", "Repetir tutorial"};
constexpr TutorialChromeContent kAfrikaans{"Maak toe", "Slaan oor", "Terug", "Volgende", "Klaar",
                                           "Speel tutoriaal weer"};
constexpr TutorialChromeContent kZulu{"Vala", "Yeqa", "Emuva", "Okulandelayo", "Kuqediwe",
                                      "Phinda umhlahlandlela"};
constexpr TutorialChromeContent kSesotho{"Koala", "Tlola", "Morao", "E latelang", "Qetile",
                                         "Bapala thuto hape"};

} // namespace

const TutorialChromeContent &tutorialChromeFor(const QString &languageCode)
{
    static const LocalizedMap<TutorialChromeContent> content = inFiveLanguages(kEnglish, kSpanish, kAfrikaans, kZulu, kSesotho);
    return localized(content, languageCode);
}

} // namespace lumivra::widgets
