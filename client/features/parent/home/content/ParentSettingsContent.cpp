/*
 * Holds the parent settings screen's labels for en, es, af, zu and st. parentSettingsContent()
 * builds the table once on its first call and returns it by reference.
 */
#include "features/parent/home/content/ParentSettingsContent.h"

namespace lumivra {

const LocalizedMap<ParentSettingsContent> &parentSettingsContent()
{
    // Each record is filled by position with ten strings, matched to the fields in declaration
    // order: title, account, language, changePassword, support, faqs, suggestionsBox,
    // deleteMyAccount, deleteChildAccount, logOut. Reordering or inserting a field in the header
    // silently shifts labels onto the wrong rows. A record with too few strings leaves its last
    // fields empty instead of failing to compile.
    static const LocalizedMap<ParentSettingsContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Settings"), QStringLiteral("Account"), QStringLiteral("Language"),
          QStringLiteral("Change password"), QStringLiteral("Support"), QStringLiteral("FAQs"),
          QStringLiteral("Suggestions box"), QStringLiteral("Delete my account"),
          QStringLiteral("Delete a child's account"), QStringLiteral("Log out")}},
        {QStringLiteral("es"),
         {QStringLiteral("Ajustes"), QStringLiteral("Cuenta"), QStringLiteral("Idioma"),
          QStringLiteral("Cambiar contraseña"), QStringLiteral("Ayuda"), QStringLiteral("Preguntas frecuentes"),
          QStringLiteral("Buzón de sugerencias"), QStringLiteral("Eliminar mi cuenta"),
          QStringLiteral("Eliminar la cuenta de un hijo"), QStringLiteral("Cerrar sesión")}},
        {QStringLiteral("af"),
         {QStringLiteral("Instellings"), QStringLiteral("Rekening"), QStringLiteral("Taal"),
          QStringLiteral("Verander wagwoord"), QStringLiteral("Hulp"), QStringLiteral("Gereelde vrae"),
          QStringLiteral("Voorstelbus"), QStringLiteral("Skrap my rekening"),
          QStringLiteral("Skrap 'n kind se rekening"), QStringLiteral("Teken uit")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Izilungiselelo"), QStringLiteral("I-akhawunti"), QStringLiteral("Ulimi"),
          QStringLiteral("Shintsha iphasiwedi"), QStringLiteral("Usizo"), QStringLiteral("Imibuzo evame ukubuzwa"),
          QStringLiteral("Ibhokisi leziphakamiso"), QStringLiteral("Susa i-akhawunti yami"),
          QStringLiteral("Susa i-akhawunti yengane"), QStringLiteral("Phuma")}},
        {QStringLiteral("st"),
         {QStringLiteral("Disetting"), QStringLiteral("Akhaonto"), QStringLiteral("Puo"),
          QStringLiteral("Fetola phasewete"), QStringLiteral("Tshehetso"),
          QStringLiteral("Dipotso tse botswang kgafetsa"), QStringLiteral("Lebokose la ditlhahiso"),
          QStringLiteral("Hlakola akhaonto ya ka"), QStringLiteral("Hlakola akhaonto ya ngwana"),
          QStringLiteral("Tswa")}},
    };
    // A reference to the function-local static, so all callers share one table that lives until
    // program exit.
    return content;
}

} // namespace lumivra
