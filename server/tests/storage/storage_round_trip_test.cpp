/*
 * Runs a full object lifecycle against an in-process server: upload, duplicate conflict,
 * replacement by upsert and by PUT, download with a token or a signed link including byte ranges,
 * then batch removal. Further tests cover files whose rows were deleted in the database, PUT on a
 * missing object, empty files, and the file modes of stored files and their folders. Every test
 * starts from the owner bucket and one random user, alice, who owns everything she uploads.
 */
#include "StorageFixture.h"

#include <QFile>
#include <QJsonDocument>

using namespace lumivra::testing;

namespace {

class StorageRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { createOwnerBucket(server.database()); }

    // Mints an authenticated token for userId with the server's own secret, so policy checks see
    // that user as the owner.
    QByteArray token(const QString &userId) { return tokenFor(server.app().config().jwtSecret, QStringLiteral("authenticated"), userId); }

    TestServer server;
    QString alice = newId();
};

TEST_F(StorageRoundTrip, UploadReplaceSignDownloadAndRemove)
{
    const QByteArray aliceToken = token(alice);
    // The space in the name tests encoding: it is stored as given and shows up as %20 in the
    // signed link.
    const QString path = QStringLiteral("/storage/v1/object/private-test/notes/week 1.txt");

    auto uploaded = server.request("POST", path, "first version", bearer(aliceToken));
    ASSERT_EQ(uploaded.status, 200) << uploaded.body.constData();
    EXPECT_EQ(uploaded.json().object().value("Key").toString(), QStringLiteral("private-test/notes/week 1.txt"));
    EXPECT_FALSE(uploaded.json().object().value("Id").toString().isEmpty());
    // Size 13 is the byte length of "first version". The owner comes from the token's user, and
    // text/plain comes from bearer's default Content-Type.
    EXPECT_EQ(server.database().scalar("select owner::text || ' ' || size || ' ' || mimetype from storage.objects"),
              alice + QStringLiteral(" 13 text/plain"));

    // A second POST without x-upsert is a conflict and leaves the first bytes.
    auto duplicate = server.request("POST", path, "other", bearer(aliceToken));
    // Without x-upsert a second upload to an existing name is refused with 409 and error
    // "Duplicate".
    EXPECT_EQ(duplicate.status, 409);
    EXPECT_EQ(duplicate.json().object().value("error").toString(), QStringLiteral("Duplicate"));

    // Both replacements send application/pdf, so the stored mimetype changes along with the bytes.
    // The final body "third version!" is 14 bytes.
    Headers upsert = bearer(aliceToken, "application/pdf");
    upsert.append(qMakePair(QByteArray("x-upsert"), QByteArray("true")));
    ASSERT_EQ(server.request("POST", path, "second version", upsert).status, 200);
    ASSERT_EQ(server.request("PUT", path, "third version!", bearer(aliceToken, "application/pdf")).status, 200);
    // Replaced versions do not linger on disk.
    EXPECT_EQ(storedFiles(server.dataDir()).size(), 1);

    // The authenticated route serves the object to its owner from the bearer token alone.
    auto authenticated = server.get(QStringLiteral("/storage/v1/object/authenticated/private-test/notes/week 1.txt"),
                                    bearer(aliceToken));
    EXPECT_EQ(authenticated.status, 200);
    EXPECT_EQ(authenticated.body, QByteArray("third version!"));

    auto signedLink = server.request("POST", QStringLiteral("/storage/v1/object/sign/private-test/notes/week 1.txt"),
                                     R"({"expiresIn": 3600})", bearer(aliceToken, "application/json"));
    ASSERT_EQ(signedLink.status, 200) << signedLink.body.constData();
    // signedURL is relative to /storage/v1, which is why the later requests put that prefix in
    // front of it.
    const QString url = signedLink.json().object().value("signedURL").toString();
    EXPECT_TRUE(url.startsWith(QStringLiteral("/object/sign/private-test/notes/week%201.txt?token="))) << qPrintable(url);

    // The link works without any bearer token, with ranges.
    auto download = server.get(QStringLiteral("/storage/v1") + url);
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.body, QByteArray("third version!"));
    EXPECT_EQ(download.header("content-type"), QByteArray("application/pdf"));
    // The range is inclusive: bytes 6 to 12 of "third version!" are the 7 bytes "version", and 14
    // is the total length shown in content-range.
    auto slice = server.get(QStringLiteral("/storage/v1") + url, {{"Range", "bytes=6-12"}});
    EXPECT_EQ(slice.status, 206);
    EXPECT_EQ(slice.body, QByteArray("version"));
    EXPECT_EQ(slice.header("content-range"), QByteArray("bytes 6-12/14"));

    // One listed name exists and one does not. Only the existing object comes back in the result,
    // and the missing name causes no error.
    auto removed = server.request("DELETE", QStringLiteral("/storage/v1/object/private-test"),
                                  R"({"prefixes": ["notes/week 1.txt", "notes/missing.txt"]})",
                                  bearer(aliceToken, "application/json"));
    ASSERT_EQ(removed.status, 200);
    ASSERT_EQ(removed.json().array().size(), 1);
    EXPECT_EQ(removed.json().array().at(0).toObject().value("name").toString(), QStringLiteral("notes/week 1.txt"));
    EXPECT_TRUE(storedFiles(server.dataDir()).isEmpty());
    // The signed token has not expired, yet the link now gives 404 because its object is gone.
    EXPECT_EQ(server.get(QStringLiteral("/storage/v1") + url).status, 404);
}

TEST_F(StorageRoundTrip, RowsRemovedByCascadesLoseTheirFilesAtTheNextReconciliation)
{
    // Three objects, two under hw1/ and one under hw2/, all owned by alice.
    for (const char *name : {"hw1/a.pdf", "hw1/b.pdf", "hw2/c.pdf"}) {
        ASSERT_EQ(server.request("POST", QStringLiteral("/storage/v1/object/private-test/") + QLatin1String(name), "x",
                                 bearer(token(alice))).status, 200);
    }
    // The database function deletes the two hw1/ rows and returns the count, but their files stay
    // on disk, hence the three files that follow.
    EXPECT_EQ(server.database().scalar("select storage.delete_objects_with_prefix('private-test', 'hw1/')"),
              QStringLiteral("2"));
    EXPECT_EQ(storedFiles(server.dataDir()).size(), 3);
    // A second ServerApp over the same data folder reconciles at startup and deletes the files
    // that no longer have rows. Only c.pdf remains, and it still downloads.
    lumivra::config::ServerConfig config = server.app().config();
    config.listenPort = 0;
    lumivra::ServerApp again(config);
    lumivra::runSync(again.start());
    EXPECT_EQ(storedFiles(server.dataDir()).size(), 1);
    EXPECT_EQ(server.get(QStringLiteral("/storage/v1/object/private-test/hw2/c.pdf"), bearer(token(alice))).body,
              QByteArray("x"));
}

TEST_F(StorageRoundTrip, PutOfAMissingObjectIsNotFoundUnlessUpserting)
{
    const QString path = QStringLiteral("/storage/v1/object/private-test/a.txt");
    // PUT replaces only an existing object, so on a missing one it is 404. With x-upsert it
    // creates the object and answers 200.
    EXPECT_EQ(server.request("PUT", path, "x", bearer(token(alice))).status, 404);
    Headers upsert = bearer(token(alice));
    upsert.append(qMakePair(QByteArray("x-upsert"), QByteArray("true")));
    EXPECT_EQ(server.request("PUT", path, "x", upsert).status, 200);
}

TEST_F(StorageRoundTrip, EmptyFilesAreStoredToo)
{
    // An empty body still creates an object, and reading it back gives 200 with zero bytes.
    ASSERT_EQ(server.request("POST", QStringLiteral("/storage/v1/object/private-test/empty"), {}, bearer(token(alice))).status, 200);
    auto read = server.get(QStringLiteral("/storage/v1/object/private-test/empty"), bearer(token(alice)));
    EXPECT_EQ(read.status, 200);
    EXPECT_TRUE(read.body.isEmpty());
}

} // namespace

// Homework files are children's work: only the service's own user may read
// them on disk, and the folders holding them are closed to others too.
TEST_F(StorageRoundTrip, StoredFilesAndTheirFoldersAreTheServicesAlone)
{
    const auto uploaded = server.request("POST", QStringLiteral("/storage/v1/object/private-test/essay.txt"),
                                         "my essay", bearer(token(alice)));
    ASSERT_EQ(uploaded.status, 200) << uploaded.body.constData();
    const QString objects = server.dataDir() + QStringLiteral("/storage/objects");
    const QStringList files = storedFiles(server.dataDir());
    ASSERT_EQ(files.size(), 1);
    // QFile::permissions reports owner flags as well, and the owner needs both read and write on
    // each stored file.
    const QFileDevice::Permissions file = QFile::permissions(objects + QLatin1Char('/') + files.first());
    EXPECT_TRUE(file.testFlag(QFileDevice::ReadOwner) && file.testFlag(QFileDevice::WriteOwner));
    EXPECT_FALSE(file & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                         | QFileDevice::WriteOther)); // 0600
    // Both storage folders must deny read to group and others and execute to others. Without them,
    // others can neither list the stored names nor open the files inside.
    for (const QString &folder : {objects, server.dataDir() + QStringLiteral("/storage/tmp")}) {
        const QFileDevice::Permissions mode = QFile::permissions(folder);
        EXPECT_FALSE(mode & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::ExeOther)) << folder.toStdString();
    }
}
