/*
 * Connects the signed-in user's word list to the repository and sorts a loaded list into completed
 * and waiting words.
 */
#include "features/student/vocab/data/VocabProviders.h"

#include "core/auth/UserScopedHolders.h"
#include "features/student/vocab/data/VocabRepository.h"

namespace lumivra {

VocabWordsHolder &vocabWordsProvider()
{
    return userListHolder<VocabWord>("vocabWords", [](QString id) { return vocabRepositoryProvider().listWords(id); });
}

VocabSections splitVocabWords(const QList<VocabWord> &words)
{
    VocabSections sections;
    // One pass over the list keeps the original order within each section.
    for (const VocabWord &word : words) {
        (word.isCompleted() ? sections.completed : sections.waiting).append(word);
    }
    return sections;
}

} // namespace lumivra
