#pragma once

#include "features/parent/subscription/data/FamilyPlan.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QVBoxLayout;

namespace lumivra {

class ChildrenStatus;
class IntervalSelector;

namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// "Family Plan": tick two to five linked children, see the bundle price and
// subscribe them all to Platinum in one checkout.
class FamilyPlanScreen final : public QWidget {
    Q_OBJECT
public:
    explicit FamilyPlanScreen(QWidget *parent = nullptr);

    [[nodiscard]] const FamilySelection &selection() const { return m_selection; }
    [[nodiscard]] widgets::BusyButton *subscribeButton() const { return m_subscribe; }
    [[nodiscard]] QLabel *priceLine() const { return m_price; }
    [[nodiscard]] IntervalSelector *intervalSelector() const { return m_interval; }
    void toggleChild(const QString &childId);

    QCoro::Task<void> subscribe();

private:
    void showChildren();
    void showSelection();

    FamilySelection m_selection;
    bool m_busy = false;
    ChildrenStatus *m_status;
    QWidget *m_body;
    IntervalSelector *m_interval;
    QVBoxLayout *m_rows;
    QLabel *m_price;
    widgets::ErrorLine *m_failure;
    widgets::BusyButton *m_subscribe;
};

} // namespace lumivra
