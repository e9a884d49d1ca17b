#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QDialog>

namespace lumivra {

// The dialog in front of a feature the user's tier does not include: a lock,
// "{feature} needs {tier}", the feature's description (when there is one), the
// sentence naming the tier needed, "Not now" and "Upgrade plan".
class TierGateDialog final : public QDialog {
    Q_OBJECT
public:
    TierGateDialog(const QString &languageCode, const QString &description, const QString &featureName,
                   SubscriptionTier requiredTier, QWidget *parent = nullptr);

    [[nodiscard]] QString titleText() const;
    [[nodiscard]] QString descriptionText() const; // empty when no description was given
    [[nodiscard]] QString bodyText() const;

Q_SIGNALS:
    // "Upgrade plan" was chosen; emitted after the dialog has closed.
    void upgradeRequested();
};

} // namespace lumivra
