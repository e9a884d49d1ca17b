/*
 * Keeps one process-wide media base address and resolves relative media paths against it.
 * configureMediaHost picks the address once: the environment variable first, then the .env value,
 * else the backend address plus "media/". setMediaBaseUrl stores it with a trailing slash.
 */
#include "core/supabase/MediaHost.h"

namespace lumivra {

namespace {

QUrl &storedBase()
{
    static QUrl base;
    return base;
}

QUrl withSlash(QUrl url)
{
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/'))) {
        url.setPath(path + QLatin1Char('/'));
    }
    return url;
}

} // namespace

QUrl mediaBaseUrl()
{
    return storedBase();
}

void setMediaBaseUrl(const QUrl &base)
{
    storedBase() = withSlash(base);
}

void configureMediaHost(const std::optional<QString> &fromEnvFile, const QUrl &backendUrl)
{
    QString chosen = qEnvironmentVariable("LUMIVRA_MEDIA_BASE_URL").trimmed();
    if (chosen.isEmpty() && fromEnvFile) {
        chosen = fromEnvFile->trimmed();
    }
    const QUrl url(chosen, QUrl::StrictMode);
    // A candidate is used only if it parses in strict mode and names a host; anything else falls
    // back to the backend address.
    if (!chosen.isEmpty() && url.isValid() && !url.host().isEmpty()) {
        setMediaBaseUrl(url);
        return;
    }
    setMediaBaseUrl(withSlash(backendUrl).resolved(QUrl(QStringLiteral("media/"))));
}

QUrl mediaUrl(const QString &relativePath)
{
    return mediaBaseUrl().resolved(QUrl(relativePath));
}

} // namespace lumivra
