/*
 * Delivers one rendered message per SMTP connection in this order: greeting, EHLO, STARTTLS when
 * offered on a plain connection, optional AUTH, MAIL FROM, one RCPT TO per recipient, DATA with
 * the dot-stuffed message, then QUIT. SmtpSession does the socket I/O and reply parsing, while
 * this file sets the command order and which replies count as success. Settings come from parseUrl
 * plus the server configuration.
 */
#include "mail/SmtpMailProvider.h"

#include "mail/MimeMessage.h"
#include "mail/SmtpSession.h"

#include <QHostAddress>
#include <QUrl>

namespace lumivra::mail {

namespace {

bool isLoopback(const QString &host)
{
    if (host == QLatin1String("localhost")) {
        return true;
    }
    // Names are not resolved: only "localhost" or a literal loopback address counts.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool offers(const SmtpSession::Reply &ehlo, QByteArrayView capability)
{
    for (const QByteArray &line : ehlo.lines) {
        // EHLO lines are upper-cased and compared by prefix, so callers pass the capability in
        // upper case and "starttls" in a reply still counts.
        if (line.toUpper().startsWith(capability)) {
            return true;
        }
    }
    return false;
}

bool offersAuth(const SmtpSession::Reply &ehlo, QByteArrayView mechanism)
{
    for (const QByteArray &line : ehlo.lines) {
        // The line is split into words, so the mechanism must appear as a whole word after AUTH,
        // as in "AUTH PLAIN LOGIN".
        const QList<QByteArray> words = line.toUpper().split(' ');
        if (words.value(0) == "AUTH" && words.contains(mechanism.toByteArray())) {
            return true;
        }
    }
    return false;
}

// Lines starting with "." get another one (RFC 5321 4.5.2); the message ends with CRLF.CRLF.
QByteArray dotStuffed(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + 16);
    bool lineStart = true;
    for (const char c : bytes) {
        // For example, "a\r\n.b" becomes "a\r\n..b\r\n.\r\n": the leading dot is doubled, a CRLF
        // is added and the end marker appended.
        if (lineStart && c == '.') {
            out += '.';
        }
        out += c;
        lineStart = c == '\n';
    }
    if (!out.endsWith("\r\n")) {
        out += "\r\n";
    }
    out += ".\r\n";
    return out;
}

} // namespace

std::optional<SmtpMailProvider::Settings> SmtpMailProvider::parseUrl(const QString &url, QString *error)
{
    const QUrl parsed(url, QUrl::StrictMode);
    Settings settings;
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("smtp") && scheme != QLatin1String("smtps"))
        || parsed.host().isEmpty()) {
        *error = QStringLiteral("LUMIVRA_SMTP_URL must look like smtp://host:587 or smtps://host:465");
        return std::nullopt;
    }
    settings.implicitTls = scheme == QLatin1String("smtps");
    settings.host = parsed.host();
    // Without an explicit port, smtps uses 465 and smtp uses 587.
    settings.port = quint16(parsed.port(settings.implicitTls ? 465 : 587));
    settings.user = parsed.userName(QUrl::FullyDecoded);
    settings.password = parsed.password(QUrl::FullyDecoded).toUtf8();
    return settings;
}

QCoro::Task<void> SmtpMailProvider::send(MailMessage message)
{
    const MimeMessage mime = renderMime(message, m_settings.defaultFrom);
    const QByteArray helloName = mime.envelopeFrom.mid(mime.envelopeFrom.indexOf(QLatin1Char('@')) + 1).toLatin1();

    SmtpSession session(m_settings.timeoutMs);
    co_await session.connect(m_settings.host, m_settings.port, m_settings.implicitTls);
    const SmtpSession::Reply greeting = co_await session.readReply();
    if (greeting.code != 220) {
        throw MailError("SMTP relay did not greet");
    }
    SmtpSession::Reply ehlo = co_await session.command("EHLO " + helloName, 250);
    if (!session.isEncrypted() && offers(ehlo, "STARTTLS")) {
        co_await session.command("STARTTLS", 220);
        co_await session.startTls(m_settings.host);
        // EHLO is sent again after STARTTLS because the capabilities, AUTH among them, are read
        // anew on the encrypted channel.
        ehlo = co_await session.command("EHLO " + helloName, 250);
    }
    if (!m_settings.user.isEmpty()) {
        if (!session.isEncrypted() && !isLoopback(m_settings.host)) {
            throw MailError("refusing to send SMTP credentials over a connection without TLS");
        }
        const QByteArray user = m_settings.user.toUtf8();
        // PLAIN is used unless the relay lists LOGIN without PLAIN. A relay that lists neither
        // still gets PLAIN.
        if (offersAuth(ehlo, "PLAIN") || !offersAuth(ehlo, "LOGIN")) {
            const QByteArray plain = QByteArray(1, '\0') + user + QByteArray(1, '\0') + m_settings.password;
            co_await session.command("AUTH PLAIN " + plain.toBase64(), 235);
        } else {
            co_await session.command("AUTH LOGIN", 334);
            co_await session.command(user.toBase64(), 334);
            co_await session.command(m_settings.password.toBase64(), 235);
        }
    }
    co_await session.command("MAIL FROM:<" + mime.envelopeFrom.toLatin1() + '>', 250);
    for (const QString &recipient : mime.recipients) {
        // RCPT replies are read here rather than through command(), so the error can carry the
        // permanent flag: a 5xx code refuses for good, while a 4xx failure may pass.
        session.write("RCPT TO:<" + recipient.toLatin1() + ">\r\n");
        const SmtpSession::Reply reply = co_await session.readReply();
        if (reply.code != 250 && reply.code != 251) {
            throw MailError("SMTP relay refused a recipient (" + std::to_string(reply.code) + ")", reply.code >= 500);
        }
    }
    co_await session.command("DATA", 354);
    session.write(dotStuffed(mime.bytes));
    const SmtpSession::Reply accepted = co_await session.readReply();
    if (accepted.code != 250) {
        throw MailError("SMTP relay refused the message (" + std::to_string(accepted.code) + ")", accepted.code >= 500);
    }
    // QUIT is written without waiting for its reply.
    session.write("QUIT\r\n");
}

} // namespace lumivra::mail
