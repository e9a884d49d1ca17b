/*
 * Delivers queued bulk e-mail in rounds. Each pass claims a batch of due recipient rows through a
 * database function, loads the mailings they belong to once per round, and sends each recipient a
 * copy addressed to them alone. Failures are recorded per row as they happen, either as given up
 * or as queued again with a doubling delay; successes are marked together after the batch. A round
 * ends on an empty or short batch, a spent time budget, or rows put back because half their lease
 * had passed. forgetDeliveredBulkEmail separately deletes old mailings with nothing left queued or
 * sending.
 */
#include "functions/bulkmail/BulkEmail.h"

#include "db/PgPool.h"
#include "db/Transaction.h"
#include "mail/MailProvider.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace lumivra::functions::bulkmail {

namespace {

// A text array literal of ids for "= any($1::…[])".
QByteArray bulkIdArray(const QStringList &ids) { return '{' + ids.join(QLatin1Char(',')).toLatin1() + '}'; }

// Expects subject, body and attachments JSON in columns 1 to 3; the caller reads column 0, the id.
// Stored Base64 contents are decoded back to bytes here, once per mailing per round.
mail::MailMessage bulkMessageFromRow(const db::PgResult &rows, int row)
{
    mail::MailMessage message;
    message.subject = rows.text(row, 1);
    message.text = rows.text(row, 2);
    const QJsonArray files = QJsonDocument::fromJson(rows.text(row, 3).toUtf8()).array();
    for (const QJsonValue &value : files) {
        const QJsonObject file = value.toObject();
        mail::MailAttachment attachment{
            .filename = file.value(QStringLiteral("filename")).toString(),
            .contentType = file.value(QStringLiteral("contentType")).toString(),
            .content = QByteArray::fromBase64(file.value(QStringLiteral("contentBase64")).toString().toLatin1())};
        message.attachments.append(std::move(attachment));
    }
    return message;
}

} // namespace

QCoro::Task<DeliveryCount> deliverBulkEmail(db::PgPool &pool, mail::MailProvider &mail, DeliveryPolicy policy)
{
    DeliveryCount count;
    // Kept across batches of one round, so a mailing with many recipients is read from the
    // database once rather than once per batch.
    QHash<QString, mail::MailMessage> mailings; // by bulk_emails id, read once a round
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Taken before the claim query runs, so the half-lease check below errs on the early side.
        const qint64 claimedAt = clock.elapsed();
        const db::PgResult claimed = co_await db::Transaction::run(
            pool, db::TransactionSettings::service(),
            "select id::text, bulk_email_id::text, email, attempts from private.claim_bulk_email($1, make_interval(secs => $2), $3)",
            db::params(policy.batchSize, int(policy.lease.count()), policy.maxAttempts));
        if (claimed.rows() == 0) {
            break;
        }
        QStringList unread;
        for (int row = 0; row < claimed.rows(); ++row) {
            const QString mailing = claimed.text(row, 1);
            // Only mailings neither cached nor already listed are fetched, each id once.
            if (!mailings.contains(mailing) && !unread.contains(mailing)) {
                unread.append(mailing);
            }
        }
        if (!unread.isEmpty()) {
            const db::PgResult rows = co_await db::Transaction::run(
                pool, db::TransactionSettings::service(),
                "select id::text, subject, body, attachments::text from public.bulk_emails where id = any($1::uuid[])",
                db::params(bulkIdArray(unread)));
            for (int row = 0; row < rows.rows(); ++row) {
                // A mailing deleted since its rows were queued returns no row here, so it is
                // missing from the cache.
                mailings.insert(rows.text(row, 0), bulkMessageFromRow(rows, row));
            }
        }

        QStringList sent;
        QStringList unsent;
        for (int row = 0; row < claimed.rows(); ++row) {
            const QString id = claimed.text(row, 0);
            // A slow relay must not keep rows past half their claim: another
            // server may take them up once it ends.
            if (clock.elapsed() - claimedAt > policy.lease.count() * 1000 / 2) {
                unsent.append(id);
                continue;
            }
            const auto mailing = mailings.constFind(claimed.text(row, 1));
            std::optional<QString> failure;
            bool permanent = false;
            if (mailing == mailings.constEnd()) {
                // With no mailing left to send, retrying cannot help, so the row is given up at
                // once.
                failure = QStringLiteral("the mailing was deleted");
                permanent = true;
            } else {
                // Each recipient gets a message of their own: no other address is ever in it.
                mail::MailMessage message = *mailing;
                message.to = QStringList{claimed.text(row, 2)};
                try {
                    co_await mail.send(std::move(message));
                } catch (const mail::MailError &error) {
                    failure = QString::fromStdString(error.what());
                    // Only a MailError can mark a failure permanent; any other exception counts as
                    // passing and may be retried.
                    permanent = error.permanent();
                } catch (const std::exception &error) {
                    failure = QString::fromStdString(error.what());
                }
            }
            if (!failure) {
                sent.append(id);
                ++count.sent;
                continue;
            }
            const int attempts = claimed.text(row, 3).toInt();
            // attempts is the value the claim returned; with maxAttempts 5, a row at 5 is given up
            // even on a passing failure.
            if (permanent || attempts >= policy.maxAttempts) {
                ++count.failed;
                co_await db::Transaction::run(
                    pool, db::TransactionSettings::service(),
                    "update public.bulk_email_recipients set status = 'failed', last_error = $2 where id = $1",
                    db::params(id, failure->left(500)));
            } else {
                ++count.retrying;
                // The delay doubles per attempt: with firstRetry 60 s, attempts 1, 2 and 3 wait
                // 60, 120 and 240 s. The shift is capped at 16.
                const qint64 wait = qint64(policy.firstRetry.count()) << std::min(attempts - 1, 16);
                co_await db::Transaction::run(pool, db::TransactionSettings::service(),
                                              "update public.bulk_email_recipients set status = 'queued', last_error = $2,"
                                              " next_attempt_at = now() + make_interval(secs => $3) where id = $1",
                                              db::params(id, failure->left(500), wait));
            }
        }
        // Successful rows are marked in one update after the whole batch rather than one by one.
        if (!sent.isEmpty()) {
            co_await db::Transaction::run(pool, db::TransactionSettings::service(),
                                          "update public.bulk_email_recipients set status = 'sent', sent_at = now(),"
                                          " last_error = null where id = any($1::bigint[])",
                                          db::params(bulkIdArray(sent)));
        }
        if (!unsent.isEmpty()) {
            // Only rows still in 'sending' are changed; they become due at once, with attempts
            // lowered by one.
            co_await db::Transaction::run(pool, db::TransactionSettings::service(),
                                          "update public.bulk_email_recipients set status = 'queued', next_attempt_at = now(),"
                                          " attempts = attempts - 1 where id = any($1::bigint[]) and status = 'sending'",
                                          db::params(bulkIdArray(unsent)));
            // Rows put back mean the round has run too long, so it ends rather than claiming more.
            break;
        }
        // A batch smaller than batchSize means nothing else was due. The budget is checked only
        // between batches, so a round can overrun it by one batch.
        if (claimed.rows() < policy.batchSize || clock.elapsed() >= policy.budget.count()) {
            break;
        }
    }
    co_return count;
}

QCoro::Task<void> forgetDeliveredBulkEmail(db::PgPool &pool, std::chrono::hours keep)
{
    // With the default keep of 720 hours, a mailing is deleted once it is over 30 days old and
    // none of its recipients is queued or sending. Mailings with pending rows stay however old
    // they are.
    co_await db::Transaction::run(
        pool, db::TransactionSettings::service(),
        "delete from public.bulk_emails e where e.created_at < now() - make_interval(hours => $1)"
        " and not exists (select 1 from public.bulk_email_recipients r"
        "                  where r.bulk_email_id = e.id and r.status in ('queued', 'sending'))",
        db::params(int(keep.count())));
}

} // namespace lumivra::functions::bulkmail
