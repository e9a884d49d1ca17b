#pragma once

#include "features/student/beliefs/data/BeliefReason.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace lumivra {

// One belief: its reasons in the three sections (newest first), each reason
// with a delete mark, and "Add another" per section, which earns 3 XP.
class BeliefDetailScreen final : public QWidget {
    Q_OBJECT
public:
    BeliefDetailScreen(QString beliefId, const QString &title, QWidget *parent = nullptr);

    // Asks for a reason of `type` and adds it; the dialog's text is given by tests.
    QCoro::Task<void> addAnother(ReasonType type);
    QCoro::Task<void> addReason(ReasonType type, QString text);

private:
    void showReasons();
    QWidget *section(ReasonType type, const QString &title, const QList<BeliefReason> &reasons);

    QString m_beliefId;
    QVBoxLayout *m_sections;
};

} // namespace lumivra
