#pragma once

#include "db/PgPool.h"
#include "mail/MailProvider.h"

#include <QString>

namespace lumivra::mail {

// The offline default: every message becomes an .eml file in `directory`
// (readable by any mail program) and a row in public.mail_outbox, which only
// the service itself can read.
class OutboxMailProvider final : public MailProvider {
public:
    OutboxMailProvider(db::PgPool &pool, QString directory, QString defaultFrom);

    QCoro::Task<void> send(MailMessage message) override;

    [[nodiscard]] const QString &directory() const { return m_directory; }

private:
    db::PgPool &m_pool;
    QString m_directory;
    QString m_defaultFrom;
};

} // namespace lumivra::mail
