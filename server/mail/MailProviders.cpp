#include "mail/MailProviders.h"

#include "mail/OutboxMailProvider.h"

#include <QDir>

namespace lumivra::mail {

std::unique_ptr<MailProvider> makeMailProvider(const config::ServerConfig &config, db::PgPool &pool)
{
    return std::make_unique<OutboxMailProvider>(pool, QDir(config.dataDir).filePath(QStringLiteral("outbox")),
                                                config.mailFrom);
}

} // namespace lumivra::mail
