/*
 * Checks the localized text tables of the teacher and parent home screens, the children screens
 * and the delete-child dialog. A shared template walks each table for the five language codes and
 * picks the fields to check through pointers to QString members, so one routine serves every
 * record type. A second test checks that placeholders and the typed confirmation word survive in
 * every language.
 */
#include "features/parent/children/content/AddChildrenContent.h"
#include "features/parent/children/content/DeleteChildAccountContent.h"
#include "features/parent/home/content/ParentHomeContent.h"
#include "features/parent/home/content/ParentSettingsContent.h"
#include "features/parent/home/content/ParentTutorialContent.h"
#include "features/teacher/home/content/TeacherHomeContent.h"
#include "features/teacher/home/content/TeacherSettingsContent.h"
#include "features/teacher/home/content/TeacherTutorialContent.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace lumivra;

namespace {

// The five language codes every table must hold; the helper also requires exactly this many
// entries, so an extra language fails as well as a missing one.
const QStringList kLanguages{"en", "es", "af", "zu", "st"};

// Every language has a record, no text is empty, and the translations are not
// English left in place (a few shared words such as "Messaging" aside).
template <typename Record>
void expectTranslated(const char *name, const LocalizedMap<Record> &map, const std::vector<QString Record::*> &fields,
                      int allowedSameAsEnglish = 0)
{
    // An assertion, so a wrong-sized table ends this helper before any per-field message is
    // printed.
    ASSERT_EQ(map.size(), static_cast<size_t>(kLanguages.size())) << name;
    // The English record is the reference every other language is compared against, field by
    // field.
    const Record &english = map.at(QStringLiteral("en"));
    for (const QString &language : kLanguages) {
        ASSERT_TRUE(map.count(language)) << name << " " << language.toStdString();
        const Record &record = map.at(language);
        int sameAsEnglish = 0;
        // Each entry is a pointer to a QString member, read through record.*field, so the same
        // loop serves any record type.
        for (QString Record::*field : fields) {
            EXPECT_FALSE((record.*field).trimmed().isEmpty()) << name << " " << language.toStdString();
            // English never counts against itself. For another language a field counts once when
            // it equals the English text exactly. Example: a Spanish record with two fields copied
            // from English gives sameAsEnglish = 2, which fails against the default allowance of
            // 0.
            sameAsEnglish += language != QLatin1String("en") && record.*field == english.*field ? 1 : 0;
        }
        EXPECT_LE(sameAsEnglish, allowedSameAsEnglish) << name << " " << language.toStdString();
    }
}

} // namespace

// Each call names the record type for failure messages and lists the fields to check; a field left
// out of a list is not checked.
TEST(HomeContent, EveryRecordIsTranslatedIntoTheFiveLanguages)
{
    using T = TeacherHomeContent;
    expectTranslated<T>("TeacherHomeContent", teacherHomeContent(),
                        {&T::dailyTips, &T::messaging, &T::messagingDescription, &T::agentPortal,
                         &T::agentPortalSubtitle, &T::becomeAgent, &T::previewTitle, &T::previewSubtitle,
                         &T::gameProgressTitle, &T::gameProgressSubtitle});
    using TT = TeacherTutorialContent;
    expectTranslated<TT>("TeacherTutorialContent", teacherTutorialContent(),
                         {&TT::welcomeTitle, &TT::welcomeBody, &TT::classTitle, &TT::classBody, &TT::homeworkTitle,
                          &TT::homeworkBody, &TT::rewardTitle, &TT::rewardBody, &TT::tipsBody, &TT::settingsTitle,
                          &TT::settingsBody, &TT::platinumTitle});
    using TS = TeacherSettingsContent;
    expectTranslated<TS>("TeacherSettingsContent", teacherSettingsContent(),
                         {&TS::title, &TS::account, &TS::language, &TS::manageSubscription, &TS::changePassword,
                          &TS::support, &TS::faqs, &TS::suggestionsBox, &TS::deleteAccount, &TS::logOut});
    using P = ParentHomeContent;
    expectTranslated<P>("ParentHomeContent", parentHomeContent(),
                        {&P::yourFamily, &P::addChildren, &P::addChildrenSubtitle, &P::coaching, &P::coachingSubtitle,
                         &P::parentingTips, &P::messaging, &P::childMessages, &P::childMessagesSubtitle,
                         &P::previewTitle, &P::gameProgressTitle, &P::gameProgressSubtitle, &P::more, &P::upgradePlan,
                         &P::upgradePlanSubtitle, &P::agentPortal, &P::agentPortalSubtitle, &P::becomeAgent});
    using PT = ParentTutorialContent;
    expectTranslated<PT>("ParentTutorialContent", parentTutorialContent(),
                         {&PT::welcomeTitle, &PT::welcomeBody, &PT::homeworkTitle, &PT::homeworkBody,
                          &PT::addVocabTitle, &PT::addVocabBody, &PT::rewardTitle, &PT::rewardBody,
                          &PT::settingsTitle, &PT::settingsBody});
    using PS = ParentSettingsContent;
    expectTranslated<PS>("ParentSettingsContent", parentSettingsContent(),
                         {&PS::title, &PS::account, &PS::language, &PS::changePassword, &PS::support, &PS::faqs,
                          &PS::suggestionsBox, &PS::deleteMyAccount, &PS::deleteChildAccount, &PS::logOut});
    using A = AddChildrenContent;
    expectTranslated<A>("AddChildrenContent", addChildrenContent(),
                        {&A::title, &A::linkTab, &A::createTab, &A::yourChildren, &A::empty, &A::codePrefix,
                         &A::loadFailurePrefix, &A::linkIntro, &A::codeField, &A::linkButton, &A::createIntro,
                         &A::nameField, &A::emailField, &A::passwordField, &A::createButton, &A::linked, &A::created,
                         &A::createValidation, &A::failure});
    using D = DeleteChildAccountContent;
    // The explicit 0 equals the default, so none of these dialog texts may match English.
    expectTranslated<D>("DeleteChildAccountContent", deleteChildAccountContent(),
                        {&D::title, &D::empty, &D::explanation, &D::loadFailurePrefix, &D::codePrefix, &D::dialogTitle,
                         &D::dialogBody, &D::confirmPrompt, &D::cancel, &D::deleteButton, &D::failure, &D::success},
                        0);
}

TEST(HomeContent, PlaceholdersAndTheTypedWordSurviveTranslation)
{
    for (const QString &language : kLanguages) {
        const DeleteChildAccountContent &texts = deleteChildAccountContent().at(language);
        // {name} must appear in the dialog title and the success message in every language, so
        // each text has a place for the child's name.
        EXPECT_TRUE(texts.dialogTitle.contains(QStringLiteral("{name}"))) << language.toStdString();
        EXPECT_TRUE(texts.success.contains(QStringLiteral("{name}"))) << language.toStdString();
        // The check compares with "DELETE", so the prompt asks for exactly that word.
        EXPECT_EQ(texts.confirmWord, QStringLiteral("DELETE"));
        // The prompt must show the same untranslated word that confirmWord holds.
        EXPECT_TRUE(texts.confirmPrompt.contains(QStringLiteral("DELETE"))) << language.toStdString();
        EXPECT_NE(texts.cancel, texts.deleteButton) << language.toStdString();
        // The create-form validation text must mention the digit 8, the minimum password length
        // the create form checks.
        EXPECT_TRUE(addChildrenContent().at(language).createValidation.contains(QLatin1Char('8')));
    }
}
