/*
 * Declares the single-child plan screen, which holds the selected child id and pointers to its
 * status view, body, chip row and tier list.
 */
#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace lumivra {

class ChildrenStatus;
class TierPlanList;

// "Individual Plan": pick one linked child, then any tier for that child.
class IndividualChildPlanScreen final : public QWidget {
    Q_OBJECT
public:
    explicit IndividualChildPlanScreen(QWidget *parent = nullptr);

    [[nodiscard]] const QString &selectedChildId() const { return m_childId; }
    [[nodiscard]] TierPlanList *plans() const { return m_plans; }
    void selectChild(const QString &childId);

    QCoro::Task<void> choose(QString tierKey, QString interval);

private:
    void showChildren();

    // Empty until showChildren first resolves it to a linked child.
    QString m_childId;
    ChildrenStatus *m_status;
    QWidget *m_body;
    QWidget *m_chips;
    TierPlanList *m_plans;
};

} // namespace lumivra
