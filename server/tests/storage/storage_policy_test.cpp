/*
 * Checks that row policies decide who may read, sign, replace or remove an object. StoragePolicy
 * uploads one object as alice in SetUp, mallory then tries every operation, and the test confirms
 * that alice's bytes and file survive. The homework test builds a minimal homework table and a
 * class roster, then checks that only the homework's teacher may upload and remove, that students
 * of the class may sign and download, and that everyone else gets refusals.
 */
#include "StorageFixture.h"

#include <QJsonDocument>

using namespace lumivra::testing;

namespace {

class StoragePolicy : public ::testing::Test {
protected:
    void SetUp() override
    {
        createOwnerBucket(server.database());
        // The "alice" folder in the path is only part of the key; the owner_* policies check the
        // row's owner, not the path.
        ASSERT_EQ(server.request("POST", kPath, "alice's", bearer(token(alice))).status, 200);
    }

    QByteArray token(const QString &userId)
    {
        return tokenFor(server.app().config().jwtSecret, QStringLiteral("authenticated"), userId);
    }

    const QString kPath = QStringLiteral("/storage/v1/object/private-test/alice/file.txt");
    TestServer server;
    QString alice = newId();
    QString mallory = newId();
};

TEST_F(StoragePolicy, OthersCannotReadSignReplaceOrRemove)
{
    const QByteArray other = token(mallory);
    // Another user gets 404 rather than 403 because the select policy hides the row, so the object
    // looks absent.
    EXPECT_EQ(server.get(QStringLiteral("/storage/v1/object/private-test/alice/file.txt"), bearer(other)).status, 404);
    EXPECT_EQ(server.request("POST", QStringLiteral("/storage/v1/object/sign/private-test/alice/file.txt"),
                             R"({"expiresIn": 60})", bearer(other, "application/json")).status, 404);
    Headers upsert = bearer(other);
    upsert.append(qMakePair(QByteArray("x-upsert"), QByteArray("true")));
    // An upsert by another user is refused with 403, while a plain PUT gets 404 because the update
    // policy's using clause hides alice's row.
    EXPECT_EQ(server.request("POST", kPath, "overwritten", upsert).status, 403);
    EXPECT_EQ(server.request("PUT", kPath, "overwritten", bearer(other)).status, 404);
    // A remove of hidden rows still answers 200 but lists nothing as removed.
    auto removed = server.request("DELETE", QStringLiteral("/storage/v1/object/private-test"),
                                  R"({"prefixes": ["alice/file.txt"]})", bearer(other, "application/json"));
    EXPECT_EQ(removed.status, 200);
    EXPECT_TRUE(removed.json().array().isEmpty());

    auto stillThere = server.get(QStringLiteral("/storage/v1/object/private-test/alice/file.txt"), bearer(token(alice)));
    EXPECT_EQ(stillThere.body, QByteArray("alice's"));
    // One file on disk, alice's from SetUp, shows that no refused write reached storage.
    EXPECT_EQ(storedFiles(server.dataDir()).size(), 1);
}

TEST_F(StoragePolicy, AnonymousAndUnsignedCallersAreRefused)
{
    // An anon token has no user id and no policy grants anon anything, so the upload is 403. With
    // no Authorization header at all the answer is 401.
    const QByteArray anon = tokenFor(server.app().config().jwtSecret, QStringLiteral("anon"));
    EXPECT_EQ(server.request("POST", QStringLiteral("/storage/v1/object/private-test/anon.txt"), "x", bearer(anon)).status, 403);
    EXPECT_EQ(server.request("POST", QStringLiteral("/storage/v1/object/private-test/none.txt"), "x",
                             {{"Content-Type", "text/plain"}}).status, 401);
    // Claiming service_role does not help when the signature is made with another secret: the
    // token is rejected with 401.
    const QByteArray forged = tokenFor("another-secret-another-secret-another-secret", QStringLiteral("service_role"));
    EXPECT_EQ(server.request("POST", QStringLiteral("/storage/v1/object/private-test/forged.txt"), "x", bearer(forged)).status, 401);
    // Refused uploads leave no files behind.
    EXPECT_EQ(storedFiles(server.dataDir()).size(), 1);
    EXPECT_TRUE(storedFiles(server.dataDir(), QStringLiteral("tmp")).isEmpty());
}

// The homework bucket: the teacher who owns a homework manages its files;
// students of its class may read them; nobody else may do anything.
TEST(HomeworkAttachments, TeacherWritesClassStudentsReadOthersNothing)
{
    TestServer server;
    TestDatabase &db = server.database();
    // to_regclass returns null when the table is missing, and scalar gives "t" for true. In that
    // case only the columns the policies read are created.
    if (db.scalar("select to_regclass('public.homework') is null") == QLatin1String("t")) {
        db.exec("create table public.homework (id uuid primary key, teacher_id uuid not null, class_id uuid not null,"
                " title text not null, attachment_url text);"
                "create table public.teacher_class_students (class_id uuid not null, student_id uuid not null);");
    }
    // Four distinct users: the homework's teacher, a student in its class, someone unrelated, and
    // a teacher of nothing here.
    const QString teacher = newId(), student = newId(), outsider = newId(), otherTeacher = newId();
    const QString homework = newId(), classId = newId();
    // Only the rows the policies read; foreign keys are not the subject here.
    db.exec(QStringLiteral("set session_replication_role = replica;"
                           "insert into public.homework (id, teacher_id, class_id, title) values ('%1', '%2', '%3', 'Essay');"
                           "insert into public.teacher_class_students (class_id, student_id) values ('%3', '%4');")
                .arg(homework, teacher, classId, student)
                .toUtf8());
    const QByteArray secret = server.app().config().jwtSecret;
    // Mints an authenticated token for the given user with the server's own secret.
    const auto as = [&](const QString &user) { return tokenFor(secret, QStringLiteral("authenticated"), user); };
    // The homework id is the first folder of the object name, so the name itself links the file to
    // its homework row.
    const QString path = QStringLiteral("/storage/v1/object/homework-attachments/%1/essay.pdf").arg(homework);
    const QString sign = QStringLiteral("/storage/v1/object/sign/homework-attachments/%1/essay.pdf").arg(homework);

    // A student of the class and a different teacher may not upload. Neither may the owning
    // teacher when the first folder names no homework.
    EXPECT_EQ(server.request("POST", path, "pdf", bearer(as(student))).status, 403);
    EXPECT_EQ(server.request("POST", path, "pdf", bearer(as(otherTeacher))).status, 403);
    EXPECT_EQ(server.request("POST", QStringLiteral("/storage/v1/object/homework-attachments/not-a-homework/x.pdf"),
                             "pdf", bearer(as(teacher))).status, 403);
    ASSERT_EQ(server.request("POST", path, "pdf", bearer(as(teacher), "application/pdf")).status, 200);

    const QByteArray body = R"({"expiresIn": 3600})";
    // The teacher and the class student may both sign a link, and the student's link downloads the
    // bytes without any bearer token. The outsider gets 404 as if the object did not exist.
    EXPECT_EQ(server.request("POST", sign, body, bearer(as(teacher), "application/json")).status, 200);
    auto studentLink = server.request("POST", sign, body, bearer(as(student), "application/json"));
    ASSERT_EQ(studentLink.status, 200);
    EXPECT_EQ(server.get(QStringLiteral("/storage/v1") + studentLink.json().object().value("signedURL").toString()).body,
              QByteArray("pdf"));
    EXPECT_EQ(server.request("POST", sign, body, bearer(as(outsider), "application/json")).status, 404);

    // The student's remove lists nothing and leaves the object in place, so the teacher's later
    // remove still finds it and reports one entry.
    const QByteArray prefixes = QStringLiteral(R"({"prefixes": ["%1/essay.pdf"]})").arg(homework).toUtf8();
    auto studentRemove = server.request("DELETE", QStringLiteral("/storage/v1/object/homework-attachments"), prefixes,
                                        bearer(as(student), "application/json"));
    EXPECT_TRUE(studentRemove.json().array().isEmpty());
    auto teacherRemove = server.request("DELETE", QStringLiteral("/storage/v1/object/homework-attachments"), prefixes,
                                        bearer(as(teacher), "application/json"));
    EXPECT_EQ(teacherRemove.json().array().size(), 1);
}

} // namespace
