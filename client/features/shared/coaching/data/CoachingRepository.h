#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra {

// One coaching package: the key sent to checkout and the price shown (the
// amount charged is the server's).
struct CoachingPackage {
    QString key;
    QString price;
};

// "per_hour", "course_8hr", "after_course_half_hour", in the order shown.
const QList<CoachingPackage> &coachingPackages();

// A free-hour request as the form holds it.
struct CoachingInquiry {
    QString name;
    QString email;
    QString phone;
    QString message;
    std::optional<QString> childId;

    // Trimmed; "phone", "message" and "child_id" only when given.
    [[nodiscard]] QJsonObject toJson() const;
    // Both name and e-mail are needed before anything is sent.
    [[nodiscard]] bool hasNameAndEmail() const;
};

// Coaching purchases and free-hour requests; visitors may use both (stateless).
class CoachingRepository final {
public:
    // The checkout page for `package`, for a parent's child when `childId` is
    // given. Failures without an "error" text read "Could not start checkout.".
    QCoro::Task<QUrl> startCoachingCheckout(std::optional<QString> childId, QString package) const;
    // Failures without an "error" text read "Something went wrong. Please try again.".
    QCoro::Task<void> submitInquiry(CoachingInquiry inquiry) const;
};

const CoachingRepository &coachingRepositoryProvider();

} // namespace lumivra
