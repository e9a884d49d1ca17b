/*
 * Feeds the redirect rule from the live backend: the session and the test-run flag are read
 * synchronously, while the profile and agent-gate reads are awaited queries.
 */
#include "core/router/RedirectBackend.h"

#include "core/auth/AuthProviders.h"
#include "core/auth/ProfileRepository.h"
#include "core/supabase/Supabase.h"

namespace lumivra {

bool SupabaseRedirectBackend::testRunActive() const { return testRunActiveProvider().value(); }

std::optional<QString> SupabaseRedirectBackend::signedInUserId() const
{
    const auto session = supabase().auth().currentSession();
    // A session whose user id is empty counts as signed out.
    if (!session || session->user.id.isEmpty()) {
        return std::nullopt;
    }
    return session->user.id;
}

QCoro::Task<std::optional<QJsonObject>> SupabaseRedirectBackend::readProfile(QString userId)
{
    co_return co_await ProfileRepository().fetchRow(userId);
}

QCoro::Task<std::optional<QJsonObject>> SupabaseRedirectBackend::readAgentGate(QString userId)
{
    // maybeSingle gives no object when no agents row has this id; the rule treats that as no gate.
    co_return co_await supabase()
        .from(QStringLiteral("agents"))
        .select(QStringLiteral("onboarding_gate_required, onboarding_tax_submitted"))
        .eq(QStringLiteral("id"), userId)
        .maybeSingle();
}

} // namespace lumivra
