/*
 * Holds the theme settings and announcement texts in five languages and hands out the set that
 * matches a language code. Each set is a compile-time constant whose fields follow the order of
 * ThemePackContent's members.
 */
#include "core/theme/ThemePackContent.h"

#include "core/i18n/FiveLanguages.h"

namespace lumivra {

namespace {

// The five pack names follow the order of ThemePack: defaultPack, spring, summer, autumn, winter.
// The menu path at the end of the announcement uses the same word as the first two fields, so
// changing one means changing the other.
constexpr ThemePackContent kEnglish{
    "Theme",
    "Theme",
    "Auto (seasonal)",
    "Changes with the seasons, based on your location",
    {"Default", "Spring", "Summer", "Autumn", "Winter"},
    "Seasonal themes are here!",
    "The app's look now changes with the seasons — falling leaves in autumn, snow in winter, and more. It "
    "updates automatically based on your location, or you can pick your favorite anytime in Settings > Theme.",
};

// Each translation must keep the same field order and the same five names in ThemePack order, or
// labels land on the wrong pack.
constexpr ThemePackContent kSpanish{
    "Tema",
    "Tema",
    "Automático (por estación)",
    "Cambia con las estaciones, según tu ubicación",
    {"Predeterminado", "Primavera", "Verano", "Otoño", "Invierno"},
    "¡Llegaron los temas de temporada!",
    "El aspecto de la aplicación ahora cambia con las estaciones: hojas que caen en otoño, nieve en invierno y "
    "mucho más. Se actualiza automáticamente según tu ubicación, o puedes elegir tu favorito cuando quieras en "
    "Ajustes > Tema.",
};

constexpr ThemePackContent kAfrikaans{
    "Tema",
    "Tema",
    "Outomaties (seisoene)",
    "Verander met die seisoene, volgens jou ligging",
    {"Verstek", "Lente", "Somer", "Herfs", "Winter"},
    "Seisoentemas is hier!",
    "Die toep se voorkoms verander nou met die seisoene — vallende blare in die herfs, sneeu in die winter, en "
    "meer. Dit werk outomaties volgens jou ligging, of jy kan enige tyd jou gunsteling kies in Instellings > Tema.",
};

constexpr ThemePackContent kZulu{
    "Itimu",
    "Itimu",
    "Okuzenzakalelayo (ngezinkathi)",
    "Kushintsha ngezinkathi zonyaka, ngokuya ngendawo okuyo",
    {"Okujwayelekile", "Intwasahlobo", "Ihlobo", "Ikwindla", "Ubusika"},
    "Amatimu ezinkathi zonyaka afikile!",
    "Ukubukeka kohlelo manje kushintsha ngezinkathi zonyaka — amaqabunga awayo ekwindla, iqhwa ebusika, "
    "nokunye. Kuzibuyekeza ngokuzenzakalela ngokuya ngendawo okuyo, noma ungakhetha oyithandayo noma nini ku-"
    "Izilungiselelo > Itimu.",
};

// Here the first two fields and the menu path all read "Sehlooho sa ponahalo".
constexpr ThemePackContent kSesotho{
    "Sehlooho sa ponahalo",
    "Sehlooho sa ponahalo",
    "Ka bo yona (dihla)",
    "E fetoha le dihla tsa selemo, ho ya ka moo o leng teng",
    {"Ya kamehla", "Selemo", "Lehlabula", "Hwetla", "Mariha"},
    "Dihlooho tsa dihla di fihlile!",
    "Ponahalo ya app jwale e fetoha le dihla — makgasi a wang hwetleng, lehlwa mariha, le tse ding. E "
    "ntjhafala ka bo yona ho ya ka moo o leng teng, kapa o ka kgetha eo o e ratang neng kapa neng ho "
    "Disetting > Sehlooho sa ponahalo.",
};

} // namespace

const ThemePackContent &themePackContentFor(const QString &languageCode)
{
    // Built once on the first call; the languages are passed in the order English, Spanish,
    // Afrikaans, Zulu, Sesotho.
    static const LocalizedMap<ThemePackContent> content = inFiveLanguages(kEnglish, kSpanish, kAfrikaans, kZulu, kSesotho);
    // The lookup is by the given code, and the returned reference stays valid for the life of the
    // program because it points into the static map.
    return localized(content, languageCode);
}

} // namespace lumivra
