#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the administrator's dashboard. "{error}" in `countsFailed` is the failure's text.
struct AdminDashboardContent {
    QString changePassword;
    QString logOut;
    QString bulkEmail;
    QString emailSubscribers;
    QString emailSubscribersSubtitle;
    QString emailStudents;
    QString emailStudentsSubtitle; // shared by the students, parents, agents and teachers tiles
    QString emailParents;
    QString emailAgents;
    QString emailTeachers;
    QString emailSchools;
    QString emailSchoolsSubtitle;
    QString emailOneSchool;
    QString emailOneSchoolSubtitle;
    QString analytics;
    QString downloads;
    QString downloadsSubtitle;
    QString coachingPurchases;
    QString coachingPurchasesSubtitle;
    QString management;
    QString manageAgents;
    QString manageAgentsSubtitle;
    QString previewPortals;
    QString previewPortalsSubtitle;
    QString countParents;
    QString countStudents;
    QString countTeachers;
    QString countAgents;
    QString countSchools;
    QString countsFailed;
};

const LocalizedMap<AdminDashboardContent> &adminDashboardContent();

} // namespace lumivra
