#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace lumivra {

class TierPlanList;

// "Upgrade plan": the role's tier cards with Monthly/Yearly, "Choose" opens
// the checkout page in the browser, "Manage existing subscription" the
// billing page. One checkout starts at a time: a second "Choose" while one is
// starting does nothing.
class UpgradePlanScreen final : public QWidget {
    Q_OBJECT
public:
    explicit UpgradePlanScreen(QWidget *parent = nullptr);

    [[nodiscard]] TierPlanList *plans() const { return m_plans; }

    QCoro::Task<void> choose(QString tierKey, QString interval);
    QCoro::Task<void> manageSubscription();

private:
    void showProfile();

    TierPlanList *m_plans;
};

} // namespace lumivra
