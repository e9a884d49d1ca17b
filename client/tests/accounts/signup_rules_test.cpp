/*
 * Tests the sign-up, guest test-run and portal-preview rules as plain functions, with no server or
 * widgets. Table-driven cases feed typed fields, roles, tabs and tiers to the rule functions and
 * check which error or value comes out. Message strings are compared literally against the English
 * sign-up content.
 */
#include "features/onboarding/signup/SignupForm.h"
#include "features/onboarding/test_run/GuestProfiles.h"
#include "features/shared/portal_preview/PreviewPages.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {
// A form with only the name, e-mail and password typed.
SignupFields typedFields(const QString &name, const QString &email, const QString &password, const QString &agentCode = {})
{
    // Only these four members are set; the remaining sign-up fields keep their default values.
    SignupFields fields;
    fields.name = name;
    fields.email = email;
    fields.password = password;
    fields.agentCode = agentCode;
    return fields;
}
// Every message comparison below depends on this English entry.
const SignupContent &english() { return signupContent().at(QStringLiteral("en")); }
} // namespace

TEST(SignupForm, FieldRules)
{
    // Each flag says whether that field must come out with an error.
    struct Case {
        SignupFields fields;
        bool name;
        bool email;
        bool password;
    };
    // One case per rule: a valid form, a whitespace-only name, an e-mail without '@', a
    // seven-character password, and all three empty. The seven-versus-eight pair pins the password
    // minimum at 8.
    const Case cases[] = {
        {typedFields(QStringLiteral("Ann"), QStringLiteral("ann@x.org"), QStringLiteral("12345678")), false, false, false},
        {typedFields(QStringLiteral("   "), QStringLiteral("ann@x.org"), QStringLiteral("12345678")), true, false, false},
        {typedFields(QStringLiteral("Ann"), QStringLiteral("ann.x.org"), QStringLiteral("12345678")), false, true, false},
        {typedFields(QStringLiteral("Ann"), QStringLiteral("ann@x.org"), QStringLiteral("1234567")), false, false, true},
        {typedFields(QString(), QString(), QString()), true, true, true},
    };
    for (const Case &c : cases) {
        // The trace shows name and e-mail so a failing row can be told apart.
        SCOPED_TRACE(c.fields.name.toStdString() + "|" + c.fields.email.toStdString());
        const SignupFieldErrors errors = validateSignup(c.fields, english());
        EXPECT_EQ(errors.name.has_value(), c.name);
        EXPECT_EQ(errors.email.has_value(), c.email);
        EXPECT_EQ(errors.password.has_value(), c.password);
    }
    // An empty form yields all three errors, so their English texts can be checked at once.
    const SignupFieldErrors all = validateSignup({}, english());
    EXPECT_EQ(*all.name, QStringLiteral("Enter your name"));
    EXPECT_EQ(*all.email, QStringLiteral("Enter a valid email"));
    EXPECT_EQ(*all.password, QStringLiteral("At least 8 characters"));
}

TEST(SignupForm, TermsGatePerRole)
{
    struct Case {
        PortalRole role;
        bool accepted;
        bool blocked;
    };
    // In these cases Agent is the only role never blocked. Student, Teacher, Parent and School are
    // blocked while the terms are unaccepted.
    const Case cases[] = {
        {PortalRole::Student, false, true}, {PortalRole::Student, true, false}, {PortalRole::Teacher, false, true},
        {PortalRole::Parent, false, true},  {PortalRole::School, false, true},  {PortalRole::School, true, false},
        {PortalRole::Agent, false, false},  {PortalRole::Agent, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(storedName(c.role).toStdString());
        const auto error = signupTermsError(c.role, c.accepted, english());
        EXPECT_EQ(error.has_value(), c.blocked);
        // Every blocking role gets the same message.
        if (error) {
            EXPECT_EQ(*error, QStringLiteral("Please view the Terms & Conditions before continuing."));
        }
    }
}

TEST(SignupForm, PreparedValuesAndThePendingAgentSignup)
{
    // The last three values are carried into the pending agent sign-up, trimmed, after the agent
    // code.
    SignupFields fields{QStringLiteral("  Ann Bell "), QStringLiteral(" ann@x.org "), QStringLiteral(" pass word "),
                        QStringLiteral(" ab12 "),      QStringLiteral(" 001 "),      QStringLiteral(" ACH 9 "),
                        QStringLiteral(" T-7 ")};
    // Name, e-mail and agent code are trimmed, and the code is also upper-cased (" ab12 " gives
    // "AB12"). The password is kept byte for byte.
    const PreparedSignup prepared = prepareSignup(fields, QStringLiteral("zu"));
    EXPECT_EQ(prepared.email, QStringLiteral("ann@x.org"));
    EXPECT_EQ(prepared.displayName, QStringLiteral("Ann Bell"));
    EXPECT_EQ(prepared.password, QStringLiteral(" pass word ")) << "the password is sent exactly as typed";
    EXPECT_EQ(prepared.agentCode, QStringLiteral("AB12"));
    // The pending record holds the prepared values, the other three trimmed fields, and the
    // language passed to prepareSignup ("zu" here).
    const PendingAgentSignup pending = pendingAgentSignupFrom(prepared);
    EXPECT_EQ(pending, (PendingAgentSignup{QStringLiteral("ann@x.org"), QStringLiteral("Ann Bell"),
                                           QStringLiteral("AB12"), QStringLiteral("001"), QStringLiteral("ACH 9"),
                                           QStringLiteral("T-7"), QStringLiteral("zu")}));
    // A whitespace-only agent code becomes no code at all rather than an empty string.
    fields.agentCode = QStringLiteral("    ");
    EXPECT_EQ(prepareSignup(fields, QStringLiteral("en")).agentCode, std::nullopt);
}

TEST(SignupForm, RolesAndTheRoleQuery)
{
    const QList<PortalRole> expected{PortalRole::Student, PortalRole::Teacher, PortalRole::Parent, PortalRole::Agent,
                                     PortalRole::School};
    EXPECT_EQ(signupRoles(), expected);
    // A missing or unknown role falls back to Student. Matching is case-sensitive, so "Agent" does
    // not select Agent.
    EXPECT_EQ(initialSignupRole(std::nullopt), PortalRole::Student);
    EXPECT_EQ(initialSignupRole(QStringLiteral("agent")), PortalRole::Agent);
    EXPECT_EQ(initialSignupRole(QStringLiteral("school")), PortalRole::School);
    EXPECT_EQ(initialSignupRole(QStringLiteral("admin")), PortalRole::Student) << "administrators never sign up";
    EXPECT_EQ(initialSignupRole(QStringLiteral("Agent")), PortalRole::Student);
}

TEST(GuestProfiles, TestRunOrderLocationsAndPreviewProfile)
{
    // The test-run order differs from the sign-up order: Teacher comes first.
    const QList<PortalRole> order{PortalRole::Teacher, PortalRole::Student, PortalRole::Parent, PortalRole::Agent,
                                  PortalRole::School};
    EXPECT_EQ(testRunRoles(), order);
    // A test-run location has the form /<role>?testRun=true.
    EXPECT_EQ(testRunLocation(PortalRole::Teacher), QStringLiteral("/teacher?testRun=true"));
    EXPECT_EQ(testRunLocation(PortalRole::School), QStringLiteral("/school?testRun=true"));

    // With no viewer, the preview profile is a free guest with zero XP and the TESTRUN code.
    const Profile guest = previewProfile(PortalRole::Student, std::nullopt);
    EXPECT_EQ(guest.displayName, QStringLiteral("Guest"));
    EXPECT_EQ(guest.uniqueCode, QStringLiteral("TESTRUN"));
    EXPECT_EQ(guest.tier, SubscriptionTier::Free);
    EXPECT_EQ(guest.xpTotal, 0);
    // With a viewer, the preview takes the requested role and the fixed "test-run" id. It keeps
    // the viewer's tier and XP (Gold, 120) but not the viewer's id.
    Profile viewer = Profile::testRun(PortalRole::Admin, SubscriptionTier::Gold, 120);
    viewer.id = QStringLiteral("admin-1");
    const Profile shown = previewProfile(PortalRole::Teacher, viewer);
    EXPECT_EQ(shown.role, PortalRole::Teacher);
    EXPECT_EQ(shown.id, QStringLiteral("test-run"));
    EXPECT_EQ(shown.tier, SubscriptionTier::Gold);
    EXPECT_EQ(shown.xpTotal, 120);
}

TEST(PreviewPages, PagesBarsAndTheStudentGate)
{
    // Tab 0 is the role's root path and later tabs add a page segment. Agent and Admin have no
    // preview path at all.
    EXPECT_EQ(previewPagePath(PortalRole::Student, 0), QStringLiteral("/student"));
    EXPECT_EQ(previewPagePath(PortalRole::Student, 2), QStringLiteral("/student/vocab"));
    EXPECT_EQ(previewPagePath(PortalRole::Teacher, 3), QStringLiteral("/teacher/reward"));
    EXPECT_EQ(previewPagePath(PortalRole::Parent, 2), QStringLiteral("/parent/vocab"));
    EXPECT_EQ(previewPagePath(PortalRole::School, 0), QStringLiteral("/school"));
    EXPECT_EQ(previewPagePath(PortalRole::Agent, 0), std::nullopt);
    EXPECT_EQ(previewPagePath(PortalRole::Admin, 0), std::nullopt);
    // School and Agent have no tabs, even though School has a root path.
    EXPECT_EQ(previewTabCount(PortalRole::Student), 6);
    EXPECT_EQ(previewTabCount(PortalRole::Teacher), 4);
    EXPECT_EQ(previewTabCount(PortalRole::School), 0);
    EXPECT_EQ(previewTabCount(PortalRole::Agent), 0);

    struct Case {
        PortalRole role;
        int tab;
        SubscriptionTier tier;
        bool allowed;
    };
    // Student tab 2 is refused on Gold but allowed on Platinum, and student tab 5 is refused on
    // Free. The teacher and parent tabs listed pass on low tiers.
    const Case cases[] = {
        {PortalRole::Student, 0, SubscriptionTier::Free, true},
        {PortalRole::Student, 2, SubscriptionTier::Gold, false},
        {PortalRole::Student, 2, SubscriptionTier::Platinum, true},
        {PortalRole::Student, 5, SubscriptionTier::Free, false},
        {PortalRole::Teacher, 3, SubscriptionTier::Free, true},
        {PortalRole::Parent, 1, SubscriptionTier::Bronze, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(previewTabAllowed(c.role, c.tab, c.tier), c.allowed);
    }
    // An empty parameter falls back to Student.
    EXPECT_EQ(previewRoleFromParam(QStringLiteral("agent")), PortalRole::Agent);
    EXPECT_EQ(previewRoleFromParam(QString()), PortalRole::Student);
}
