// The journal screens as a signed-in student against the real server.
#include "support/PortalHomeProbe.h"
#include "support/SignedInServerFixture.h"

#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/student/beliefs/AddBeliefScreen.h"
#include "features/student/beliefs/BeliefDetailScreen.h"
#include "features/student/beliefs/BeliefsJournalScreen.h"
#include "features/student/beliefs/data/BeliefsProviders.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Signs up a student profile for each test. `open` builds a screen, sizes it and shows it, so
// `isVisible` checks on its children can pass, and the caller owns it through the returned
// pointer.
class JournalScreens : public SignedInServerFixture {
protected:
    void SetUp() override
    {
        SignedInServerFixture::SetUp();
        m_student = signUp(QStringLiteral("Thandi"), QStringLiteral("thandi@example.test"), PortalRole::Student);
    }
    template <typename Screen, typename... Args>
    std::unique_ptr<Screen> open(Args &&...args)
    {
        auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
        screen->resize(800, 900);
        screen->show();
        return screen;
    }
    // Reads the XP total straight from the database instead of through the client.
    int xp() { return scalar(QStringLiteral("select xp_total from profiles where id = '%1'").arg(m_student.id)).toInt(); }
    Profile m_student;
};

// A whitespace-only title shows the error label and writes no row. Then a title with reasons in
// fields 0 and 2 is saved, and the test name puts the award at six XP.
TEST_F(JournalScreens, ABlankTitleIsRefusedAndASaveWithTwoReasonsAwardsSix)
{
    auto add = open<AddBeliefScreen>();
    add->titleField()->setText(QStringLiteral("   "));
    add->saveButton()->click();
    EXPECT_TRUE(add->titleError()->isVisible());
    EXPECT_EQ(add->titleError()->text(), QStringLiteral("Give it a title"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from beliefs")), QStringLiteral("0"));

    add->titleField()->setText(QStringLiteral("I can do well in maths"));
    add->reasonField(0)->setPlainText(QStringLiteral("I passed last term"));
    add->reasonField(2)->setPlainText(QStringLiteral("I will get 70%"));
    add->saveButton()->click();
    // The second click comes while the first save may still be busy. The later counts expect one
    // beliefs row and a single XP event of 6.
    add->saveButton()->click(); // a double click saves once
    ASSERT_TRUE(waitUntil([&] { return !add->saveButton()->isBusy() && xp() == 6; }, 10000));
    // Gives a second save, if one were started, time to land before the rows are counted.
    QTest::qWait(200);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from beliefs")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(amount::text, ',') from xp_events")), QStringLiteral("6"));

    auto journal = open<BeliefsJournalScreen>();
    // The journal loads asynchronously, so the test waits for a card before reading its
    // reason-count label.
    ASSERT_TRUE(waitUntil([&] { return !journal->findChildren<QWidget *>(QStringLiteral("beliefCard")).isEmpty(); }, 10000));
    EXPECT_EQ(journal->findChild<QLabel *>(QStringLiteral("beliefReasonCount"))->text(), QStringLiteral("2 reasons"));
}

TEST_F(JournalScreens, DetailAddsAReasonForThreeXpAndDeletesIt)
{
    const QString id = scalar(QStringLiteral("insert into beliefs (student_id, title) values ('%1', 'I finish things') "
                                             "returning id").arg(m_student.id));
    // Opens the detail screen for the inserted belief with an empty second argument, then waits
    // for three reason sections, each showing its empty-state label.
    auto detail = open<BeliefDetailScreen>(id, QString());
    ASSERT_TRUE(waitUntil([&] { return detail->findChildren<QWidget *>(QStringLiteral("reasonSection")).size() == 3; }, 10000));
    EXPECT_EQ(detail->findChildren<QLabel *>(QStringLiteral("nothingYet")).size(), 3);

    // The padded text is stored trimmed, the blank second call adds nothing, and XP ends at 3.
    runSync(detail->addReason(ReasonType::Affirmation, QStringLiteral("  I keep going  ")));
    runSync(detail->addReason(ReasonType::Affirmation, QStringLiteral("   "))); // blank: nothing
    ASSERT_TRUE(waitUntil([&] { return !detail->findChildren<QLabel *>(QStringLiteral("reasonBody")).isEmpty(); }, 10000));
    EXPECT_EQ(detail->findChild<QLabel *>(QStringLiteral("reasonBody"))->text(), QStringLiteral("I keep going"));
    EXPECT_EQ(xp(), 3);

    detail->findChild<QToolButton *>(QStringLiteral("deleteReason"))->click();
    ASSERT_TRUE(waitUntil([&] { return detail->findChildren<QLabel *>(QStringLiteral("reasonBody")).isEmpty(); }, 10000));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from belief_reasons")), QStringLiteral("0"));
    // Deleting the reason removes its row but leaves the XP total at 3.
    EXPECT_EQ(xp(), 3) << "XP is never taken back";
}

TEST_F(JournalScreens, AddAnotherSavesWhatWasTypedInItsDialogAndCancelSavesNothing)
{
    const QString id = scalar(QStringLiteral("insert into beliefs (student_id, title) values ('%1', 'I can read fast') "
                                             "returning id").arg(m_student.id));
    auto detail = open<BeliefDetailScreen>(id, QString());
    ASSERT_TRUE(waitUntil([&] { return detail->findChildren<QPushButton *>(QStringLiteral("addAnother")).size() == 3; }, 10000));
    // Clicks a section's add button and waits for the dialog, assigning it inside the wait
    // predicate. If the dialog never appears it returns early instead of dereferencing null, and
    // otherwise it fills the text and clicks the button named by object name.
    const auto answerDialog = [&](int section, const QString &text, const char *button) {
        detail->findChildren<QPushButton *>(QStringLiteral("addAnother")).at(section)->click();
        QDialog *dialog = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (dialog = detail->findChild<QDialog *>(QStringLiteral("addReasonDialog"))) != nullptr
                                           && dialog->isVisible(); }));
        if (dialog == nullptr) {
            return;
        }
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("reasonText"))->setPlainText(text);
        dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        QTest::qWait(50);
    };
    // Cancelling must close the dialog and write no reason row.
    answerDialog(1, QStringLiteral("I read every night"), "cancelReason");
    EXPECT_TRUE(waitUntil([&] { return detail->findChild<QDialog *>(QStringLiteral("addReasonDialog")) == nullptr; }));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from belief_reasons")), QStringLiteral("0"));

    // Confirming from section 1 stores an affirmation with its spaces trimmed, and XP reaches 3.
    answerDialog(1, QStringLiteral("  I read every night "), "confirmReason");
    ASSERT_TRUE(waitUntil([&] { return scalar(QStringLiteral("select count(*) from belief_reasons")) == QLatin1String("1"); }, 10000));
    EXPECT_EQ(scalar(QStringLiteral("select type || ':' || body from belief_reasons")),
              QStringLiteral("affirmation:I read every night"));
    EXPECT_TRUE(waitUntil([&] { return xp() == 3; }, 10000)) << xp();
}

} // namespace
