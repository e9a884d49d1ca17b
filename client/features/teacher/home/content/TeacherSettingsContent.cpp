/*
 * Holds the teacher settings screen texts for en, es, af, zu and st, built once into a static map
 * on first call and read through localized by the settings screen.
 */
#include "features/teacher/home/content/TeacherSettingsContent.h"

namespace lumivra {

const LocalizedMap<TeacherSettingsContent> &teacherSettingsContent()
{
    // These records use positional aggregate initialization, so each language's ten strings must
    // follow TeacherSettingsContent's member order: title, account, language, manage subscription,
    // change password, support, FAQs, suggestions box, delete account, log out. Every member is a
    // QString, so reordering the struct would still compile but would put texts under the wrong
    // rows. A shorter list leaves the trailing members empty.
    static const LocalizedMap<TeacherSettingsContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Settings"), QStringLiteral("Account"), QStringLiteral("Language"),
          QStringLiteral("Manage subscription"), QStringLiteral("Change password"), QStringLiteral("Support"),
          QStringLiteral("FAQs"), QStringLiteral("Suggestions box"), QStringLiteral("Delete account"),
          QStringLiteral("Log out")}},
        {QStringLiteral("es"),
         {QStringLiteral("Ajustes"), QStringLiteral("Cuenta"), QStringLiteral("Idioma"),
          QStringLiteral("Gestionar suscripción"), QStringLiteral("Cambiar contraseña"), QStringLiteral("Ayuda"),
          QStringLiteral("Preguntas frecuentes"), QStringLiteral("Buzón de sugerencias"),
          QStringLiteral("Eliminar cuenta"), QStringLiteral("Cerrar sesión")}},
        {QStringLiteral("af"),
         {QStringLiteral("Instellings"), QStringLiteral("Rekening"), QStringLiteral("Taal"),
          QStringLiteral("Bestuur intekening"), QStringLiteral("Verander wagwoord"), QStringLiteral("Hulp"),
          QStringLiteral("Gereelde vrae"), QStringLiteral("Voorstelbus"), QStringLiteral("Skrap rekening"),
          QStringLiteral("Teken uit")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Izilungiselelo"), QStringLiteral("I-akhawunti"), QStringLiteral("Ulimi"),
          QStringLiteral("Phatha okubhalisile"), QStringLiteral("Shintsha iphasiwedi"), QStringLiteral("Usizo"),
          QStringLiteral("Imibuzo evame ukubuzwa"), QStringLiteral("Ibhokisi leziphakamiso"),
          QStringLiteral("Susa i-akhawunti"), QStringLiteral("Phuma")}},
        {QStringLiteral("st"),
         {QStringLiteral("Disetting"), QStringLiteral("Akhaonto"), QStringLiteral("Puo"),
          QStringLiteral("Laola peeletso"), QStringLiteral("Fetola phasewete"), QStringLiteral("Tshehetso"),
          QStringLiteral("Dipotso tse botswang kgafetsa"), QStringLiteral("Lebokose la ditlhahiso"),
          QStringLiteral("Hlakola akhaonto"), QStringLiteral("Tswa")}},
    };
    // The returned reference points to the function-local static, so it stays valid after the
    // call.
    return content;
}

} // namespace lumivra
