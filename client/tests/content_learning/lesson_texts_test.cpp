/*
 * Checks the English lesson-text table returned by lessonTextContentFor. It must hold seven
 * lessons in a fixed order, each with its section headings in order, and bodies that are long and
 * never repeated. It also checks the fallbacks for an unknown language and an unknown lesson id.
 * The expected ids and headings live in one static table that the first test walks index by index
 * against the real table.
 */
#include "features/student/lessons/content/LessonTextContent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using lumivra::lessonTextContentFor;
using lumivra::lessonTextSectionsFor;

// One expected lesson: its id and the exact section headings, in the order the content table must
// list them.
struct ExpectedLesson {
    const char *id;
    std::vector<std::string> headings;
};

const std::vector<ExpectedLesson> &expectedLessons()
{
    // Order matters: the first test pairs entry i here with entry i of the English table, so
    // reordering either side fails.
    static const std::vector<ExpectedLesson> lessons = {
        {"beliefs",
         {"Objective", "What is a Belief About Yourself?", "Building Your Mind",
          "1. Past Experiences — The Foundation", "2. Affirmations — The Walls", "3. Expectations — The Roof",
          "Your Dream House", "The Belief Builder Journal"}},
        {"brain_and_mind",
         {"Objective", "The Supercomputer Hardware", "The Processing Software", "Discover Your Senses",
          "The Challenge", "Using Senses Right — The Spelling Example", "The Key to Learning", "Your Next Steps"}},
        {"reading_and_conceptualizing",
         {"What is Conceptualization?", "Step 1: See the Words", "Step 2: The Inner Voice",
          "Step 3: Create a Mind Video", "Putting It Together", "When the Video Stops"}},
        {"understanding_strategy",
         {"Objective", "Steps 1 & 2: Identify & Define", "Steps 3 & 4: Own the Meaning", "Steps 5 & 6: Add Senses",
          "Steps 7 & 8: Label & Listen", "Why This is Powerful", "Putting It Into Practice"}},
        {"virtual_reading",
         {"Objective", "Steps 1 & 2: Sight & Action", "Steps 3 & 4: Audio & Emotion", "Putting It All Together",
          "Why it Works", "Practice This Now"}},
        {"how_to_revise",
         {"Objective", "What is Revision Really About?", "Step 1: Test", "Step 2: Apply Strategies",
          "Steps 3 & 4: Test & Exit", "Key Takeaway"}},
        {"how_to_learn_anything",
         {"Objective", "The 7 Steps", "Steps 1-3: Prep", "Step 4: The Steps (Worked Example)",
          "Steps 5-7: Mastery", "Other Subjects", "Your Learning Toolkit"}},
    };
    return lessons;
}

TEST(LessonTexts, EnglishHasTheSevenLessonsWithTheirHeadingsInOrder)
{
    const auto table = lessonTextContentFor("en");
    // ASSERT rather than EXPECT, so the loop below never indexes past the shorter of the two
    // tables.
    ASSERT_EQ(table.size(), expectedLessons().size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ExpectedLesson &expected = expectedLessons()[i];
        EXPECT_EQ(table[i].lessonId, expected.id);
        // Ends this lesson's check before the heading loop could read sections that do not exist.
        ASSERT_EQ(table[i].sections.size(), expected.headings.size()) << expected.id;
        for (std::size_t s = 0; s < expected.headings.size(); ++s)
            EXPECT_EQ(table[i].sections[s].heading, expected.headings[s]) << expected.id << " #" << s;
        total += table[i].sections.size();
    }
    // The sum of the heading counts above: 8 + 8 + 6 + 7 + 6 + 6 + 7 = 48.
    EXPECT_EQ(total, 48u);
    // The body under the first heading, Objective, of the first lesson, beliefs.
    EXPECT_STREQ(table[0].sections[0].body,
                 "To understand what a belief is and learn the three key parts that build our beliefs about "
                 "ourselves.");
}

TEST(LessonTexts, BodiesAreSubstantialAndDistinct)
{
    std::set<std::string> bodies;
    for (const auto &lesson : lessonTextContentFor("en")) {
        for (const auto &section : lesson.sections) {
            ASSERT_NE(section.body, nullptr);
            // Each body must be longer than 80 bytes; strlen counts bytes, not characters.
            EXPECT_GT(std::strlen(section.body), 80u) << lesson.lessonId << ": " << section.heading;
            // set::insert reports false in .second when the body is already present, so any two
            // identical bodies anywhere in the table fail.
            EXPECT_TRUE(bodies.insert(section.body).second) << "repeated body under " << section.heading;
        }
    }
}

TEST(LessonTexts, UnknownLanguageFallsBackToEnglishAndUnknownLessonIsEmpty)
{
    // Comparing data() pointers checks that the unknown language yields the very same English
    // storage, not merely equal content.
    EXPECT_EQ(lessonTextContentFor("xx").data(), lessonTextContentFor("en").data());
    // 8 is the number of beliefs headings, so the per-lesson lookup falls back to English as well.
    EXPECT_EQ(lessonTextSectionsFor("beliefs", "xx").size(), 8u);
    // A feature id that has no lesson text and a plainly unknown id both give an empty list.
    EXPECT_TRUE(lessonTextSectionsFor("phonics", "en").empty());
    EXPECT_TRUE(lessonTextSectionsFor("nope", "en").empty());
}

} // namespace
