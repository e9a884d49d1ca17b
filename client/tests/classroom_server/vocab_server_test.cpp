// The Vocab Builder's data against the real server: the student's list, own
// and assigned words, finishing and deleting, the 5 XP self-award, and who
// may assign a word to whom.
#include "classroom_server/ClassroomFixture.h"

#include "features/shared/xp/data/StudentXpAwarder.h"
#include "features/student/vocab/data/VocabProviders.h"
#include "features/student/vocab/data/VocabRepository.h"

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Builds a full set of answers in which only the word varies, so every answer field is filled when
// a word is completed or added. The speaker check after completion reads one of these fields back.
VocabAnswers answersFor(const QString &word)
{
    return VocabAnswers{.word = word,
                        .meaning = QStringLiteral("very big"),
                        .example = QStringLiteral("The elephant is enormous."),
                        .sees = QStringLiteral("a grey giant"),
                        .hears = QStringLiteral("stomping"),
                        .feels = QStringLiteral("small"),
                        .wordLocation = QStringLiteral("at the end"),
                        .speaker = QStringLiteral("the zookeeper")};
}

// Each test starts with three accounts: a parent, a student linked to that parent, and a second
// student with no link. The unlinked student lets the tests show that rights stop at the
// parent–child link.
class VocabServer : public ClassroomFixture {
protected:
    void SetUp() override
    {
        ClassroomFixture::SetUp();
        parent = account(QStringLiteral("Mpho"), PortalRole::Parent);
        other = account(QStringLiteral("Other"), PortalRole::Student);
        child = account(QStringLiteral("Lerato"), PortalRole::Student);
        // This link is what lets the parent assign words to this student and not to the other one.
        linkChild(parent, child);
    }
    // Sends the per-word XP self-award for the vocab reason and waits for it. The tests expect the
    // server to grant 5 only for a word not yet rewarded, so a call with nothing new adds 0.
    void award(const QString &studentId)
    {
        runSync(StudentXpAwarder().awardSelfXp(kXpPerVocabWord, QString::fromLatin1(kVocabWordAdded), studentId));
    }
    QString parent;
    QString other;
    QString child;
};

// Assigning succeeds only for the parent's own child and only in the signed-in user's name. A list
// that mixes allowed and refused students is refused as a whole.
TEST_F(VocabServer, AParentAssignsOnlyToOwnChildAndAMixedListWritesNothing)
{
    signInAs(QStringLiteral("Mpho"));
    const VocabRepository &repo = vocabRepositoryProvider();
    // The meaning is left empty. The row check below shows it stored as an empty value between the
    // brackets.
    runSync(repo.assignWord({child}, QStringLiteral("enormous"), QString(), parent));
    EXPECT_ANY_THROW(runSync(repo.assignWord({other}, QStringLiteral("tiny"), QString(), parent)));
    EXPECT_ANY_THROW(runSync(repo.assignWord({child, other}, QStringLiteral("huge"), QString(), parent)))
        << "one insert: the child's row goes with the refused one";
    EXPECT_ANY_THROW(runSync(repo.assignWord({child}, QStringLiteral("vast"), QString(), other)))
        << "nobody assigns in another's name";
    // Only the first, allowed assignment left a row. The mixed list's insert for the child was
    // rolled back with the refused one.
    EXPECT_EQ(count(QStringLiteral("vocab_words")), 1);
    // Checks student, assigner, the starting status "in_progress" and the empty meaning in one
    // joined string.
    EXPECT_EQ(scalar(QStringLiteral("select student_id || ' ' || assigned_by || ' ' || status || ' [' || meaning || ']' "
                                    "from vocab_words")),
              child + QLatin1Char(' ') + parent + QStringLiteral(" in_progress []"));
    // Listing another user's words does not throw but returns nothing.
    EXPECT_TRUE(runSync(repo.listWords(child)).isEmpty()) << "parents assign; they do not list";
}

// Follows one assigned word through the student's hands: it shows in their list, survives a
// delete, is completed under the same id, and earns 5 XP once. It then repeats the XP rules for a
// word the student adds.
TEST_F(VocabServer, TheStudentFinishesAnAssignedWordInPlaceAndEarnsFiveXpPerWordOnce)
{
    signInAs(QStringLiteral("Mpho"));
    runSync(vocabRepositoryProvider().assignWord({child}, QStringLiteral("enormous"), QStringLiteral("big"), parent));
    signInAs(QStringLiteral("Lerato"));
    const VocabRepository &repo = vocabRepositoryProvider();

    // The words provider's future gives the signed-in student's own list. Only the assigned word
    // is in it here.
    QList<VocabWord> words = runSync(vocabWordsProvider().future());
    ASSERT_EQ(words.size(), 1);
    const VocabWord assigned = words[0];
    EXPECT_EQ(assigned.assignedBy, std::optional<QString>(parent));
    EXPECT_FALSE(assigned.isCompleted());
    EXPECT_EQ(assigned.answers.example, QString()) << "absent answers read as empty";

    // Deleting an assigned word returns without error but leaves the row in place.
    runSync(repo.deleteWord(assigned.id));
    EXPECT_EQ(count(QStringLiteral("vocab_words")), 1) << "assigned words stay";

    // Completion fills in the answers on the existing row rather than adding a new one. The id and
    // row count below confirm this.
    runSync(repo.completeAssignedWord(assigned.id, answersFor(QStringLiteral("enormous"))));
    award(child);
    EXPECT_EQ(xpOf(child), 5);
    words = runSync(repo.listWords(child));
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(words[0].id, assigned.id);
    EXPECT_TRUE(words[0].isCompleted());
    EXPECT_EQ(words[0].answers.speaker, QStringLiteral("the zookeeper"));

    // A self-added word followed by the award takes XP from 5 to 10. A second award with no new
    // word leaves it at 10.
    runSync(repo.addWord(child, answersFor(QStringLiteral("gigantic"))));
    award(child);
    EXPECT_EQ(xpOf(child), 10);
    award(child);
    EXPECT_EQ(xpOf(child), 10) << "no new word, no more XP";

    words = runSync(repo.listWords(child));
    ASSERT_EQ(words.size(), 2);
    // The list is ordered newest first, so the word just added comes before the assigned one.
    EXPECT_EQ(words[0].answers.word, QStringLiteral("gigantic")) << "newest first";
    EXPECT_FALSE(words[0].isAssigned());
    // A self-added word can be deleted. Its XP stays, so XP is never tied to the row still
    // existing.
    runSync(repo.deleteWord(words[0].id));
    EXPECT_EQ(count(QStringLiteral("vocab_words")), 1);
    EXPECT_EQ(xpOf(child), 10) << "XP is never taken back";

    // This word differs from the deleted "gigantic" only by case and a trailing space. The test
    // expects no XP for it, so the award counts it as the same word.
    runSync(repo.addWord(child, answersFor(QStringLiteral("Gigantic "))));
    award(child);
    EXPECT_EQ(xpOf(child), 10) << "the same word saved again earns nothing more";
}

// Rows stay with their owner. Another student cannot add to, complete or delete them. The words
// holder clears when the user signs out.
TEST_F(VocabServer, WordsStayTheirOwnersAndTheHolderFollowsTheUser)
{
    signInAs(QStringLiteral("Other"));
    runSync(vocabRepositoryProvider().addWord(other, answersFor(QStringLiteral("secret"))));
    // Adding a word into another student's list is refused outright.
    EXPECT_ANY_THROW(runSync(vocabRepositoryProvider().addWord(child, answersFor(QStringLiteral("planted")))));
    EXPECT_EQ(runSync(vocabWordsProvider().future()).size(), 1);

    signInAs(QStringLiteral("Lerato"));
    EXPECT_TRUE(runSync(vocabWordsProvider().future()).isEmpty());
    // The only row belongs to the other student, so its id is taken straight from the table.
    const QString theirs = scalar(QStringLiteral("select id from vocab_words"));
    // Completing and deleting someone else's word do not throw, yet the check below shows the row
    // unchanged, still holding "secret".
    runSync(vocabRepositoryProvider().completeAssignedWord(theirs, answersFor(QStringLiteral("mine now"))));
    runSync(vocabRepositoryProvider().deleteWord(theirs));
    EXPECT_EQ(scalar(QStringLiteral("select word from vocab_words")), QStringLiteral("secret"));

    runSync(authRepositoryProvider().signOut());
    // Polls until the provider holds data and that data is an empty list. After sign-out the
    // holder drops the previous user's words.
    ASSERT_TRUE(waitUntil([] {
        const auto &value = vocabWordsProvider().value();
        return value.hasData() && value.data().isEmpty();
    }));
}

// splitVocabWords puts "mastered" words in completed and "in_progress" words in waiting, and each
// keeps its input order. A null JSON status is read as "in_progress".
TEST(VocabSections, CompletedWordsFirstThenTheWaitingOnesEachInListOrder)
{
    const auto word = [](const char *text, const char *status) {
        VocabWord w;
        w.answers.word = QString::fromLatin1(text);
        w.status = QString::fromLatin1(status);
        return w;
    };
    // The statuses alternate, so input order a,b,c,d must become completed b,d and waiting a,c.
    const VocabSections sections = splitVocabWords(
        {word("a", "in_progress"), word("b", "mastered"), word("c", "in_progress"), word("d", "mastered")});
    ASSERT_EQ(sections.completed.size(), 2);
    EXPECT_EQ(sections.completed[0].answers.word, QStringLiteral("b"));
    EXPECT_EQ(sections.completed[1].answers.word, QStringLiteral("d"));
    ASSERT_EQ(sections.waiting.size(), 2);
    EXPECT_EQ(sections.waiting[0].answers.word, QStringLiteral("a"));
    EXPECT_EQ(VocabWord::fromJson(QJsonObject{{QStringLiteral("status"), QJsonValue()}}).status,
              QStringLiteral("in_progress"))
        << "a null status reads as in progress";
}

} // namespace
