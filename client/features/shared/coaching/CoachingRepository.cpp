/*
 * Defines the package list and two stateless backend calls that take separate parameters.
 * startCoachingCheckout sends the package key, plus child_id when one is given, and resolves to
 * the payment page address. submitInquiry builds a free_hour request body and passes it to
 * callParentFunction.
 */
#include "features/shared/coaching/CoachingRepository.h"

#include "features/parent/children/ParentFunctionCall.h"
#include "features/shared/subscription/CheckoutCall.h"

#include <QJsonObject>

namespace lumivra {

const QList<CoachingPackage> &coachingPackages()
{
    // Built once on first use and returned by reference; the coaching screen shows the packages in
    // this order.
    static const QList<CoachingPackage> packages{
        {QStringLiteral("per_hour"), QStringLiteral("$25")},
        {QStringLiteral("course_8hr"), QStringLiteral("$180")},
        {QStringLiteral("after_course_half_hour"), QStringLiteral("$12")},
    };
    return packages;
}

QCoro::Task<QUrl> CoachingRepository::startCoachingCheckout(std::optional<QString> childId, QString package) const
{
    QJsonObject body{{QStringLiteral("package"), package}};
    // An empty optional leaves child_id out, but a present empty string is still sent.
    if (childId) {
        body.insert(QStringLiteral("child_id"), *childId);
    }
    co_return co_await checkoutAddress(QStringLiteral("stripe-coaching-checkout"), std::move(body),
                                       QStringLiteral("Could not start checkout."));
}

QCoro::Task<void> CoachingRepository::submitInquiry(std::optional<QString> childId, QString email, QString message,
                                                    QString name, QString phone) const
{
    QJsonObject body{{QStringLiteral("request_type"), QStringLiteral("free_hour")},
                     {QStringLiteral("name"), name},
                     {QStringLiteral("email"), email}};
    // Phone and message go out untrimmed and are left out only when empty.
    if (!phone.isEmpty()) {
        body.insert(QStringLiteral("phone"), phone);
    }
    if (!message.isEmpty()) {
        body.insert(QStringLiteral("message"), message);
    }
    if (childId) {
        body.insert(QStringLiteral("child_id"), *childId);
    }
    co_await callParentFunction(QStringLiteral("submit-coaching-inquiry"), std::move(body),
                                QStringLiteral("Something went wrong. Please try again."));
}

const CoachingRepository &coachingRepositoryProvider()
{
    // Function-local static: one shared instance, constructed on the first call.
    static const CoachingRepository repository;
    return repository;
}

} // namespace lumivra
