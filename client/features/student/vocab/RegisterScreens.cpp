/*
 * Maps the vocab routes to screen factories, passing the path id to the detail screen and an
 * attached VocabWord, when there is one, to the form.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/student/vocab/AddVocabWordScreen.h"
#include "features/student/vocab/VocabBuilderScreen.h"
#include "features/student/vocab/VocabWordDetailScreen.h"

namespace lumivra::features::student::vocab {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<VocabBuilderScreen>("/student/vocab");
    // The assigned word to finish comes attached; nothing attached adds a new word.
    r.screen("/student/vocab/add", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        std::optional<VocabWord> assigned;
        // An extra of any other type, or none at all, opens the form for a new word.
        if (match.extra.metaType() == QMetaType::fromType<VocabWord>()) {
            assigned = match.extra.value<VocabWord>();
        }
        return new AddVocabWordScreen(assigned, parent);
    });
    // The id path segment is passed to the detail screen unchanged.
    r.screen("/student/vocab/:id", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new VocabWordDetailScreen(match.param(QStringLiteral("id")), parent);
    });
}

} // namespace lumivra::features::student::vocab
