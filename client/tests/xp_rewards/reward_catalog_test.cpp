// The two reward catalogues: the same categories, colours, XP and order in
// every language; only the names change.
#include "core/i18n/SupportedLanguages.h"
#include "features/shared/xp/content/RewardCatalog.h"
#include "features/shared/xp/content/RewardXpContent.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// "en" is included, so the structure loop also compares English with itself. The three-quarters
// check below skips it.
const char *const kLanguages[] = {"en", "es", "af", "zu", "st"};

// Total option count over all categories. The cast narrows qsizetype to int.
int optionCount(const QList<RewardCategory> &categories)
{
    int n = 0;
    for (const RewardCategory &c : categories)
        n += int(c.options.size());
    return n;
}

// Returns a pointer into the given list, valid only while that list lives. The first match in
// category order wins, and nullptr means no option has that label.
const RewardOption *find(const QList<RewardCategory> &categories, const QString &label)
{
    for (const RewardCategory &c : categories)
        for (const RewardOption &o : c.options)
            if (o.label == label)
                return &o;
    return nullptr;
}

// Pins the English catalogues: category and option counts, first and last entries, and chosen XP
// values. "Being Patient" exists in both catalogues with different XP, so each catalogue is
// searched separately.
TEST(RewardCatalog, EnglishCataloguesAsGiven)
{
    const auto teacher = rewardCategories(RewardCatalogue::Teacher, "en");
    const auto parent = rewardCategories(RewardCatalogue::Parent, "en");
    ASSERT_EQ(teacher.size(), 16);
    ASSERT_EQ(parent.size(), 6);
    EXPECT_EQ(optionCount(teacher), 92);
    EXPECT_EQ(optionCount(parent), 38);
    EXPECT_EQ(teacher[0].name, QStringLiteral("Learning Skills"));
    EXPECT_EQ(teacher[0].color, 0xFF6366F1u);
    EXPECT_EQ(teacher[15].name, QStringLiteral("Special Recognitions"));
    EXPECT_EQ(teacher[15].options.last().label, QStringLiteral("Other"));
    EXPECT_EQ(teacher[15].options.last().xp, 8);
    EXPECT_EQ(parent[5].options.last().xp, 7);
    EXPECT_EQ(find(teacher, QStringLiteral("Neat Work"))->xp, 7);
    EXPECT_EQ(find(teacher, QStringLiteral("Being Patient"))->xp, 5);
    EXPECT_EQ(find(parent, QStringLiteral("Being Patient"))->xp, 8);
    EXPECT_EQ(find(teacher, QStringLiteral("Staying Focused"))->xp, 10);
    EXPECT_EQ(find(parent, QStringLiteral("Packing Groceries"))->xp, 3);
}

// For each language, every category's colour and option count, and every option's XP, must equal
// the English entry at the same index. Names and labels must not be blank. Only the wording may
// differ.
TEST(RewardCatalog, EveryLanguageKeepsTheStructureWithItsOwnNames)
{
    for (const RewardCatalogue which : {RewardCatalogue::Teacher, RewardCatalogue::Parent}) {
        const auto english = rewardCategories(which, "en");
        for (const char *code : kLanguages) {
            const auto local = rewardCategories(which, code);
            ASSERT_EQ(local.size(), english.size()) << code;
            int translated = 0;
            for (qsizetype c = 0; c < local.size(); ++c) {
                EXPECT_EQ(local[c].color, english[c].color) << code;
                ASSERT_EQ(local[c].options.size(), english[c].options.size()) << code << " " << c;
                EXPECT_FALSE(local[c].name.trimmed().isEmpty());
                for (qsizetype o = 0; o < local[c].options.size(); ++o) {
                    EXPECT_EQ(local[c].options[o].xp, english[c].options[o].xp);
                    EXPECT_FALSE(local[c].options[o].label.trimmed().isEmpty()) << code;
                    EXPECT_FALSE(local[c].options[o].icon.isEmpty());
                    translated += local[c].options[o].label != english[c].options[o].label;
                }
            }
            if (std::string_view(code) != "en") {
                // More than three quarters of labels must differ from English. For the 92 teacher
                // options the threshold is 92 * 3 / 4 = 69, so at least 70 must be translated. For
                // the 38 parent options it is 28, so at least 29.
                EXPECT_GT(translated, optionCount(english) * 3 / 4) << code << " reads mostly English";
            }
        }
    }
    // An unknown code falls back to the English names.
    EXPECT_EQ(rewardCategories(RewardCatalogue::Parent, "xx")[0].name, QStringLiteral("Intellectual"));
}

TEST(RewardCatalog, ScreenTextsInEveryLanguageKeepTheirPlaceholders)
{
    for (const char *code : kLanguages) {
        // The codes are ASCII, so the Latin-1 conversion gives the same text.
        const RewardXpContent &c = localized(rewardXpContent(), QString::fromLatin1(code));
        // Each language must keep the brace placeholders the screen fills, such as {scope} and
        // {amount}. The strings listed below must not be blank.
        EXPECT_TRUE(c.selectFirst.contains(QStringLiteral("{scope}"))) << code;
        EXPECT_TRUE(c.awardTo.contains(QStringLiteral("{scope}"))) << code;
        EXPECT_TRUE(c.awardedMessage.contains(QStringLiteral("{amount}")) &&
                    c.awardedMessage.contains(QStringLiteral("{count}")))
            << code;
        EXPECT_TRUE(c.loadFailed.contains(QStringLiteral("{error}"))) << code;
        EXPECT_TRUE(c.tooMuchXp.contains(QStringLiteral("{max}")) && c.customHint.contains(QStringLiteral("{max}")))
            << code << ": the award limit is named";
        for (const QString &text : {c.title, c.invalidAmount, c.noStudents, c.customTitle, c.customHint,
                                    c.reasonLabel, c.customButton, c.customDefaultReason})
            EXPECT_FALSE(text.trimmed().isEmpty()) << code;
    }
}

} // namespace
