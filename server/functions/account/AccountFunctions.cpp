/*
 * Registers the account handlers under their wire names and schedules the hourly tier refresh. One
 * GeoLocator is opened from the configured path when registration runs, and the two location
 * handlers share it through captured shared pointers, so no request reopens the database. Three
 * handlers take the anonymous option; the rest use the registry's default options. The tax-form
 * limit is the base64 size of a 10 MB file plus 64 KiB: (10485760 / 3 + 1) * 4 + 65536 = 14046552
 * bytes.
 */
#include "functions/account/AccountFunctions.h"

#include "config/ServerConfig.h"
#include "functions/FunctionRegistry.h"
#include "functions/account/TierRefresh.h"

namespace lumivra::functions::account {

void registerAccountFunctions(ServerContext server)
{
    auto geo = std::make_shared<const GeoLocator>(server.config().geoipDatabase);
    FunctionRegistry &registry = server.functions();
    // Handlers given this option accept callers who are not signed in; submit-coaching-inquiry
    // checks sign-in itself before it uses the caller's id.
    const FunctionOptions open{.allowAnonymous = true};
    registry.add(QStringLiteral("record-first-open"), [geo](FunctionContext ctx) { return recordFirstOpen(std::move(ctx), geo); },
                 open);
    registry.add(QStringLiteral("resolve-hemisphere"),
                 [geo](FunctionContext ctx) { return resolveHemisphere(std::move(ctx), geo); }, open);
    registry.add(QStringLiteral("submit-coaching-inquiry"), submitCoachingInquiry, open);
    registry.add(QStringLiteral("agent-code-resolve"), agentCodeResolve);
    registry.add(QStringLiteral("resolve-code"), resolveCode);
    // "delete-account" and "delete-child-account" are registered with the
    // payments (payments/AccountDeletion.h): billing is stopped first.
    registry.add(QStringLiteral("parent-add-child"), parentAddChild);
    registry.add(QStringLiteral("class-add-student"), classAddStudent);
    registry.add(QStringLiteral("school-add-member"), schoolAddMember);
    // The encoded file plus room for its name and type.
    registry.add(QStringLiteral("submit-tax-form"), submitTaxForm,
                 {.maxBodyBytes = (kMaxTaxFormBytes / 3 + 1) * 4 + 64 * 1024});
    registry.add(QStringLiteral("submit-suggestion"), submitSuggestion);
    // The job keeps only the pool's address, not the ServerContext copy, so the pool has to live
    // as long as the job can run.
    db::PgPool *pool = &server.pool();
    server.addJob({.name = QStringLiteral("tier refresh"),
                   .interval = std::chrono::hours(1),
                   .run = [pool] { return refreshTiers(*pool); }});
}

} // namespace lumivra::functions::account
