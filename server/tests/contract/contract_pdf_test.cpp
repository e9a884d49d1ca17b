/*
 * Tests the contract-pdf function end to end. For a signed-in caller it validates the agreement
 * details, writes the referral agreement as a PDF into the signed-contracts storage bucket,
 * records a row in public.signed_contracts and returns a signed download link. The PDFs are
 * downloaded through that link and inspected with the poppler tools pdftotext, pdfinfo and
 * pdffonts. Other cases check the signer's language, input validation, who may read or write the
 * records, re-signing, and cleanup when writing the PDF or the row fails. Each test gets its own
 * TestServer, with an AccountClient built on it.
 */
#include "functions/contract/ContractFunctions.h"
#include "support/AccountClient.h"
#include "support/TestServer.h"

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Starts from details that pass validation, with the signature equal to the legal name; each key
// in changes replaces or adds a field.
QJsonObject signedBy(const QString &name, const QJsonObject &changes = {})
{
    QJsonObject body{{QStringLiteral("legalName"), name},
                     {QStringLiteral("email"), QStringLiteral("ava@example.com")},
                     {QStringLiteral("phone"), QStringLiteral("+27 82 555 0101")},
                     {QStringLiteral("address"), QStringLiteral("12 Long Street\nCape Town")},
                     {QStringLiteral("territory"), QStringLiteral("South Africa")},
                     {QStringLiteral("signatureText"), name}};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        body.insert(it.key(), it.value());
    }
    return body;
}

// The part of a link after the server's address.
QString localPart(const QString &link)
{
    const QUrl url(link);
    // Path and query stay percent-encoded, so the link's signed query survives being passed back
    // to the test server as a relative request.
    return url.path(QUrl::FullyEncoded) + QLatin1Char('?') + url.query(QUrl::FullyEncoded);
}

// Runs a poppler tool on `pdf`; its standard output.
QString popplerOutput(const QString &tool, const QByteArray &pdf, const QStringList &extra = {})
{
    const QString program = QStandardPaths::findExecutable(tool);
    // A missing tool is recorded as a test failure, and the empty output makes the text checks
    // fail as well.
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is missing: run scripts/install-deps (poppler-utils)";
        return {};
    }
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(pdf);
    // Flushing makes the whole PDF visible to the external tool while the temporary file stays
    // open and exists until this function returns.
    file.flush();
    QProcess process;
    QStringList arguments = QStringList(extra) << file.fileName();
    if (tool == QLatin1String("pdftotext")) {
        // pdftotext otherwise writes a .txt file next to its input; the other tools print to
        // standard output by default.
        arguments << QStringLiteral("-"); // to standard output
    }
    process.start(program, arguments);
    // Waits at most 20 seconds; a nonzero exit code fails the test and shows the tool's error
    // output.
    process.waitForFinished(20000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns pdfinfo's report, which the tests search for the page size and the "Pages:" line.
QString pdfInfo(const QByteArray &pdf)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(pdf);
    file.flush();
    QProcess process;
    process.start(program, {file.fileName()});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ContractPdfTest : public ::testing::Test {
protected:
    int count(const char *sql) { return server.database().scalar(sql).toInt(); }
    QByteArray download(const QString &link)
    {
        const HttpResult file = server.get(localPart(link));
        // Shows the first 200 bytes of the body on failure, enough for a JSON error without
        // dumping a large file.
        EXPECT_EQ(file.status, 200) << file.body.left(200).toStdString();
        return file.body;
    }

    TestServer server;
    // The client is built from server, so server must stay declared first.
    AccountClient client{server};
};

} // namespace

TEST_F(ContractPdfTest, ANewAgentWithoutAProfileSignsAndGetsALinkToTheWholeAgreement)
{
    const SignedIn agent = client.signUpAccount(QStringLiteral("ava@example.com"));
    // The account has no profile row, so the signer's details come only from the request body.
    ASSERT_EQ(count("select count(*) from public.profiles"), 0);
    // The double space in "Ava  van der Merwe" is collapsed: the stored legal name and signature
    // both read "Ava van der Merwe".
    const HttpResult reply = client.call(QStringLiteral("contract-pdf"), signedBy(QStringLiteral("Ava  van der Merwe")),
                                         agent.token);
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    const QString link = reply.json()[QStringLiteral("signedUrl")].toString();
    const QString id = reply.json()[QStringLiteral("id")].toString();
    EXPECT_TRUE(link.startsWith(server.url(QStringLiteral("/storage/v1/object/sign/signed-contracts/")))) << link.toStdString();

    EXPECT_EQ(server.database().scalar("select signer_id::text || ' ' || contract_type || ' ' || legal_name || ' ' || "
                                       "signature_text || ' ' || language || ' ' || pdf_path from public.signed_contracts"),
              agent.id + QStringLiteral(" agent_referral Ava van der Merwe Ava van der Merwe en signed-contracts/")
                  + agent.id + QLatin1Char('/') + id + QStringLiteral(".pdf"));

    const QByteArray pdf = download(link);
    ASSERT_TRUE(pdf.startsWith("%PDF-1.7"));
    const QString text = popplerOutput(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-enc"), QStringLiteral("UTF-8")});
    // All eighteen numbered section headings must be present, so the whole agreement was written,
    // not only its first page.
    const char *sections[] = {"1. PARTIES & RECITALS", "2. DEFINITIONS", "3. APPOINTMENT & SCOPE OF AUTHORITY",
                              "4. AGENT DUTIES", "5. COMPANY OBLIGATIONS", "6. COMMISSION TERMS",
                              "7. TRACKING & REPORTING", "8. INTELLECTUAL PROPERTY",
                              "9. CONFIDENTIALITY & DATA PROTECTION", "10. REPRESENTATIONS & WARRANTIES",
                              "11. INDEPENDENT CONTRACTOR STATUS", "12. INDEMNIFICATION",
                              "13. LIMITATION OF LIABILITY", "14. TERMINATION", "15. TAX MATTERS",
                              "16. ANTI-BRIBERY & COMPLIANCE", "17. GOVERNING LAW & DISPUTE RESOLUTION",
                              "18. MISCELLANEOUS"};
    for (const char *section : sections) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(section))) << section;
    }
    // The signing time, formatted in UTC to the minute, must appear in the PDF's "Signed on:"
    // line.
    const QString signedOn = server.database().scalar(
        "select to_char(signed_at at time zone 'UTC', 'YYYY-MM-DD HH24:MI') from public.signed_contracts");
    for (const QString &expected :
         {QStringLiteral("Referral Agreement"), QStringLiteral("Legal name: Ava van der Merwe"),
          QStringLiteral("Email: ava@example.com"), QStringLiteral("+27 82 555 0101"), QStringLiteral("12 Long Street"),
          QStringLiteral("Cape Town"), QStringLiteral("South Africa"),
          QStringLiteral("Signed electronically by: Ava van der Merwe"), QStringLiteral("Signed on: ") + signedOn,
          QStringLiteral("Document ID: ") + id, QStringLiteral("Page 1 of ")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    const QString info = pdfInfo(pdf);
    // 595.28 x 841.89 points is A4.
    EXPECT_TRUE(info.contains(QStringLiteral("595.28 x 841.89 pts (A4)"))) << info.toStdString();
    // Takes the number after "Pages:" up to its line end; the last page's footer must read "Page N
    // of N" with that number.
    const int pages = info.section(QStringLiteral("Pages:"), 1).trimmed().section(QLatin1Char('\n'), 0, 0).toInt();
    EXPECT_GE(pages, 3);
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    // Both fonts embedded as subsets with a Unicode map (selectable text).
    const QString fonts = popplerOutput(QStringLiteral("pdffonts"), pdf).section(QLatin1Char('\n'), 2);
    EXPECT_EQ(fonts.count(QStringLiteral("CID TrueType")), 2) << fonts.toStdString();
    EXPECT_EQ(fonts.count(QRegularExpression(QStringLiteral("yes\\s+yes\\s+yes"))), 2) << fonts.toStdString();
}

TEST_F(ContractPdfTest, TheAgreementIsWrittenInTheSignersLanguage)
{
    // The profile's language is Afrikaans and the first request names none, so the PDF follows the
    // profile.
    const SignedIn agent = client.signUp(QStringLiteral("Thandi"), QStringLiteral("agent"),
                                         {{QStringLiteral("language"), QStringLiteral("af")}});
    // The profile's language, unless the agreement was read in another.
    HttpResult reply = client.call(QStringLiteral("contract-pdf"), signedBy(QStringLiteral("Thandi Mokoena")), agent.token);
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    QString text = popplerOutput(QStringLiteral("pdftotext"), download(reply.json()[QStringLiteral("signedUrl")].toString()));
    EXPECT_TRUE(text.contains(QStringLiteral("Verwysingsooreenkoms")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wettige naam: Thandi Mokoena")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bladsy 1 van ")));

    // A language in the request overrides the profile's language for that agreement only.
    reply = client.call(QStringLiteral("contract-pdf"),
                        signedBy(QStringLiteral("Thandi Mokoena"), {{QStringLiteral("language"), QStringLiteral("es")}}),
                        agent.token);
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    text = popplerOutput(QStringLiteral("pdftotext"), download(reply.json()[QStringLiteral("signedUrl")].toString()));
    EXPECT_TRUE(text.contains(QStringLiteral("Acuerdo de referidos")));
    EXPECT_TRUE(text.contains(QStringLiteral("Firmado electrónicamente por: Thandi Mokoena")));
    // Both signings are recorded, each with the language it was written in, in signing order.
    EXPECT_EQ(server.database().scalar("select string_agg(language, ',' order by signed_at) from public.signed_contracts"),
              QStringLiteral("af,es"));
}

TEST_F(ContractPdfTest, BadDetailsAreRefusedWithAReasonAndRecordNothing)
{
    const SignedIn agent = client.signUpAccount(QStringLiteral("bad@example.com"));
    const QString name = QStringLiteral("Ava Agent");
    struct Case {
        const char *what;
        QJsonObject changes;
        const char *error;
    };
    // Each case changes the valid details in one way and must be refused with 400 and its message.
    // The limits show in the numbers: 121 name characters, 41 phone characters and 301 address
    // characters are each one over. "Bo" fits the 2 to 120 name length, yet the signature check
    // refuses it as too short. Empty name and signature are changed together, so only the name
    // error applies.
    const Case cases[] = {
        {"no legal name", {{"legalName", ""}, {"signatureText", ""}}, "Enter your full legal name (2 to 120 characters)."},
        {"legal name too long", {{"legalName", QString(121, QLatin1Char('a'))}, {"signatureText", QString(121, QLatin1Char('a'))}},
         "Enter your full legal name (2 to 120 characters)."},
        {"no email", {{"email", "  "}}, "Enter a valid email address."},
        {"email without a domain", {{"email", "ava@example"}}, "Enter a valid email address."},
        {"no territory", {{"territory", " "}}, "Enter the country or territory you operate from (2 to 100 characters)."},
        {"phone too long", {{"phone", QString(41, QLatin1Char('1'))}}, "The phone number can have at most 40 characters."},
        {"address too long", {{"address", QString(301, QLatin1Char('x'))}}, "The address can have at most 300 characters on 6 lines."},
        {"signature too short", {{"legalName", "Bo"}, {"signatureText", "Bo"}}, "Type your full legal name to sign."},
        {"signature of another name", {{"signatureText", "Eve Agent"}}, "Your signature must match your legal name."},
        {"control character in the name", {{"legalName", "Ava\u0007Agent"}, {"signatureText", "Ava\u0007Agent"}},
         "The legal name contains characters that are not allowed."},
        {"line break in the signature", {{"signatureText", "Ava\nAgent"}}, "The signature contains characters that are not allowed."},
        {"text direction override", {{"signatureText", "Ava \u202eAgent"}}, "The signature contains characters that are not allowed."},
        {"line break in the territory", {{"territory", "South\nAfrica"}}, "The territory contains characters that are not allowed."},
        {"a number for text", {{"phone", 27825550101.0}}, "\"phone\" must be text."},
        {"unknown language", {{"language", "fr"}}, "This language is not offered."},
    };
    for (const Case &c : cases) {
        // Labels every failure with the case's description.
        SCOPED_TRACE(c.what);
        const HttpResult reply = client.call(QStringLiteral("contract-pdf"), signedBy(name, c.changes), agent.token);
        EXPECT_EQ(reply.status, 400);
        EXPECT_TRUE(AccountClient::error(reply).contains(QString::fromUtf8(c.error))) << AccountClient::error(reply).toStdString();
    }
    // None of the refused requests left a record or a stored object.
    EXPECT_EQ(count("select count(*) from public.signed_contracts"), 0);
    EXPECT_EQ(count("select count(*) from storage.objects"), 0);
    // Case and spacing of the signature do not matter; phone and address may stay empty.
    const HttpResult reply = client.call(
        QStringLiteral("contract-pdf"),
        signedBy(name, {{"signatureText", "  ava   AGENT "}, {"phone", ""}, {"address", ""}}), agent.token);
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
}

TEST_F(ContractPdfTest, TheSignerIsTheCallerAndOnlyTheSignerAndAdminsReadThePdf)
{
    const SignedIn agent = client.signUpAccount(QStringLiteral("ava@example.com"));
    const SignedIn other = client.signUp(QStringLiteral("OliveOther"), QStringLiteral("parent"));
    const SignedIn admin = client.signUp(QStringLiteral("AdaAdmin"), QStringLiteral("teacher"));
    server.database().exec("update public.profiles set role = 'admin' where id = '" + admin.id.toUtf8() + "'");

    // Without a token the call is refused with 401 before any details are checked.
    EXPECT_EQ(client.call(QStringLiteral("contract-pdf"), signedBy(QStringLiteral("Ava Agent"))).status, 401);
    QJsonObject body = signedBy(QStringLiteral("Ava Agent"));
    // signer_id and user_id in the body are ignored; the row's signer is always the caller whose
    // token is used.
    body.insert(QStringLiteral("signer_id"), other.id);
    body.insert(QStringLiteral("user_id"), other.id);
    const HttpResult reply = client.call(QStringLiteral("contract-pdf"), body, agent.token);
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    EXPECT_EQ(server.database().scalar("select signer_id::text from public.signed_contracts"), agent.id);

    const QString object = server.database().scalar("select name from storage.objects where bucket_id = 'signed-contracts'");
    // Asks storage to sign a 60-second download link for the stored PDF with the given user's
    // token.
    const auto signLink = [&](const QByteArray &token) {
        return server.request("POST", QStringLiteral("/storage/v1/object/sign/signed-contracts/") + object,
                              R"({"expiresIn": 60})",
                              {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}});
    };
    EXPECT_EQ(signLink(agent.token).status, 200);
    EXPECT_EQ(signLink(admin.token).status, 200);
    // A user who is neither the signer nor an admin gets 404 for the signer's PDF.
    EXPECT_EQ(signLink(other.token).status, 404);
    // Clients cannot write into the bucket, not even under their own folder.
    const HttpResult upload = server.request("POST", QStringLiteral("/storage/v1/object/signed-contracts/") + agent.id +
                                                         QStringLiteral("/forged.pdf"),
                                             "%PDF-1.7", {{"Authorization", "Bearer " + agent.token},
                                                          {"Content-Type", "application/pdf"}});
    EXPECT_EQ(upload.status, 403);
    // Nor the signature rows.
    EXPECT_EQ(server.request("POST", QStringLiteral("/rest/v1/signed_contracts"),
                             QJsonDocument(QJsonObject{{"signer_id", agent.id}, {"contract_type", "agent_referral"},
                                                       {"legal_name", "Ava"}, {"email", "a@b.c"},
                                                       {"signature_text", "Ava Agent"}})
                                 .toJson(),
                             {{"Authorization", "Bearer " + agent.token}, {"Content-Type", "application/json"},
                              {"apikey", client.anonKey()}})
                  .status / 100,
              4);
    EXPECT_EQ(count("select count(*) from public.signed_contracts"), 1);
}

TEST_F(ContractPdfTest, SigningAgainMakesANewPdfAndKeepsTheOldRecord)
{
    const SignedIn agent = client.signUpAccount(QStringLiteral("ava@example.com"));
    const HttpResult first = client.call(QStringLiteral("contract-pdf"), signedBy(QStringLiteral("Ava Agent")), agent.token);
    const HttpResult second = client.call(
        QStringLiteral("contract-pdf"),
        signedBy(QStringLiteral("Ava Agent"), {{QStringLiteral("territory"), QStringLiteral("Lesotho")}}), agent.token);
    ASSERT_EQ(first.status, 200);
    ASSERT_EQ(second.status, 200);
    // Each signing gets a new document id, a new row, a distinct PDF path and a second stored
    // object, while the first row and file remain.
    EXPECT_NE(first.json()[QStringLiteral("id")], second.json()[QStringLiteral("id")]);
    EXPECT_EQ(server.database().scalar("select string_agg(territory, ',' order by signed_at) from public.signed_contracts"),
              QStringLiteral("South Africa,Lesotho"));
    EXPECT_EQ(count("select count(distinct pdf_path) from public.signed_contracts"), 2);
    EXPECT_EQ(count("select count(*) from storage.objects where bucket_id = 'signed-contracts'"), 2);
    // Each link still serves its own version: the first PDF names South Africa, the second
    // Lesotho.
    EXPECT_TRUE(popplerOutput(QStringLiteral("pdftotext"), download(first.json()[QStringLiteral("signedUrl")].toString()))
                    .contains(QStringLiteral("South Africa")));
    EXPECT_TRUE(popplerOutput(QStringLiteral("pdftotext"), download(second.json()[QStringLiteral("signedUrl")].toString()))
                    .contains(QStringLiteral("Lesotho")));
}

TEST(ContractPdfFailure, APdfThatCannotBeWrittenLeavesNoSignature)
{
    // An empty temporary directory as the font directory makes writing the PDF fail.
    QTemporaryDir noFonts;
    TestServer server([&](config::ServerConfig &config) { config.pdfFontDir = noFonts.path(); });
    AccountClient client{server};
    const SignedIn agent = client.signUpAccount(QStringLiteral("ava@example.com"));
    const HttpResult reply = client.call(QStringLiteral("contract-pdf"), signedBy(QStringLiteral("Ava Agent")), agent.token);
    EXPECT_EQ(reply.status, 500);
    // The failure is reported with 500 and a fixed message, and leaves no row, no object record
    // and no file under storage/objects.
    EXPECT_EQ(AccountClient::error(reply),
              QStringLiteral("The agreement could not be written as a PDF. Please try again later."));
    EXPECT_EQ(server.database().scalar("select count(*) from public.signed_contracts"), QStringLiteral("0"));
    EXPECT_EQ(server.database().scalar("select count(*) from storage.objects"), QStringLiteral("0"));
    EXPECT_TRUE(QDir(server.dataDir() + QStringLiteral("/storage/objects")).isEmpty());
}

TEST(ContractPdfFailure, ARowTheDatabaseRefusesTakesItsFileAlong)
{
    TestServer server;
    AccountClient client{server};
    const SignedIn agent = client.signUpAccount(QStringLiteral("ava@example.com"));
    // A trigger that raises before each insert makes the database refuse every new
    // signed_contracts row.
    server.database().exec("create function public.refuse_contracts() returns trigger language plpgsql as "
                           "$$ begin raise exception 'refused' using errcode = 'P0001'; end $$;"
                           "create trigger refuse_contracts before insert on public.signed_contracts "
                           "for each row execute function public.refuse_contracts();");
    const HttpResult reply = client.call(QStringLiteral("contract-pdf"), signedBy(QStringLiteral("Ava Agent")), agent.token);
    // The refused row gives 400, and the PDF must not remain: no object record and no files in
    // either the objects or the tmp directory.
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(server.database().scalar("select count(*) from storage.objects"), QStringLiteral("0"));
    EXPECT_TRUE(QDir(server.dataDir() + QStringLiteral("/storage/objects")).isEmpty());
    EXPECT_TRUE(QDir(server.dataDir() + QStringLiteral("/storage/tmp")).isEmpty());
}
