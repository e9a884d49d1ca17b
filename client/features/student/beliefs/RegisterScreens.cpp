/*
 * Registers the three beliefs routes. The journal and add screens are built by type. The :id route
 * uses a factory that passes the path id, and the "title" query value, or an empty string when the
 * query has no title.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/student/beliefs/AddBeliefScreen.h"
#include "features/student/beliefs/BeliefDetailScreen.h"
#include "features/student/beliefs/BeliefsJournalScreen.h"

namespace lumivra::features::student::beliefs {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<BeliefsJournalScreen>("/student/beliefs");
    r.screen<AddBeliefScreen>("/student/beliefs/add");
    r.screen("/student/beliefs/:id", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new BeliefDetailScreen(match.param(QStringLiteral("id")), match.queryValue(QStringLiteral("title")).value_or(QString()),
                                      parent);
    });
}

} // namespace lumivra::features::student::beliefs
