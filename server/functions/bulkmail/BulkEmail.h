#pragma once

#include "app/ServerContext.h"
#include "functions/FunctionContext.h"
#include "functions/FunctionResult.h"

#include <QJsonArray>
#include <QJsonValue>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace lumivra::mail {
class MailProvider;
}

namespace lumivra::functions::bulkmail {

// What one mailing may carry.
inline constexpr int kMaxSubjectChars = 200;
inline constexpr int kMaxMessageChars = 50000;
inline constexpr int kMaxAttachments = 10;
inline constexpr qint64 kMaxAttachmentBytes = 5 * 1024 * 1024;  // one file, decoded
inline constexpr qint64 kMaxAttachmentsBytes = 10 * 1024 * 1024; // all files together, decoded
// The request body: every file Base64-encoded, plus the texts and the JSON around them.
inline constexpr qint64 kMaxRequestBytes = (kMaxAttachmentsBytes / 3 + 1) * 4 + 512 * 1024;

// Registers "bulk-email" and, unless LUMIVRA_BULK_EMAIL_POLL_MS is 0, the
// background delivery of the queue.
void registerBulkEmail(ServerContext server);

// "bulk-email": checks the request, queues one message per recipient of the
// segment and answers {"sent": number of recipients queued} at once.
QCoro::Task<FunctionResult> bulkEmail(FunctionContext ctx);

// The "attachments" of a request as they are queued: each with a readable
// name, the content type its extension gives, and at most the size limits.
// Throws FunctionError 400 naming the file that is refused.
QJsonArray checkedAttachments(const QJsonValue &attachments);

// How the queue is delivered.
struct DeliveryPolicy {
    int batchSize = 100;                      // recipients claimed at once
    int maxAttempts = 5;                      // tries before a recipient is given up
    std::chrono::seconds firstRetry{60};      // after a passing failure; doubled after each further one
    std::chrono::seconds lease{600};          // a claim's life: then rows of a server that died are due again
    std::chrono::milliseconds budget{30000};  // a round stops claiming after this
};

struct DeliveryCount {
    int sent = 0;
    int retrying = 0; // failed for now, due again later
    int failed = 0;   // given up: refused for good, or out of attempts
};

// One delivery round: claims due recipients (never a row another server
// holds) and sends each its own message, until none are due or the budget is
// spent. Safe to run on several servers at once.
QCoro::Task<DeliveryCount> deliverBulkEmail(db::PgPool &pool, mail::MailProvider &mail, DeliveryPolicy policy = {});

// Mailings hold addresses and files: once nothing of one is left to send, it
// is deleted `keep` after it was queued.
QCoro::Task<void> forgetDeliveredBulkEmail(db::PgPool &pool, std::chrono::hours keep = std::chrono::hours(24 * 30));

} // namespace lumivra::functions::bulkmail
