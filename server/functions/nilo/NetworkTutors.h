#pragma once

#include "functions/nilo/TutorProvider.h"

#include <QJsonObject>

class QNetworkAccessManager;

namespace lumivra::functions::nilo {

// The Gemini generateContent API: the mode's instructions go in
// "system_instruction", the conversation in "contents" (student "user", Nilo
// "model", photos as "inline_data" parts). The key travels in the
// x-goog-api-key header, never in the address, so it stays out of logs.
class GeminiTutor final : public TutorProvider {
public:
    struct Settings {
        QString apiUrl;        // "https://generativelanguage.googleapis.com" (a local fake in tests)
        QString model;
        QByteArray apiKey;     // never logged
        int timeoutMs = 30000;
    };
    explicit GeminiTutor(Settings settings);
    ~GeminiTutor() override;

    QCoro::Task<TutorReply> answer(TutorRequest request) override;
    // The request body (exposed for tests and the bench).
    [[nodiscard]] static QJsonObject requestBody(const TutorRequest &request);

private:
    Settings m_settings;
    QNetworkAccessManager *m_network;
};

// Any server speaking the chat-completions API (a model server on the
// school's own network, or a hosted one): instructions as the first "system"
// message, photos as "image_url" parts holding data: addresses.
class ChatCompletionsTutor final : public TutorProvider {
public:
    struct Settings {
        QString baseUrl;       // up to and without "/chat/completions", e.g. "http://10.0.0.5:8000/v1"
        QString model;
        QByteArray apiKey;     // sent as a bearer token when set; never logged
        int timeoutMs = 30000;
    };
    explicit ChatCompletionsTutor(Settings settings);
    ~ChatCompletionsTutor() override;

    QCoro::Task<TutorReply> answer(TutorRequest request) override;
    [[nodiscard]] QJsonObject requestBody(const TutorRequest &request) const;

private:
    Settings m_settings;
    QNetworkAccessManager *m_network;
};

} // namespace lumivra::functions::nilo
