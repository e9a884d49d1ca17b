/*
 * Reads a school's seat counts from the "schools" table, prices one seat, and asks the
 * "stripe-seat-checkout" call for a payment address. It also keeps the signed-in user's seats in a
 * shared holder. The holder's loader runs loadSeats with the current user id, and a change of user
 * invalidates the holder.
 */
#include "features/school/billing/SchoolBillingRepository.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "core/supabase/Supabase.h"
#include "features/shared/subscription/CheckoutCall.h"

#include <QJsonObject>

namespace lumivra {

SeatInfo SeatInfo::fromJson(const QJsonObject &row)
{
    // A missing or non-numeric column reads as 0 through toInt(0).
    return {row.value(QLatin1String("seat_limit")).toInt(0), row.value(QLatin1String("seats_used")).toInt(0)};
}

// Any interval other than exactly "year" gets the monthly 13.0, so "month", "" and "Year" all give
// 13.0.
double seatPrice(const QString &interval) { return interval == QLatin1String("year") ? 130.0 : 13.0; }

QCoro::Task<QUrl> SchoolBillingRepository::buySeatsCheckoutUrl(int seats, QString interval) const
{
    QJsonObject body{{QStringLiteral("seats"), seats}, {QStringLiteral("interval"), interval}};
    co_return co_await checkoutAddress(QStringLiteral("stripe-seat-checkout"), std::move(body),
                                       QStringLiteral("Could not start checkout."));
}

const SchoolBillingRepository &schoolBillingRepositoryProvider()
{
    static const SchoolBillingRepository repository;
    return repository;
}

namespace {

QCoro::Task<SeatInfo> loadSeats(std::optional<QString> userId)
{
    // Signed out: zeros, without a network call.
    if (!userId) {
        co_return SeatInfo{};
    }
    // The user's id is matched against the school row's id. An absent row comes back empty and
    // leaves the zeros below.
    const std::optional<QJsonObject> row = co_await supabase()
                                               .from(QStringLiteral("schools"))
                                               .select(QStringLiteral("seat_limit, seats_used"))
                                               .eq(QStringLiteral("id"), *userId)
                                               .maybeSingle();
    SeatInfo seats;
    if (row) {
        seats = SeatInfo::fromJson(*row);
    }
    co_return seats;
}

} // namespace

SchoolSeatsHolder &schoolSeatsProvider()
{
    return ProviderRegistry::provide<SchoolSeatsHolder>("schoolSeats", [] {
        UserIdHolder &userId = currentUserIdProvider();
        auto *holder = new SchoolSeatsHolder([&userId] { return loadSeats(userId.value()); });
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

} // namespace lumivra
