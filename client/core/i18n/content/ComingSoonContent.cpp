/*
 * Holds the localized suffix the placeholder screen appends to a title in each of the five
 * interface languages.
 */
#include "core/i18n/content/ComingSoonContent.h"

namespace lumivra {

const LocalizedMap<ComingSoonContent> &comingSoonContent()
{
    // Static and built once; the "en" entry is the fallback for any other language code.
    static const LocalizedMap<ComingSoonContent> content{
        {QStringLiteral("en"), {.isComingSoon = QStringLiteral("is coming soon")}},
        {QStringLiteral("es"), {.isComingSoon = QStringLiteral("llegará pronto")}},
        {QStringLiteral("af"), {.isComingSoon = QStringLiteral("kom binnekort")}},
        {QStringLiteral("zu"), {.isComingSoon = QStringLiteral("kuza maduze")}},
        {QStringLiteral("st"), {.isComingSoon = QStringLiteral("e tla haufinyane")}},
    };
    return content;
}

} // namespace lumivra
