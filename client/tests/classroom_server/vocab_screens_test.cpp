// The vocabulary screens offscreen against the real server: the list's
// states, the form's validation, finishing an assigned word, the parent's tab.
#include "classroom_server/ClassroomFixture.h"

#include "core/widgets/kit/BusyButton.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/parent/vocab/ParentVocabScreen.h"
#include "features/student/vocab/AddVocabWordScreen.h"
#include "features/student/vocab/VocabBuilderScreen.h"
#include "features/student/vocab/VocabWordDetailScreen.h"
#include "features/student/vocab/data/VocabProviders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Drives the student's vocabulary list, word form and word detail, and the parent's vocabulary
// tab, as shown widgets against a live server. The fixture makes no accounts in SetUp, so each
// test signs up only the people it needs, and whoever is signed up last is the current user. Words
// are seeded with direct SQL and providers are invalidated so screens reload. Results are checked
// by polling for named child widgets, or by reading rows and XP totals back from the database.
class VocabScreens : public ClassroomFixture {
protected:
    // Constructs, sizes and shows the screen; the returned pointer owns it, so resetting it
    // destroys the screen.
    template <typename Screen, typename... Args>
    std::unique_ptr<Screen> open(Args &&...args)
    {
        auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
        screen->resize(800, 1400);
        screen->show();
        return screen;
    }
    // Collects only labels visible relative to the screen, skipping hidden ones, so the result
    // matches what is on display.
    static QStringList visibleTexts(QWidget *screen, const char *name)
    {
        QStringList texts;
        for (QLabel *label : screen->findChildren<QLabel *>(QLatin1String(name))) {
            if (label->isVisibleTo(screen)) {
                texts.append(label->text());
            }
        }
        return texts;
    }
    // Inserts a word already in progress with a fixed meaning, recording who assigned it, and
    // returns the new id.
    QString assignedWord(const QString &studentId, const QString &by, const char *word)
    {
        return scalar(QStringLiteral("insert into vocab_words (student_id, word, meaning, assigned_by, status) values "
                                     "('%1', '%2', 'given meaning', '%3', 'in_progress') returning id")
                          .arg(studentId, QString::fromLatin1(word), by));
    }
};

TEST_F(VocabScreens, TheListShowsLoadingThenEmptyThenAnErrorWhenReadsAreRefused)
{
    // Signing up leaves Lerato signed in, so the list loads her words, of which there are none.
    account(QStringLiteral("Lerato"), PortalRole::Student);
    vocabWordsProvider().invalidate();
    auto list = open<VocabBuilderScreen>();
    EXPECT_NE(list->findChild<QWidget *>(QStringLiteral("wordsLoading")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->findChild<QWidget *>(QStringLiteral("wordsEmpty")) != nullptr; }, 10000));

    // Revoking select makes the reload fail, and only the message prefix is compared.
    exec(QStringLiteral("revoke select on vocab_words from authenticated"));
    vocabWordsProvider().invalidate();
    ASSERT_TRUE(waitUntil([&] { return list->findChild<QLabel *>(QStringLiteral("wordsError")) != nullptr; }, 10000));
    EXPECT_TRUE(list->findChild<QLabel *>(QStringLiteral("wordsError"))->text().startsWith(
        QStringLiteral("Could not load words: ")));
}

TEST_F(VocabScreens, OnlyAssignedWordsShowUnderTheirOwnHeadingWithoutDelete)
{
    // The parent is signed up first so the child, signed up last, is the one viewing; the link
    // lets the parent's assignment exist for her.
    const QString parent = account(QStringLiteral("Mpho"), PortalRole::Parent);
    const QString child = account(QStringLiteral("Lerato"), PortalRole::Student);
    linkChild(parent, child);
    assignedWord(child, parent, "enormous");
    vocabWordsProvider().invalidate();
    auto list = open<VocabBuilderScreen>();
    ASSERT_TRUE(waitUntil([&] { return list->findChild<QWidget *>(QStringLiteral("wordChip")) != nullptr; }, 10000));
    EXPECT_EQ(list->findChild<QLabel *>(QStringLiteral("myWordsHeading"))->text(), QStringLiteral("My words"));
    EXPECT_EQ(list->findChild<QLabel *>(QStringLiteral("assignedHeading"))->text(), QStringLiteral("Assigned to you"));
    EXPECT_EQ(list->findChild<QLabel *>(QStringLiteral("wordText"))->text(), QStringLiteral("enormous"));
    // An assigned word appears under its own heading and has no delete control.
    EXPECT_EQ(list->findChild<QWidget *>(QStringLiteral("deleteWord")), nullptr) << "assigned words cannot be deleted";
}

TEST_F(VocabScreens, BlankAnswersAreRefusedAndFinishingAnAssignedWordMastersItForFiveXp)
{
    const QString parent = account(QStringLiteral("Mpho"), PortalRole::Parent);
    const QString child = account(QStringLiteral("Lerato"), PortalRole::Student);
    linkChild(parent, child);
    const QString id = assignedWord(child, parent, "enormous");
    const QList<VocabWord> words = runSync(vocabWordsProvider().future());
    ASSERT_EQ(words.size(), 1);

    // The form opens on the assigned word with the word and meaning filled in (fields 0 and 1);
    // only field 4 is answered before saving.
    auto form = open<AddVocabWordScreen>(words[0]);
    EXPECT_EQ(form->field(0)->toPlainText(), QStringLiteral("enormous"));
    EXPECT_EQ(form->field(1)->toPlainText(), QStringLiteral("given meaning"));
    form->field(4)->setPlainText(QStringLiteral("stomping"));
    form->saveButton()->click();
    // Every question except 0, 1 and 4 must show its error, and the row must stay in progress.
    for (int i = 0; i < kVocabQuestionCount; ++i) {
        const bool blank = i != 0 && i != 1 && i != 4;
        EXPECT_EQ(form->fieldError(i)->isVisibleTo(form.get()), blank) << "question " << i;
    }
    EXPECT_EQ(form->fieldError(2)->text(), QStringLiteral("Please answer this question"));
    EXPECT_EQ(scalar(QStringLiteral("select status from vocab_words")), QStringLiteral("in_progress"));

    // Only the blank fields are filled, each padded with spaces.
    for (int i = 0; i < kVocabQuestionCount; ++i) {
        if (form->field(i)->toPlainText().isEmpty()) {
            form->field(i)->setPlainText(QStringLiteral("  answer %1  ").arg(i));
        }
    }
    form->saveButton()->click();
    // Finishing the word awards 5 XP; the row becomes mastered and field 2's "  answer 2  " is
    // stored trimmed as the example.
    ASSERT_TRUE(waitUntil([&] { return xpOf(child) == 5; }, 10000));
    EXPECT_EQ(scalar(QStringLiteral("select id || ' ' || status || ' ' || example from vocab_words")),
              id + QStringLiteral(" mastered answer 2"));
}

TEST_F(VocabScreens, TheDetailShowsOnlyNonEmptyAnswers)
{
    const QString child = account(QStringLiteral("Lerato"), PortalRole::Student);
    // The example is stored as an empty string, while meaning and sees hold text.
    const QString id = scalar(QStringLiteral("insert into vocab_words (student_id, word, meaning, example, sees, status) "
                                             "values ('%1', 'vast', 'very wide', '', 'sea', 'mastered') returning id")
                                  .arg(child));
    vocabWordsProvider().invalidate();
    auto detail = open<VocabWordDetailScreen>(id);
    ASSERT_TRUE(waitUntil([&] { return detail->findChild<QLabel *>(QStringLiteral("wordTitle")) != nullptr; }, 10000));
    EXPECT_EQ(detail->findChild<QLabel *>(QStringLiteral("wordTitle"))->text(), QStringLiteral("vast"));
    QStringList labels;
    for (QLabel *label : detail->findChildren<QLabel *>()) {
        if (label->objectName().startsWith(QStringLiteral("wordLabel"))) {
            labels.append(label->text());
        }
    }
    // Only answered fields get a label, so the empty example has none.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Meaning"), QStringLiteral("What do you see?")}));

    auto missing = open<VocabWordDetailScreen>(QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(visibleTexts(missing.get(), "wordNotFound"), QStringList{QStringLiteral("Word not found.")});
}

TEST_F(VocabScreens, TheParentsAssignWaitsForAChildAndAWordThenClearsTheFields)
{
    const QString child = account(QStringLiteral("Lerato"), PortalRole::Student);
    const QString parent = account(QStringLiteral("Mpho"), PortalRole::Parent);
    // Before any link, the tab shows the children state line telling the parent to add a child.
    auto empty = open<ParentVocabScreen>();
    ASSERT_TRUE(waitUntil([&] { return empty->childrenState()->isVisibleTo(empty.get()); }, 10000));
    EXPECT_EQ(empty->childrenState()->text(), QStringLiteral("Add a child first to assign words."));
    // Destroyed before the second tab opens, so the two screens never exist at once.
    empty.reset();

    linkChild(parent, child);
    // The link was written by SQL, so the children list must reload to see it.
    parentChildrenProvider().invalidate();
    auto tab = open<ParentVocabScreen>();
    ASSERT_TRUE(waitUntil([&] { return tab->childPicker()->count() == 1; }, 10000));
    EXPECT_EQ(tab->childPicker()->currentIndex(), -1) << "nothing chosen at first";
    tab->wordField()->setText(QStringLiteral("  enormous "));
    // Assigning needs both a chosen child and a non-blank word: a word alone leaves it disabled,
    // and so does a whitespace-only word once a child is chosen.
    EXPECT_FALSE(tab->assignButton()->isEnabled());
    tab->childPicker()->setCurrentIndex(0);
    EXPECT_TRUE(tab->assignButton()->isEnabled());
    tab->wordField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(tab->assignButton()->isEnabled());
    tab->wordField()->setText(QStringLiteral("  enormous "));
    tab->assignButton()->click();
    // A successful assignment empties the word field but keeps the child selected.
    ASSERT_TRUE(waitUntil([&] { return tab->wordField()->text().isEmpty(); }, 10000));
    EXPECT_EQ(tab->childPicker()->currentIndex(), 0) << "the chosen child stays";
    // The word is saved trimmed, with an empty meaning and the parent as assigner.
    EXPECT_EQ(scalar(QStringLiteral("select word || ' [' || meaning || '] ' || assigned_by from vocab_words")),
              QStringLiteral("enormous [] ") + parent);
}

} // namespace
