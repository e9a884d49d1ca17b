#include "features/agent/account/data/AgentPayout.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

AgentPayout AgentPayout::fromJson(const QJsonObject &row)
{
    AgentPayout payout;
    payout.bankAccountNumber = row.value(QLatin1String("bank_account_number")).toString();
    payout.achDetails = row.value(QLatin1String("ach_details")).toString();
    payout.taxNumber = row.value(QLatin1String("tax_number")).toString();
    const QJsonValue citizen = row.value(QLatin1String("is_us_citizen"));
    if (citizen.isBool()) {
        payout.isUsCitizen = citizen.toBool();
    }
    payout.taxSubmitted = row.value(QLatin1String("tax_submitted")).toBool(false);
    payout.onboardingGateRequired = row.value(QLatin1String("onboarding_gate_required")).toBool(false);
    payout.onboardingTaxSubmitted = row.value(QLatin1String("onboarding_tax_submitted")).toBool(false);
    return payout;
}

bool showsOnboardingBanner(const AgentPayout &payout, SubscriptionTier tier)
{
    return payout.onboardingGateRequired && !payout.onboardingTaxSubmitted && tier != SubscriptionTier::Platinum;
}

QCoro::Task<AgentPayout> AgentAccountRepository::load(QString agentId) const
{
    PostgrestQuery query = supabase().from(QStringLiteral("agents"));
    query
        .select(QStringLiteral("bank_account_number, ach_details, tax_number, is_us_citizen, tax_submitted, "
                               "onboarding_gate_required, onboarding_tax_submitted"))
        .eq(QStringLiteral("id"), agentId)
        .limit(1);
    const QJsonArray rows = co_await query.execute();
    co_return rows.isEmpty() ? AgentPayout{} : AgentPayout::fromJson(rows.first().toObject());
}

QCoro::Task<void> AgentAccountRepository::saveDetails(QString bankAccountNumber, QString achDetails, QString taxNumber,
                                                      std::optional<bool> isUsCitizen) const
{
    const QJsonObject params{
        {QStringLiteral("p_bank_account_number"), bankAccountNumber.trimmed()},
        {QStringLiteral("p_ach_details"), achDetails.trimmed()},
        {QStringLiteral("p_tax_number"), taxNumber.trimmed()},
        {QStringLiteral("p_is_us_citizen"), isUsCitizen ? QJsonValue(*isUsCitizen) : QJsonValue(QJsonValue::Null)},
    };
    co_await supabase().rpc(QStringLiteral("update_own_agent_bank_details"), params);
}

} // namespace lumivra
