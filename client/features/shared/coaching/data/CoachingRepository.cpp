/*
 * Defines the coaching package list, the JSON form of a free-hour inquiry and the two backend
 * calls. submitInquiry serialises a CoachingInquiry through toJson and passes it to
 * callFunctionOrFail. startCoachingCheckout builds a package body and awaits requestPaymentPage
 * for the payment address. Text fields are trimmed on the way out, and optional fields are dropped
 * when blank.
 */
#include "features/shared/coaching/data/CoachingRepository.h"

#include "features/shared/subscription/data/CheckoutCall.h"

namespace lumivra {

const QList<CoachingPackage> &coachingPackages()
{
    static const QList<CoachingPackage> packages{
        {QStringLiteral("per_hour"), QStringLiteral("$25")},
        {QStringLiteral("course_8hr"), QStringLiteral("$180")},
        {QStringLiteral("after_course_half_hour"), QStringLiteral("$12")},
    };
    return packages;
}

QJsonObject CoachingInquiry::toJson() const
{
    // Name and e-mail are always included, trimmed; phone and message appear only if non-blank
    // after trimming (so "  " is left out); child_id appears only when set and non-empty.
    QJsonObject body;
    body.insert(QStringLiteral("request_type"), QStringLiteral("free_hour"));
    body.insert(QStringLiteral("name"), name.trimmed());
    body.insert(QStringLiteral("email"), email.trimmed());
    if (!phone.trimmed().isEmpty()) {
        body.insert(QStringLiteral("phone"), phone.trimmed());
    }
    if (!message.trimmed().isEmpty()) {
        body.insert(QStringLiteral("message"), message.trimmed());
    }
    if (childId && !childId->isEmpty()) {
        body.insert(QStringLiteral("child_id"), *childId);
    }
    return body;
}

bool CoachingInquiry::hasNameAndEmail() const
{
    // Whitespace-only values count as missing, matching the trimming done in toJson.
    return !name.trimmed().isEmpty() && !email.trimmed().isEmpty();
}

QCoro::Task<QUrl> CoachingRepository::startCoachingCheckout(std::optional<QString> childId, QString package) const
{
    QJsonObject body;
    body.insert(QStringLiteral("package"), package);
    // Both a missing and an empty id leave child_id out of the body.
    if (childId && !childId->isEmpty()) {
        body.insert(QStringLiteral("child_id"), *childId);
    }
    co_return co_await requestPaymentPage(QStringLiteral("stripe-coaching-checkout"), body,
                                          QStringLiteral("Could not start checkout."));
}

QCoro::Task<void> CoachingRepository::submitInquiry(CoachingInquiry inquiry) const
{
    co_await callFunctionOrFail(QStringLiteral("submit-coaching-inquiry"), inquiry.toJson(),
                                QStringLiteral("Something went wrong. Please try again."));
}

const CoachingRepository &coachingRepositoryProvider()
{
    // Function-local static: one shared instance, constructed on the first call.
    static const CoachingRepository repository;
    return repository;
}

} // namespace lumivra
