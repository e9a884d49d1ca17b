/*
 * Checks the backend settings from an EnvFile and starts the shared client. Each failed check
 * throws ConfigurationError naming the variable. Only after every check passes is
 * initializeSupabase called, then the media host is set up from the optional
 * LUMIVRA_MEDIA_BASE_URL with the backend address.
 */
#include "core/supabase/BootstrapSupabase.h"

#include "core/supabase/ConfigurationError.h"
#include "core/supabase/MediaHost.h"
#include "core/supabase/Supabase.h"
#include "core/util/AppPaths.h"

#include <QDir>
#include <QUrl>

namespace lumivra {

namespace {

const QString HowToFix = QStringLiteral(
    " is not configured. Copy .env.example to .env and fill in your Supabase project URL + anon key before running "
    "the app.");

bool unusable(const std::optional<QString> &value, QLatin1String placeholder)
{
    // A value is unusable when it is absent, blank after trimming, or still holds the example
    // file's placeholder text, so an unedited copy of the example fails here.
    return !value || value->trimmed().isEmpty() || value->contains(placeholder);
}

} // namespace

void bootstrapSupabaseFrom(const EnvFile &env, const SupabaseOptions &options)
{
    const auto url = env.value(QStringLiteral("SUPABASE_URL"));
    if (unusable(url, QLatin1String("your-project"))) {
        throw ConfigurationError(QStringLiteral("SUPABASE_URL") + HowToFix);
    }
    const auto key = env.value(QStringLiteral("SUPABASE_ANON_KEY"));
    if (unusable(key, QLatin1String("your-anon-key"))) {
        throw ConfigurationError(QStringLiteral("SUPABASE_ANON_KEY") + HowToFix);
    }
    const QUrl address(url->trimmed(), QUrl::StrictMode);
    if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")) ||
        address.host().isEmpty()) {
        throw ConfigurationError(QStringLiteral("SUPABASE_URL is not a valid http(s) address: ") + *url);
    }
    initializeSupabase(address, key->trimmed(), options);
    configureMediaHost(env.value(QStringLiteral("LUMIVRA_MEDIA_BASE_URL")), address);
}

QCoro::Task<void> bootstrapSupabase()
{
    const EnvFile env = EnvFile::load(EnvFile::locate());
    SupabaseOptions options;
    options.sessionFile = QDir(appDataDir()).filePath(QStringLiteral("session.json"));
    options.autoRefreshToken = true;
    bootstrapSupabaseFrom(env, options);
    co_return;
}

} // namespace lumivra
