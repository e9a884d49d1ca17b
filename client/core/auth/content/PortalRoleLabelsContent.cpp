#include "core/auth/content/PortalRoleLabelsContent.h"

namespace lumivra {

const LocalizedMap<PortalRoleLabelsContent> &portalRoleLabelsContent()
{
    static const LocalizedMap<PortalRoleLabelsContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Student"), QStringLiteral("Teacher"), QStringLiteral("Parent"), QStringLiteral("Agent"),
          QStringLiteral("School"), QStringLiteral("Admin")}},
        {QStringLiteral("es"),
         {QStringLiteral("Estudiante"), QStringLiteral("Profesor"), QStringLiteral("Padre o madre"),
          QStringLiteral("Agente"), QStringLiteral("Escuela"), QStringLiteral("Administrador")}},
        {QStringLiteral("af"),
         {QStringLiteral("Leerder"), QStringLiteral("Onderwyser"), QStringLiteral("Ouer"), QStringLiteral("Agent"),
          QStringLiteral("Skool"), QStringLiteral("Administrateur")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Umfundi"), QStringLiteral("Uthisha"), QStringLiteral("Umzali"), QStringLiteral("Umenzeli"),
          QStringLiteral("Isikole"), QStringLiteral("Umlawuli")}},
        {QStringLiteral("st"),
         {QStringLiteral("Moithuti"), QStringLiteral("Titjhere"), QStringLiteral("Motswadi"),
          QStringLiteral("Moemedi"), QStringLiteral("Sekolo"), QStringLiteral("Motsamaisi")}},
    };
    return content;
}

} // namespace lumivra
