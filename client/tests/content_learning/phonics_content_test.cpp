/*
 * Checks the English phonics content. The question bank needs one set of four questions per video,
 * in the order built by expectedVideoIds, with well-formed prompts, options, answer indexes and
 * picture paths. Picture paths may name only the listed images, and the word-builder pool needs at
 * least ten entries. The word-sort content needs six rounds of eight words, unique across all
 * rounds and split four and four between the bins. Unknown ids give empty results, and an
 * unsupported language gives the English bank itself.
 */
#include "features/student/phonics/content/PhonicsQuestion.h"
#include "features/student/phonics/content/WordSortRound.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

using namespace lumivra;

// Builds the ids in bank order, category by category and numbered from 1: letter_sounds_1 to
// letter_sounds_6, then blends_1 to blends_9, and so on.
std::vector<std::string> expectedVideoIds()
{
    const std::pair<const char *, int> categories[] = {{"letter_sounds", 6}, {"blends", 9}, {"bossy_letters", 3},
                                                       {"digraphs", 7},      {"vowel_teams", 9}, {"suffixes", 3},
                                                       {"prefixes", 3}};
    std::vector<std::string> ids;
    for (const auto &[category, count] : categories) {
        for (int n = 1; n <= count; ++n)
            ids.push_back(std::string(category) + "_" + std::to_string(n));
    }
    return ids;
}

TEST(PhonicsQuestions, EveryVideoHasFourWellFormedQuestionsWithOneOddOneOut)
{
    const auto ids = expectedVideoIds();
    // Guards the count table above: 6 + 9 + 3 + 7 + 9 + 3 + 3 = 40.
    ASSERT_EQ(ids.size(), 40u);
    const auto bank = phonicsQuestionBankFor("en");
    ASSERT_EQ(bank.size(), ids.size());
    std::set<std::string> prompts;
    for (std::size_t v = 0; v < ids.size(); ++v) {
        // The bank must list sets in the same order as the ids, since set v is checked against
        // ids[v].
        const PhonicsQuestionSet &set = bank[v];
        EXPECT_EQ(set.videoId, ids[v]);
        ASSERT_EQ(set.questions.size(), 4u) << ids[v];
        // map::operator[] starts each missing type at zero, so kinds can be read below even for
        // types that never appear.
        std::map<PhonicsQuestionType, int> kinds;
        for (const PhonicsQuestion &q : set.questions) {
            ++kinds[q.type];
            ASSERT_NE(q.prompt, nullptr);
            // Prompts must be unique across the whole bank, not only within one video.
            EXPECT_TRUE(prompts.insert(q.prompt).second) << "repeated prompt: " << q.prompt;
            std::set<std::string> options;
            for (const char *option : q.options) {
                ASSERT_NE(option, nullptr) << q.prompt;
                EXPECT_GT(std::strlen(option), 0u);
                EXPECT_TRUE(options.insert(option).second) << "repeated option in " << q.prompt;
            }
            // correctIndex must point at one of the options: 0 <= correctIndex < options.size().
            EXPECT_GE(q.correctIndex, 0);
            EXPECT_LT(q.correctIndex, int(q.options.size())) << q.prompt;
            // A picture-match question needs a non-null path in every image slot; every other type
            // must leave all slots null.
            for (std::size_t i = 0; i < q.imagePaths.size(); ++i) {
                if (q.type == PhonicsQuestionType::pictureMatch) {
                    ASSERT_NE(q.imagePaths[i], nullptr) << q.prompt;
                    // rfind at position 0 can only match at the start, so this is a starts-with
                    // test on the images folder.
                    EXPECT_EQ(std::string(q.imagePaths[i]).rfind("assets/images/phonics/", 0), 0u);
                } else {
                    EXPECT_EQ(q.imagePaths[i], nullptr) << q.prompt;
                }
            }
            if (q.type == PhonicsQuestionType::wordCompletion) {
                // Word-completion prompts must contain two underscores in a row.
                EXPECT_NE(std::string(q.prompt).find("__"), std::string::npos) << q.prompt;
            }
        }
        // Each video has exactly one odd-one-out question; letter-sound videos add two
        // letter-sound and one picture-match, which together with the odd one out fill all four.
        EXPECT_EQ(kinds[PhonicsQuestionType::oddOneOut], 1) << ids[v];
        if (ids[v].rfind("letter_sounds_", 0) == 0) {
            EXPECT_EQ(kinds[PhonicsQuestionType::letterSound], 2) << ids[v];
            EXPECT_EQ(kinds[PhonicsQuestionType::pictureMatch], 1) << ids[v];
        }
    }
}

TEST(PhonicsQuestions, PicturesAreTheShippedOnesAndWordBuilderHasAFullRound)
{
    // The only image names a picture path may use.
    const std::set<std::string> pictures = {"apple",  "ball",    "cat",   "dog",    "fish",     "goat",
                                            "hat",    "igloo",   "jellyfish", "kite", "lion",   "monkey",
                                            "octopus", "pig",    "queen", "rabbit", "sun",      "turtle",
                                            "umbrella", "van",   "watermelon", "xray", "yoyo",  "zebra"};
    for (const auto &set : phonicsQuestionBankFor("en")) {
        for (const auto &q : set.questions) {
            if (q.type != PhonicsQuestionType::pictureMatch)
                continue;
            for (const char *path : q.imagePaths) {
                // Takes the file name after the folder prefix and drops its last four characters,
                // e.g. assets/images/phonics/cat.png gives cat.png, then cat; the .png ending
                // itself is checked below.
                std::string word = std::string(path).substr(std::strlen("assets/images/phonics/"));
                // Stops before resize when the name has four characters or fewer, so size() - 4
                // cannot wrap around and at least one character remains.
                ASSERT_GT(word.size(), 4u);
                word.resize(word.size() - 4);
                EXPECT_TRUE(pictures.count(word)) << path;
                EXPECT_EQ(std::string(path).substr(std::string(path).size() - 4), ".png");
            }
        }
    }
    // The word-builder pool must hold at least ten entries.
    EXPECT_GE(wordBuilderPool().size(), 10u);
    // The first question of the first letter-sounds video, checked word for word.
    EXPECT_EQ(phonicsQuestionsFor("letter_sounds_1")[0].prompt, std::string("What sound does the letter A make?"));
    EXPECT_TRUE(phonicsQuestionsFor("nope").empty());
    // An unsupported language returns the English bank's own storage, compared by pointer.
    EXPECT_EQ(phonicsQuestionBankFor("af").data(), phonicsQuestionBankFor("en").data());
}

TEST(WordSort, SixRoundsOfEightDistinctWordsFourPerBin)
{
    const auto rounds = wordSortRoundsFor("en");
    ASSERT_EQ(rounds.size(), 6u);
    std::set<std::string> words;
    for (const WordSortRound &round : rounds) {
        // Eight items per round; failures name the round by its left bin label.
        ASSERT_EQ(round.items.size(), 8u) << round.leftBin;
        int left = 0;
        for (const WordSortItem &item : round.items) {
            // Counts items marked for the left bin; exactly four must be, so the other four go
            // right.
            left += item.inLeftBin ? 1 : 0;
            // Words must be unique across all six rounds, not just within one.
            EXPECT_TRUE(words.insert(item.word).second) << item.word;
        }
        EXPECT_EQ(left, 4) << round.leftBin;
    }
    // In the last round the right bin is the re- prefix, and items 4 to 7 are its words: each
    // starts with re, the first being replay.
    const WordSortRound &last = rounds[5];
    EXPECT_STREQ(last.rightBin, "RE- (again)");
    EXPECT_STREQ(last.items[4].word, "replay");
    for (std::size_t i = 4; i < 8; ++i)
        EXPECT_EQ(std::string(last.items[i].word).rfind("re", 0), 0u) << last.items[i].word;
}

} // namespace
