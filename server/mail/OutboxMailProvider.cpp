/*
 * Delivers mail offline. Each message is rendered and written atomically as an .eml file in an
 * owner-only folder. It is then recorded as a row in public.mail_outbox with its Message-ID,
 * envelope sender, recipients, subject, file name and size.
 */
#include "mail/OutboxMailProvider.h"

#include "mail/MimeMessage.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>

namespace lumivra::mail {

OutboxMailProvider::OutboxMailProvider(db::PgPool &pool, QString directory, QString defaultFrom)
    : m_pool(pool), m_directory(std::move(directory)), m_defaultFrom(std::move(defaultFrom))
{
}

QCoro::Task<void> OutboxMailProvider::send(MailMessage message)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Rendering comes first, so a message with a bad address throws before anything is written.
    const MimeMessage mime = renderMime(message, m_defaultFrom, now);

    // Reset links are secrets: the folder and files are readable by the service user only.
    if (!QDir().mkpath(m_directory)) {
        throw MailError("cannot create the outbox folder");
    }
    QFile::setPermissions(m_directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The name is made here only: nothing from the message reaches the path.
    const QString fileName = now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QLatin1Char('-')
                             + QString::number(QRandomGenerator::global()->generate64(), 16) + QStringLiteral(".eml");
    // QSaveFile writes to a temporary file and renames it on commit, so a half-written .eml never
    // appears under its final name.
    QSaveFile file(QDir(m_directory).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly)) {
        throw MailError("cannot write to the outbox folder");
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(mime.bytes);
    if (!file.commit()) {
        throw MailError("cannot write to the outbox folder");
    }

    const QByteArray recipients = QJsonDocument(QJsonArray::fromStringList(mime.recipients)).toJson(QJsonDocument::Compact);
    auto lease = co_await m_pool.acquire();
    co_await lease->exec(
        "insert into public.mail_outbox (message_id, sender, recipients, subject, file_name, size_bytes)"
        " values ($1, $2, array(select jsonb_array_elements_text($3::jsonb)), $4, $5, $6)",
        db::params(mime.messageId, mime.envelopeFrom, recipients, message.subject, fileName,
                   qint64(mime.bytes.size())));
}

} // namespace lumivra::mail
