#pragma once

#include "core/auth/SubscriptionTier.h"
#include "features/shared/subscription/data/PlanOffer.h"

#include <QStringList>
#include <QWidget>

#include <map>

class QVBoxLayout;

namespace lumivra {

// The tier cards of a plan screen, top to bottom: the free card, the interval
// selector, the last checkout failure in red, one card per paid tier with
// "Choose" ("Current plan", disabled, on the holder's own tier) or a busy ring
// on the card whose checkout is starting.
class TierPlanList final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        PlanOffer offer;
        SubscriptionTier current = SubscriptionTier::Free;
        QString currentLabel; // "Your current plan" / "Their current plan"
        std::map<SubscriptionTier, QStringList> features;
    };

    explicit TierPlanList(QWidget *parent = nullptr);

    void setInputs(Inputs inputs);
    void setBusyKey(const QString &key);
    void setFailure(const QString &failure);
    [[nodiscard]] const QString &interval() const { return m_interval; }
    [[nodiscard]] const QString &busyKey() const { return m_busyKey; }

Q_SIGNALS:
    void chooseRequested(const QString &tierKey, const QString &interval);

private:
    void rebuild();

    Inputs m_inputs;
    QString m_interval;
    QString m_busyKey;
    QString m_failure;
    QVBoxLayout *m_column;
};

} // namespace lumivra
