#pragma once

#include "core/auth/PortalRole.h"
#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// The texts that name the roster's role, written out for each role (languages inflect them).
struct ManageMembersRoleTexts {
    QString title;
    QString listHeading;
    QString empty;
    QString linkIntro;
    QString codeLabel;
    QString addButton;
    QString createIntro;
    QString added;   // linked by code, already on the roster
    QString created;
    QString noMatch; // a code refused without a reason
};

// Texts of the manage-members screen.
struct ManageMembersContent {
    QString linkTab;
    QString createTab;
    QString nameLabel;
    QString emailLabel;
    QString passwordLabel;
    QString createButton;
    QString createInvalid;
    QString codeLine;    // "{code}"
    QString loadFailed;  // "{error}"
    QString failure;     // a create refused without a reason
    QString requestSent; // "{name}": asked by code, answers in the app
    QString waiting;     // under someone who has not accepted yet
    ManageMembersRoleTexts teacher;
    ManageMembersRoleTexts student;
    ManageMembersRoleTexts parent;

    [[nodiscard]] const ManageMembersRoleTexts &forRole(PortalRole role) const
    {
        return role == PortalRole::Teacher ? teacher : role == PortalRole::Parent ? parent : student;
    }
};

const LocalizedMap<ManageMembersContent> &manageMembersContent();

} // namespace lumivra
