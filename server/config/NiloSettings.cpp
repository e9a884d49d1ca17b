/*
 * Reads the study-assistant settings from the environment over the struct's defaults and checks
 * them. Numeric limits are validated first, then the choice of provider and the addresses it
 * needs. On any bad value, read() fills error and returns false, leaving fields set earlier in the
 * call already overwritten.
 */
#include "config/NiloSettings.h"

#include <QUrl>

namespace lumivra::config {

namespace {

bool isWebAddress(const QString &text)
{
    // A valid address here needs strict parsing, a non-empty host and the scheme http or https, so
    // a bare host name is rejected.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

} // namespace

bool NiloSettings::read(const QProcessEnvironment &env, QString *error)
{
    // The provider is trimmed and lowercased, so " Gemini" selects gemini.
    provider = env.value(QStringLiteral("LUMIVRA_NILO_PROVIDER"), provider).trimmed().toLower();
    // Variables read without a default become empty when unset, replacing any earlier value.
    geminiApiKey = env.value(QStringLiteral("LUMIVRA_GEMINI_API_KEY")).trimmed().toUtf8();
    geminiModel = env.value(QStringLiteral("LUMIVRA_GEMINI_MODEL"), geminiModel).trimmed();
    geminiApiUrl = env.value(QStringLiteral("LUMIVRA_GEMINI_API_URL"), geminiApiUrl).trimmed();
    openAiUrl = env.value(QStringLiteral("LUMIVRA_NILO_OPENAI_URL")).trimmed();
    openAiModel = env.value(QStringLiteral("LUMIVRA_NILO_OPENAI_MODEL")).trimmed();
    openAiKey = env.value(QStringLiteral("LUMIVRA_NILO_OPENAI_KEY")).trimmed().toUtf8();
    picturesUrl = env.value(QStringLiteral("LUMIVRA_NILO_PICTURES_URL"), picturesUrl).trimmed();

    const std::pair<const char *, int *> counts[] = {
        {"LUMIVRA_NILO_TIMEOUT_MS", &timeoutMs}, {"LUMIVRA_NILO_PICTURE_TIMEOUT_MS", &pictureTimeoutMs},
        {"LUMIVRA_NILO_PER_MINUTE", &perMinute}, {"LUMIVRA_NILO_PER_DAY", &perDay},
        {"LUMIVRA_NILO_MAX_PHOTOS", &maxPhotos}, {"LUMIVRA_NILO_MAX_TURNS", &maxTurns},
        {"LUMIVRA_NILO_MAX_TEXT_CHARS", &maxTextChars}};
    for (const auto &[name, target] : counts) {
        const QString key = QString::fromLatin1(name);
        // An unset variable leaves the default in place.
        if (!env.contains(key)) {
            continue;
        }
        bool ok = false;
        const int value = env.value(key).toInt(&ok);
        // No photos at all is a valid choice; every other setting needs at least 1.
        const int least = target == &maxPhotos ? 0 : 1;
        // For example, LUMIVRA_NILO_PER_DAY=0 fails with "at least 1", while
        // LUMIVRA_NILO_MAX_PHOTOS=0 is accepted; text that is not a number also fails.
        if (!ok || value < least) {
            *error = QStringLiteral("%1 must be a number of at least %2").arg(key).arg(least);
            return false;
        }
        *target = value;
    }
    const std::pair<const char *, qint64 *> sizes[] = {{"LUMIVRA_NILO_MAX_BODY_BYTES", &maxBodyBytes},
                                                       {"LUMIVRA_NILO_MAX_PHOTO_BYTES", &maxPhotoBytes}};
    for (const auto &[name, target] : sizes) {
        const QString key = QString::fromLatin1(name);
        if (!env.contains(key)) {
            continue;
        }
        bool ok = false;
        const qint64 value = env.value(key).toLongLong(&ok);
        // Byte sizes below 1024 are refused, so "512" fails.
        if (!ok || value < 1024) {
            *error = QStringLiteral("%1 must be a number of bytes of at least 1024").arg(key);
            return false;
        }
        *target = value;
    }

    if (provider == QLatin1String("gemini")) {
        if (geminiApiKey.isEmpty() || geminiModel.isEmpty()) {
            *error = QStringLiteral("LUMIVRA_NILO_PROVIDER=gemini needs LUMIVRA_GEMINI_API_KEY and LUMIVRA_GEMINI_MODEL");
            return false;
        }
        // The Gemini address is always checked, including when it keeps its default.
        if (!isWebAddress(geminiApiUrl)) {
            *error = QStringLiteral("LUMIVRA_GEMINI_API_URL must be an http(s) address");
            return false;
        }
    } else if (provider == QLatin1String("openai")) {
        // The OpenAI key is not required here and may be empty.
        if (!isWebAddress(openAiUrl) || openAiModel.isEmpty()) {
            *error = QStringLiteral(
                "LUMIVRA_NILO_PROVIDER=openai needs LUMIVRA_NILO_OPENAI_URL (an http(s) address) and LUMIVRA_NILO_OPENAI_MODEL");
            return false;
        }
    } else if (provider != QLatin1String("offline")) {
        *error = QStringLiteral("LUMIVRA_NILO_PROVIDER must be offline, gemini or openai");
        return false;
    }
    // An empty pictures address is allowed; a non-empty one must be http(s).
    if (!picturesUrl.isEmpty() && !isWebAddress(picturesUrl)) {
        *error = QStringLiteral("LUMIVRA_NILO_PICTURES_URL must be an http(s) address or empty");
        return false;
    }
    return true;
}

} // namespace lumivra::config
