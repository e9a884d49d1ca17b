/*
 * Checks the lesson catalog: nine lessons in fixed order with their required tiers, each with an
 * image path under the lessons folder named after its id. Only the reading-and-conceptualizing
 * lesson shows the phonics helper. Titles and descriptions fall back to English, and for an
 * unknown lesson the title falls back to the id itself and the description to nothing. Each
 * non-English caption table covers exactly seven lessons, leaving out phonics and reading, while
 * English covers all nine.
 */
#include "features/student/lessons/LessonCatalog.h"
#include "features/student/lessons/content/LessonCaptionContent.h"

#include <gtest/gtest.h>

using namespace lumivra;

TEST(LessonCatalog, NineLessonsInOrderWithTheirTiers)
{
    struct Expected {
        const char *id;
        SubscriptionTier tier;
    };
    const Expected expected[] = {
        {"beliefs", SubscriptionTier::Free},
        {"brain_and_mind", SubscriptionTier::Free},
        {"phonics", SubscriptionTier::Bronze},
        {"reading", SubscriptionTier::Bronze},
        {"reading_and_conceptualizing", SubscriptionTier::Silver},
        {"understanding_strategy", SubscriptionTier::Silver},
        {"virtual_reading", SubscriptionTier::Gold},
        {"how_to_revise", SubscriptionTier::Gold},
        {"how_to_learn_anything", SubscriptionTier::Gold},
    };
    const QList<LessonInfo> &catalog = lessonCatalog();
    ASSERT_EQ(catalog.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(catalog[i].id, QString::fromLatin1(expected[i].id));
        EXPECT_EQ(catalog[i].requiredTier, expected[i].tier) << expected[i].id;
        EXPECT_EQ(catalog[i].showsPhonicsHelper, catalog[i].id == QStringLiteral("reading_and_conceptualizing"));
        ASSERT_TRUE(catalog[i].imagePath.has_value());
        // The path must start with the folder, the lesson id and a dot, as in the phonics image
        // checked below.
        EXPECT_TRUE(catalog[i].imagePath->startsWith(QStringLiteral("assets/images/lessons/") + catalog[i].id + '.'));
    }
    EXPECT_EQ(*catalog[2].imagePath, QStringLiteral("assets/images/lessons/phonics.jpg"));
    EXPECT_FALSE(findLesson(QStringLiteral("no_such_lesson")).has_value());
}

TEST(LessonCatalog, TitlesAndDescriptionsFallBackToEnglishThenToTheKeyOrNothing)
{
    struct Case {
        const char *id;
        const char *language;
        const char *title;
        bool descriptionIsEnglish;
    };
    // Phonics and reading have no translated captions, and "fr" has no table at all, so those
    // cases get the English title and description.
    const Case cases[] = {
        {"beliefs", "en", "Beliefs", true},
        {"beliefs", "es", "Creencias", false},
        {"phonics", "es", "Phonics", true}, // phonics is English only
        {"reading", "zu", "Reading", true},
        {"how_to_revise", "af", "Hoe om te hersien", false},
        {"understanding_strategy", "fr", "The Understanding Strategy", true},
    };
    for (const Case &c : cases) {
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(lessonTitleFor(id, QString::fromLatin1(c.language)), QString::fromUtf8(c.title)) << c.id << c.language;
        const QString description = lessonDescriptionFor(id, QString::fromLatin1(c.language));
        EXPECT_FALSE(description.isEmpty());
        // A description counts as English when it equals the description asked for in English.
        EXPECT_EQ(description == lessonDescriptionFor(id, QStringLiteral("en")), c.descriptionIsEnglish)
            << c.id << c.language;
    }
    // An unknown lesson's title is its id as given, and its description is empty.
    EXPECT_EQ(lessonTitleFor(QStringLiteral("mystery"), QStringLiteral("es")), QStringLiteral("mystery"));
    EXPECT_EQ(lessonDescriptionFor(QStringLiteral("mystery"), QStringLiteral("es")), QString());
}

TEST(LessonCatalog, EveryLanguageCaptionsTheSevenStrategyLessons)
{
    for (const char *language : {"es", "af", "zu", "st"}) {
        const LessonCaptionTable captions = lessonCaptionsFor(language);
        EXPECT_EQ(captions.size(), 7U) << language;
        for (const LessonCaption &caption : captions) {
            // Each caption's id must name a real lesson, and the two English-only lessons must not
            // appear.
            EXPECT_TRUE(findLesson(QString::fromLatin1(caption.lessonId.data(), int(caption.lessonId.size()))))
                << caption.lessonId;
            EXPECT_NE(caption.lessonId, "phonics");
            EXPECT_NE(caption.lessonId, "reading");
            EXPECT_GT(std::string_view(caption.title).size(), 0U);
            EXPECT_GT(std::string_view(caption.description).size(), 20U);
        }
    }
    EXPECT_EQ(lessonCaptionsFor("en").size(), 9U);
}
