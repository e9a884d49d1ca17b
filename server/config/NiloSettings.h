#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace lumivra::config {

// Settings of the study assistant ("gemini-proxy"), read from LUMIVRA_NILO_*
// and LUMIVRA_GEMINI_* environment variables (see docs/nilo.md). Keys are
// held here and never logged.
struct NiloSettings {
    // "offline" (default: the built-in tutor, no network), "gemini" or "openai"
    // (any server speaking the chat-completions API, e.g. one on the school's network).
    QString provider = QStringLiteral("offline");   // LUMIVRA_NILO_PROVIDER
    QByteArray geminiApiKey;                        // LUMIVRA_GEMINI_API_KEY
    QString geminiModel = QStringLiteral("gemini-2.0-flash"); // LUMIVRA_GEMINI_MODEL
    QString geminiApiUrl = QStringLiteral("https://generativelanguage.googleapis.com"); // LUMIVRA_GEMINI_API_URL
    QString openAiUrl;                              // LUMIVRA_NILO_OPENAI_URL, e.g. http://10.0.0.5:8000/v1
    QString openAiModel;                            // LUMIVRA_NILO_OPENAI_MODEL
    QByteArray openAiKey;                           // LUMIVRA_NILO_OPENAI_KEY (may be empty)
    // Reference pictures: the page-summary REST address of an encyclopaedia
    // (LUMIVRA_NILO_PICTURES_URL; empty = none). Used with network providers only.
    QString picturesUrl = QStringLiteral("https://en.wikipedia.org/api/rest_v1");
    int timeoutMs = 30000;                          // LUMIVRA_NILO_TIMEOUT_MS: the model's whole answer
    int pictureTimeoutMs = 5000;                    // LUMIVRA_NILO_PICTURE_TIMEOUT_MS
    int perMinute = 20;                             // LUMIVRA_NILO_PER_MINUTE: questions per student
    int perDay = 300;                               // LUMIVRA_NILO_PER_DAY
    qint64 maxBodyBytes = 16 * 1024 * 1024;         // LUMIVRA_NILO_MAX_BODY_BYTES: one request in all
    qint64 maxPhotoBytes = 3 * 1024 * 1024;         // LUMIVRA_NILO_MAX_PHOTO_BYTES: one photo, decoded
    int maxPhotos = 4;                              // LUMIVRA_NILO_MAX_PHOTOS: per request
    int maxTurns = 40;                              // LUMIVRA_NILO_MAX_TURNS: messages per request
    int maxTextChars = 4000;                        // LUMIVRA_NILO_MAX_TEXT_CHARS: one message's text

    [[nodiscard]] bool usesNetwork() const { return provider != QLatin1String("offline"); }

    // Reads the environment over the defaults; false with `error` on bad values.
    bool read(const QProcessEnvironment &env, QString *error);
};

} // namespace lumivra::config
