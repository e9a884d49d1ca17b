// A teacher's classes against the real server: create, rename, delete with
// everything in them, adding students by code (who accept in the app),
// removing them without losing their history, the class chat and vocabulary
// words for the class or one student.
#include "classroom_server/ClassroomFixture.h"

#include "core/supabase/BackendError.h"
#include "core/supabase/Supabase.h"
#include "features/shared/homework/data/HomeworkProviders.h"
#include "features/shared/homework/data/HomeworkRepository.h"
#include "features/student/vocab/data/VocabRepository.h"
#include "features/teacher/classes/data/ClassProviders.h"
#include "features/teacher/classes/data/ClassRepository.h"

#include <QJsonObject>
#include <QTest>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Exercises the class, homework and vocabulary repositories directly against a live server,
// checking both the rows they write and what the server refuses. SetUp signs up two students, a
// parent and two teachers, ending with Tumi, so that teacher is the caller unless a test switches
// identity with signInAs. Switching shows that the rules follow the signed-in user, not the ids
// passed to the repository. Failures are checked either as any exception or, through failureOf, as
// the exact message a screen would display.
class ClassesServer : public ClassroomFixture {
protected:
    void SetUp() override
    {
        ClassroomFixture::SetUp();
        ana = account(QStringLiteral("Ana"), PortalRole::Student);
        ben = account(QStringLiteral("Ben"), PortalRole::Student);
        parent = account(QStringLiteral("Pam"), PortalRole::Parent);
        otherTeacher = account(QStringLiteral("Olga"), PortalRole::Teacher);
        // Signed up last, so this teacher stays signed in after SetUp.
        teacher = account(QStringLiteral("Tumi"), PortalRole::Teacher);
    }
    // Creates through the repository, which returns nothing used here, then looks the id up by
    // name, so each name must be unique within a test.
    QString newClass(const QString &name)
    {
        runSync(classRepositoryProvider().createClass(name, teacher));
        return scalar(QStringLiteral("select id from classes where name = '%1'").arg(name));
    }
    // Inserts homework owned by the teacher straight into the table and returns its id; the fixed
    // due date is compared later when the class homework is read back.
    QString addHomework(const QString &classId, const char *title)
    {
        return scalar(QStringLiteral("insert into homework (teacher_id, class_id, title, due_date) values "
                                     "('%1', '%2', '%3', '2025-03-14') returning id")
                          .arg(teacher, classId, QString::fromLatin1(title)));
    }
    // The failure's text as a screen would show it.
    template <typename Task>
    QString failureOf(Task task)
    {
        // Runs the task to its end; any exception is turned into screen text by errorMessage, and
        // success yields the "(no failure)" marker that tests compare against to require some
        // failure.
        try {
            runSync(std::move(task));
        } catch (...) {
            return errorMessage(std::current_exception());
        }
        return QStringLiteral("(no failure)");
    }
    QString ana, ben, parent, otherTeacher, teacher;
};

TEST_F(ClassesServer, ClassesAreCreatedListedNewestFirstRenamedAndDeletedWithRosterAndHomework)
{
    const QString first = newClass(QStringLiteral("7A"));
    // A short pause so the two classes get distinct creation times, making newest-first order
    // certain: 7B is listed first with 1 student and 7A second with 2.
    QTest::qWait(5);
    const QString second = newClass(QStringLiteral("7B"));
    enrol(first, ana);
    enrol(first, ben);
    enrol(second, ana);
    addHomework(first, "Read chapter 1");

    QList<ClassInfo> classes = runSync(teacherClassesProvider().future());
    ASSERT_EQ(classes.size(), 2);
    EXPECT_EQ(classes[0].name, QStringLiteral("7B"));
    EXPECT_EQ(classes[0].studentCount, 1);
    EXPECT_EQ(classes[1].studentCount, 2);

    const ClassRepository &repo = classRepositoryProvider();
    runSync(repo.renameClass(first, QStringLiteral("7A Maths")));
    EXPECT_EQ(scalar(QStringLiteral("select name from classes where id = '%1'").arg(first)), QStringLiteral("7A Maths"));
    // A whitespace-only name is rejected with an exception.
    EXPECT_ANY_THROW(runSync(repo.renameClass(first, QStringLiteral("  ")))) << "a class keeps a name";
    // Tumi cannot create a class owned by Olga.
    EXPECT_ANY_THROW(runSync(repo.createClass(QStringLiteral("Not mine"), otherTeacher)));

    // As Olga, rename and delete of Tumi's class raise no error yet change nothing: the name is
    // still "7A Maths" afterwards.
    signInAs(QStringLiteral("Olga"));
    runSync(repo.renameClass(first, QStringLiteral("Taken")));
    runSync(repo.deleteClass(first));
    EXPECT_TRUE(runSync(teacherClassesProvider().future()).isEmpty()) << "another teacher sees no classes of Tumi's";
    EXPECT_EQ(scalar(QStringLiteral("select name from classes where id = '%1'").arg(first)), QStringLiteral("7A Maths"));

    signInAs(QStringLiteral("Tumi"));
    // Deleting as owner removes the class, its roster rows (only Ana's row in 7B remains) and its
    // homework.
    runSync(repo.deleteClass(first));
    EXPECT_EQ(count(QStringLiteral("classes")), 1);
    EXPECT_EQ(count(QStringLiteral("teacher_class_students")), 1) << "the roster goes with its class";
    EXPECT_EQ(count(QStringLiteral("homework")), 0) << "so does its homework";
}

TEST_F(ClassesServer, AddingByCodeAsksTheStudentAndRefusesUnknownAndNonStudentCodes)
{
    const QString klass = newClass(QStringLiteral("7A"));
    const ClassRepository &repo = classRepositoryProvider();

    // The lowercased code is still found, so the server matches codes regardless of case; the
    // student is only asked and no roster row is written.
    const AddStudentOutcome asked = runSync(repo.addStudentByCode(klass, codeOf(ana).toLower()));
    EXPECT_TRUE(asked.pending);
    EXPECT_EQ(asked.displayName, QStringLiteral("Ana"));
    EXPECT_EQ(count(QStringLiteral("teacher_class_students")), 0) << "nobody joins before accepting";
    QList<PendingClassStudent> pending = runSync(repo.listPendingStudents(klass));
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0].displayName, QStringLiteral("Ana"));

    // Unknown codes and the codes of a parent and a teacher all get the same message.
    const struct {
        const char *what;
        QString code;
        QString error;
    } refusals[] = {
        {"unknown code", QStringLiteral("ZZZZZZZZ"), QStringLiteral("No student found with that code.")},
        {"a parent's code", codeOf(parent), QStringLiteral("No student found with that code.")},
        {"a teacher's code", codeOf(otherTeacher), QStringLiteral("No student found with that code.")},
    };
    for (const auto &refusal : refusals) {
        EXPECT_EQ(failureOf(repo.addStudentByCode(klass, refusal.code)), refusal.error) << refusal.what;
    }

    signInAs(QStringLiteral("Olga"));
    // As another teacher, adding to Tumi's class fails with any error.
    EXPECT_NE(failureOf(repo.addStudentByCode(klass, codeOf(ben))), QStringLiteral("(no failure)"))
        << "only the class's own teacher adds to it";

    // Ana answers the request whose id came from the pending list; once she accepts, she joins the
    // roster and the pending list empties.
    signInAs(QStringLiteral("Ana"));
    QJsonObject answer;
    answer.insert(QStringLiteral("p_request_id"), pending[0].requestId);
    answer.insert(QStringLiteral("p_accept"), true);
    runSync(supabase().rpc(QStringLiteral("answer_link_request"), answer));

    signInAs(QStringLiteral("Tumi"));
    const QList<ClassStudent> roster = runSync(repo.listStudents(klass));
    ASSERT_EQ(roster.size(), 1);
    EXPECT_EQ(roster[0].id, ana);
    EXPECT_EQ(roster[0].displayName, QStringLiteral("Ana"));
    EXPECT_EQ(roster[0].uniqueCode, codeOf(ana));
    EXPECT_TRUE(runSync(repo.listPendingStudents(klass)).isEmpty());
    // Adding a student who is already enrolled succeeds at once, with pending false.
    EXPECT_FALSE(runSync(repo.addStudentByCode(klass, codeOf(ana))).pending) << "already in the class";
}

TEST_F(ClassesServer, RemovingAStudentKeepsTheirSubmissionHistory)
{
    const QString klass = newClass(QStringLiteral("7A"));
    const QString homework = addHomework(klass, "Essay");
    enrol(klass, ana);
    // The update needs a submission row for Ana on this homework, and the later status read shows
    // that one exists.
    exec(QStringLiteral("update homework_submissions set status = 'complete' where student_id = '%1'").arg(ana));

    // The class's name arrives on each homework item, alongside its due date.
    const QList<Homework> list = runSync(classHomeworkProvider(klass).future());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].dueDate, std::optional<QDate>(QDate(2025, 3, 14)));
    EXPECT_EQ(list[0].className, QStringLiteral("7A"));

    // Removal clears the roster entry but leaves Ana's completed submission in place.
    runSync(classRepositoryProvider().removeStudent(klass, ana));
    EXPECT_TRUE(runSync(classRepositoryProvider().listStudents(klass)).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select status from homework_submissions where homework_id = '%1' and "
                                    "student_id = '%2'").arg(homework, ana)),
              QStringLiteral("complete"));

    // Deleting the homework takes its submissions with it, leaving none.
    runSync(homeworkRepositoryProvider().deleteHomework(homework));
    EXPECT_EQ(count(QStringLiteral("homework_submissions")), 0) << "deleting the homework takes its submissions";
}

TEST_F(ClassesServer, AVocabWordGoesToTheWholeClassOrOneStudentInOneInsert)
{
    const QString klass = newClass(QStringLiteral("7A"));
    enrol(klass, ana);
    enrol(klass, ben);
    const VocabRepository &vocab = vocabRepositoryProvider();
    // One call writes a row per student; the meaning may be empty, as for "tiny".
    runSync(vocab.assignWord({ana, ben}, QStringLiteral("enormous"), QStringLiteral("very big"), teacher));
    runSync(vocab.assignWord({ben}, QStringLiteral("tiny"), QString(), teacher));
    // Aggregated by word, then by whether the row is Ana's (false sorts before true): Ben's
    // enormous, Ana's enormous, Ben's tiny.
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(word || ':' || (student_id = '%1')::text, ',' order by word, "
                                    "student_id = '%1') from vocab_words where assigned_by = '%2' and status = "
                                    "'in_progress'").arg(ana, teacher)),
              QStringLiteral("enormous:false,enormous:true,tiny:false"));

    // Cai is never enrolled; signing Cai up signs Tumi out, so Tumi signs back in before
    // assigning.
    const QString outsider = account(QStringLiteral("Cai"), PortalRole::Student);
    signInAs(QStringLiteral("Tumi"));
    // One student outside the class makes the whole insert fail, so Ana gets no row either and the
    // total stays at 3.
    EXPECT_ANY_THROW(runSync(vocab.assignWord({ana, outsider}, QStringLiteral("vast"), QString(), teacher)));
    EXPECT_EQ(count(QStringLiteral("vocab_words")), 3) << "a student outside the class spoils the whole insert";
}

TEST_F(ClassesServer, TheClassChatIsOneConversationWhoseMembersFollowTheRoster)
{
    const QString klass = newClass(QStringLiteral("7A"));
    enrol(klass, ana);
    const ClassRepository &repo = classRepositoryProvider();
    // The first call creates the chat; after Ben enrols, calling again returns the same id, and
    // the members become 3: the teacher, Ana and Ben.
    const QString chat = runSync(repo.openClassChat(klass, QStringLiteral("7A"), {ana}));
    EXPECT_FALSE(chat.isEmpty());
    enrol(klass, ben);
    EXPECT_EQ(runSync(repo.openClassChat(klass, QStringLiteral("7A"), {ana, ben})), chat) << "got, not created again";
    EXPECT_EQ(count(QStringLiteral("conversation_members where conversation_id = '%1'").arg(chat)), 3);

    signInAs(QStringLiteral("Olga"));
    // Another teacher cannot open this class's chat.
    EXPECT_ANY_THROW(runSync(repo.openClassChat(klass, QStringLiteral("7A"), {ana})));
}

} // namespace
