#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

#include <qcoro/qcorotask.h>

namespace lumivra {

// One coaching package: the key sent to checkout and the price shown (the
// amount charged is the backend's).
struct CoachingPackage {
    QString key;
    QString price;
};

// "per_hour" ($25), "course_8hr" ($180), "after_course_half_hour" ($12), in that order.
const QList<CoachingPackage> &coachingPackages();

class CoachingRepository {
public:
    // "stripe-coaching-checkout": the address of the payment page; `childId` only for parents.
    QCoro::Task<QUrl> startCoachingCheckout(std::optional<QString> childId, QString package) const;
    // "submit-coaching-inquiry": a free-hour request; empty phone and message are left out.
    QCoro::Task<void> submitInquiry(std::optional<QString> childId, QString email, QString message, QString name,
                                    QString phone) const;
};

const CoachingRepository &coachingRepositoryProvider();

} // namespace lumivra
