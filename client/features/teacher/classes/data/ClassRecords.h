#pragma once

#include <QJsonObject>
#include <QString>

namespace lumivra {

// One of the teacher's classes in the list.
struct ClassInfo {
    QString id;
    QString name;
    int studentCount = 0; // length of the embedded "teacher_class_students", 0 when absent

    static ClassInfo fromJson(const QJsonObject &json);

    friend bool operator==(const ClassInfo &, const ClassInfo &) = default;
};

// One student on a class roster.
struct ClassStudent {
    QString id;
    QString displayName; // empty when the profile has none
    QString uniqueCode;  // empty when none

    // From the embedded "profiles" object of a roster row.
    static ClassStudent fromJson(const QJsonObject &profile);

    friend bool operator==(const ClassStudent &, const ClassStudent &) = default;
};

// A student asked by code to join a class who has not answered yet: only the
// display name is known until they accept.
struct PendingClassStudent {
    QString requestId;
    QString displayName;

    // From a row of "my_sent_link_requests".
    static PendingClassStudent fromJson(const QJsonObject &json);

    friend bool operator==(const PendingClassStudent &, const PendingClassStudent &) = default;
};

// What adding by code did: the student was asked (and accepts in the app), or
// was in the class already.
struct AddStudentOutcome {
    bool pending = true;
    QString displayName;
};

} // namespace lumivra
