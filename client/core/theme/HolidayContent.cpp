/*
 * Holds the holiday texts of the theme picker and the announcement in five languages as
 * compile-time records, and picks one by language code. Each record fills HolidayContent's fields
 * in declaration order, so a new field needs a value in all five. Each names array must list the
 * eleven holidays in HolidayPack order, as the header declares.
 */
#include "core/theme/HolidayContent.h"

#include "core/i18n/FiveLanguages.h"

namespace lumivra {

namespace {

// The English record, also the fallback for languages without one. The sixth text is the subtitle
// for holidays limited to certain places, and the long body is a single string joined from
// adjacent literals.
constexpr HolidayContent kEnglish{
    "Holidays",
    "Auto (date & location)",
    "Celebrates holidays near you, when they happen",
    "Off",
    "Never show holiday themes",
    "Shows automatically in the US",
    "Holiday themes are here!",
    "Big, festive holiday scenes now light up the app around Christmas, Halloween, the Fourth of July and more — "
    "shown automatically for holidays celebrated where you are. You can turn any holiday on (or off) anytime in "
    "Settings > Theme.",
    {"Christmas", "Halloween", "Fourth of July", "Easter", "Thanksgiving", "New Year", "Valentine's Day",
     "St. Patrick's Day", "Hanukkah", "Mardi Gras", "Day of the Dead"},
};

// The Spanish record; each name sits at the same position as its English counterpart, so index 2
// is the Fourth of July in both.
constexpr HolidayContent kSpanish{
    "Festividades",
    "Automático (fecha y ubicación)",
    "Celebra las festividades de tu zona cuando llegan",
    "Desactivado",
    "Nunca mostrar temas festivos",
    "Se muestra automáticamente en EE. UU.",
    "¡Llegaron los temas festivos!",
    "Grandes escenas festivas iluminan ahora la aplicación en Navidad, Halloween, el 4 de julio y más, y se "
    "muestran automáticamente para las festividades que se celebran donde estás. Puedes activar (o desactivar) "
    "cualquier festividad cuando quieras en Ajustes > Tema.",
    {"Navidad", "Halloween", "4 de julio", "Pascua", "Acción de Gracias", "Año Nuevo", "San Valentín",
     "San Patricio", "Janucá", "Martes de Carnaval", "Día de Muertos"},
};

// The Afrikaans record, with the same field and name order as the English one.
constexpr HolidayContent kAfrikaans{
    "Vakansiedae",
    "Outomaties (datum en ligging)",
    "Vier vakansiedae naby jou wanneer hulle plaasvind",
    "Af",
    "Wys nooit vakansietemas nie",
    "Wys outomaties in die VSA",
    "Vakansietemas is hier!",
    "Groot, feestelike tonele verlig nou die toep rondom Kersfees, Halloween, die Vierde Julie en meer — "
    "outomaties vir vakansiedae wat gevier word waar jy is. Jy kan enige vakansiedag enige tyd aan (of af) "
    "skakel in Instellings > Tema.",
    {"Kersfees", "Halloween", "Vierde Julie", "Paasfees", "Danksegging", "Nuwejaar", "Valentynsdag",
     "St. Patrick se Dag", "Hanukka", "Mardi Gras", "Dag van die Dooies"},
};

// The Zulu record, with the same field and name order as the English one.
constexpr HolidayContent kZulu{
    "Amaholide",
    "Okuzenzakalelayo (usuku nendawo)",
    "Kugubha amaholide aseduze nawe, uma efika",
    "Valiwe",
    "Ungalokothi ubonise amatimu amaholide",
    "Kuvela ngokuzenzakalela e-US",
    "Amatimu amaholide afikile!",
    "Izigcawu ezinkulu zemikhosi manje zikhanyisa uhlelo ngoKhisimusi, i-Halloween, uJulayi 4 nokunye — "
    "kuboniswa ngokuzenzakalela kumaholide agujwa lapho ukhona. Ungavula (noma uvale) noma yiliphi iholide "
    "noma nini ku-Izilungiselelo > Itimu.",
    {"UKhisimusi", "I-Halloween", "UJulayi 4", "I-Easter", "Usuku Lokubonga", "Unyaka Omusha",
     "Usuku LukaValentine", "Usuku LukaSt. Patrick", "I-Hanukkah", "I-Mardi Gras", "Usuku Lwabafileyo"},
};

// The Sesotho record, with the same field and name order as the English one.
constexpr HolidayContent kSesotho{
    "Matsatsi a phomolo",
    "Ka bo yona (letsatsi le sebaka)",
    "E keteka matsatsi a phomolo a haufi le wena, ha a fihla",
    "E tjhesitswe",
    "O se ke wa bontsha dihlooho tsa matsatsi a phomolo",
    "E hlaha ka bo yona US",
    "Dihlooho tsa matsatsi a phomolo di fihlile!",
    "Ditshwantsho tse kgolo tsa mekete jwale di kganyisa app nakong ya Keresemese, Halloween, la 4 Phupu le "
    "tse ding — di bontshwa ka bo tsona bakeng sa matsatsi a ketekwang moo o leng teng. O ka bulela (kapa wa "
    "tima) letsatsi lefe kapa lefe neng kapa neng ho Disetting > Sehlooho sa ponahalo.",
    {"Keresemese", "Halloween", "La 4 Phupu", "Paseka", "Letsatsi la Teboho", "Selemo se Setjha",
     "Letsatsi la Valentine", "Letsatsi la St. Patrick", "Hanukkah", "Mardi Gras", "Letsatsi la Bafu"},
};

} // namespace

const HolidayContent &holidayContentFor(const QString &languageCode)
{
    // Built once on the first call and kept for the program's lifetime, so the returned reference
    // stays valid; the records point at string literals, which live just as long.
    static const LocalizedMap<HolidayContent> content = inFiveLanguages(kEnglish, kSpanish, kAfrikaans, kZulu, kSesotho);
    return localized(content, languageCode);
}

} // namespace lumivra
