#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumivra::mail {

struct MailAttachment {
    QString filename;    // shown to the reader; path parts are dropped
    QString contentType; // e.g. "application/pdf"; anything malformed becomes application/octet-stream
    QByteArray content;
};

// One e-mail. Addresses are "someone@example.com" or "Name <someone@example.com>".
struct MailMessage {
    QString from; // empty = the configured sender (LUMIVRA_MAIL_FROM)
    QStringList to;
    QString replyTo;
    QString subject;
    QString text; // plain-text body
    QString html; // optional HTML alternative of the same content
    QList<MailAttachment> attachments;
};

} // namespace lumivra::mail
