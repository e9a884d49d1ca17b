// The exercise screens against the real server as a signed-in student: each
// finish records the completion once, the beliefs exercise writes its belief
// and self-award, a failed save keeps the answers, leaving early writes nothing.
#include "support/PortalHomeProbe.h"
#include "support/SignedInServerFixture.h"

#include "core/widgets/kit/BusyButton.h"
#include "features/shared/lesson_player/ExerciseShell.h"
#include "features/student/lessons/exercises/BeliefsExercise.h"
#include "features/student/lessons/exercises/HowToLearnAnythingExercise.h"
#include "features/student/lessons/exercises/LessonExercises.h"
#include "features/student/lessons/exercises/ReadingConceptualizingExercise.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Signs up a fresh student for each test. m_student.id keys the xp query.
class ExerciseScreens : public SignedInServerFixture {
protected:
    void SetUp() override
    {
        SignedInServerFixture::SetUp();
        m_student = signUp(QStringLiteral("Thandi"), QStringLiteral("thandi@example.test"), PortalRole::Student);
        ASSERT_FALSE(m_student.id.isEmpty());
    }
    // Screens open at a fixed size and are shown, so enabled and visible checks match the real
    // layout. The unique_ptr closes the screen at the end of its scope.
    template <typename Screen>
    std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>();
        screen->resize(900, 800);
        screen->show();
        return screen;
    }
    static widgets::BusyButton *next(LessonExerciseScreen *screen) { return screen->shell()->button(); }
    // An ASSERT inside this void helper returns only from the helper, but the failure is still
    // recorded along with the step index.
    static void press(LessonExerciseScreen *screen)
    {
        ASSERT_TRUE(next(screen)->isEnabled()) << "step " << screen->flow().stepIndex();
        next(screen)->click();
    }
    template <typename W>
    static W *in(LessonExerciseScreen *screen, const char *name)
    {
        // Finds widgets by object name inside the shell body; a name that is not there yields
        // null.
        return screen->shell()->body()->findChild<W *>(QString::fromLatin1(name));
    }
    int xp() { return scalar(QStringLiteral("select xp_total from profiles where id = '%1'").arg(m_student.id)).toInt(); }
    // Counts every row in the table, not only this student's.
    int count(const QString &table) { return scalar(QStringLiteral("select count(*) from ") + table).toInt(); }

    Profile m_student;
};

TEST_F(ExerciseScreens, FiftyEightPlusSeventySixThenFinishRecordsOnceEvenOnADoubleClick)
{
    auto screen = open<HowToLearnAnythingExercise>();
    // Two presses reach the sum step.
    press(screen.get());
    press(screen.get());
    auto *answer = in<QLineEdit>(screen.get(), "sumAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(next(screen.get())->isEnabled());
    answer->setText(QStringLiteral("124"));
    // Checking the wrong answer 124 keeps Next disabled.
    in<QPushButton>(screen.get(), "checkAnswer")->click();
    EXPECT_FALSE(next(screen.get())->isEnabled());
    answer->setText(QStringLiteral(" 134 "));
    // Editing after a check clears the verdict, so Next stays closed until checkAnswer is clicked
    // again.
    EXPECT_FALSE(next(screen.get())->isEnabled()) << "an edit needs a new check";
    in<QPushButton>(screen.get(), "checkAnswer")->click();
    press(screen.get());
    ASSERT_TRUE(screen->flow().isLast());
    // Two clicks on the last step: the flow's finish guard lets only the first one start, giving
    // one completion row and 10 XP.
    next(screen.get())->click();
    next(screen.get())->click(); // the second click of a double click
    ASSERT_TRUE(waitUntil([&] { return screen->flow().finished(); }, 10000));
    EXPECT_EQ(xp(), 10);
    EXPECT_EQ(count(QStringLiteral("lesson_completions")), 1);

    // Running the same lesson again finishes the flow, but XP stays at 10.
    auto again = open<HowToLearnAnythingExercise>();
    for (int i = 0; i < 2; ++i)
        press(again.get());
    in<QLineEdit>(again.get(), "sumAnswer")->setText(QStringLiteral("134"));
    in<QPushButton>(again.get(), "checkAnswer")->click();
    press(again.get());
    press(again.get());
    ASSERT_TRUE(waitUntil([&] { return again->flow().finished(); }, 10000));
    EXPECT_EQ(xp(), 10) << "a lesson earns its XP once";
}

TEST_F(ExerciseScreens, BeliefsExerciseSavesTheFirstBeliefWithThreeReasonsAndAwardsOnce)
{
    auto screen = open<BeliefsExercise>();
    auto *foundation = in<QComboBox>(screen.get(), "housePart0");
    auto *walls = in<QComboBox>(screen.get(), "housePart1");
    auto *roof = in<QComboBox>(screen.get(), "housePart2");
    // While only two parts are set, the error stays hidden. Setting the third part to a wrong
    // combination shows it and keeps Next closed; indices 1, 2 and 3 are then the accepted set.
    foundation->setCurrentIndex(3);
    walls->setCurrentIndex(1);
    EXPECT_FALSE(in<QLabel>(screen.get(), "houseError")->isVisible()) << "two of three chosen: no error";
    roof->setCurrentIndex(2);
    EXPECT_TRUE(in<QLabel>(screen.get(), "houseError")->isVisible());
    EXPECT_FALSE(next(screen.get())->isEnabled());
    foundation->setCurrentIndex(1);
    walls->setCurrentIndex(2);
    roof->setCurrentIndex(3);
    press(screen.get());

    // The fixed card keeps Next closed; the growth card opens it.
    in<QPushButton>(screen.get(), "fixedCard")->click();
    EXPECT_FALSE(next(screen.get())->isEnabled());
    in<QPushButton>(screen.get(), "growthCard")->click();
    press(screen.get());

    auto *years = in<QSlider>(screen.get(), "orangeYears");
    // Five years blocks the step. At six, the step opens and the strong-stage message shows.
    years->setValue(5);
    EXPECT_FALSE(next(screen.get())->isEnabled());
    years->setValue(6);
    EXPECT_EQ(in<QLabel>(screen.get(), "treeMessage")->text(), QStringLiteral("The tree is strong. Almost there!"));
    press(screen.get());

    // The three fields map in order to past_experience, affirmation and expectation, as the
    // belief_reasons query below confirms.
    const char *answers[] = {"I passed my test", "I can learn", "I will improve"};
    for (int i = 0; i < 3; ++i)
        in<QLineEdit>(screen.get(), QStringLiteral("reason%1").arg(i).toLatin1().constData())
            ->setText(QString::fromLatin1(answers[i]));

    // The save fails first (the journal cannot be written): the answers stay.
    exec(QStringLiteral("revoke insert on public.beliefs from authenticated"));
    // With insert revoked, the save fails. The flow stops finishing without being finished, the
    // typed reasons remain, Finish is enabled again, and no belief row exists.
    next(screen.get())->click();
    ASSERT_TRUE(waitUntil([&] { return !screen->flow().finishing(); }, 10000));
    EXPECT_FALSE(screen->flow().finished());
    EXPECT_EQ(in<QLineEdit>(screen.get(), "reason0")->text(), QStringLiteral("I passed my test"));
    EXPECT_TRUE(next(screen.get())->isEnabled()) << "Finish may be pressed again";
    EXPECT_EQ(count(QStringLiteral("beliefs")), 0);

    // Insert is granted again on student_id and title only, and that is enough for this save to
    // succeed.
    exec(QStringLiteral("grant insert (student_id, title) on public.beliefs to authenticated"));
    next(screen.get())->click();
    ASSERT_TRUE(waitUntil([&] { return screen->flow().finished(); }, 10000));
    EXPECT_EQ(scalar(QStringLiteral("select title from beliefs")), QStringLiteral("My first belief"));
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(type || ':' || body, '|' order by type) from belief_reasons")),
              QStringLiteral("affirmation:I can learn|expectation:I will improve|past_experience:I passed my test"));
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(amount::text || ' ' || category, ',') from xp_events")),
              QStringLiteral("9 belief_reason_added"));
    // 19 is the 9 from three reasons at 3 each plus 10, the same completion award as in the first
    // test.
    EXPECT_EQ(xp(), 19);
}

TEST_F(ExerciseScreens, LeavingMidwayRecordsNothingAndQuizAnswersLock)
{
    {
        // Four presses reach the quiz. Clicking options 0, 3 and 4 answers every question, and
        // that opens Finish even with wrong picks.
        auto screen = open<ReadingConceptualizingExercise>();
        for (int i = 0; i < 4; ++i)
            press(screen.get());
        QList<QPushButton *> options = screen->shell()->body()->findChildren<QPushButton *>(QStringLiteral("answerOption"));
        ASSERT_EQ(options.size(), 6);
        options[0]->click(); // "Blue": wrong
        EXPECT_EQ(options[0]->property("look").toString(), QStringLiteral("wrong"));
        EXPECT_EQ(options[1]->property("look").toString(), QStringLiteral("right"));
        // Once a question is answered, its other options are disabled.
        EXPECT_FALSE(options[1]->isEnabled()) << "the answer is locked";
        EXPECT_EQ(screen->answers().answer(0), 0);
        EXPECT_FALSE(next(screen.get())->isEnabled());
        options[3]->click();
        options[4]->click();
        EXPECT_TRUE(next(screen.get())->isEnabled()) << "wrong answers still allow Finish";
    } // closed before finishing
    // The screen was destroyed at the closing brace. The wait lets pending work run before the
    // checks that nothing was written.
    QTest::qWait(200);
    EXPECT_EQ(count(QStringLiteral("lesson_completions")), 0);
    EXPECT_EQ(xp(), 0);

    // Each of these seven ids builds an exercise widget, while phonics gives nullptr.
    for (const char *id : {"beliefs", "brain_and_mind", "reading_and_conceptualizing", "understanding_strategy",
                           "virtual_reading", "how_to_revise", "how_to_learn_anything"}) {
        std::unique_ptr<QWidget> exercise(buildLessonExercise(QString::fromLatin1(id)));
        EXPECT_NE(exercise, nullptr) << id;
    }
    EXPECT_EQ(buildLessonExercise(QStringLiteral("phonics")), nullptr);
}

} // namespace
