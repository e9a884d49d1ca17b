#pragma once

#include "config/NiloSettings.h"

#include <QByteArray>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace lumivra::config {

// Settings of the service, read from LUMIVRA_* environment variables.
// Secrets are held here and never logged.
struct ServerConfig {
    QByteArray databaseUrl;            // LUMIVRA_DATABASE_URL (libpq conninfo or URI)
    QHostAddress listenAddress = QHostAddress::LocalHost; // LUMIVRA_LISTEN host part
    quint16 listenPort = 54321;        // LUMIVRA_LISTEN port part (0 = any free port)
    QString dataDir;                   // LUMIVRA_DATA_DIR
    QString publicUrl;                 // LUMIVRA_PUBLIC_URL (defaults to http://listen)
    QString mediaDir;                  // LUMIVRA_MEDIA_DIR (defaults to <data>/media)
    // DejaVuSans.ttf and DejaVuSans-Bold.ttf, embedded in generated PDFs (LUMIVRA_PDF_FONT_DIR).
    QString pdfFontDir = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    QByteArray jwtSecret;              // LUMIVRA_JWT_SECRET, else <data>/jwt_secret
    int dbPoolSize = 16;               // LUMIVRA_DB_POOL_SIZE (in all, split between request threads)
    int workers = 0;                   // LUMIVRA_WORKERS: request threads (0 = one per processor, at most 8)
    QString smtpUrl;                   // LUMIVRA_SMTP_URL; empty = local outbox
    QString smtpUser;                  // LUMIVRA_SMTP_USER
    QByteArray smtpPassword;           // LUMIVRA_SMTP_PASSWORD
    QString mailFrom = QStringLiteral("Lumivra <no-reply@lumivra.local>"); // LUMIVRA_MAIL_FROM
    // How often queued bulk e-mail is looked for (LUMIVRA_BULK_EMAIL_POLL_MS;
    // 0 = this instance never delivers it, another one does).
    int bulkEmailPollMs = 2000;
    // Where callers are: a MaxMind-format database (LUMIVRA_GEOIP_DB; empty = the
    // usual system paths) and the country assumed when none is found
    // (LUMIVRA_DEFAULT_COUNTRY, ISO alpha-2; empty = unknown).
    QString geoipDatabase;
    QString defaultCountry;
    // /auth/v1 requests allowed per client address and window (0 = unlimited).
    int authSignInLimit = 100;         // LUMIVRA_AUTH_SIGN_IN_LIMIT (password grant, reset form)
    int authSignUpLimit = 50;          // LUMIVRA_AUTH_SIGN_UP_LIMIT
    int authRecoverLimit = 10;         // LUMIVRA_AUTH_RECOVER_LIMIT
    int authAccountFailureLimit = 20;  // LUMIVRA_AUTH_ACCOUNT_FAILURE_LIMIT: wrong passwords per account, any address
    int authRateWindowSeconds = 300;   // LUMIVRA_AUTH_RATE_WINDOW
    qint64 storageMaxBytes = 50 * 1024 * 1024; // LUMIVRA_STORAGE_MAX_BYTES: largest storage upload
    qint64 requestMaxBytes = 1024 * 1024;      // LUMIVRA_REQUEST_MAX_BYTES: largest other request body
    int realtimeHeartbeatTimeoutMs = 60000;    // LUMIVRA_REALTIME_HEARTBEAT_TIMEOUT_MS: silence before a socket is dropped
    // Connections (see http::ConnectionLimits).
    int maxConnections = 4096;         // LUMIVRA_MAX_CONNECTIONS
    int idleTimeoutMs = 30000;         // LUMIVRA_IDLE_TIMEOUT_MS: a kept-alive connection with nothing to do
    int headTimeoutMs = 10000;         // LUMIVRA_HEAD_TIMEOUT_MS: from a head's first byte to its end
    int bodyTimeoutMs = 10000;         // LUMIVRA_BODY_TIMEOUT_MS: longest pause inside a body
    qint64 bodyMemoryBytes = 256 * 1024 * 1024; // LUMIVRA_BODY_MEMORY_BYTES: bodies over 1 MiB held at once
    // Payments: "sandbox" (default, a local stand-in with its own checkout and
    // billing pages) or "stripe", which needs the secret API key and the
    // webhook endpoint's signing secret. The API address is a setting so
    // tests can point it at a local fake.
    QString paymentProvider = QStringLiteral("sandbox"); // LUMIVRA_PAYMENTS
    QByteArray stripeSecretKey;        // LUMIVRA_STRIPE_SECRET_KEY
    QByteArray stripeWebhookSecret;    // LUMIVRA_STRIPE_WEBHOOK_SECRET
    QString stripeApiUrl = QStringLiteral("https://api.stripe.com"); // LUMIVRA_STRIPE_API_URL
    NiloSettings nilo;                 // the study assistant (config/NiloSettings.h)

    // Reads the environment; fills defaults. Returns an error text on bad values.
    static std::optional<ServerConfig> fromEnvironment(const QProcessEnvironment &env, QString *error);

    // Loads the JWT secret from the data dir, creating it (mode 0600) when missing.
    // Does nothing when a secret was given in the environment.
    bool ensureJwtSecret(QString *error);

    [[nodiscard]] QString listenUrl() const;
};

} // namespace lumivra::config
