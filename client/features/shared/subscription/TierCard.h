#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QStringList>
#include <QWidget>

#include <optional>

namespace lumivra {

// One tier on the plan screens: a gradient card with the tier's name, the
// price or an action, the "current plan" mark and the tier's feature lines.
class TierCard final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        SubscriptionTier tier = SubscriptionTier::Free;
        QStringList features;
        bool isCurrent = false;
        std::optional<QString> priceLabel;
        QWidget *action = nullptr; // taken over by the card
        QString currentLabel;
    };

    explicit TierCard(Inputs inputs, QWidget *parent = nullptr);

    [[nodiscard]] SubscriptionTier tier() const { return m_tier; }
    [[nodiscard]] bool isCurrent() const { return m_isCurrent; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SubscriptionTier m_tier;
    bool m_isCurrent;
};

} // namespace lumivra
