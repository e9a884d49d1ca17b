/*
 * Decides tier access by tier position. On refusal it opens a gate dialog that deletes itself on
 * close and whose upgrade signal pushes the plan route.
 */
#include "features/shared/subscription/TierGate.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "features/shared/subscription/TierGateDialog.h"

#include <QWidget>

namespace lumivra {

bool checkTierAccess(QWidget *context, SubscriptionTier currentTier, const QString &description,
                     const QString &featureName, SubscriptionTier requiredTier)
{
    if (tierPosition(currentTier) >= tierPosition(requiredTier)) {
        return true;
    }
    QWidget *parent = context ? context->window() : nullptr;
    auto *dialog = new TierGateDialog(localeProvider().languageCode(), description, featureName, requiredTier, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &TierGateDialog::upgradeRequested, [] {
        routerProvider().push(QStringLiteral("/upgrade-plan"));
    });
    // open() shows the dialog window-modally and returns at once, so the caller gets false before
    // the user answers.
    dialog->open();
    return false;
}

} // namespace lumivra
