#pragma once

// The rules of the seven lesson exercises, without widgets: what each step
// needs before "Next" opens, and the checks of the typed answers.

#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

namespace lumivra {

// The lesson ids whose exercises exist, in catalog order.
const std::array<const char *, 7> &lessonExerciseIds();
bool hasLessonExercise(const QString &lessonId);

enum class HouseMatch { Incomplete, Wrong, Right };
enum class TreeStage { Planted, Growing, Strong, Harvest };

struct BeliefsExerciseState {
    static constexpr int StepCount = 4;
    static constexpr int MinYears = 6;
    static constexpr int MinReasonLength = 3;
    static constexpr int XpPerReason = 3;

    // Chosen answer index per house part (foundation, walls, roof); part i matches answer i.
    std::array<std::optional<int>, 3> houseChoices;
    std::optional<bool> growthChosen;
    int orangeYears = 0;
    // past experience, affirmation, expectation, as typed
    std::array<QString, 3> reasons;
    bool saving = false;

    [[nodiscard]] HouseMatch houseMatch() const;
    [[nodiscard]] bool canAdvance(int step) const;
    // Reasons that are not blank after trimming.
    [[nodiscard]] int filledReasons() const;
    [[nodiscard]] int selfXp() const { return XpPerReason * filledReasons(); }

    static TreeStage treeStage(int years);
    static const char *treePicture(TreeStage stage);
};

enum class SwatchColour { Blue, Green, Red, Purple };

struct BrainAndMindExerciseState {
    static constexpr int StepCount = 4;

    SwatchColour wordColour = SwatchColour::Blue;
    QString forwards;
    QString backwards;
    std::optional<bool> spellingCorrect; // changes only on a check

    void check(const QString &practiceWord);
    [[nodiscard]] bool canAdvance(int step) const;

    // Upper case, spaces removed: forwards equals the word and backwards the word reversed.
    static bool spellingRight(const QString &practiceWord, const QString &forwards, const QString &backwards);
    // "BOUGHT" -> "B O U G H T"
    static QString spaced(const QString &word);
};

struct ReadingConceptualizingRules {
    static constexpr int StepCount = 5;
    static constexpr int QuizStep = 4;
};

struct UnderstandingStrategyExerciseState {
    static constexpr int StepCount = 8;
    static constexpr int MinExampleLength = 5;

    QString word;
    QString example;
    bool wordError = false;

    void editWord(const QString &text);
    // "Next" on step 0: true when the word matches the demo word (trimmed, any case); otherwise sets the error.
    bool submitWord(const QString &demoWord);
    [[nodiscard]] bool canAdvance(int step) const;
};

struct VirtualReadingExerciseState {
    QSet<int> revealed;       // question numbers from 1
    QHash<int, QString> answers;

    static int stepCount(int questionCount) { return questionCount + 1; }
    [[nodiscard]] bool canAdvance(int step) const;
};

struct HowToLearnAnythingExerciseState {
    static constexpr int StepCount = 4;
    static constexpr int TryStep = 2;

    QString answer;
    std::optional<bool> answerCorrect;

    void editAnswer(const QString &text);
    void check();
    [[nodiscard]] bool canAdvance(int step) const;

    static bool answerRight(const QString &text);
};

} // namespace lumivra
