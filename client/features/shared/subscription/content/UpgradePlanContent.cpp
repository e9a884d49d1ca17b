/*
 * Holds the labels of the upgrade plan screen in five languages, keyed by language code.
 * `TierPlanList` and `UpgradePlanScreen` pick one set through `localized` with the current
 * language code.
 */
#include "features/shared/subscription/content/UpgradePlanContent.h"

namespace lumivra {

// The table is built once, on the first call, and a reference to it is returned. Callers keep
// references into it, such as `t` in `TierPlanList::rebuild`, which stay valid for the life of the
// program. `title` and `manageSubscription` fill the app bar and the outlined button.
// `currentPlan` and `choose` are the two states of a paid card's button. `yourCurrentPlan` is
// passed as the current-card label.
const LocalizedMap<UpgradePlanContent> &upgradePlanContent()
{
    static const LocalizedMap<UpgradePlanContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Upgrade plan"),
          .freeLabel = QStringLiteral("Free"),
          .monthly = QStringLiteral("Monthly"),
          .yearly = QStringLiteral("Yearly"),
          .currentPlan = QStringLiteral("Current plan"),
          .choose = QStringLiteral("Choose"),
          .yourCurrentPlan = QStringLiteral("Your current plan"),
          .manageSubscription = QStringLiteral("Manage existing subscription")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Mejorar plan"),
          .freeLabel = QStringLiteral("Gratis"),
          .monthly = QStringLiteral("Mensual"),
          .yearly = QStringLiteral("Anual"),
          .currentPlan = QStringLiteral("Plan actual"),
          .choose = QStringLiteral("Elegir"),
          .yourCurrentPlan = QStringLiteral("Tu plan actual"),
          .manageSubscription = QStringLiteral("Gestionar tu suscripción")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Gradeer plan op"),
          .freeLabel = QStringLiteral("Gratis"),
          .monthly = QStringLiteral("Maandeliks"),
          .yearly = QStringLiteral("Jaarliks"),
          .currentPlan = QStringLiteral("Huidige plan"),
          .choose = QStringLiteral("Kies"),
          .yourCurrentPlan = QStringLiteral("Jou huidige plan"),
          .manageSubscription = QStringLiteral("Bestuur jou intekening")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Thuthukisa uhlelo"),
          .freeLabel = QStringLiteral("Mahhala"),
          .monthly = QStringLiteral("Ngenyanga"),
          .yearly = QStringLiteral("Ngonyaka"),
          .currentPlan = QStringLiteral("Uhlelo lwamanje"),
          .choose = QStringLiteral("Khetha"),
          .yourCurrentPlan = QStringLiteral("Uhlelo lwakho lwamanje"),
          .manageSubscription = QStringLiteral("Phatha ukubhalisela kwakho")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Ntlafatsa moralo"),
          .freeLabel = QStringLiteral("Mahala"),
          .monthly = QStringLiteral("Ka kgwedi"),
          .yearly = QStringLiteral("Ka selemo"),
          .currentPlan = QStringLiteral("Moralo wa jwale"),
          .choose = QStringLiteral("Kgetha"),
          .yourCurrentPlan = QStringLiteral("Moralo wa hao wa jwale"),
          .manageSubscription = QStringLiteral("Laola ho ingolisa ha hao")}},
    };
    return content;
}

} // namespace lumivra
