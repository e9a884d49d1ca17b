/*
 * Converts the signed-in agent's "agents" row into an AgentPayout, decides whether the onboarding
 * banner shows, and picks tax-form content types and download addresses. It also wraps the backend
 * calls that read the row, save the payout details or the agent code, and upload a completed tax
 * form. The repository keeps no state: each call builds its query or parameters afresh and awaits
 * the Supabase client.
 */
#include "features/agent/account/data/AgentPayout.h"

#include "core/supabase/Supabase.h"
#include "features/shared/subscription/data/CheckoutCall.h"

#include <QJsonArray>

namespace lumivra {

AgentPayout AgentPayout::fromJson(const QJsonObject &row)
{
    AgentPayout payout;
    payout.bankAccountNumber = row.value(QLatin1String("bank_account_number")).toString();
    payout.achDetails = row.value(QLatin1String("ach_details")).toString();
    payout.taxNumber = row.value(QLatin1String("tax_number")).toString();
    // Only a real JSON boolean sets the answer; null or a missing column leaves isUsCitizen empty,
    // meaning the question is still unanswered.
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
    // All three must hold. A gated agent whose onboarding tax form is still missing sees the
    // banner on any tier except Platinum, and reaching Platinum hides it whatever the other flags
    // say.
    return payout.onboardingGateRequired && !payout.onboardingTaxSubmitted && tier != SubscriptionTier::Platinum;
}

QString taxFormContentType(const QString &fileName)
{
    // Lower-casing first makes the match case-insensitive: "Scan.JPEG" gives image/jpeg, while
    // "form.tiff" or a name with no extension falls back to application/octet-stream.
    const QString name = fileName.toLower();
    if (name.endsWith(QLatin1String(".pdf"))) {
        return QStringLiteral("application/pdf");
    }
    if (name.endsWith(QLatin1String(".png"))) {
        return QStringLiteral("image/png");
    }
    if (name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".jpeg"))) {
        return QStringLiteral("image/jpeg");
    }
    return QStringLiteral("application/octet-stream");
}

QUrl taxFormAddress(bool usCitizen)
{
    // A variable set to blanks trims to empty and falls back to the IRS address.
    const QString configured =
        qEnvironmentVariable(usCitizen ? "LUMIVRA_1099NEC_URL" : "LUMIVRA_W8BEN_URL").trimmed();
    if (!configured.isEmpty()) {
        return QUrl(configured);
    }
    return QUrl(usCitizen ? QStringLiteral("https://www.irs.gov/pub/irs-pdf/f1099nec.pdf")
                          : QStringLiteral("https://www.irs.gov/pub/irs-pdf/fw8ben.pdf"));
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
    // With no matching row, such as for an unknown id, the default record with empty texts and
    // false flags is returned.
    co_return rows.isEmpty() ? AgentPayout{} : AgentPayout::fromJson(rows.first().toObject());
}

QCoro::Task<void> AgentAccountRepository::saveDetails(QString bankAccountNumber, QString achDetails, QString taxNumber,
                                                      std::optional<bool> isUsCitizen) const
{
    // Texts are trimmed before sending, and an unanswered citizenship question goes as JSON null
    // rather than being left out.
    const QJsonObject params{
        {QStringLiteral("p_bank_account_number"), bankAccountNumber.trimmed()},
        {QStringLiteral("p_ach_details"), achDetails.trimmed()},
        {QStringLiteral("p_tax_number"), taxNumber.trimmed()},
        {QStringLiteral("p_is_us_citizen"), isUsCitizen ? QJsonValue(*isUsCitizen) : QJsonValue(QJsonValue::Null)},
    };
    co_await supabase().rpc(QStringLiteral("update_own_agent_bank_details"), params);
}

QCoro::Task<void> AgentAccountRepository::saveCode(QString code) const
{
    const QJsonObject params{{QStringLiteral("p_code"), code.trimmed()}};
    co_await supabase().rpc(QStringLiteral("update_own_agent_code"), params);
}

QCoro::Task<void> AgentAccountRepository::sendTaxForm(QString fileName, QByteArray bytes, QString fallback) const
{
    // Base64 output is pure ASCII, so decoding it as Latin-1 into the JSON string loses nothing.
    const QJsonObject attachment{{QStringLiteral("filename"), fileName},
                                 {QStringLiteral("contentBase64"), QString::fromLatin1(bytes.toBase64())},
                                 {QStringLiteral("contentType"), taxFormContentType(fileName)}};
    const QJsonObject body{{QStringLiteral("attachment"), attachment}};
    co_await callFunctionOrFail(QStringLiteral("submit-tax-form"), body, fallback);
}

} // namespace lumivra
