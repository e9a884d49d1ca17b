/*
 * Builds the tab lists for the teacher and parent shells by pairing four icon names with four
 * labels taken from the localized navigation content. One helper does the pairing, and a
 * pointer-to-member chooses which shell's label array it reads.
 */
#include "core/widgets/shell/NavDestinationSpec.h"

#include "core/shell/content/PortalNavContent.h"

#include <array>

namespace lumivra::widgets {

namespace {

using Labels = std::array<QString, 4> PortalNavContent::*;

QList<NavDestinationSpec> destinations(const std::array<QString, 4> &icons, Labels labels)
{
    QList<NavDestinationSpec> specs;
    // Icon i pairs with label i in every language. For example, the teacher's "school" icon gets
    // `content.teacher.at(1)` from each language.
    for (size_t i = 0; i < icons.size(); ++i) {
        NavDestinationSpec spec{icons.at(i), {}};
        for (const auto &[language, content] : portalNavContent()) {
            // `std::map::emplace` keeps the first label if a language code appears twice.
            spec.label.emplace(language, (content.*labels).at(i));
        }
        specs.append(spec);
    }
    return specs;
}

} // namespace

QList<NavDestinationSpec> teacherDestinations()
{
    return destinations({QStringLiteral("home"), QStringLiteral("school"), QStringLiteral("assignment"),
                         QStringLiteral("stars")},
                        &PortalNavContent::teacher);
}

QList<NavDestinationSpec> parentDestinations()
{
    return destinations({QStringLiteral("home"), QStringLiteral("assignment"), QStringLiteral("style"),
                         QStringLiteral("stars")},
                        &PortalNavContent::parent);
}

} // namespace lumivra::widgets
