// The class screens offscreen against the real server: the list's states and
// counts, adding by code with its error line, the dialogs of the class page.
#include "classroom_server/ClassroomFixture.h"

#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/RefreshableList.h"
#include "features/teacher/classes/ClassDetailScreen.h"
#include "features/teacher/classes/ClassDialogs.h"
#include "features/teacher/classes/TeacherClassScreen.h"
#include "features/teacher/classes/data/ClassProviders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Drives the teacher's class list and class page as real, shown widgets against a live server.
// SetUp signs up two students and then the teacher, who stays signed in, so every screen loads as
// that teacher. Each test seeds rows with direct SQL, opens or refreshes a screen, then polls with
// waitUntil until a widget found by object name appears or changes, because every load is
// asynchronous. Load failures are forced by revoking the select grant, and dialogs are opened
// through the page's own methods and then found as the page's children.
class ClassScreens : public ClassroomFixture {
protected:
    void SetUp() override
    {
        ClassroomFixture::SetUp();
        // Order matters: account signs out whoever is signed in before each sign-up, so the
        // teacher, created last, is the user all tests run as.
        ana = account(QStringLiteral("Ana"), PortalRole::Student);
        ben = account(QStringLiteral("Ben"), PortalRole::Student);
        teacher = account(QStringLiteral("Tumi"), PortalRole::Teacher);
    }
    // Builds the screen from the forwarded constructor arguments, gives it a fixed size and shows
    // it; the returned pointer owns it, so the screen and its children are destroyed at the end of
    // the test.
    template <typename Screen, typename... Args>
    std::unique_ptr<Screen> open(Args &&...args)
    {
        auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
        screen->resize(800, 1200);
        screen->show();
        return screen;
    }
    // Writes the class straight to the table, bypassing the repository, with the signed-in teacher
    // as owner; `returning id` gives back the new row's id.
    QString newClass(const char *name)
    {
        return scalar(QStringLiteral("insert into classes (name, teacher_id) values ('%1', '%2') returning id")
                          .arg(QString::fromLatin1(name), teacher));
    }
    // Polls for up to 10000 ms; the lambda stores each lookup, so a timeout returns nullptr and
    // callers must check the result before using it.
    template <typename Widget>
    static Widget *waitFor(QObject *root, const char *name)
    {
        Widget *found = nullptr;
        waitUntil([&] { return (found = root->findChild<Widget *>(QLatin1String(name))) != nullptr; }, 10000);
        return found;
    }
    QString ana, ben, teacher;
};

TEST_F(ClassScreens, TheListShowsLoadingEmptyCountsAndAnError)
{
    // Dropping any cached value makes the screen start a fresh load, so the busy widget exists
    // right after opening.
    teacherClassesProvider().invalidate();
    auto list = open<TeacherClassScreen>();
    // Checked at once, before the event loop has let the request finish.
    EXPECT_NE(list->findChild<QWidget *>(QStringLiteral("listBusy")), nullptr);
    QLabel *message = waitFor<QLabel>(list.get(), "listMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("No classes yet — create your first one!"));

    // Three classes with 0, 1 and 2 students: One holds Ana, Two holds Ana and Ben, None holds
    // nobody, covering both the singular and the plural text.
    const QString one = newClass("One");
    const QString two = newClass("Two");
    newClass("None");
    enrol(one, ana);
    enrol(two, ana);
    enrol(two, ben);
    // Rows inserted by SQL stay unseen until the provider is invalidated and reloads.
    teacherClassesProvider().invalidate();
    ASSERT_TRUE(waitUntil([&] { return list->findChildren<QWidget *>(QStringLiteral("classCard")).size() == 3; }, 10000));
    QStringList counts;
    for (QLabel *label : list->findChildren<QLabel *>(QStringLiteral("classStudentCount"))) {
        counts.append(label->text());
    }
    // Card order is not under test, so the texts are sorted; "0 students" < "1 student" < "2
    // students" alphabetically.
    counts.sort();
    EXPECT_EQ(counts, (QStringList{QStringLiteral("0 students"), QStringLiteral("1 student"), QStringLiteral("2 students")}));

    // Revoking select makes the next load fail; only the prefix is compared because the server's
    // own text follows it.
    exec(QStringLiteral("revoke select on classes from authenticated"));
    teacherClassesProvider().invalidate();
    ASSERT_TRUE(waitUntil([&] {
        QLabel *label = list->findChild<QLabel *>(QStringLiteral("listMessage"));
        return label != nullptr && label->text().startsWith(QStringLiteral("Could not load classes: "));
    }, 10000));
}

TEST_F(ClassScreens, AddingByCodeShowsTheServersRefusalKeepsTheCodeAndListsTheAskedStudent)
{
    const QString klass = newClass("7A");
    auto page = open<ClassDetailScreen>(klass, QStringLiteral("7A"));
    EXPECT_NE(page->findChild<QWidget *>(QStringLiteral("rosterLoading")), nullptr);
    ASSERT_NE(waitFor<QLabel>(page.get(), "rosterEmpty"), nullptr);
    ASSERT_NE(waitFor<QLabel>(page.get(), "homeworkEmpty"), nullptr);

    // A whitespace-only code starts no request, so the button never enters its busy state.
    page->codeField()->setText(QStringLiteral("   "));
    page->addButton()->click();
    EXPECT_FALSE(page->addButton()->isBusy()) << "a blank code does nothing";

    // The field upper-cases what is typed, so the code sent is the capitalised one.
    page->codeField()->setText(QStringLiteral("zz99zz99"));
    EXPECT_EQ(page->codeField()->text(), QStringLiteral("ZZ99ZZ99")) << "codes are typed in capitals";
    page->addButton()->click();
    // After a refusal the error line shows and the code stays in the field so it can be corrected.
    ASSERT_TRUE(waitUntil([&] { return page->addError()->isVisibleTo(page.get()); }, 10000));
    EXPECT_EQ(page->addError()->text(), QStringLiteral("No student found with that code."));
    EXPECT_EQ(page->codeField()->text(), QStringLiteral("ZZ99ZZ99"));

    // A real student's code yields a pending card, because the student must accept first; on
    // success the field is cleared and the error line hidden.
    page->codeField()->setText(codeOf(ana));
    page->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QWidget *>(QStringLiteral("pendingStudentCard")) != nullptr; }, 10000));
    EXPECT_TRUE(page->codeField()->text().isEmpty());
    EXPECT_FALSE(page->addError()->isVisibleTo(page.get()));

    page->messageButton()->click(); // nobody accepted yet: nobody to message
    // There is no state change to poll for, so a fixed wait gives any request time to land before
    // the conversations are counted.
    QTest::qWait(300);
    EXPECT_EQ(count(QStringLiteral("conversations")), 0);
}

TEST_F(ClassScreens, RenameChangesTheTitleOnlyForANewNameAndTheAssignDialogFollowsItsSwitch)
{
    const QString klass = newClass("7A");
    enrol(klass, ana);
    enrol(klass, ben);
    auto page = open<ClassDetailScreen>(klass, QStringLiteral("7A"));
    ASSERT_NE(waitFor<QWidget>(page.get(), "studentCard"), nullptr);

    // Opens the rename dialog, checks it starts filled with the current name, replaces the text
    // and accepts; the fixed wait covers the blank case, where nothing changes that could be
    // polled.
    const auto renameTo = [&](const QString &name) {
        page->rename();
        QDialog *dialog = waitFor<QDialog>(page.get(), "classNameDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("classNameField"))->text(), page->className());
        dialog->findChild<QLineEdit *>(QStringLiteral("classNameField"))->setText(name);
        dialog->accept();
        QTest::qWait(300);
    };
    renameTo(QStringLiteral("   "));
    EXPECT_EQ(page->className(), QStringLiteral("7A"));
    // Surrounding spaces are trimmed: "  7A Maths " becomes "7A Maths" in both the title and the
    // row.
    renameTo(QStringLiteral("  7A Maths "));
    ASSERT_TRUE(waitUntil([&] { return page->className() == QStringLiteral("7A Maths"); }, 10000));
    EXPECT_EQ(scalar(QStringLiteral("select name from classes")), QStringLiteral("7A Maths"));

    // The whole-class switch starts on, so the subtitle counts both enrolled students; assigning
    // stays disabled until the word field holds text.
    page->assignVocab();
    auto *dialog = waitFor<AssignVocabDialog>(page.get(), "assignVocabDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->switchSubtitle()->text(), QStringLiteral("All 2 students"));
    EXPECT_FALSE(dialog->assignButton()->isEnabled());
    dialog->wordField()->setText(QStringLiteral(" enormous "));
    EXPECT_TRUE(dialog->assignButton()->isEnabled());
    // With the switch off, the picker lists the two enrolled students; whoever is at index 1 must
    // be the only one who gets the row, saved with the word trimmed.
    dialog->wholeClassSwitch()->setChecked(false);
    EXPECT_EQ(dialog->switchSubtitle()->text(), QStringLiteral("Just one student"));
    EXPECT_EQ(dialog->studentPicker()->count(), 2);
    dialog->studentPicker()->setCurrentIndex(1);
    const QString chosen = dialog->studentPicker()->currentData().toString();
    dialog->assignButton()->click();
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("vocab_words")) == 1; }, 10000));
    EXPECT_EQ(scalar(QStringLiteral("select student_id || ' ' || word from vocab_words")),
              chosen + QStringLiteral(" enormous"));
}

} // namespace
