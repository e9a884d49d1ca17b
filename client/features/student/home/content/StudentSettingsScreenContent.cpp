/*
 * Holds the student settings screen's labels for English, Spanish, Afrikaans, Zulu and Sesotho,
 * keyed by language code. The map is built once as a function-local static and returned by
 * reference.
 */
#include "features/student/home/content/StudentSettingsScreenContent.h"

namespace lumivra {

const LocalizedMap<StudentSettingsScreenContent> &studentSettingsScreenContent()
{
    // Each entry is filled by position, not by field name. The ten strings must follow the
    // struct's field order: title, accountGroup, language, upgradePlan, changePassword,
    // supportGroup, faqs, suggestionsBox, deleteAccount, logOut. If a field is added or reordered,
    // every language's strings shift without any compile error.
    static const LocalizedMap<StudentSettingsScreenContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Settings"), QStringLiteral("Account"), QStringLiteral("Language"),
          QStringLiteral("Upgrade plan"), QStringLiteral("Change password"), QStringLiteral("Support"),
          QStringLiteral("FAQs"), QStringLiteral("Suggestions box"), QStringLiteral("Delete account"),
          QStringLiteral("Log out")}},
        {QStringLiteral("es"),
         {QStringLiteral("Ajustes"), QStringLiteral("Cuenta"), QStringLiteral("Idioma"),
          QStringLiteral("Mejorar plan"), QStringLiteral("Cambiar contraseña"), QStringLiteral("Ayuda"),
          QStringLiteral("Preguntas frecuentes"), QStringLiteral("Buzón de sugerencias"),
          QStringLiteral("Eliminar cuenta"), QStringLiteral("Cerrar sesión")}},
        {QStringLiteral("af"),
         {QStringLiteral("Instellings"), QStringLiteral("Rekening"), QStringLiteral("Taal"),
          QStringLiteral("Gradeer plan op"), QStringLiteral("Verander wagwoord"), QStringLiteral("Ondersteuning"),
          QStringLiteral("Gereelde vrae"), QStringLiteral("Voorstellebus"), QStringLiteral("Skrap rekening"),
          QStringLiteral("Teken uit")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Izilungiselelo"), QStringLiteral("I-akhawunti"), QStringLiteral("Ulimi"),
          QStringLiteral("Thuthukisa uhlelo"), QStringLiteral("Shintsha iphasiwedi"), QStringLiteral("Usizo"),
          QStringLiteral("Imibuzo evame ukubuzwa"), QStringLiteral("Ibhokisi leziphakamiso"),
          QStringLiteral("Susa i-akhawunti"), QStringLiteral("Phuma")}},
        {QStringLiteral("st"),
         {QStringLiteral("Disetting"), QStringLiteral("Akhaonto"), QStringLiteral("Puo"),
          QStringLiteral("Ntlafatsa moralo"), QStringLiteral("Fetola phasewete"), QStringLiteral("Tshehetso"),
          QStringLiteral("Dipotso tse botswang hangata"), QStringLiteral("Lebokose la ditlhahiso"),
          QStringLiteral("Hlakola akhaonto"), QStringLiteral("Tswa")}},
    };
    // The reference stays valid for the whole run, because it refers to the static.
    return content;
}

} // namespace lumivra
