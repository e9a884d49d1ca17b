/*
 * Checks the tier tables and the translated shell texts. studentTierOptions lists the four paid
 * tiers in order with their prices. tierFeaturesForRole gives feature lines per tier for each role
 * and language. The content maps are looked up for each of five languages to confirm that every
 * text is present and that texts shared between tables agree. Unknown languages are expected to
 * fall back to English.
 */
#include "core/i18n/Localized.h"
#include "core/shell/content/PortalHeaderChromeContent.h"
#include "core/shell/content/PortalNavContent.h"
#include "core/shell/content/StudentNavContent.h"
#include "core/shell/content/TestAccountRoleSwitcherContent.h"
#include "features/shared/subscription/TierFeatures.h"
#include "features/shared/subscription/TierOption.h"
#include "features/shared/subscription/content/TierGateContent.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {
// The five languages that every content table here must cover.
const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("af"), QStringLiteral("zu"),
                             QStringLiteral("st")};
}

TEST(TierOptions, PriceLabelsForEveryPaidTierAndInterval)
{
    struct Case {
        SubscriptionTier tier;
        const char *key;
        const char *month;
        const char *year;
    };
    const Case cases[] = {
        {SubscriptionTier::Bronze, "bronze", "$1 / month", "$10 / year"},
        {SubscriptionTier::Silver, "silver", "$3 / month", "$30 / year"},
        {SubscriptionTier::Gold, "gold", "$6 / month", "$60 / year"},
        {SubscriptionTier::Platinum, "platinum", "$13 / month", "$130 / year"},
    };
    const QList<TierOption> &options = studentTierOptions();
    // Free has no option, so there are exactly four.
    ASSERT_EQ(options.size(), 4);
    for (qsizetype i = 0; i < options.size(); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(options[i].tier, c.tier);
        EXPECT_EQ(options[i].key, QLatin1String(c.key));
        // A year costs ten months; for example, Gold at 6 a month gives 60 a year.
        EXPECT_EQ(options[i].yearlyPrice, options[i].monthlyPrice * 10) << c.key;
        EXPECT_EQ(tierPriceLabel(options[i], QStringLiteral("month")), QLatin1String(c.month));
        EXPECT_EQ(tierPriceLabel(options[i], QStringLiteral("year")), QLatin1String(c.year));
    }
}

TEST(TierFeatures, EachRoleListsOnlyItsOwnTiers)
{
    for (const QString &language : kLanguages) {
        for (const PortalRole role : {PortalRole::Parent, PortalRole::School, PortalRole::Admin}) {
            // Parent, School and Admin have no tier feature lists at all.
            EXPECT_TRUE(tierFeaturesForRole(role, language).empty()) << storedName(role).toStdString();
        }
        for (const PortalRole role : {PortalRole::Teacher, PortalRole::Agent}) {
            const auto features = tierFeaturesForRole(role, language);
            // Teacher and Agent list only Free and Platinum, with one line each.
            ASSERT_EQ(features.size(), 2u) << language.toStdString();
            EXPECT_EQ(features.count(SubscriptionTier::Free), 1u);
            EXPECT_EQ(features.count(SubscriptionTier::Platinum), 1u);
            EXPECT_EQ(features.at(SubscriptionTier::Free).size(), 1);
            EXPECT_EQ(features.at(SubscriptionTier::Platinum).size(), 1);
        }
        const auto student = tierFeaturesForRole(PortalRole::Student, language);
        ASSERT_EQ(student.size(), 5u) << language.toStdString();
        // Expected line counts, indexed by tierPosition in the same order as the names in
        // TierNames. Bronze's two lines are checked in English below.
        const int counts[] = {3, 2, 2, 3, 9};
        for (const SubscriptionTier tier : allSubscriptionTiers()) {
            EXPECT_EQ(student.at(tier).size(), counts[tierPosition(tier)])
                << language.toStdString() << " " << storedName(tier).toStdString();
            for (const QString &line : student.at(tier)) {
                // No feature line may be blank or whitespace only.
                EXPECT_FALSE(line.trimmed().isEmpty());
            }
        }
    }
    const auto english = tierFeaturesForRole(PortalRole::Student, QStringLiteral("en"));
    EXPECT_EQ(english.at(SubscriptionTier::Bronze), (QStringList{"Phonics", "Beginners Reading"}));
    EXPECT_EQ(english.at(SubscriptionTier::Platinum).last(), QStringLiteral("All AI features"));
    EXPECT_EQ(tierFeaturesForRole(PortalRole::Teacher, QStringLiteral("en")).at(SubscriptionTier::Platinum),
              QStringList{"Messaging system"});
    EXPECT_EQ(tierFeaturesForRole(PortalRole::Agent, QStringLiteral("en")).at(SubscriptionTier::Platinum),
              QStringList{"Your agent code & the leaderboard"});
}

TEST(TierFeatures, UnknownLanguageFallsBackToEnglish)
{
    // fr has no table of its own, so it must give the English lists unchanged.
    EXPECT_EQ(tierFeaturesForRole(PortalRole::Student, QStringLiteral("fr")),
              tierFeaturesForRole(PortalRole::Student, QStringLiteral("en")));
    EXPECT_EQ(tierFeaturesForRole(PortalRole::Student, QStringLiteral("es")).at(SubscriptionTier::Gold).first(),
              QStringLiteral("Lectura virtual"));
    // The gate content also falls back to English for an unknown code.
    EXPECT_EQ(localized(tierGateContent(), QStringLiteral("xx")).upgradePlan, QStringLiteral("Upgrade plan"));
}

TEST(TierNames, StayEnglishWhateverTheLanguage)
{
    const char *names[] = {"Free", "Bronze", "Silver", "Gold", "Platinum"};
    for (const SubscriptionTier tier : allSubscriptionTiers()) {
        // tierDisplayName takes no language, and the names it returns must be English.
        EXPECT_EQ(tierDisplayName(tier), QLatin1String(names[tierPosition(tier)]));
    }
}

TEST(PortalShellContent, EveryLanguageHasEveryText)
{
    for (const QString &language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_EQ(studentNavContent().count(language), 1u);
        const StudentNavContent &nav = studentNavContent().at(language);
        // Description 0 belongs to the home tab and is empty; every other tab has a description.
        EXPECT_TRUE(nav.descriptions[0].isEmpty());
        for (size_t i = 0; i < nav.labels.size(); ++i) {
            EXPECT_FALSE(nav.labels[i].isEmpty());
            EXPECT_EQ(nav.descriptions[i].isEmpty(), i == 0);
        }
        const PortalNavContent &portal = portalNavContent().at(language);
        // Teacher and parent each have four tab labels.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_FALSE(portal.teacher[i].isEmpty());
            EXPECT_FALSE(portal.parent[i].isEmpty());
        }
        const PortalHeaderChromeContent &header = portalHeaderChromeContent().at(language);
        // XP is the same literal in every language.
        EXPECT_EQ(header.xp, QStringLiteral("XP"));
        // The header's beliefs journal texts must equal student nav entry 1.
        EXPECT_EQ(header.beliefsJournal, nav.labels[1]);
        EXPECT_EQ(header.beliefsJournalDescription, nav.descriptions[1]);
        for (const QString *text : {&header.hello, &header.yourCode, &header.settings, &header.plan, &header.reasons}) {
            EXPECT_FALSE(text->isEmpty());
        }
        const TestAccountRoleSwitcherContent &switcher = testAccountRoleSwitcherContent().at(language);
        EXPECT_FALSE(switcher.tooltip.isEmpty());
        EXPECT_FALSE(switcher.sheetTitle.isEmpty());
        // The error prefix ends with ": " so that a message can follow it directly.
        EXPECT_TRUE(switcher.errorPrefix.endsWith(QStringLiteral(": ")));
        const TierGateContent &gate = tierGateContent().at(language);
        for (const QString *text : {&gate.title, &gate.body}) {
            // The gate title and body both carry the {feature} and {tier} placeholders.
            EXPECT_TRUE(text->contains(QStringLiteral("{feature}")));
            EXPECT_TRUE(text->contains(QStringLiteral("{tier}")));
        }
    }
    const StudentNavContent &english = studentNavContent().at(QStringLiteral("en"));
    EXPECT_EQ(english.labels[3], QStringLiteral("Homework Diary"));
    // This is the same description the Gold student's gate showed for Homework Diary.
    EXPECT_EQ(english.descriptions[3],
              QStringLiteral("Keep every assignment and due date in one place so nothing gets forgotten or handed in late."));
}
