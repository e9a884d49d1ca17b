/*
 * Holds the six portal-role labels in each of the five interface languages as one static
 * LocalizedMap that portalRoleLabel reads through localized. Each language entry fills all six
 * fields, so a lookup never yields an empty label for a present language; a code absent from the
 * map gets the English entry.
 */
#include "core/auth/content/PortalRoleLabelsContent.h"

namespace lumivra {

const LocalizedMap<PortalRoleLabelsContent> &portalRoleLabelsContent()
{
    // Built once on first call and shared afterwards; the "en" entry must stay, since localized
    // throws std::logic_error when neither the asked language nor English is present.
    static const LocalizedMap<PortalRoleLabelsContent> content{
        {QStringLiteral("en"),
         {.student = QStringLiteral("Student"),
          .teacher = QStringLiteral("Teacher"),
          .parent = QStringLiteral("Parent"),
          .agent = QStringLiteral("Agent"),
          .school = QStringLiteral("School"),
          .admin = QStringLiteral("Admin")}},
        {QStringLiteral("es"),
         {.student = QStringLiteral("Estudiante"),
          .teacher = QStringLiteral("Profesor"),
          .parent = QStringLiteral("Padre o madre"),
          .agent = QStringLiteral("Agente"),
          .school = QStringLiteral("Escuela"),
          .admin = QStringLiteral("Administrador")}},
        {QStringLiteral("af"),
         {.student = QStringLiteral("Leerder"),
          .teacher = QStringLiteral("Onderwyser"),
          .parent = QStringLiteral("Ouer"),
          .agent = QStringLiteral("Agent"),
          .school = QStringLiteral("Skool"),
          .admin = QStringLiteral("Administrateur")}},
        {QStringLiteral("zu"),
         {.student = QStringLiteral("Umfundi"),
          .teacher = QStringLiteral("Uthisha"),
          .parent = QStringLiteral("Umzali"),
          .agent = QStringLiteral("Umenzeli"),
          .school = QStringLiteral("Isikole"),
          .admin = QStringLiteral("Umlawuli")}},
        {QStringLiteral("st"),
         {.student = QStringLiteral("Moithuti"),
          .teacher = QStringLiteral("Titjhere"),
          .parent = QStringLiteral("Motswadi"),
          .agent = QStringLiteral("Moemedi"),
          .school = QStringLiteral("Sekolo"),
          .admin = QStringLiteral("Motsamaisi")}},
    };
    // A reference to the static map, valid for the rest of the program.
    return content;
}

} // namespace lumivra
