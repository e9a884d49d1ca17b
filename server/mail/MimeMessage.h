#pragma once

#include "mail/MailMessage.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace lumivra::mail {

// An RFC 5322 message ready for SMTP DATA or an .eml file (CRLF line ends).
struct MimeMessage {
    QByteArray bytes;
    QByteArray messageId;  // without angle brackets
    QString envelopeFrom;  // bare address
    QStringList recipients; // bare addresses
};

// Renders text, HTML alternative and attachments (multipart/mixed and
// multipart/alternative as needed; every part base64). Header values are
// stripped of line breaks and non-ASCII text is encoded, so no input can add
// headers. Throws MailError for a message without a valid sender or recipient.
MimeMessage renderMime(const MailMessage &message, const QString &defaultFrom,
                       const QDateTime &date = QDateTime::currentDateTimeUtc());

// The bare address of "Name <a@b>" or "a@b"; empty when it is not a plausible address.
QString bareAddress(const QString &address);

} // namespace lumivra::mail
