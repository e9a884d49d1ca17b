#pragma once

#include "mail/MailProvider.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumivra::mail {

// Sends through an SMTP relay, one connection per message.
// smtp://host[:587]  plain connection upgraded with STARTTLS when offered
// smtps://host[:465] TLS from the first byte
// Credentials are only sent over TLS, except to a relay on the loopback
// interface (a local relay or a test double).
class SmtpMailProvider final : public MailProvider {
public:
    struct Settings {
        QString host;
        quint16 port = 587;
        bool implicitTls = false;
        QString user;
        QByteArray password;
        QString defaultFrom;
        int timeoutMs = 30000;
    };

    // Reads LUMIVRA_SMTP_URL; user and password from the URL are used when the
    // separate settings are empty. nullopt (and `error`) for a malformed URL.
    static std::optional<Settings> parseUrl(const QString &url, QString *error);

    explicit SmtpMailProvider(Settings settings) : m_settings(std::move(settings)) {}

    QCoro::Task<void> send(MailMessage message) override;

private:
    Settings m_settings;
};

} // namespace lumivra::mail
