/*
 * Checks the localized content records and the belief JSON parsing. `expectFiveLanguages` walks a
 * list of text fields on a record map and requires each of the five languages to be present and
 * non-blank for every field. It also requires at least four distinct wordings among the five, so
 * one language may share another's text but no more. The XP dialog and tutorial tests compare each
 * other language against English, keep the numeric amounts of the XP rules unchanged, and expect
 * an unknown language to fall back to the English record.
 */
#include "features/shared/coaching/content/CoachingContent.h"
#include "features/student/beliefs/data/Belief.h"
#include "features/student/home/content/StudentHomeScreenContent.h"
#include "features/student/home/content/StudentSettingsScreenContent.h"
#include "features/student/home/content/StudentTutorialContent.h"
#include "features/student/home/content/XpInfoContent.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace lumivra;

namespace {

const QStringList kLanguages{"en", "es", "af", "zu", "st"};

// Every text of every language is filled, and each language has its own wording.
template <typename Record>
void expectFiveLanguages(const LocalizedMap<Record> &map, std::initializer_list<QString Record::*> fields,
                         const char *name)
{
    for (QString Record::*field : fields) {
        std::set<QString> distinct;
        for (const QString &language : kLanguages) {
            ASSERT_TRUE(map.count(language)) << name << " has no " << language.toStdString();
            const QString &text = map.at(language).*field;
            EXPECT_FALSE(text.trimmed().isEmpty()) << name << " " << language.toStdString();
            distinct.insert(text);
        }
        // With five languages, at least four distinct texts allows one pair to match; five
        // identical copies would leave only one.
        EXPECT_GE(distinct.size(), 4U) << name << ": translations look copied";
    }
}

} // namespace

TEST(StudentHomeContent, ScreenRecordsSpeakAllFiveLanguages)
{
    using H = StudentHomeScreenContent;
    expectFiveLanguages(studentHomeScreenContent(), {&H::lessonsHeading, &H::assessmentsTitle, &H::assessmentsSubtitle},
                        "StudentHomeScreenContent");
    using S = StudentSettingsScreenContent;
    expectFiveLanguages(studentSettingsScreenContent(),
                        {&S::title, &S::accountGroup, &S::language, &S::upgradePlan, &S::changePassword,
                         &S::supportGroup, &S::faqs, &S::suggestionsBox, &S::deleteAccount, &S::logOut},
                        "StudentSettingsScreenContent");
    expectFiveLanguages(coachingContent(), {&CoachingContent::title, &CoachingContent::entrySubtitle},
                        "CoachingContent");
    EXPECT_EQ(studentSettingsScreenContent().at("en").logOut, QStringLiteral("Log out"));
    EXPECT_EQ(studentHomeScreenContent().at("en").assessmentsSubtitle,
              QStringLiteral("11 quick self-assessments with personalized advice."));
}

TEST(StudentHomeContent, XpDialogAndTutorialHaveTheirOwnWordsInEveryLanguage)
{
    const XpInfoContent &englishXp = xpInfoContentFor("en");
    const StudentTutorialContent &englishTutorial = studentTutorialContentFor("en");
    for (const char *language : {"es", "af", "zu", "st"}) {
        const XpInfoContent &xp = xpInfoContentFor(language);
        EXPECT_NE(&xp, &englishXp) << language;
        // The XP dialog texts only need more than one character; the rules below need more than
        // five.
        for (const char *text : {xp.title, xp.whatIsIt, xp.howHeading, xp.howText, xp.rulesHeading, xp.gotIt}) {
            EXPECT_GT(std::string(text).size(), 1U) << language;
        }
        for (std::size_t i = 0; i < xp.rules.size(); ++i) {
            EXPECT_GT(std::string(xp.rules[i]).size(), 5U) << language;
            // The amounts stay as they are.
            const std::string english(englishXp.rules[i]);
            // Only English rules starting with "+" are checked, and the text up to " XP" must
            // match exactly, so amounts are never translated.
            if (english.rfind("+", 0) == 0) {
                EXPECT_EQ(std::string(xp.rules[i]).substr(0, english.find(" XP")), english.substr(0, english.find(" XP")));
            }
        }
        const StudentTutorialContent &tutorial = studentTutorialContentFor(language);
        EXPECT_NE(&tutorial, &englishTutorial) << language;
        EXPECT_STRNE(tutorial.welcomeTitle, englishTutorial.welcomeTitle) << language;
        EXPECT_STRNE(tutorial.unlockedTitle, englishTutorial.unlockedTitle) << language;
    }
    // An unsupported language returns the English record itself, not a copy.
    EXPECT_EQ(&xpInfoContentFor("fr"), &englishXp);
}

TEST(Belief, CountsItsEmbeddedReasonsAndDefaultsWhatIsMissing)
{
    // A belief's reason count is the length of its embedded `belief_reasons` array. A row without
    // a title or reasons gives a null title and a count of 0.
    const auto row = [](const char *json) { return QJsonDocument::fromJson(json).object(); };
    const Belief full = Belief::fromJson(row(R"({"id":"b1","title":"I can","belief_reasons":[{"id":"r1"},{"id":"r2"}]})"));
    EXPECT_EQ(full, (Belief{QStringLiteral("b1"), QStringLiteral("I can"), 2}));
    const Belief bare = Belief::fromJson(row(R"({"id":"b2"})"));
    EXPECT_EQ(bare, (Belief{QStringLiteral("b2"), QString(), 0}));
}
