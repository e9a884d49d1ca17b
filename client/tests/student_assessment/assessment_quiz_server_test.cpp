// The quiz against the real server: one row per answer for the signed-in
// student, the completion rewarded once per test however often it is taken,
// the screens' not-found view and result.
#include "support/SignedInServerFixture.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/widgets/kit/BusyButton.h"
#include "features/student/assessment/AssessmentMenuScreen.h"
#include "features/student/assessment/AssessmentQuizScreen.h"
#include "features/student/assessment/content/AssessmentScreensContent.h"
#include "features/student/assessment/data/AssessmentQuiz.h"
#include "features/student/assessment/data/AssessmentRepository.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWheelEvent>
#include <QApplication>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Looks a test up by its key in the English catalog; an unknown key yields a default-constructed
// AssessmentTest.
AssessmentTest testNamed(const char *key)
{
    return findAssessmentTest(buildAssessmentTests(assessmentCatalogContentFor("en")), QString::fromLatin1(key))
        .value_or(AssessmentTest());
}

class AssessmentServer : public SignedInServerFixture {
protected:
    // Id of the student signed up in SetUp, used by every SQL check.
    QString studentId;

    void SetUp() override
    {
        SignedInServerFixture::SetUp();
        studentId = signUp(QStringLiteral("Thandi"), QStringLiteral("thandi@example.test"), PortalRole::Student).id;
        ASSERT_FALSE(studentId.isEmpty());
    }
    void TearDown() override
    {
        // An award reloads the profile; let that read end before the server goes.
        waitUntil([] { return !currentProfileProvider().value().isLoading(); }, 10000);
        SignedInServerFixture::TearDown();
    }

    int xp() { return scalar(QStringLiteral("select xp_total from profiles where id = '%1'").arg(studentId)).toInt(); }
    // Counts this student's stored answers; the where text is appended after "and", so the default
    // of true counts them all.
    int rows(const QString &where = QStringLiteral("true"))
    {
        return scalar(QStringLiteral("select count(*) from self_assessment_responses where student_id = '%1' and ")
                          .arg(studentId) +
                      where)
            .toInt();
    }
    // Waits up to ten seconds for the quiz to reach its result, whether or not the save succeeded.
    void finish(AssessmentQuiz &quiz)
    {
        ASSERT_TRUE(waitUntil([&quiz] { return quiz.showResult(); }, 10000));
    }
};

TEST_F(AssessmentServer, ASubmissionStoresOneRowPerQuestionAndRewardsTheTest)
{
    const int before = xp();
    AssessmentQuiz quiz(testNamed("memory"));
    // Answers 1 to 10 sum to 55, which is the expected score.
    for (int i = 0; i < 10; ++i) {
        quiz.setAnswer(i, i + 1);
    }
    quiz.submit();
    finish(quiz);

    EXPECT_EQ(quiz.score(), 55);
    EXPECT_EQ(quiz.resultMessage(), testNamed("memory").bands[2].message);
    EXPECT_EQ(rows(), 10);
    // Each answer is stored under its question id with its score, aggregated in score order so the
    // comparison is stable.
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(question_id || '=' || score, ',' order by score) "
                                    "from self_assessment_responses where student_id = '%1'")
                         .arg(studentId)),
              QStringLiteral("memory_q1=1,memory_q2=2,memory_q3=3,memory_q4=4,memory_q5=5,memory_q6=6,memory_q7=7,"
                             "memory_q8=8,memory_q9=9,memory_q10=10"));
    // The completion adds 5 XP on the server.
    EXPECT_EQ(xp(), before + 5);
    // The current profile is reloaded after the award, so its total catches up with the server's
    // value.
    EXPECT_TRUE(waitUntil([this, before] {
        const auto &state = currentProfileProvider().value();
        return state.hasData() && state.data() && state.data()->xpTotal == before + 5;
    }, 10000)) << "the profile is reloaded with the new total";
}

TEST_F(AssessmentServer, RetakingStoresANewSetOfRowsButRewardsTheTestOnce)
{
    const int before = xp();
    AssessmentQuiz quiz(testNamed("beliefs"));
    // Left at their defaults, the ten answers score 50; after the retake, raising question 4 from
    // 5 to 10 gives 55.
    quiz.submit();
    finish(quiz);
    EXPECT_EQ(quiz.score(), 50);
    quiz.retake();
    quiz.setAnswer(3, 10);
    quiz.submit();
    finish(quiz);
    EXPECT_EQ(quiz.score(), 55);

    // Both submissions are stored, 10 rows each, but the XP rises only once for this test.
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(rows(QStringLiteral("question_id = 'beliefs_q4'")), 2);
    EXPECT_EQ(xp(), before + 5);

    // A different test earns its own 5 XP.
    AssessmentQuiz other(testNamed("reading"));
    other.submit();
    finish(other);
    EXPECT_EQ(xp(), before + 10) << "each test is rewarded once of its own";
}

TEST_F(AssessmentServer, ASecondSubmitWhileTheFirstRunsRecordsNothingMore)
{
    AssessmentQuiz quiz(testNamed("spelling"));
    quiz.submit();
    // While the first save is running, a second submit sends nothing.
    EXPECT_TRUE(quiz.submitting());
    quiz.submit();
    finish(quiz);
    quiz.submit(); // the result already shows: nothing to send
    // The short wait gives any extra request time to land before the rows are counted.
    QTest::qWait(200);
    EXPECT_EQ(rows(), 10);
}

TEST_F(AssessmentServer, WithoutASignedInStudentTheResultShowsAndNothingIsStored)
{
    // Signing out leaves no student to store answers for.
    runSync(authRepositoryProvider().signOut());
    AssessmentQuiz quiz(testNamed("homework"));
    for (int i = 0; i < 10; ++i) {
        quiz.setAnswer(i, 10);
    }
    quiz.submit();
    finish(quiz);
    // All answers at 10 give the full 100.
    EXPECT_EQ(quiz.score(), 100);
    EXPECT_EQ(quiz.resultMessage(), testNamed("homework").bands[1].message);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from self_assessment_responses")).toInt(), 0);
}

TEST_F(AssessmentServer, AFailedSaveStillShowsTheResult)
{
    // A row the table refuses (score out of range) fails the one insert as a whole.
    EXPECT_ANY_THROW(runSync(assessmentRepositoryProvider().saveResponses(studentId, QStringLiteral("memory"),
                                                                          QList<int>{5, 11})));
    // The refused insert leaves no rows at all, not even the valid first answer.
    EXPECT_EQ(rows(), 0);

    AssessmentQuiz quiz(testNamed("memory"));
    // With the server gone the save fails, yet the quiz still shows its result and is no longer
    // submitting.
    m_server.reset(); // the backend is gone
    quiz.submit();
    finish(quiz);
    // Untouched answers score 50.
    EXPECT_EQ(quiz.score(), 50);
    EXPECT_FALSE(quiz.submitting());
}

TEST_F(AssessmentServer, AStudentCannotStoreAnswersInSomeoneElsesName)
{
    // An id other than the signed-in student's must be refused, and the table must stay empty.
    const QString stranger = QStringLiteral("00000000-0000-0000-0000-000000000009");
    EXPECT_ANY_THROW(runSync(
        assessmentRepositoryProvider().saveResponses(stranger, QStringLiteral("memory"), QList<int>{5, 5})));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from self_assessment_responses")).toInt(), 0);
}

TEST_F(AssessmentServer, TheQuizScreenSubmitsThroughItsButtonAndShowsTheScoreOutOf100)
{
    AssessmentQuizScreen screen(QStringLiteral("memory"));
    screen.resize(800, 900);
    screen.show();
    ASSERT_FALSE(screen.showsNotFound());
    // There are ten sliders, each ranging from 1 to 10 and starting at 5.
    ASSERT_EQ(screen.sliders().size(), 10);
    for (QSlider *slider : screen.sliders()) {
        EXPECT_EQ(slider->value(), 5);
        EXPECT_EQ(slider->minimum(), 1);
        EXPECT_EQ(slider->maximum(), 10);
        slider->setValue(10);
    }
    // The wheel over a slider scrolls the page and leaves the answer alone.
    QWheelEvent wheel(QPointF(5, 5), screen.sliders()[0]->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(screen.sliders()[0], &wheel);
    EXPECT_EQ(screen.sliders()[0]->value(), 10);
    // The fifth slider is index 4; its value feeds answers[4] and the label named answerValue5.
    screen.sliders()[4]->setValue(9);
    EXPECT_EQ(screen.quiz()->answers()[4], 9);
    EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("answerValue5"))->text(), QStringLiteral("9"));

    screen.seeResultButton()->click();
    ASSERT_TRUE(waitUntil([&screen] { return screen.showsResult(); }, 10000));
    // Nine answers at 10 and one at 9 give 99.
    EXPECT_EQ(screen.scoreLabel()->text(), QStringLiteral("99"));
    EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("assessmentOutOf"))->text(), QStringLiteral("OUT OF 100"));
    EXPECT_EQ(screen.messageLabel()->text(), testNamed("memory").bands[3].message);
    // The changed answer is stored as memory_q5 with score 9.
    EXPECT_EQ(rows(QStringLiteral("question_id = 'memory_q5' and score = 9")), 1);

    screen.retakeButton()->click();
    EXPECT_FALSE(screen.showsResult());
    // Retake resets every slider to 5.
    for (QSlider *slider : screen.sliders()) {
        EXPECT_EQ(slider->value(), 5);
    }
}

TEST_F(AssessmentServer, AnUnknownKeyShowsTheNotFoundViewInTheStudentsLanguage)
{
    runSync(localeProvider().setLocale(QStringLiteral("zu")));
    // An empty key, a key not in the catalog and a valid key with characters appended all lead to
    // the not-found view.
    for (const QString &key : {QString(), QStringLiteral("learning_style"), QStringLiteral("memory%20")}) {
        AssessmentQuizScreen screen(key);
        screen.show();
        EXPECT_TRUE(screen.showsNotFound());
        // For these keys no quiz is built and no sliders exist.
        EXPECT_EQ(screen.quiz(), nullptr);
        EXPECT_TRUE(screen.sliders().isEmpty());
        EXPECT_NE(screen.findChild<QWidget *>(QStringLiteral("assessmentNotFound")), nullptr);
        EXPECT_NE(screen.findChild<QPushButton *>(QStringLiteral("backToAssessments")), nullptr);
        bool saysNotFound = false;
        for (const QLabel *label : screen.findChildren<QLabel *>()) {
            // The not-found message must appear in Zulu, the locale set above.
            saysNotFound |= label->text() == localized(assessmentQuizScreenContent(), QStringLiteral("zu")).notFound;
        }
        EXPECT_TRUE(saysNotFound);
    }
}

TEST_F(AssessmentServer, TheMenuListsTheElevenTestsWithTheirQuestionCounts)
{
    runSync(localeProvider().setLocale(QStringLiteral("st")));
    AssessmentMenuScreen menu;
    // Tiles are found by the prefix of their object names.
    const QList<QFrame *> tiles = menu.findChildren<QFrame *>(QRegularExpression(QStringLiteral("^assessmentTile_")));
    ASSERT_EQ(tiles.size(), 11);
    EXPECT_NE(menu.findChild<QFrame *>(QStringLiteral("assessmentTile_parents_expectations")), nullptr);
    const QLabel *count = tiles.first()->findChild<QLabel *>(QStringLiteral("assessmentQuestionCount"));
    ASSERT_NE(count, nullptr);
    // The first tile's count label reads in Sesotho, with the number of questions, 10.
    EXPECT_EQ(count->text(), QStringLiteral("dipotso tse 10"));
}

} // namespace
