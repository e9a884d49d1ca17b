/*
 * Chooses the server's mail provider from configuration. It builds an SMTP relay when an SMTP URL
 * is set, otherwise the outbox folder under the data directory, and gives both the configured
 * sender.
 */
#include "mail/MailProviders.h"

#include "mail/OutboxMailProvider.h"
#include "mail/SmtpMailProvider.h"

#include <QDir>

#include <stdexcept>

namespace lumivra::mail {

std::unique_ptr<MailProvider> makeMailProvider(const config::ServerConfig &config, db::PgPool &pool)
{
    if (!config.smtpUrl.isEmpty()) {
        QString error;
        auto settings = SmtpMailProvider::parseUrl(config.smtpUrl, &error);
        if (!settings) {
            throw std::invalid_argument(error.toStdString());
        }
        // Separate credentials replace the URL's user and password together, never just one of
        // them.
        if (!config.smtpUser.isEmpty()) {
            settings->user = config.smtpUser;
            settings->password = config.smtpPassword;
        }
        settings->defaultFrom = config.mailFrom;
        return std::make_unique<SmtpMailProvider>(std::move(*settings));
    }
    return std::make_unique<OutboxMailProvider>(pool, QDir(config.dataDir).filePath(QStringLiteral("outbox")),
                                                config.mailFrom);
}

} // namespace lumivra::mail
