/*
 * Pure rules for the lesson exercises, with no widgets involved. Each state struct holds what the
 * learner has entered and answers canAdvance(step) for one step. The static helpers check typed
 * spelling and typed answers. Where a check stores its verdict in an optional, canAdvance compares
 * that optional with true. A guarded step therefore stays closed until check() has run on a right
 * answer.
 */
#include "features/student/lessons/data/ExerciseRules.h"

#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"

#include <algorithm>

namespace lumivra {

const std::array<const char *, 7> &lessonExerciseIds()
{
    // A function-local static is built once, so the returned reference stays valid for the whole
    // run; hasLessonExercise matches these ids exactly and case-sensitively.
    static const std::array<const char *, 7> ids = {
        "beliefs",        "brain_and_mind", "reading_and_conceptualizing", "understanding_strategy",
        "virtual_reading", "how_to_revise", "how_to_learn_anything",
    };
    return ids;
}

bool hasLessonExercise(const QString &lessonId)
{
    const auto &ids = lessonExerciseIds();
    return std::any_of(ids.begin(), ids.end(), [&](const char *id) { return lessonId == QLatin1String(id); });
}

HouseMatch BeliefsExerciseState::houseMatch() const
{
    bool right = true;
    // An unset part returns Incomplete at once, even if an earlier part was already wrong.
    // Otherwise Right needs choice i == i for every part, so choices {0,2,1} give Wrong.
    for (std::size_t part = 0; part < houseChoices.size(); ++part) {
        if (!houseChoices[part]) {
            return HouseMatch::Incomplete;
        }
        right = right && *houseChoices[part] == int(part);
    }
    return right ? HouseMatch::Right : HouseMatch::Wrong;
}

int BeliefsExerciseState::filledReasons() const
{
    return int(std::count_if(reasons.begin(), reasons.end(),
                             [](const QString &text) { return !text.trimmed().isEmpty(); }));
}

bool BeliefsExerciseState::canAdvance(int step) const
{
    switch (step) {
    case 0:
        return houseMatch() == HouseMatch::Right;
    case 1:
        // growthChosen is optional, so this is false both when nothing is picked and when the
        // fixed card is picked.
        return growthChosen == true;
    case 2:
        return orangeYears >= MinYears;
    case 3:
        // The step stays blocked while saving. Each of the three reasons needs MinReasonLength
        // characters after trimming, so "  ab " fails.
        return !saving && std::all_of(reasons.begin(), reasons.end(), [](const QString &text) {
                   return text.trimmed().size() >= MinReasonLength;
               });
    default:
        return false;
    }
}

TreeStage BeliefsExerciseState::treeStage(int years)
{
    // The stages are: 0 or less is Planted, 1 to 3 is Growing, 4 to 6 is Strong, and 7 and up is
    // Harvest. MinYears 6 opens Next while the tree is still Strong.
    if (years <= 0) {
        return TreeStage::Planted;
    }
    if (years < 4) {
        return TreeStage::Growing;
    }
    return years < 7 ? TreeStage::Strong : TreeStage::Harvest;
}

const char *BeliefsExerciseState::treePicture(TreeStage stage)
{
    switch (stage) {
    case TreeStage::Planted:
        return "🌱";
    case TreeStage::Growing:
        return "🌿";
    case TreeStage::Strong:
        return "🌳";
    case TreeStage::Harvest:
        return "🍊🌳";
    }
    // Reached only for a value outside the four listed enumerators.
    return "";
}

namespace {

QString lettersUpper(const QString &text)
{
    QString out = text.toUpper();
    out.remove(QLatin1Char(' '));
    return out;
}

} // namespace

bool BrainAndMindExerciseState::spellingRight(const QString &practiceWord, const QString &forwards,
                                              const QString &backwards)
{
    // Only the expected word is upper-cased here, while lettersUpper upper-cases the typed text
    // and strips its spaces. So "b o u g h t" matches "BOUGHT", and the reversal goes QChar by
    // QChar.
    const QString word = practiceWord.toUpper();
    QString reversed = word;
    std::reverse(reversed.begin(), reversed.end());
    return lettersUpper(forwards) == word && lettersUpper(backwards) == reversed;
}

QString BrainAndMindExerciseState::spaced(const QString &word)
{
    QStringList letters;
    for (const QChar ch : word) {
        letters.append(QString(ch));
    }
    return letters.join(QLatin1Char(' '));
}

void BrainAndMindExerciseState::check(const QString &practiceWord)
{
    spellingCorrect = spellingRight(practiceWord, forwards, backwards);
}

bool BrainAndMindExerciseState::canAdvance(int step) const
{
    // Only the last step is guarded, and spellingCorrect stays unset until check() runs, so that
    // step starts closed.
    return step != StepCount - 1 || spellingCorrect == true;
}

void UnderstandingStrategyExerciseState::editWord(const QString &text)
{
    word = text;
    wordError = false;
}

bool UnderstandingStrategyExerciseState::submitWord(const QString &demoWord)
{
    // The typed word is trimmed and lower-cased, and the demo word is only lower-cased, so "
    // Bought " matches "bought". The error flag stays set until editWord clears it.
    wordError = word.trimmed().toLower() != demoWord.toLower();
    return !wordError;
}

bool UnderstandingStrategyExerciseState::canAdvance(int step) const
{
    if (step == 2) {
        return example.trimmed().size() >= MinExampleLength;
    }
    return true;
}

bool VirtualReadingExerciseState::canAdvance(int step) const
{
    // Step 0 is open. Step n needs a non-blank answers[n], and QHash::value gives an empty string
    // for a missing key, so an untouched question keeps Next closed.
    return step == 0 || !answers.value(step).trimmed().isEmpty();
}

bool HowToLearnAnythingExerciseState::answerRight(const QString &text)
{
    return text.trimmed() == QLatin1String(kHowToLearnAnythingAnswer);
}

void HowToLearnAnythingExerciseState::editAnswer(const QString &text)
{
    answer = text;
    // Editing drops the old verdict, so an earlier right check cannot keep TryStep open for
    // changed text.
    answerCorrect.reset();
}

void HowToLearnAnythingExerciseState::check()
{
    answerCorrect = answerRight(answer);
}

bool HowToLearnAnythingExerciseState::canAdvance(int step) const
{
    return step != TryStep || answerCorrect == true;
}

} // namespace lumivra
