#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra {

// One teacher of "admin_teacher_list", with the agent who referred them.
struct AdminTeacherRow {
    QString teacherId;
    QString displayName;
    QString email;
    SubscriptionTier tier = SubscriptionTier::Free;
    QDateTime createdAt;
    std::optional<QString> agentName;

    // "teacher_id" and "created_at" are required (std::invalid_argument otherwise).
    static AdminTeacherRow fromJson(const QJsonObject &row);

    friend bool operator==(const AdminTeacherRow &, const AdminTeacherRow &) = default;
};

} // namespace lumivra
