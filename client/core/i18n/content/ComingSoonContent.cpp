#include "core/i18n/content/ComingSoonContent.h"

namespace lumivra {

const LocalizedMap<ComingSoonContent> &comingSoonContent()
{
    static const LocalizedMap<ComingSoonContent> content{
        {QStringLiteral("en"), {QStringLiteral("is coming soon")}},
        {QStringLiteral("es"), {QStringLiteral("llegará pronto")}},
        {QStringLiteral("af"), {QStringLiteral("kom binnekort")}},
        {QStringLiteral("zu"), {QStringLiteral("kuza maduze")}},
        {QStringLiteral("st"), {QStringLiteral("e tla haufinyane")}},
    };
    return content;
}

} // namespace lumivra
