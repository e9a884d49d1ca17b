#include "functions/account/AccountFunctions.h"

#include "app/ServerApp.h"
#include "functions/FunctionRegistry.h"
#include "functions/account/TierRefresh.h"

namespace lumivra::functions::account {

void registerAccountFunctions(ServerApp &app)
{
    auto geo = std::make_shared<const GeoLocator>(app.config().geoipDatabase);
    FunctionRegistry &registry = app.functions();
    const FunctionOptions open{.allowAnonymous = true};
    registry.add(QStringLiteral("record-first-open"), [geo](FunctionContext ctx) { return recordFirstOpen(std::move(ctx), geo); },
                 open);
    registry.add(QStringLiteral("resolve-hemisphere"),
                 [geo](FunctionContext ctx) { return resolveHemisphere(std::move(ctx), geo); }, open);
    registry.add(QStringLiteral("submit-coaching-inquiry"), submitCoachingInquiry, open);
    registry.add(QStringLiteral("agent-code-resolve"), agentCodeResolve);
    registry.add(QStringLiteral("resolve-code"), resolveCode);
    registry.add(QStringLiteral("delete-account"), deleteAccount);
    registry.add(QStringLiteral("parent-add-child"), parentAddChild);
    registry.add(QStringLiteral("delete-child-account"), deleteChildAccount);
    registry.add(QStringLiteral("school-add-member"), schoolAddMember);
    // The encoded file plus room for its name and type.
    registry.add(QStringLiteral("submit-tax-form"), submitTaxForm,
                 {.maxBodyBytes = (kMaxTaxFormBytes / 3 + 1) * 4 + 64 * 1024});
    registry.add(QStringLiteral("submit-suggestion"), submitSuggestion);
    new TierRefresh(app.pool(), &app); // owned by the app
}

} // namespace lumivra::functions::account
