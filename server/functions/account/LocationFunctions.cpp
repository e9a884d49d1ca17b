/*
 * Handlers that turn the caller's remote address into a place: one records a first-launch count,
 * the other answers country, region and hemisphere. Both use the shared GeoLocator, which finds
 * nothing for non-global addresses or when no database is open.
 */
#include "functions/account/AccountFunctions.h"

#include "config/ServerConfig.h"
#include "functions/account/FunctionInput.h"
#include "functions/account/Hemisphere.h"

#include <QJsonObject>

namespace lumivra::functions::account {

QCoro::Task<FunctionResult> recordFirstOpen(FunctionContext ctx, std::shared_ptr<const GeoLocator> geo)
{
    const QString platform = text(ctx.object(), QStringLiteral("platform"));
    const auto place = geo->locate(ctx.request().remoteAddress);
    // Unknown places are counted as "XX" (the database normalises empty values).
    const QString country = place ? place->countryCode : QString();
    // A region is stored only for places in the US; for every other place it is sent as empty
    // text.
    const QString state = place && place->countryCode == QLatin1String("US") ? place->regionCode : QString();
    co_await callService(ctx, "select private.record_first_open($1, $2, $3)", db::params(platform, country, state));
    co_return FunctionResult::ok();
}

QCoro::Task<FunctionResult> resolveHemisphere(FunctionContext ctx, std::shared_ptr<const GeoLocator> geo)
{
    QJsonObject answer;
    const auto place = geo->locate(ctx.request().remoteAddress);
    // Without a located place, the configured default country is used. If that is empty too, the
    // answer has neither country_code nor hemisphere.
    const QString country = place ? place->countryCode : ctx.config().defaultCountry;
    if (!country.isEmpty()) {
        answer.insert(QStringLiteral("country_code"), country);
        answer.insert(QStringLiteral("hemisphere"), hemisphereOfCountry(country));
    }
    // region_code comes only from a located place, never from the default country.
    if (place && !place->regionCode.isEmpty()) {
        answer.insert(QStringLiteral("region_code"), place->regionCode);
    }
    co_return FunctionResult::ok(answer);
}

} // namespace lumivra::functions::account
