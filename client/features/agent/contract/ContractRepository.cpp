/*
 * Talks to the backend about the agent referral agreement: an existence query on the
 * signed_contracts table, and a call to the contract-pdf function that signs and returns the
 * signed PDF's address once it is checked to be an absolute URL.
 */
#include "features/agent/contract/ContractRepository.h"

#include "core/supabase/BackendError.h"
#include "core/supabase/Supabase.h"
#include "features/shared/subscription/data/CheckoutCall.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace lumivra {

QCoro::Task<bool> ContractRepository::hasSignedAgentContract(QString signerId) const
{
    PostgrestQuery query = supabase().from(QStringLiteral("signed_contracts"));
    // Fetches at most one of the signer's agent_referral rows; any row means signed.
    query.select(QStringLiteral("id"))
        .eq(QStringLiteral("signer_id"), signerId)
        .eq(QStringLiteral("contract_type"), QStringLiteral("agent_referral"))
        .limit(1);
    const QJsonArray rows = co_await query.execute();
    co_return !rows.isEmpty();
}

QCoro::Task<QString> ContractRepository::signAgentContract(QString address, QString email, QString legalName,
                                                           QString phone, QString signatureText, QString territory,
                                                           QString language, QString fallback) const
{
    const QJsonObject body{
        {QStringLiteral("legalName"), legalName}, {QStringLiteral("email"), email},
        {QStringLiteral("phone"), phone},         {QStringLiteral("address"), address},
        {QStringLiteral("territory"), territory}, {QStringLiteral("signatureText"), signatureText},
        {QStringLiteral("language"), language},
    };
    const QJsonObject answer = co_await callFunctionOrFail(QStringLiteral("contract-pdf"), body, fallback);
    // A missing or non-string signedUrl yields an empty string, which is relative and so rejected
    // below, like any malformed address.
    const QUrl url(answer.value(QLatin1String("signedUrl")).toString(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        throw BackendError(fallback, 200);
    }
    co_return url.toString();
}

} // namespace lumivra
