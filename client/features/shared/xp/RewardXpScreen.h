#pragma once

#include "features/shared/xp/content/RewardCatalog.h"

#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLineEdit;
class QVBoxLayout;

namespace lumivra {

namespace widgets {
class BusyButton;
}

// Reward XP for a teacher's class students or a parent's children: pick
// students, then tap a preset reward or award a custom amount. The server
// refuses students who are not the caller's.
class RewardXpScreen final : public QWidget {
    Q_OBJECT
public:
    RewardXpScreen(QString scope, RewardCatalogue catalogue, QWidget *parent = nullptr);

    [[nodiscard]] const QSet<QString> &selection() const { return m_selection; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QLineEdit *xpField() const { return m_xp; }
    [[nodiscard]] QLineEdit *reasonField() const { return m_reason; }

    // Awards `amount` to the selected students under `category`; true when the step
    // ended normally (also with nothing selected), false when the award failed.
    QCoro::Task<bool> award(int amount, QString category);
    QCoro::Task<void> awardCustom();

private:
    void showStudents();
    void setBusy(bool busy);
    QWidget *buildCustomPanel();
    QWidget *buildCategory(const RewardCategory &category);

    QString m_scope;
    QVBoxLayout *m_students;
    QSet<QString> m_selection;
    bool m_busy = false;
    QLineEdit *m_xp = nullptr;
    QLineEdit *m_reason = nullptr;
    widgets::BusyButton *m_customButton = nullptr;
    QList<QWidget *> m_tiles;
};

} // namespace lumivra
