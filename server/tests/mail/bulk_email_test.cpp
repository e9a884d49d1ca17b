/*
 * Exercises the bulk-email endpoint and the delivery rounds that follow it. The fixture signs up
 * an administrator, two schools, two teachers of different tiers, and a few students and a parent,
 * then sets roles, tiers and school memberships directly in the database. Its TestServer has
 * background delivery switched off. A call queues one bulk_emails row and one
 * bulk_email_recipients row per address, and each deliverBulkEmail round then sends due rows
 * through a MailProvider and records sent, retrying or failed. The mail provider is the server's
 * outbox of .eml files, an SMTP provider talking to FakeSmtpServer, or two separate outboxes
 * racing each other. The helper functions read the .eml files back to see who was reached.
 */
#include "FakeSmtpServer.h"

#include "support/AccountClient.h"
#include "support/TestText.h"

#include "config/ServerConfig.h"
#include "db/PgPool.h"
#include "functions/bulkmail/BulkEmail.h"
#include "mail/OutboxMailProvider.h"
#include "mail/SmtpMailProvider.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumivra::testing;
using lumivra::runSync;
using lumivra::functions::bulkmail::deliverBulkEmail;
using lumivra::functions::bulkmail::DeliveryCount;
using lumivra::functions::bulkmail::DeliveryPolicy;

namespace {

// The "To" addresses in an .eml's header block.
QStringList bulkToHeaders(const QByteArray &eml)
{
    // Headers end at the first blank line. Splitting on '\n' leaves a trailing '\r' on each line,
    // which trimmed() removes. Only lines starting exactly with "To: " are counted, so a test
    // expecting one entry also proves there is a single To header.
    QStringList to;
    for (const QByteArray &line : eml.left(eml.indexOf("\r\n\r\n")).split('\n')) {
        if (line.startsWith("To: ")) {
            to.append(QString::fromUtf8(line.mid(4).trimmed()));
        }
    }
    return to;
}

QList<QByteArray> bulkEmlFiles(const QString &directory)
{
    QList<QByteArray> files;
    const QDir dir(directory);
    // Only files ending in .eml are read. A file that cannot be opened records a test failure and
    // adds empty content.
    for (const QString &name : dir.entryList({str("*.eml")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files.append(file.readAll());
    }
    return files;
}

QJsonObject bulkFile(const char *name, const QByteArray &content)
{
    // Builds one attachment entry in the shape the endpoint reads: file name, Base64 content and a
    // generic content type. The tests vary only the name and the bytes.
    return {{str("filename"), str(name)},
            {str("contentBase64"), QString::fromLatin1(content.toBase64())},
            {str("contentType"), str("application/octet-stream")}};
}

// A platform with an administrator, two schools with rosters, and teachers
// of two tiers. Background delivery is off: the tests deliver themselves.
class BulkEmail : public ::testing::Test {
protected:
    void SetUp() override
    {
        admin = client.signUp(str("Ada"), str("parent"));
        // Administrators are made by changing the role in the database after signing up as a
        // parent.
        db().exec("update profiles set role = 'admin' where id = '" + admin.id.toLatin1() + "'");
        schoolA = client.signUp(str("Acacia"), str("school"));
        schoolB = client.signUp(str("Baobab"), str("school"));
        teacherGold = client.signUp(str("Thandi"), str("teacher"));
        teacherFree = client.signUp(str("Tom"), str("teacher"));
        studentA = client.signUp(str("Sipho"), str("student"));
        parentA = client.signUp(str("Pieter"), str("parent"));
        studentB = client.signUp(str("Lerato"), str("student"));
        // Only the gold teacher gets a tier, which makes tier filters match exactly one account.
        db().exec("update profiles set tier = 'gold', tier_is_permanent = true where id = '" + teacherGold.id.toLatin1()
                  + "'");
        // School A gets the gold teacher, a student and a parent, and school B gets one student.
        // The free teacher belongs to no school, and no school is a member of its own roster.
        db().exec("insert into schools (id, seat_limit) values ('" + schoolA.id.toLatin1() + "', 5), ('"
                  + schoolB.id.toLatin1() + "', 5)");
        const auto member = [this](const SignedIn &school, const SignedIn &who, const char *role) {
            db().exec("insert into school_members (school_id, member_id, member_role) values ('" + school.id.toLatin1()
                      + "', '" + who.id.toLatin1() + "', '" + role + "')");
        };
        member(schoolA, teacherGold, "teacher");
        member(schoolA, studentA, "student");
        member(schoolA, parentA, "parent");
        member(schoolB, studentB, "student");
    }

    TestDatabase &db() { return server.database(); }
    // Lists the queued addresses sorted and comma-separated. The cases expect an empty string when
    // nothing is queued.
    QString queued() { return db().scalar("select string_agg(email, ',' order by email) from bulk_email_recipients"); }
    QJsonObject request(QJsonObject segment, QJsonArray attachments = {}) const
    {
        // The subject carries surrounding spaces; the outbox test expects a trimmed "Subject: Term
        // dates" header, showing the server trims it.
        return {{str("subject"), str("  Term dates ")},
                {str("body"), str("School starts on Monday.\n")},
                {str("segment"), segment},
                {str("attachments"), attachments}};
    }
    DeliveryCount deliver(lumivra::mail::MailProvider &provider, DeliveryPolicy policy = {})
    {
        // Runs one delivery round to completion on the server's own pool and returns its sent,
        // retrying and failed counts.
        return runSync(deliverBulkEmail(server.app().pool(), provider, policy));
    }

    // A poll interval of 0 keeps the server from delivering by itself, so messages leave only when
    // a test calls deliver().
    TestServer server{[](lumivra::config::ServerConfig &config) { config.bulkEmailPollMs = 0; }};
    AccountClient client{server};
    SignedIn admin, schoolA, schoolB, teacherGold, teacherFree, studentA, parentA, studentB;
};

} // namespace

TEST_F(BulkEmail, EachSegmentReachesItsOwnAudienceAndNoOneElse)
{
    const QString everyone = str("acacia@example.test,ada@example.test,baobab@example.test,lerato@example.test,"
                                 "pieter@example.test,sipho@example.test,thandi@example.test,tom@example.test");
    const QJsonObject platform{{str("type"), str("platform")}};
    const auto with = [](QJsonObject object, const char *key, const QString &value) {
        object.insert(str(key), value);
        return object;
    };
    const QJsonObject teachers = with(platform, "role", str("teacher"));
    const QJsonObject single{{str("type"), str("single_user")}, {str("userId"), studentB.id}};
    const QJsonObject roster{{str("type"), str("school_members")}, {str("role"), str("all")}};
    struct Case {
        const char *what;
        SignedIn caller;
        QJsonObject segment;
        int status;
        QString recipients; // sorted, comma-separated; "" = nothing queued
    };
    // The platform segment reaches all eight accounts, including the administrator and the
    // schools. A school may only reach its own roster, and a teacher or administrator may not use
    // a roster. Unknown values give 400. A well-formed but unknown user id gives 404, while text
    // that is not an id at all gives 400.
    const Case cases[] = {
        {"the whole platform", admin, platform, 200, everyone},
        {"one role", admin, teachers, 200, str("thandi@example.test,tom@example.test")},
        {"one role and tier", admin, with(teachers, "tier", str("gold")), 200, str("thandi@example.test")},
        {"one tier, any role", admin, with(platform, "tier", str("gold")), 200, str("thandi@example.test")},
        {"a single user", admin, single, 200, str("lerato@example.test")},
        {"a school's whole roster", schoolA, roster, 200,
         str("pieter@example.test,sipho@example.test,thandi@example.test")},
        {"a school's students", schoolA, with(roster, "role", str("student")), 200, str("sipho@example.test")},
        {"the other school's roster", schoolB, roster, 200, str("lerato@example.test")},
        {"a roster role with nobody", schoolB, with(roster, "role", str("teacher")), 200, QString()},
        {"a school e-mailing the platform", schoolA, platform, 403, QString()},
        {"a school e-mailing a stranger", schoolA, single, 403, QString()},
        {"a teacher e-mailing one user", teacherGold, single, 403, QString()},
        {"a teacher posing as a school", teacherGold, roster, 403, QString()},
        {"an administrator is not a school", admin, roster, 403, QString()},
        {"an unknown role", admin, with(platform, "role", str("wizard")), 400, QString()},
        {"an unknown roster role", schoolA, with(roster, "role", str("admin")), 400, QString()},
        {"an unknown segment", admin, QJsonObject{{str("type"), str("everyone")}}, 400, QString()},
        {"an id that is not one", admin, with(single, "userId", str("1 or 1=1")), 400, QString()},
        {"an account that is gone", admin, with(single, "userId", str("6f1d2c3b-0000-4000-8000-000000000000")), 404,
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no mailings. The empty queued() expected after refused calls shows
        // the recipient rows are gone too.
        db().exec("delete from bulk_emails");
        const HttpResult reply = client.call(str("bulk-email"), request(c.segment), c.caller.token);
        ASSERT_EQ(reply.status, c.status) << reply.body.constData();
        EXPECT_EQ(queued(), c.recipients);
        if (c.status == 200) {
            // The count is the number of commas plus one: "a,b,c" has two commas, so three
            // recipients; an empty list counts as 0.
            const int count = c.recipients.isEmpty() ? 0 : int(c.recipients.count(QLatin1Char(',')) + 1);
            EXPECT_EQ(reply.json().object().value(str("sent")).toInt(-1), count);
            // A segment that matches nobody still answers 200 with sent 0, but leaves no mailing
            // row behind.
            EXPECT_EQ(db().scalar("select count(*) from bulk_emails"), count == 0 ? str("0") : str("1"));
        } else {
            EXPECT_FALSE(AccountClient::error(reply).isEmpty());
            EXPECT_EQ(db().scalar("select count(*) from bulk_emails"), str("0"));
        }
    }
}

TEST_F(BulkEmail, BadRequestsAreRefusedBeforeAnythingIsQueued)
{
    const QJsonObject platform{{str("type"), str("platform")}};
    const QJsonObject valid = request(platform);
    const auto with = [&valid](const char *key, const QJsonValue &value) {
        QJsonObject body = valid;
        body.insert(str(key), value);
        return body;
    };
    const auto attaching = [&with](QJsonArray files) { return with("attachments", files); };
    QJsonArray tooMany;
    // Eleven files are one over the limit of ten.
    for (int i = 0; i < 11; ++i) {
        tooMany.append(bulkFile("page.pdf", "%PDF"));
    }
    QJsonObject unreadable = bulkFile("notes.txt", "x");
    unreadable.insert(str("contentBase64"), str("@@not base64@@"));
    // One file of 5 MiB plus one byte is refused alone. Two 5 MiB files plus one more byte are
    // refused with "together", so a combined limit applies as well as a per-file one.
    const QByteArray fiveMegabytes(5 * 1024 * 1024, 'x');
    struct Case {
        const char *what;
        QJsonObject body;
        int status;
        const char *error; // a part of the answer's "error"
    };
    const Case cases[] = {
        {"a blank subject", with("subject", str("   ")), 400, "Add a subject and a message."},
        {"no message", with("body", QJsonValue()), 400, "Add a subject and a message."},
        {"a subject adding a header", with("subject", str("Hi\r\nBcc: everyone@example.test")), 400, "single line"},
        {"a subject with a bare line feed", with("subject", str("Hi\nBcc: x@example.test")), 400, "single line"},
        {"a subject too long", with("subject", QString(201, QLatin1Char('s'))), 400, "200 characters"},
        {"no segment", with("segment", QJsonValue()), 400, "Choose who should get this e-mail."},
        {"a program", attaching({bulkFile("term.pdf", "%PDF"), bulkFile("setup.exe", "MZ")}), 415, "\"setup.exe\""},
        {"a name without a type", attaching({bulkFile("README", "hi")}), 415, "\"README\""},
        {"a file over the limit", attaching({bulkFile("big.pdf", fiveMegabytes + 'x')}), 413, "\"big.pdf\""},
        {"files over the limit together",
         attaching({bulkFile("a.pdf", fiveMegabytes), bulkFile("b.pdf", fiveMegabytes), bulkFile("c.txt", "x")}), 413,
         "together"},
        {"a file that is not Base64", attaching({unreadable}), 400, "\"notes.txt\""},
        {"too many files", attaching(tooMany), 413, "At most 10 files"},
        {"attachments that are not a list", with("attachments", str("file.pdf")), 400, "list of files"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const HttpResult reply = client.call(str("bulk-email"), c.body, admin.token);
        EXPECT_EQ(reply.status, c.status) << reply.body.constData();
        EXPECT_TRUE(AccountClient::error(reply).contains(str(c.error))) << reply.body.constData();
    }
    // Without a user token the call carries only the anonymous key, and the endpoint refuses it.
    EXPECT_EQ(client.call(str("bulk-email"), valid).status, 401); // the anon key only
    // None of the refused requests left any mailing or recipient rows.
    EXPECT_EQ(db().scalar("select count(*) from bulk_emails"), str("0"));
    EXPECT_EQ(db().scalar("select count(*) from bulk_email_recipients"), str("0"));
}

TEST_F(BulkEmail, AnswersAtOnceThenDeliversOneMessagePerRecipientToTheOutbox)
{
    const QJsonObject roster{{str("type"), str("school_members")}, {str("role"), str("all")}};
    // The attachment name has an upper-case extension; the check for application/pdf below shows
    // the type is still recognised.
    QJsonObject body = request(QJsonObject{{str("type"), str("platform")}, {str("role"), str("teacher")}},
                               {bulkFile("Term.Plan.PDF", "%PDF-1.4 plan")});
    const HttpResult reply = client.call(str("bulk-email"), body, admin.token);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_EQ(reply.json().object().value(str("sent")).toInt(), 2);
    const QString outbox = server.dataDir() + str("/outbox");
    // The reply comes back before any mail is written; messages wait in the queue for a delivery
    // round.
    EXPECT_TRUE(bulkEmlFiles(outbox).isEmpty()); // queued, not sent while the caller waited

    const DeliveryCount count = deliver(server.app().mail());
    EXPECT_EQ(count.sent, 2);
    EXPECT_EQ(count.failed + count.retrying, 0);
    const QList<QByteArray> files = bulkEmlFiles(outbox);
    ASSERT_EQ(files.size(), 2);
    QStringList reached;
    for (const QByteArray &eml : files) {
        const QStringList to = bulkToHeaders(eml);
        ASSERT_EQ(to.size(), 1);
        reached.append(to.first());
        // Nobody else's address is anywhere in the message.
        for (const QString &other : {str("thandi@example.test"), str("tom@example.test")}) {
            // Each message contains its own recipient's address and not the other's, so one
            // recipient never sees another.
            EXPECT_EQ(eml.contains(other.toUtf8()), to.first() == other);
        }
        EXPECT_FALSE(eml.contains("Cc:"));
        EXPECT_TRUE(eml.contains("Subject: Term dates\r\n"));
        EXPECT_TRUE(eml.contains("application/pdf"));
        EXPECT_TRUE(eml.contains(QByteArray("%PDF-1.4 plan").toBase64()));
    }
    reached.sort();
    EXPECT_EQ(reached, QStringList({str("thandi@example.test"), str("tom@example.test")}));
    // Status and attempt count are joined, so "sent1" means sent on the first try.
    EXPECT_EQ(db().scalar("select string_agg(status || attempts, ',') from bulk_email_recipients"), str("sent1,sent1"));

    // A later round finds nothing more to send.
    EXPECT_EQ(deliver(server.app().mail()).sent, 0);
    EXPECT_EQ(bulkEmlFiles(outbox).size(), 2);
    // The school newsletter (no "attachments" key at all) goes the same way.
    QJsonObject newsletter = request(roster);
    // Leaving out the attachments key altogether is accepted the same as an empty list.
    newsletter.remove(str("attachments"));
    // School A's roster has three members: the gold teacher, the student and the parent.
    EXPECT_EQ(client.call(str("bulk-email"), newsletter, schoolA.token).json().object().value(str("sent")).toInt(), 3);
    EXPECT_EQ(deliver(server.app().mail()).sent, 3);
    // The two earlier messages plus three new ones make five files.
    EXPECT_EQ(bulkEmlFiles(outbox).size(), 5);

    // Old mailings are forgotten once nothing of them is left to send; newer ones and unsent ones stay.
    ASSERT_EQ(client.call(str("bulk-email"), newsletter, schoolA.token).status, 200);
    // Backdating makes both of school A's mailings old: one fully sent, one still queued. The
    // cleanup drops the sent one (three rows) and keeps the queued one (three rows) and the
    // administrator's two recent sent rows, which gives queued three times and sent twice.
    db().exec("update bulk_emails set created_at = now() - interval '31 days' where sender_id = '"
              + schoolA.id.toLatin1() + "'");
    runSync(lumivra::functions::bulkmail::forgetDeliveredBulkEmail(server.app().pool()));
    EXPECT_EQ(db().scalar("select string_agg(status, ',' order by status) from bulk_email_recipients"),
              str("queued,queued,queued,sent,sent"));
}

TEST_F(BulkEmail, PassingSmtpFailuresAreRetriedAndABounceStopsNoOne)
{
    FakeSmtpServer relay;
    // An empty expected user makes the relay accept mail without a login.
    relay.expectedUser.clear();
    relay.deferRecipients = 1;                               // the first recipient: try later
    relay.rejectRecipient = str("pieter@example.test");      // no such mailbox, for good
    QString error;
    // parseUrl returns no value on failure and writes the reason into error.
    auto settings = lumivra::mail::SmtpMailProvider::parseUrl(str("smtp://127.0.0.1:%1").arg(relay.port()), &error);
    ASSERT_TRUE(settings.has_value()) << qPrintable(error);
    settings->defaultFrom = str("Lumivra <no-reply@lumivra.test>");
    settings->timeoutMs = 2000;
    lumivra::mail::SmtpMailProvider smtp(*settings);

    const QJsonObject roster{{str("type"), str("school_members")}, {str("role"), str("all")}};
    ASSERT_EQ(client.call(str("bulk-email"), request(roster), schoolA.token).status, 200);
    // A first retry delay of zero makes a deferred recipient due again in the very next round.
    const DeliveryPolicy policy{.firstRetry = std::chrono::seconds(0)};
    const DeliveryCount first = deliver(smtp, policy);
    // Of the three roster members, one is sent, one is deferred with 451 and the rejected address
    // fails for good with 550, all in the same round.
    EXPECT_EQ(first.sent, 1);
    EXPECT_EQ(first.retrying, 1);
    EXPECT_EQ(first.failed, 1);
    const DeliveryCount second = deliver(smtp, policy);
    EXPECT_EQ(second.sent, 1);
    EXPECT_EQ(second.retrying + second.failed, 0);

    // The bounce was tried once; the deferred recipient got the message on the second round.
    EXPECT_EQ(db().scalar("select string_agg(email || ':' || status || attempts, ',' order by email) "
                          "from bulk_email_recipients"),
              str("pieter@example.test:failed1,sipho@example.test:sent2,thandi@example.test:sent1"));
    EXPECT_TRUE(db().scalar("select last_error from bulk_email_recipients where status = 'failed'").contains(str("550")));
    // The relay records only completed DATA, so two deliveries mean the rejected address never got
    // a message. One recipient in each shows a separate transaction per recipient.
    ASSERT_EQ(relay.deliveries().size(), 2);
    for (const FakeSmtpServer::Delivery &delivery : relay.deliveries()) {
        EXPECT_EQ(delivery.recipients.size(), 1);
    }

    // Passing failures that never pass are given up after the last attempt.
    db().exec("delete from bulk_emails");
    ASSERT_EQ(client.call(str("bulk-email"), request(QJsonObject{{str("type"), str("single_user")},
                                                                 {str("userId"), studentB.id}}),
                          admin.token)
                  .status,
              200);
    // With 100 deferrals left, every RCPT is answered 451 from now on.
    relay.deferRecipients = 100;
    // With two attempts allowed, the first round leaves the recipient retrying, the second marks
    // it failed, and the third finds nothing to do.
    const DeliveryPolicy twice{.maxAttempts = 2, .firstRetry = std::chrono::seconds(0)};
    EXPECT_EQ(deliver(smtp, twice).retrying, 1);
    EXPECT_EQ(deliver(smtp, twice).failed, 1);
    EXPECT_EQ(deliver(smtp, twice).failed, 0);
    EXPECT_EQ(db().scalar("select status || attempts from bulk_email_recipients"), str("failed2"));
}

TEST_F(BulkEmail, TwoServersDeliveringAtOnceNeverSendOneMessageTwice)
{
    // 300 recipients queued at once (addresses of their own, for counting).
    ASSERT_EQ(client.call(str("bulk-email"), request(QJsonObject{{str("type"), str("single_user")},
                                                                 {str("userId"), studentB.id}}),
                          admin.token)
                  .status,
              200);
    // Copies the single recipient row 299 times with numbered addresses, giving 300 queued rows
    // under one mailing, each with an address of its own.
    db().exec("insert into bulk_email_recipients (bulk_email_id, recipient_id, email)"
              " select bulk_email_id, recipient_id, 'reader' || n || '@example.test'"
              " from bulk_email_recipients, generate_series(1, 299) n");

    QTemporaryDir dirA;
    QTemporaryDir dirB;
    // Two pools of two connections each act as two independent servers claiming from one database.
    lumivra::db::PgPool poolA(db().url(), 2);
    lumivra::db::PgPool poolB(db().url(), 2);
    // Each side writes to its own temporary directory, so the files show which side sent what.
    lumivra::mail::OutboxMailProvider outboxA(poolA, dirA.path(), str("Lumivra <no-reply@lumivra.test>"));
    lumivra::mail::OutboxMailProvider outboxB(poolB, dirB.path(), str("Lumivra <no-reply@lumivra.test>"));
    // Batches of ten make each round claim many times, giving the two rounds plenty of chances to
    // overlap.
    const DeliveryPolicy policy{.batchSize = 10};
    const auto both = [&]() -> QCoro::Task<std::pair<DeliveryCount, DeliveryCount>> {
        // Both rounds start before either is awaited, so their claims interleave.
        auto a = deliverBulkEmail(poolA, outboxA, policy);
        auto b = deliverBulkEmail(poolB, outboxB, policy);
        DeliveryCount countA = co_await std::move(a);
        DeliveryCount countB = co_await std::move(b);
        std::pair<DeliveryCount, DeliveryCount> counts(countA, countB);
        co_return counts;
    };
    const auto [countA, countB] = runSync(both());
    // Both sides must send something, so the work was truly shared, and together exactly 300.
    EXPECT_EQ(countA.sent + countB.sent, 300);
    EXPECT_GT(countA.sent, 0);
    EXPECT_GT(countB.sent, 0);

    QSet<QString> reached;
    int files = 0;
    for (const QString &dir : {dirA.path(), dirB.path()}) {
        for (const QByteArray &eml : bulkEmlFiles(dir)) {
            ++files;
            const QStringList to = bulkToHeaders(eml);
            EXPECT_EQ(to.size(), 1);
            reached.unite(QSet<QString>(to.begin(), to.end()));
        }
    }
    EXPECT_EQ(files, 300);
    // Three hundred files with three hundred distinct To addresses means no address got two
    // messages.
    EXPECT_EQ(reached.size(), 300);
    // An attempt count of 1 on every row shows no row was claimed by both rounds.
    EXPECT_EQ(db().scalar("select count(*) from bulk_email_recipients where status = 'sent' and attempts = 1"),
              str("300"));
}

TEST(BulkEmailJob, TheServerDeliversItsQueueByItself)
{
    // A 50 ms poll turns on background delivery, so no test code calls a delivery round here.
    TestServer server([](lumivra::config::ServerConfig &config) { config.bulkEmailPollMs = 50; });
    AccountClient client(server);
    const SignedIn admin = client.signUp(str("Ada"), str("parent"));
    server.database().exec("update profiles set role = 'admin' where id = '" + admin.id.toLatin1() + "'");
    const QJsonObject body{{str("subject"), str("Welcome")},
                           {str("body"), str("Hello.")},
                           {str("segment"), QJsonObject{{str("type"), str("single_user")}, {str("userId"), admin.id}}},
                           {str("attachments"), QJsonArray()}};
    const HttpResult reply = client.call(str("bulk-email"), body, admin.token);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_EQ(reply.json().object().value(str("sent")).toInt(), 1);
    const QString outbox = server.dataDir() + str("/outbox");
    // qWaitFor keeps the event loop running, which lets the server's job run, and waits up to ten
    // seconds for the file and then the sent status.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bulkEmlFiles(outbox).size() == 1; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return server.database().scalar("select status from bulk_email_recipients") == str("sent"); }, 10000));
    EXPECT_EQ(bulkToHeaders(bulkEmlFiles(outbox).value(0)), QStringList(str("ada@example.test")));
}
