/*
 * Builds the server configuration from environment variables, validating each one and stopping at
 * the first bad value with a message in error. fromEnvironment() requires the database URL, parses
 * the optional listen address, then reads limits, timeouts, mail, payments and, last, the
 * study-assistant settings. ensureJwtSecret() is a separate step that either checks a configured
 * secret or loads or creates one in the data directory. listenUrl() turns the parsed address back
 * into an http URL.
 */
#include "config/ServerConfig.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

namespace lumivra::config {

namespace {

bool parseListen(const QString &value, QHostAddress *address, quint16 *port)
{
    // The last colon is used so an IPv6 value such as "[::1]:8080" splits before the port. A colon
    // at index 0 or no colon at all is rejected, which rules out an empty host.
    const int colon = value.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0) {
        return false;
    }
    QString host = value.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'))) {
        host = host.mid(1, host.size() - 2);
    }
    bool ok = false;
    // An empty or non-numeric port fails toUInt. Port 0 passes.
    const uint parsedPort = value.mid(colon + 1).toUInt(&ok);
    if (!ok || parsedPort > 65535) {
        return false;
    }
    QHostAddress parsed;
    // "localhost" maps to the IPv4 loopback address; other names that are not numeric addresses
    // are rejected.
    if (host == QLatin1String("localhost")) {
        parsed = QHostAddress::LocalHost;
    } else if (!parsed.setAddress(host)) {
        return false;
    }
    *address = parsed;
    *port = quint16(parsedPort);
    return true;
}

} // namespace

std::optional<ServerConfig> ServerConfig::fromEnvironment(const QProcessEnvironment &env, QString *error)
{
    ServerConfig config;
    config.databaseUrl = env.value(QStringLiteral("LUMIVRA_DATABASE_URL")).toUtf8();
    if (config.databaseUrl.isEmpty()) {
        *error = QStringLiteral("LUMIVRA_DATABASE_URL is not set");
        return std::nullopt;
    }
    const QString listen = env.value(QStringLiteral("LUMIVRA_LISTEN"));
    // An unset LUMIVRA_LISTEN keeps the default address and port.
    if (!listen.isEmpty() && !parseListen(listen, &config.listenAddress, &config.listenPort)) {
        *error = QStringLiteral("LUMIVRA_LISTEN must look like 127.0.0.1:54321");
        return std::nullopt;
    }
    config.dataDir = env.value(QStringLiteral("LUMIVRA_DATA_DIR"),
                               QDir::current().absoluteFilePath(QStringLiteral(".local/server")));
    config.publicUrl = env.value(QStringLiteral("LUMIVRA_PUBLIC_URL"));
    // The media directory defaults under dataDir, so dataDir must be read first.
    config.mediaDir = env.value(QStringLiteral("LUMIVRA_MEDIA_DIR"),
                                QDir(config.dataDir).filePath(QStringLiteral("media")));
    config.pdfFontDir = env.value(QStringLiteral("LUMIVRA_PDF_FONT_DIR"), config.pdfFontDir);
    config.jwtSecret = env.value(QStringLiteral("LUMIVRA_JWT_SECRET")).toUtf8();
    bool ok = true;
    if (env.contains(QStringLiteral("LUMIVRA_DB_POOL_SIZE"))) {
        config.dbPoolSize = env.value(QStringLiteral("LUMIVRA_DB_POOL_SIZE")).toInt(&ok);
        if (!ok || config.dbPoolSize < 1) {
            *error = QStringLiteral("LUMIVRA_DB_POOL_SIZE must be a positive number");
            return std::nullopt;
        }
    }
    config.smtpUrl = env.value(QStringLiteral("LUMIVRA_SMTP_URL"));
    if (!config.smtpUrl.isEmpty()) {
        const QUrl smtp(config.smtpUrl, QUrl::StrictMode);
        const QString scheme = smtp.scheme().toLower();
        if (!smtp.isValid() || smtp.host().isEmpty()
            || (scheme != QLatin1String("smtp") && scheme != QLatin1String("smtps"))) {
            *error = QStringLiteral("LUMIVRA_SMTP_URL must look like smtp://host:587 or smtps://host:465");
            return std::nullopt;
        }
    }
    config.smtpUser = env.value(QStringLiteral("LUMIVRA_SMTP_USER"));
    config.smtpPassword = env.value(QStringLiteral("LUMIVRA_SMTP_PASSWORD")).toUtf8();
    config.mailFrom = env.value(QStringLiteral("LUMIVRA_MAIL_FROM"), config.mailFrom);
    config.geoipDatabase = env.value(QStringLiteral("LUMIVRA_GEOIP_DB"));
    config.defaultCountry = env.value(QStringLiteral("LUMIVRA_DEFAULT_COUNTRY")).trimmed().toUpper();
    // The code is uppercased first, so "us" becomes "US". An empty value means no default country.
    if (!config.defaultCountry.isEmpty()
        && !(config.defaultCountry.size() == 2 && config.defaultCountry.at(0).isLetter()
             && config.defaultCountry.at(1).isLetter())) {
        *error = QStringLiteral("LUMIVRA_DEFAULT_COUNTRY must be a two-letter country code");
        return std::nullopt;
    }
    const std::pair<const char *, int *> limits[] = {
        {"LUMIVRA_AUTH_SIGN_IN_LIMIT", &config.authSignInLimit},
        {"LUMIVRA_AUTH_SIGN_UP_LIMIT", &config.authSignUpLimit},
        {"LUMIVRA_AUTH_RECOVER_LIMIT", &config.authRecoverLimit},
        {"LUMIVRA_AUTH_ACCOUNT_FAILURE_LIMIT", &config.authAccountFailureLimit},
        {"LUMIVRA_AUTH_RATE_WINDOW", &config.authRateWindowSeconds},
        {"LUMIVRA_WORKERS", &config.workers},
        {"LUMIVRA_BULK_EMAIL_POLL_MS", &config.bulkEmailPollMs}};
    for (const auto &[name, target] : limits) {
        const QString key = QString::fromLatin1(name);
        if (!env.contains(key)) {
            continue;
        }
        *target = env.value(key).toInt(&ok);
        // These limits accept 0, unlike the positive() settings below. The shared ok flag is reset
        // by each toInt call.
        if (!ok || *target < 0) {
            *error = QStringLiteral("%1 must be a number of at least 0").arg(key);
            return std::nullopt;
        }
    }
    const auto positive = [&env, error](const char *name, qint64 *target) {
        const QString key = QString::fromLatin1(name);
        if (!env.contains(key)) {
            return true;
        }
        bool valid = false;
        const qint64 value = env.value(key).toLongLong(&valid);
        // A value that is not a number, or is below 1, sets error here, which fromEnvironment
        // returns without adding another message.
        if (!valid || value < 1) {
            *error = QStringLiteral("%1 must be a positive number").arg(key);
            return false;
        }
        *target = value;
        return true;
    };
    // Timeouts and the connection count are parsed as 64-bit values into locals, then clamped
    // before they are narrowed to int.
    qint64 heartbeat = config.realtimeHeartbeatTimeoutMs;
    qint64 maxConnections = config.maxConnections;
    qint64 idle = config.idleTimeoutMs;
    qint64 head = config.headTimeoutMs;
    qint64 body = config.bodyTimeoutMs;
    if (!positive("LUMIVRA_STORAGE_MAX_BYTES", &config.storageMaxBytes)
        || !positive("LUMIVRA_REQUEST_MAX_BYTES", &config.requestMaxBytes)
        || !positive("LUMIVRA_REALTIME_HEARTBEAT_TIMEOUT_MS", &heartbeat)
        || !positive("LUMIVRA_MAX_CONNECTIONS", &maxConnections) || !positive("LUMIVRA_IDLE_TIMEOUT_MS", &idle)
        || !positive("LUMIVRA_HEAD_TIMEOUT_MS", &head) || !positive("LUMIVRA_BODY_TIMEOUT_MS", &body)
        || !positive("LUMIVRA_BODY_MEMORY_BYTES", &config.bodyMemoryBytes)) {
        return std::nullopt;
    }
    constexpr qint64 kDay = 24 * 3600 * 1000;
    // Clamping to one day keeps huge values from overflowing int; for example, 100000000 ms
    // becomes 86400000.
    config.realtimeHeartbeatTimeoutMs = int(std::min<qint64>(heartbeat, kDay));
    config.maxConnections = int(std::min<qint64>(maxConnections, 1 << 20));
    config.idleTimeoutMs = int(std::min(idle, kDay));
    config.headTimeoutMs = int(std::min(head, kDay));
    config.bodyTimeoutMs = int(std::min(body, kDay));
    config.paymentProvider = env.value(QStringLiteral("LUMIVRA_PAYMENTS"), config.paymentProvider).trimmed().toLower();
    config.stripeSecretKey = env.value(QStringLiteral("LUMIVRA_STRIPE_SECRET_KEY")).toUtf8();
    config.stripeWebhookSecret = env.value(QStringLiteral("LUMIVRA_STRIPE_WEBHOOK_SECRET")).toUtf8();
    config.stripeApiUrl = env.value(QStringLiteral("LUMIVRA_STRIPE_API_URL"), config.stripeApiUrl);
    if (config.paymentProvider != QLatin1String("sandbox") && config.paymentProvider != QLatin1String("stripe")) {
        *error = QStringLiteral("LUMIVRA_PAYMENTS must be sandbox or stripe");
        return std::nullopt;
    }
    if (config.paymentProvider == QLatin1String("stripe")
        && (config.stripeSecretKey.isEmpty() || config.stripeWebhookSecret.isEmpty())) {
        *error = QStringLiteral("LUMIVRA_PAYMENTS=stripe needs LUMIVRA_STRIPE_SECRET_KEY and LUMIVRA_STRIPE_WEBHOOK_SECRET");
        return std::nullopt;
    }
    // The Stripe API address is checked even with the sandbox provider, since it always holds a
    // value.
    const QUrl stripeApi(config.stripeApiUrl);
    if (!stripeApi.isValid() || (stripeApi.scheme() != QLatin1String("https") && stripeApi.scheme() != QLatin1String("http"))) {
        *error = QStringLiteral("LUMIVRA_STRIPE_API_URL must be an http(s) address");
        return std::nullopt;
    }
    // The assistant settings are read last, and their own message is passed up through error.
    if (!config.nilo.read(env, error)) {
        return std::nullopt;
    }
    return config;
}

bool ServerConfig::ensureJwtSecret(QString *error)
{
    if (!jwtSecret.isEmpty()) {
        // A configured secret must be at least 32 bytes and is never written to disk.
        if (jwtSecret.size() < 32) {
            *error = QStringLiteral("LUMIVRA_JWT_SECRET must be at least 32 characters");
            return false;
        }
        return true;
    }
    if (!QDir().mkpath(dataDir)) {
        *error = QStringLiteral("Cannot create the data directory %1").arg(dataDir);
        return false;
    }
    QFile file(QDir(dataDir).filePath(QStringLiteral("jwt_secret")));
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("Cannot read %1").arg(file.fileName());
            return false;
        }
        // A stored secret is trimmed of surrounding whitespace, and an empty file fails without a
        // message.
        jwtSecret = file.readAll().trimmed();
        return !jwtSecret.isEmpty();
    }
    // 48 bytes is a multiple of 4, so exactly 12 random 32-bit words fill it. Encoded as unpadded
    // base64url, the secret is 64 characters.
    QByteArray secret(48, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(secret.data()),
                                         reinterpret_cast<quint32 *>(secret.data() + secret.size()));
    jwtSecret = secret.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // NewOnly refuses to open a file that already exists, so a file that appeared after the
    // exists() check is never overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = QStringLiteral("Cannot write %1").arg(file.fileName());
        return false;
    }
    // Only the owner may read or write the secret file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(jwtSecret);
    return true;
}

QString ServerConfig::listenUrl() const
{
    const QString host = listenAddress.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(listenAddress.toString())
                             : listenAddress.toString();
    return QStringLiteral("http://%1:%2").arg(host).arg(listenPort);
}

} // namespace lumivra::config
