#pragma once

#include "core/i18n/Localized.h"

namespace lumivra {

// The label of each portal role.
struct PortalRoleLabelsContent {
    QString student;
    QString teacher;
    QString parent;
    QString agent;
    QString school;
    QString admin;
};

const LocalizedMap<PortalRoleLabelsContent> &portalRoleLabelsContent();

} // namespace lumivra
