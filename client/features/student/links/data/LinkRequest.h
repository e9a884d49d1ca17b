#pragma once

#include "core/auth/PortalRole.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra {

// Someone who typed the student's code and asks to link: a parent, a
// teacher for one class, or a school. Nothing is shared until the student
// accepts.
struct LinkRequest {
    enum class Kind { Parent, Class, School };

    QString id;
    Kind kind = Kind::Parent;
    QString requesterName;
    std::optional<PortalRole> requesterRole; // none for a role this app version does not know
    QString className;                       // for Kind::Class

    // From a row of "my_link_requests"; an unknown kind reads as nothing.
    static std::optional<LinkRequest> fromJson(const QJsonObject &json);

    friend bool operator==(const LinkRequest &, const LinkRequest &) = default;
};

} // namespace lumivra
