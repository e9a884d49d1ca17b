#include "core/widgets/tutorial/TutorialStep.h"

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
    if (languageCode == QLatin1String("es")) {
        return kSpanish;
    }
    if (languageCode == QLatin1String("af")) {
        return kAfrikaans;
    }
    if (languageCode == QLatin1String("zu")) {
        return kZulu;
    }
    if (languageCode == QLatin1String("st")) {
        return kSesotho;
    }
    return kEnglish;
}

} // namespace lumivra::widgets
