/*
 * Writes one assigned word for several targets while a button shows busy, and reports success
 * without surfacing errors.
 */
#include "features/student/vocab/AssignWord.h"

#include "core/widgets/kit/BusyButton.h"
#include "features/student/vocab/data/VocabRepository.h"

#include <QPointer>

namespace lumivra {

QCoro::Task<bool> assignWordWhileBusy(QWidget *owner, widgets::BusyButton *button, QStringList targets, QString word,
                                      QString meaning, QString assignedBy)
{
    QPointer<QWidget> self(owner);
    button->setBusy(true);
    bool assigned = false;
    try {
        co_await vocabRepositoryProvider().assignWord(targets, word, meaning, assignedBy);
        assigned = true;
    } catch (...) {
        // No message: what was typed stays for another try.
    }
    // If the owner was deleted during the await, the button is left untouched, since it may have
    // been deleted along with the owner.
    if (!self) {
        co_return false;
    }
    button->setBusy(false);
    co_return assigned;
}

} // namespace lumivra
