#pragma once

#include <QJsonObject>
#include <QString>

namespace lumivra {

// One person on a school's roster.
struct SchoolMember {
    QString id;
    QString displayName;
    QString uniqueCode;

    // From the member's "profiles" columns; every absent column gets its default.
    static SchoolMember fromJson(const QJsonObject &json);

    friend bool operator==(const SchoolMember &, const SchoolMember &) = default;
};

// Someone the school asked to join by code who has not answered yet: only the name is known.
struct PendingMember {
    QString requestId;
    QString displayName;

    // From a row of "my_sent_link_requests".
    static PendingMember fromJson(const QJsonObject &json);

    friend bool operator==(const PendingMember &, const PendingMember &) = default;
};

// What linking by code did: the person was asked (and answers in the app), or was already on
// the roster.
struct MemberLinkOutcome {
    bool pending = true;
    QString displayName;
};

} // namespace lumivra
