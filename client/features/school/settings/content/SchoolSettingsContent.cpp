/*
 * Supplies the school settings screen's texts in five languages (en, es, af, zu, st) from one
 * table that is built on first use and shared by reference.
 */
#include "features/school/settings/content/SchoolSettingsContent.h"

namespace lumivra {

// Returns the whole per-language map; picking one language is left to the caller, as the other
// screens here do with localized() and the current language code.
const LocalizedMap<SchoolSettingsContent> &schoolSettingsContent()
{
    // Each language's eleven strings are positional, so they must follow the field order of
    // SchoolSettingsContent: the fifth is manageBillingSubtitle and the last is logOut, and adding
    // or moving a field shifts every later string into the wrong slot. The function-local static
    // is built once, on the first call, and lives until exit, so the returned reference stays
    // valid.
    static const LocalizedMap<SchoolSettingsContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Settings"), QStringLiteral("Account"), QStringLiteral("Language"),
          QStringLiteral("Manage billing"), QStringLiteral("Per-seat billing for your students"),
          QStringLiteral("Change password"), QStringLiteral("Support"), QStringLiteral("FAQs"),
          QStringLiteral("Suggestions box"), QStringLiteral("Delete account"), QStringLiteral("Log out")}},
        {QStringLiteral("es"),
         {QStringLiteral("Ajustes"), QStringLiteral("Cuenta"), QStringLiteral("Idioma"),
          QStringLiteral("Gestionar facturación"), QStringLiteral("Facturación por plaza para tus estudiantes"),
          QStringLiteral("Cambiar contraseña"), QStringLiteral("Soporte"), QStringLiteral("Preguntas frecuentes"),
          QStringLiteral("Buzón de sugerencias"), QStringLiteral("Eliminar cuenta"), QStringLiteral("Cerrar sesión")}},
        {QStringLiteral("af"),
         {QStringLiteral("Instellings"), QStringLiteral("Rekening"), QStringLiteral("Taal"),
          QStringLiteral("Bestuur fakturering"), QStringLiteral("Fakturering per plek vir jou leerders"),
          QStringLiteral("Verander wagwoord"), QStringLiteral("Ondersteuning"), QStringLiteral("Gereelde vrae"),
          QStringLiteral("Voorstelbus"), QStringLiteral("Skrap rekening"), QStringLiteral("Teken uit")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Izilungiselelo"), QStringLiteral("I-akhawunti"), QStringLiteral("Ulimi"),
          QStringLiteral("Phatha ukukhokha"), QStringLiteral("Ukukhokha ngesihlalo ngasinye sabafundi bakho"),
          QStringLiteral("Shintsha iphasiwedi"), QStringLiteral("Usizo"), QStringLiteral("Imibuzo evame ukubuzwa"),
          QStringLiteral("Ibhokisi leziphakamiso"), QStringLiteral("Susa i-akhawunti"), QStringLiteral("Phuma")}},
        {QStringLiteral("st"),
         {QStringLiteral("Disetting"), QStringLiteral("Akhaonte"), QStringLiteral("Puo"),
          QStringLiteral("Laola ditefello"), QStringLiteral("Tefello ka setulo bakeng sa baithuti ba hao"),
          QStringLiteral("Fetola phasewete"), QStringLiteral("Tshehetso"), QStringLiteral("Dipotso tse botswang hangata"),
          QStringLiteral("Lebokose la ditlhahiso"), QStringLiteral("Hlakola akhaonte"), QStringLiteral("Tswa")}},
    };
    return content;
}

} // namespace lumivra
