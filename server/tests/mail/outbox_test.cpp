/*
 * Tests the local outbox mail provider. Each send through the app's mail service writes one .eml
 * file under the data directory's outbox folder and one public.mail_outbox row, and the tests read
 * both back. The fixture gives every test a fresh TestServer, lists the outbox files, and reads
 * the single expected message while checking that neither group nor others can read it. Two
 * byte-level helpers cut out the header block and decode one base64 part, so assertions can look
 * at headers and bodies separately. Names, subjects, types and addresses carrying line breaks are
 * expected either to be flattened or to be refused.
 */
#include "support/TestServer.h"

#include "mail/MailProvider.h"
#include "mail/MimeMessage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using lumivra::runSync;
using lumivra::mail::MailError;
using lumivra::mail::MailMessage;
using lumivra::testing::TestServer;

namespace {

// Header block of the message (up to the first empty line).
QByteArray headerBlock(const QByteArray &eml) { return eml.left(eml.indexOf("\r\n\r\n") + 2); }

// The decoded body of the part whose headers contain `marker`.
QByteArray partBody(const QByteArray &eml, const QByteArray &marker)
{
    // The part is found by a header line unique to it. An absent marker yields an empty array, so
    // the comparison fails instead of the search starting from index -1.
    const qsizetype at = eml.indexOf(marker);
    if (at < 0) {
        return {};
    }
    // The body starts after the blank line that ends that part's headers (+4 skips the CRLFCRLF)
    // and stops at the next boundary line. fromBase64 skips the CRLFs between encoded lines.
    const qsizetype start = eml.indexOf("\r\n\r\n", at) + 4;
    const qsizetype end = eml.indexOf("\r\n--", start);
    return QByteArray::fromBase64(eml.mid(start, end - start));
}

class OutboxTest : public ::testing::Test {
protected:
    QStringList files() const
    {
        // Only regular files ending in .eml count, so the check sees every written message and
        // nothing else.
        return QDir(server.dataDir() + QStringLiteral("/outbox")).entryList({QStringLiteral("*.eml")}, QDir::Files);
    }
    QByteArray only()
    {
        // Exactly one message is expected. With none, value(0) gives an empty name, the path
        // becomes the folder itself, and the open check fails instead of the test crashing.
        const QStringList names = files();
        EXPECT_EQ(names.size(), 1);
        QFile file(server.dataDir() + QStringLiteral("/outbox/") + names.value(0));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The two read bits are masked out, and the result must be empty, so only the owner may
        // read the message.
        EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        return file.readAll();
    }

    TestServer server;
};

TEST_F(OutboxTest, WritesAPrivateEmlWithAlternativesAndAttachmentsAndRecordsIt)
{
    QByteArray binary;
    // This builds 768 bytes that cover every byte value three times, so the base64 round trip of
    // the photo part is checked on all 256 values.
    for (int i = 0; i < 256 * 3; ++i) {
        binary.append(char(i % 256));
    }
    MailMessage message;
    message.to = {QStringLiteral("Zanele Dlamini <zanele@example.com>")};
    message.replyTo = QStringLiteral("school@example.com");
    // Non-ASCII characters force an encoded-word Subject header, while the database row is
    // expected to keep the decoded text.
    message.subject = QStringLiteral("Newsletter — Ūnits ✓");
    // The bare newline is expected to reach the text part as CRLF.
    message.text = QStringLiteral("Plain text\nsecond line");
    message.html = QStringLiteral("<p>Rich text</p>");
    // The directory parts, the quote and the CRLF are expected to vanish. Only the base name and
    // the rest of the text, with the line break turned into one space, survive as a single quoted
    // filename.
    message.attachments.append({QStringLiteral("../../etc/passwd\"\r\nBcc: x@evil.test"), QStringLiteral("text/plain"), "hello"});
    message.attachments.append({QStringLiteral("photo.png"), QStringLiteral("image/png"), binary});
    // A type carrying a line break is expected to be replaced by application/octet-stream rather
    // than copied.
    message.attachments.append({QStringLiteral("odd.bin"), QStringLiteral("text/html\r\nX-Injected: 1"), "x"});
    runSync(server.app().mail().send(message));

    const QByteArray eml = only();
    const QByteArray headers = headerBlock(eml);
    // Streaming the header block on failure shows what was actually written.
    EXPECT_TRUE(headers.contains("From: \"Lumivra\" <no-reply@lumivra.local>\r\n")) << headers.constData();
    EXPECT_TRUE(headers.contains("To: \"Zanele Dlamini\" <zanele@example.com>\r\n"));
    EXPECT_TRUE(headers.contains("Reply-To: school@example.com\r\n"));
    EXPECT_TRUE(headers.contains("Subject: =?UTF-8?B?"));
    EXPECT_TRUE(headers.contains("MIME-Version: 1.0\r\n"));
    // The Message-ID is checked as hex digits and dashes before the local domain.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Message-ID: <[0-9a-f-]+@lumivra.local>\r\n")).match(QString::fromLatin1(headers)).hasMatch());
    EXPECT_TRUE(eml.contains("Content-Type: multipart/mixed"));
    EXPECT_TRUE(eml.contains("Content-Type: multipart/alternative"));
    // Each body is located by the header line that only its own part carries.
    EXPECT_EQ(partBody(eml, "Content-Type: text/plain; charset=utf-8"), QByteArray("Plain text\r\nsecond line"));
    EXPECT_EQ(partBody(eml, "Content-Type: text/html; charset=utf-8"), QByteArray("<p>Rich text</p>"));
    EXPECT_EQ(partBody(eml, "filename=\"photo.png\""), binary);
    // Nothing in names or types can start a header line of its own.
    EXPECT_FALSE(eml.contains("\r\nBcc:"));
    EXPECT_FALSE(eml.contains("\r\nX-Injected"));
    EXPECT_TRUE(eml.contains("filename=\"passwd Bcc: x@evil.test\""));
    EXPECT_TRUE(eml.contains("Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n"
                             "Content-Disposition: attachment; filename=\"odd.bin\""));

    // Recipients are stored as bare addresses with the display name dropped, and the subject as
    // plain Unicode. size_bytes only needs to be positive.
    EXPECT_EQ(server.database().scalar("select array_to_string(recipients, ',') || '|' || subject || '|' || "
                                       "(size_bytes > 0)::text from public.mail_outbox"),
              QStringLiteral("zanele@example.com|Newsletter — Ūnits ✓|true"));
    const QFileInfo folder(server.dataDir() + QStringLiteral("/outbox"));
    // The outbox folder itself must also be closed to group and others.
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

TEST_F(OutboxTest, EncodedSubjectsDecodeToTheOriginalAndCannotCarryHeaders)
{
    MailMessage message;
    message.to = {QStringLiteral("a@example.com")};
    // The CRLF is expected to become one space, leaving an ASCII subject that is written without
    // encoding.
    message.subject = QStringLiteral("Hello\r\nBcc: victim@example.com");
    message.text = QStringLiteral("x");
    runSync(server.app().mail().send(message));
    const QByteArray headers = headerBlock(only());
    EXPECT_TRUE(headers.contains("Subject: Hello Bcc: victim@example.com\r\n")) << headers.constData();
    EXPECT_FALSE(headers.contains("\r\nBcc:"));

    // A long non-ASCII subject is folded into encoded words that decode back.
    const QString subject = QString(40, QChar(0x00e9)) + QStringLiteral(" ✓ ") + QString(30, QLatin1Char('z'));
    message.to = {QStringLiteral("b@example.com")};
    message.subject = subject;
    // renderMime builds the bytes directly, without writing to the outbox, so the folded header
    // can be inspected.
    const auto mime = lumivra::mail::renderMime(message, QStringLiteral("x@lumivra.local"));
    const QByteArray mimeHeaders = headerBlock(mime.bytes);
    // 9 is the length of "Subject: ". The value runs up to the Date header, which the test expects
    // to follow it.
    const qsizetype from = mimeHeaders.indexOf("Subject: ") + 9;
    const QByteArray folded = mimeHeaders.mid(from, mimeHeaders.indexOf("\r\nDate:") - from);
    QByteArray decoded;
    // Each encoded word's base64 text is captured, and the bytes are joined before UTF-8 decoding,
    // so a character split between two words still reads back whole. Worked: 40 é (80 bytes) + " ✓
    // " (5) + 30 z gives 115 bytes, or 156 base64 characters, far more than one 78-character line
    // holds.
    static const QRegularExpression kWord(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]+)\\?="));
    auto it = kWord.globalMatch(QString::fromLatin1(folded));
    while (it.hasNext()) {
        decoded += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    }
    EXPECT_EQ(QString::fromUtf8(decoded), subject);
    // Splitting on LF leaves each CR in its line, so the CR counts toward the 78 limit.
    for (const QByteArray &line : folded.split('\n')) {
        EXPECT_LE(line.size(), 78) << line.constData();
    }
}

TEST_F(OutboxTest, BadAddressesAreRefusedAndNothingIsWritten)
{
    // The cases are a CRLF followed by a header, no @ sign, an unclosed angle bracket, and an
    // empty string standing for no recipient at all.
    for (const QString &to : {QStringLiteral("a@example.com\r\nBcc: b@example.com"), QStringLiteral("no-at-sign"),
                              QStringLiteral("Name <broken"), QString()}) {
        SCOPED_TRACE(qPrintable(to));
        MailMessage message;
        // The empty case leaves `to` empty instead of holding one blank address.
        if (!to.isEmpty()) {
            message.to = {to};
        }
        message.subject = QStringLiteral("x");
        EXPECT_THROW(runSync(server.app().mail().send(message)), MailError);
    }
    // A refused send must leave no file and no row behind.
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(server.database().scalar("select count(*) from public.mail_outbox"), QStringLiteral("0"));
}

} // namespace
