/*
 * Fetches a school's seat counts from its "schools" row and requests the seat checkout address
 * from "stripe-seat-checkout", both through one shared stateless repository. The seats holder
 * built here runs loadSeats with the signed-in user's id and is invalidated whenever that id
 * changes.
 */
#include "features/school/billing/data/SchoolBillingRepository.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "core/supabase/Supabase.h"
#include "features/shared/subscription/data/CheckoutCall.h"

#include <QJsonObject>

namespace lumivra {

QCoro::Task<SeatInfo> SchoolBillingRepository::fetchSeats(QString schoolId) const
{
    const std::optional<QJsonObject> row = co_await supabase()
                                               .from(QStringLiteral("schools"))
                                               .select(QStringLiteral("seat_limit, seats_used"))
                                               .eq(QStringLiteral("id"), schoolId)
                                               .maybeSingle();
    // No matching row gives a default SeatInfo: 0 bought and 0 taken.
    co_return row ? SeatInfo::fromJson(*row) : SeatInfo();
}

QCoro::Task<QUrl> SchoolBillingRepository::buySeatsCheckoutUrl(int seats, QString interval) const
{
    QJsonObject body;
    body.insert(QStringLiteral("seats"), seats);
    body.insert(QStringLiteral("interval"), interval);
    co_return co_await requestPaymentPage(QStringLiteral("stripe-seat-checkout"), body, QString());
}

const SchoolBillingRepository &schoolBillingRepositoryProvider()
{
    static const SchoolBillingRepository repository;
    return repository;
}

namespace {

QCoro::Task<SeatInfo> loadSeats(std::optional<QString> userId)
{
    // Nobody signed in: zeros, without a request.
    if (!userId) {
        co_return SeatInfo();
    }
    // The user's id serves as the school row's id.
    co_return co_await schoolBillingRepositoryProvider().fetchSeats(*userId);
}

} // namespace

SchoolSeatsHolder &schoolSeatsProvider()
{
    return ProviderRegistry::provide<SchoolSeatsHolder>("schoolSeats", [] {
        UserIdHolder &userId = currentUserIdProvider();
        auto *holder = new SchoolSeatsHolder([&userId] { return loadSeats(userId.value()); });
        // The holder is the connection's context, so the connection ends with the holder. Any user
        // change invalidates the cached seats.
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

} // namespace lumivra
