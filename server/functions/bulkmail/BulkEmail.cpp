/*
 * Takes a bulk mailing request, checks its subject, message, segment and attachments, and hands
 * them to a database function that queues one row per recipient, then answers with the number
 * queued. checkedAttachments rebuilds each file entry from a trimmed name, a content type taken
 * from the extension and the unchanged Base64 text, enforcing count and size limits before
 * anything is queued. registerBulkEmail adds the endpoint and an hourly clean-up of old mailings.
 * It adds a recurring job that runs deliverBulkEmail only when the configured poll interval is
 * positive.
 */
#include "functions/bulkmail/BulkEmail.h"

#include "config/ServerConfig.h"
#include "functions/FunctionRegistry.h"
#include "functions/account/FunctionInput.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumivra::functions::bulkmail {

namespace {

// The types a mailing may carry, by the file name's last extension. Anything
// else (programs, archives, scripts) is refused rather than sent to children.
QString bulkAttachmentType(const QString &fileName)
{
    // Keys are lower-case extensions and the lookup lower-cases too, so "Scan.JPG" maps to
    // image/jpeg.
    static const QHash<QString, QString> types{
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("gif"), QStringLiteral("image/gif")},
        {QStringLiteral("webp"), QStringLiteral("image/webp")},
        {QStringLiteral("pdf"), QStringLiteral("application/pdf")},
        {QStringLiteral("doc"), QStringLiteral("application/msword")},
        {QStringLiteral("docx"), QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")},
        {QStringLiteral("xls"), QStringLiteral("application/vnd.ms-excel")},
        {QStringLiteral("xlsx"), QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")},
        {QStringLiteral("txt"), QStringLiteral("text/plain")},
        {QStringLiteral("csv"), QStringLiteral("text/csv")},
    };
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the text after the last dot counts. "report.pdf.exe" gives "exe" and is refused, while
    // "notes" (no dot) or "notes." (empty extension) gives an empty type.
    return dot < 0 ? QString() : types.value(fileName.mid(dot + 1).toLower());
}

// A file name fit to quote back in an error: one line, not too long.
QString bulkShownName(const QString &fileName)
{
    QString shown;
    for (const QChar c : fileName) {
        // Non-printable characters such as line breaks become spaces, so the quoted name stays on
        // one line of the error text.
        shown.append(c.isPrint() ? c : QLatin1Char(' '));
    }
    // A 100-character name is cut to its first 77 characters plus "...", 80 in all; names of 80 or
    // fewer are kept whole.
    return shown.size() > 80 ? shown.left(77) + QStringLiteral("...") : shown;
}

// Always throws, so the checks that call it need no return after it.
[[noreturn]] void refuseAttachment(int status, const QString &fileName, const QString &why)
{
    throw FunctionError(status, QStringLiteral("\"%1\" %2").arg(bulkShownName(fileName), why));
}

// Wraps deliverBulkEmail with the default DeliveryPolicy so the job gets a Task<void>; the
// DeliveryCount is dropped.
QCoro::Task<void> bulkDeliveryRound(db::PgPool &pool, mail::MailProvider &mail)
{
    co_await deliverBulkEmail(pool, mail);
}

} // namespace

QJsonArray checkedAttachments(const QJsonValue &attachments)
{
    // A missing or null "attachments" means a mailing with no files, not an error.
    if (attachments.isUndefined() || attachments.isNull()) {
        return {};
    }
    if (!attachments.isArray()) {
        throw FunctionError(400, QStringLiteral("\"attachments\" must be a list of files."));
    }
    const QJsonArray files = attachments.toArray();
    // Counted before any file is decoded, so an oversized list is refused cheaply.
    if (files.size() > kMaxAttachments) {
        throw FunctionError(413, QStringLiteral("At most %1 files can be attached.").arg(kMaxAttachments));
    }
    QJsonArray checked;
    qint64 total = 0;
    for (const QJsonValue &value : files) {
        if (!value.isObject()) {
            throw FunctionError(400, QStringLiteral("\"attachments\" must be a list of files."));
        }
        const QJsonObject file = value.toObject();
        const QString name = account::text(file, QStringLiteral("filename")).trimmed();
        if (name.isEmpty()) {
            throw FunctionError(400, QStringLiteral("Every attached file needs a name."));
        }
        if (name.size() > 255) {
            refuseAttachment(400, name, QStringLiteral("has too long a name."));
        }
        // The type follows from the name, whatever the request says it is.
        const QString type = bulkAttachmentType(name);
        if (type.isEmpty()) {
            refuseAttachment(415, name,
                             QStringLiteral("cannot be attached: only pictures (PNG, JPEG, GIF, WebP), PDF, Word, "
                                            "Excel, text and CSV files can."));
        }
        const QByteArray encoded = account::text(file, QStringLiteral("contentBase64")).toLatin1();
        // Checked on the Base64 text before decoding. With the 5 MiB limit the bound is (5242880 /
        // 3 + 1) * 4 = 6990508 characters, the Base64 length of exactly 5 MiB, so no over-long
        // text is ever decoded.
        if (encoded.size() > (kMaxAttachmentBytes / 3 + 1) * 4) {
            refuseAttachment(413, name, QStringLiteral("is larger than %1 MB.").arg(kMaxAttachmentBytes >> 20));
        }
        // Any character outside the Base64 alphabet, or bad padding, makes decoding fail instead
        // of being skipped.
        const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            refuseAttachment(400, name, QStringLiteral("could not be read."));
        }
        // Still needed after the length bound, since 6990508 characters can decode to 5242881
        // bytes, one over the limit.
        if (decoded.decoded.size() > kMaxAttachmentBytes) {
            refuseAttachment(413, name, QStringLiteral("is larger than %1 MB.").arg(kMaxAttachmentBytes >> 20));
        }
        // The running total is of decoded sizes, so two 5 MiB files reach the 10 MiB joint limit
        // exactly and pass, while any further byte is refused.
        total += decoded.decoded.size();
        if (total > kMaxAttachmentsBytes) {
            throw FunctionError(413, QStringLiteral("The attached files are larger than %1 MB together.")
                                         .arg(kMaxAttachmentsBytes >> 20));
        }
        // The queued entry keeps the request's Base64 text, not the decoded bytes, and the type
        // derived here replaces any type the client sent.
        checked.append(QJsonObject{{QStringLiteral("filename"), name},
                                   {QStringLiteral("contentType"), type},
                                   {QStringLiteral("contentBase64"), QString::fromLatin1(encoded)}});
    }
    return checked;
}

QCoro::Task<FunctionResult> bulkEmail(FunctionContext ctx)
{
    const QJsonObject body = ctx.object();
    const QString subject = account::text(body, QStringLiteral("subject")).trimmed();
    const QString message = account::text(body, QStringLiteral("body")).trimmed();
    // Both texts are trimmed first, so whitespace alone counts as empty.
    if (subject.isEmpty() || message.isEmpty()) {
        throw FunctionError(400, QStringLiteral("Add a subject and a message."));
    }
    // A line break in a subject would start a header of the sender's choosing.
    if (subject.contains(QLatin1Char('\r')) || subject.contains(QLatin1Char('\n'))) {
        throw FunctionError(400, QStringLiteral("The subject must be a single line."));
    }
    // Limits are counted in UTF-16 units of the trimmed texts.
    if (subject.size() > kMaxSubjectChars) {
        throw FunctionError(400, QStringLiteral("The subject is longer than %1 characters.").arg(kMaxSubjectChars));
    }
    if (message.size() > kMaxMessageChars) {
        throw FunctionError(400, QStringLiteral("The message is longer than %1 characters.").arg(kMaxMessageChars));
    }
    const QJsonValue segment = body.value(QStringLiteral("segment"));
    // Any object is passed on as is; what the segment selects is left to the database function.
    if (!segment.isObject()) {
        throw FunctionError(400, QStringLiteral("Choose who should get this e-mail."));
    }
    // Compact JSON text goes to the query as the jsonb parameters $4 and $5.
    const QByteArray segmentJson = QJsonDocument(segment.toObject()).toJson(QJsonDocument::Compact);
    const QByteArray attachmentsJson =
        QJsonDocument(checkedAttachments(body.value(QStringLiteral("attachments")))).toJson(QJsonDocument::Compact);
    // Who may reach whom is decided in the database, from the caller's own profile.
    const db::PgResult queued = co_await account::callService(
        ctx, "select private.queue_bulk_email($1, $2, $3, $4::jsonb, $5::jsonb)",
        db::params(ctx.userId(), subject, message, segmentJson, attachmentsJson));
    // The database function's single value is the number of recipients queued; sending happens
    // later, in the delivery job.
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("sent"), queued.text(0, 0).toInt()}});
}

void registerBulkEmail(ServerContext server)
{
    // The body limit lets through the Base64 of the full 10 MiB of files plus 512 KiB for texts
    // and JSON, so oversized files reach checkedAttachments and get its readable errors.
    server.functions().add(QStringLiteral("bulk-email"), bulkEmail, {.maxBodyBytes = kMaxRequestBytes});
    db::PgPool *pool = &server.pool();
    // Clean-up is added even when delivery is off on this server.
    server.addJob({.name = QStringLiteral("bulk e-mail clean-up"),
                   .interval = std::chrono::hours(1),
                   .run = [pool] { return forgetDeliveredBulkEmail(*pool); }});
    const int pollMs = server.config().bulkEmailPollMs;
    // A poll interval of 0 or less turns delivery off here, and queued mail waits for a server
    // that delivers.
    if (pollMs > 0) {
        mail::MailProvider *mail = &server.mail();
        server.addJob({.name = QStringLiteral("bulk e-mail delivery"),
                       .interval = std::chrono::milliseconds(pollMs),
                       .run = [pool, mail] { return bulkDeliveryRound(*pool, *mail); }});
    }
}

} // namespace lumivra::functions::bulkmail
