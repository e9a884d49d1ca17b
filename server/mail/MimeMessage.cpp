/*
 * Turns a MailMessage into RFC 5322 bytes with CRLF line ends, plus the envelope data SMTP needs.
 * renderMime checks sender and recipients through bareAddress and writes headers whose values pass
 * through oneLine and, when non-ASCII, RFC 2047 encoded words. It then nests base64 text parts in
 * multipart/alternative and multipart/mixed bodies as the message requires.
 */
#include "mail/MimeMessage.h"

#include "mail/MailProvider.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>

namespace lumivra::mail {

namespace {

const QByteArray kCrlf = QByteArrayLiteral("\r\n");

// Replaces every control character (below 0x20, and DEL) with a space, then simplified() trims and
// collapses whitespace runs, so "a\r\nBcc: x" becomes "a Bcc: x" on one line.
QString oneLine(QString value)
{
    for (QChar &c : value) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            c = QLatin1Char(' ');
        }
    }
    return value.simplified();
}

bool isAscii(const QString &value)
{
    for (const QChar c : value) {
        if (c.unicode() > 0x7e) {
            return false;
        }
    }
    return true;
}

// RFC 2047 encoded words of at most 75 characters, folded onto new lines.
QByteArray encodedWords(const QString &value)
{
    if (isAscii(value)) {
        return value.toLatin1();
    }
    QByteArray out;
    QByteArray chunk;
    const auto flush = [&] {
        if (!out.isEmpty()) {
            out += "\r\n ";
        }
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    // A surrogate pair is taken as one character, so no UTF-8 sequence is split between words. A
    // 45-byte chunk encodes to 60 base64 characters, and the 12 of "=?UTF-8?B?" and "?=" bring it
    // to 72, under the 75 limit.
    for (qsizetype i = 0; i < value.size(); ++i) {
        QString one(value[i]);
        if (value[i].isHighSurrogate() && i + 1 < value.size()) {
            one += value[++i];
        }
        const QByteArray bytes = one.toUtf8();
        if (chunk.size() + bytes.size() > 45) {
            flush();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty()) {
        flush();
    }
    return out;
}

QString displayName(const QString &address)
{
    const qsizetype open = address.lastIndexOf(QLatin1Char('<'));
    // open <= 0 means either no "<" at all or nothing before it, so there is no name.
    if (open <= 0) {
        return {};
    }
    QString name = oneLine(address.left(open));
    // Quotes and backslashes are removed because headerAddress wraps an ASCII name in double
    // quotes, and these characters could end that quoted string.
    name.remove(QLatin1Char('"'));
    name.remove(QLatin1Char('\\'));
    return name.trimmed();
}

QByteArray headerAddress(const QString &address)
{
    const QString bare = bareAddress(address);
    const QString name = displayName(address);
    if (name.isEmpty()) {
        return bare.toLatin1();
    }
    const QByteArray shownName = isAscii(name) ? '"' + name.toLatin1() + '"' : encodedWords(name);
    return shownName + " <" + bare.toLatin1() + '>';
}

QByteArray base64Lines(const QByteArray &data)
{
    // Base64 of 100 bytes is 136 characters, written as a line of 76 and one of 60, each ending in
    // CRLF.
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        out += encoded.mid(i, 76);
        out += kCrlf;
    }
    return out;
}

QByteArray normalizedLineEnds(const QString &text)
{
    // Order matters: turning CRLF into LF first keeps the last step from producing CR CR LF, so
    // "a\r\nb\rc" becomes "a\r\nb\r\nc".
    QString copy = text;
    copy.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    copy.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    copy.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return copy.toUtf8();
}

QByteArray safeContentType(const QString &type)
{
    static const QRegularExpression kType(
        QStringLiteral("^[A-Za-z0-9!#$&^_.+-]{1,64}/[A-Za-z0-9!#$&^_.+-]{1,64}$"));
    // A type outside the token/token pattern, such as one with parameters or spaces, becomes
    // application/octet-stream instead of being copied into the header.
    return kType.match(type).hasMatch() ? type.toLower().toLatin1() : QByteArrayLiteral("application/octet-stream");
}

QString safeFilename(const QString &filename)
{
    QString name = oneLine(filename);
    // Keeps what follows the last slash or backslash. With neither, both lastIndexOf calls give -1
    // and the whole name stays; "C:\docs\a.pdf" gives "a.pdf".
    name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    name.remove(QLatin1Char('"'));
    return name.isEmpty() ? QStringLiteral("attachment") : name;
}

QByteArray dispositionParameters(const QString &filename)
{
    if (isAscii(filename)) {
        return "filename=\"" + filename.toLatin1() + '"';
    }
    // RFC 2231 for readers that know it, an encoded word for the rest.
    return "filename*=UTF-8''" + filename.toUtf8().toPercentEncoding() + "; filename=\""
           + encodedWords(filename) + '"';
}

QByteArray newBoundary()
{
    // Base64 output never contains "_", so a boundary holding underscores cannot occur inside any
    // base64 part.
    return "=_lumivra_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '_'
           + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

QByteArray textPart(const QString &text, QByteArrayView subtype)
{
    return "Content-Type: text/" + subtype.toByteArray() + "; charset=utf-8\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n"
           + base64Lines(normalizedLineEnds(text));
}

QByteArray multipart(QByteArrayView subtype, const QList<QByteArray> &parts)
{
    const QByteArray boundary = newBoundary();
    QByteArray out = "Content-Type: multipart/" + subtype.toByteArray() + "; boundary=\"" + boundary
                     + "\"\r\n\r\n";
    for (const QByteArray &part : parts) {
        // Every part built here ends in CRLF, so each delimiter begins its own line.
        out += "--" + boundary + "\r\n" + part;
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

} // namespace

QString bareAddress(const QString &address)
{
    QString value = address.trimmed();
    const qsizetype open = value.lastIndexOf(QLatin1Char('<'));
    if (open >= 0) {
        if (!value.endsWith(QLatin1Char('>'))) {
            return {};
        }
        value = value.mid(open + 1, value.size() - open - 2).trimmed();
    }
    static const QRegularExpression kAddress(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]{1,64}@[A-Za-z0-9](?:[A-Za-z0-9.-]{0,251}[A-Za-z0-9])?$"));
    // Besides the pattern, the whole address is capped at 254 characters and consecutive dots are
    // refused anywhere.
    if (value.size() > 254 || !kAddress.match(value).hasMatch() || value.contains(QStringLiteral(".."))) {
        return {};
    }
    return value;
}

MimeMessage renderMime(const MailMessage &message, const QString &defaultFrom, const QDateTime &date)
{
    MimeMessage mime;
    const QString from = message.from.isEmpty() ? defaultFrom : message.from;
    mime.envelopeFrom = bareAddress(from);
    if (mime.envelopeFrom.isEmpty()) {
        // An unusable sender is not marked permanent. A bad recipient below is, since sending that
        // same message again cannot succeed.
        throw MailError("invalid sender address");
    }
    QList<QByteArray> toHeader;
    for (const QString &to : message.to) {
        const QString bare = bareAddress(to);
        if (bare.isEmpty()) {
            throw MailError("invalid recipient address", true);
        }
        mime.recipients.append(bare);
        toHeader.append(headerAddress(to));
    }
    if (mime.recipients.isEmpty()) {
        throw MailError("a message needs at least one recipient", true);
    }
    const QString domain = mime.envelopeFrom.mid(mime.envelopeFrom.indexOf(QLatin1Char('@')) + 1);
    mime.messageId = QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain.toLatin1();

    QByteArray out;
    out += "From: " + headerAddress(from) + kCrlf;
    out += "To: " + toHeader.join(",\r\n ") + kCrlf;
    if (!message.replyTo.isEmpty() && !bareAddress(message.replyTo).isEmpty()) {
        out += "Reply-To: " + headerAddress(message.replyTo) + kCrlf;
    }
    out += "Subject: " + encodedWords(oneLine(message.subject)) + kCrlf;
    out += "Date: "
           + QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1()
           + " +0000\r\n";
    out += "Message-ID: <" + mime.messageId + ">\r\n";
    out += "MIME-Version: 1.0\r\n";

    // With no HTML the body is plain text alone; with HTML it is multipart/alternative of plain
    // then HTML. With attachments, that body becomes the first part of multipart/mixed, followed
    // by one base64 part per attachment.
    QByteArray body = message.html.isEmpty()
                          ? textPart(message.text, "plain")
                          : multipart("alternative", {textPart(message.text, "plain"), textPart(message.html, "html")});
    if (!message.attachments.isEmpty()) {
        QList<QByteArray> parts{body};
        for (const MailAttachment &attachment : message.attachments) {
            const QString name = safeFilename(attachment.filename);
            parts.append("Content-Type: " + safeContentType(attachment.contentType) + "\r\n"
                         "Content-Transfer-Encoding: base64\r\n"
                         "Content-Disposition: attachment; " + dispositionParameters(name) + "\r\n\r\n"
                         + base64Lines(attachment.content));
        }
        body = multipart("mixed", parts);
    }
    out += body;
    mime.bytes = std::move(out);
    return mime;
}

} // namespace lumivra::mail
