#pragma once

#include "core/state/AsyncHolder.h"
#include "features/student/vocab/data/VocabWord.h"

#include <QList>

namespace lumivra {

using VocabWordsHolder = AsyncHolder<QList<VocabWord>>;

// The signed-in student's words, newest first; empty when nobody is signed
// in. Reloads when the user changes or a screen invalidates it after a write.
VocabWordsHolder &vocabWordsProvider();

// The list as the Vocab Builder shows it: completed words, then the words
// still waiting (assigned, not yet completed), each in list order.
struct VocabSections {
    QList<VocabWord> completed;
    QList<VocabWord> waiting;
};
VocabSections splitVocabWords(const QList<VocabWord> &words);

} // namespace lumivra
