#pragma once

#include <QJsonObject>
#include <QString>

namespace lumivra {

// One school of "admin_school_list".
struct AdminSchoolRow {
    QString schoolId;
    QString displayName;
    QString email;
    int seatLimit = 0;
    int seatsUsed = 0;

    // "school_id" and a date text in "created_at" are required (std::invalid_argument otherwise);
    // the date is checked but not kept.
    static AdminSchoolRow fromJson(const QJsonObject &row);

    friend bool operator==(const AdminSchoolRow &, const AdminSchoolRow &) = default;
};

} // namespace lumivra
