/*
 * Two tutor backends that turn a TutorRequest into one HTTP call to a language-model service and
 * return its text as a TutorReply. GeminiTutor uses the generateContent format, and
 * ChatCompletionsTutor the chat-completions format. Both normalise the conversation with
 * alternatingTurns(), send it through exchange() with the configured timeout, and map a timeout or
 * non-200 status to TutorError through failWith(). An answer with no text throws a Refused error.
 * Each backend owns a QNetworkAccessManager and releases it with deleteLater() when destroyed.
 */
#include "functions/nilo/NetworkTutors.h"

#include "functions/nilo/Personas.h"
#include "functions/nilo/UpstreamHttp.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QUrl>

namespace lumivra::functions::nilo {

namespace {

// The cap on generated tokens, sent to both services.
constexpr int kMaxOutputTokens = 800;

// Upstream failures name the service and its status, never the conversation.
[[noreturn]] void failWith(const char *service, const UpstreamAnswer &answer, const QString &code)
{
    if (answer.timedOut) {
        throw TutorError(TutorError::Kind::Timeout, std::string(service) + " did not answer in time");
    }
    const QString why = code.isEmpty() ? answer.transportError : code;
    throw TutorError(TutorError::Kind::Unavailable,
                     QStringLiteral("%1 answered %2: %3").arg(QLatin1String(service)).arg(answer.status).arg(why).toStdString());
}

// A part with an empty photo is treated as text by both request builders.
struct TurnPart {
    QString text;       // a text part, or
    QByteArray photo;   // a photo part
    QString photoType;
};

// The conversation as models want it: turns alternating between the student
// and Nilo, the student's first. Consecutive turns of one side (a message sent
// again after a failed answer) become one turn; a history that starts with
// Nilo's greeting (the client never repeats its hidden opening) gets a short
// student turn before it.
QList<std::pair<bool, QList<TurnPart>>> alternatingTurns(const QList<ChatTurn> &turns)
{
    QList<std::pair<bool, QList<TurnPart>>> merged;
    if (!turns.isEmpty() && !turns.first().fromStudent) {
        merged.append({true, {TurnPart{QStringLiteral("(The student opened the chat.)"), {}, {}}}});
    }
    for (const ChatTurn &turn : turns) {
        QList<TurnPart> parts;
        // A turn with both text and a photo gives two parts, text first. A turn with neither is
        // dropped, so it cannot break the alternation.
        if (!turn.text.isEmpty()) {
            parts.append(TurnPart{turn.text, {}, {}});
        }
        if (!turn.photo.isEmpty()) {
            parts.append(TurnPart{{}, turn.photo, turn.photoType});
        }
        if (parts.isEmpty()) {
            continue;
        }
        // For example, student, student, Nilo becomes two turns: the student's with both messages'
        // parts, then Nilo's.
        if (!merged.isEmpty() && merged.last().first == turn.fromStudent) {
            merged.last().second.append(parts);
        } else {
            merged.append({turn.fromStudent, parts});
        }
    }
    return merged;
}

// splitPictureLine() divides the model's text into the reply text and the picture topic.
TutorReply replyFrom(const QString &text)
{
    TutorReply reply;
    std::tie(reply.text, reply.pictureTopic) = splitPictureLine(text);
    return reply;
}

} // namespace

GeminiTutor::GeminiTutor(Settings settings) : m_settings(std::move(settings)), m_network(new QNetworkAccessManager) {}

// deleteLater() leaves the deletion to the manager's thread's event loop instead of deleting it
// here.
GeminiTutor::~GeminiTutor() { m_network->deleteLater(); }

// Student turns get the role "user" and Nilo's turns "model". Photos go inline as base64 with
// their MIME type, and the instructions travel in system_instruction rather than as a turn.
QJsonObject GeminiTutor::requestBody(const TutorRequest &request)
{
    QJsonArray contents;
    for (const auto &[role, parts] : alternatingTurns(request.turns)) {
        QJsonArray list;
        for (const TurnPart &part : parts) {
            if (part.photo.isEmpty()) {
                list.append(QJsonObject{{QStringLiteral("text"), part.text}});
            } else {
                list.append(QJsonObject{{QStringLiteral("inline_data"),
                                         QJsonObject{{QStringLiteral("mime_type"), part.photoType},
                                                     {QStringLiteral("data"), QString::fromLatin1(part.photo.toBase64())}}}});
            }
        }
        contents.append(QJsonObject{{QStringLiteral("role"), role ? QStringLiteral("user") : QStringLiteral("model")},
                                    {QStringLiteral("parts"), list}});
    }
    QJsonArray safety;
    // All four listed harm categories get the same blocking threshold.
    for (const char *category : {"HARM_CATEGORY_HARASSMENT", "HARM_CATEGORY_HATE_SPEECH", "HARM_CATEGORY_SEXUALLY_EXPLICIT",
                                 "HARM_CATEGORY_DANGEROUS_CONTENT"}) {
        safety.append(QJsonObject{{QStringLiteral("category"), QLatin1String(category)},
                                  {QStringLiteral("threshold"), QStringLiteral("BLOCK_LOW_AND_ABOVE")}});
    }
    return QJsonObject{
        {QStringLiteral("system_instruction"),
         QJsonObject{{QStringLiteral("parts"), QJsonArray{QJsonObject{{QStringLiteral("text"), request.instructions}}}}}},
        {QStringLiteral("contents"), contents},
        {QStringLiteral("safetySettings"), safety},
        {QStringLiteral("generationConfig"),
         QJsonObject{{QStringLiteral("temperature"), 0.7}, {QStringLiteral("maxOutputTokens"), kMaxOutputTokens}}},
    };
}

QCoro::Task<TutorReply> GeminiTutor::answer(TutorRequest request)
{
    // The model name is percent-encoded so it forms a single path segment.
    const QString model = QString::fromLatin1(QUrl::toPercentEncoding(m_settings.model));
    QNetworkRequest http(QUrl(m_settings.apiUrl + QStringLiteral("/v1beta/models/") + model
                              + QStringLiteral(":generateContent")));
    http.setRawHeader("x-goog-api-key", m_settings.apiKey);
    const QByteArray body = QJsonDocument(requestBody(request)).toJson(QJsonDocument::Compact);
    const UpstreamAnswer answer = co_await exchange(*m_network, http, "POST", body, m_settings.timeoutMs);
    const QJsonObject json = answer.json.object();
    // failWith() always throws, so execution continues past here only for status 200; Gemini's
    // error status string becomes the reported code.
    if (answer.status != 200) {
        failWith("Gemini", answer, json.value(QStringLiteral("error")).toObject().value(QStringLiteral("status")).toString());
    }
    // Only the first candidate is read, and its text parts are concatenated. A missing candidate
    // reads as an empty object, which leads to the Refused error below.
    const QJsonObject candidate = json.value(QStringLiteral("candidates")).toArray().at(0).toObject();
    QString text;
    for (const QJsonValue part : candidate.value(QStringLiteral("content")).toObject().value(QStringLiteral("parts")).toArray()) {
        text += part.toObject().value(QStringLiteral("text")).toString();
    }
    if (text.trimmed().isEmpty()) {
        // Blocked prompt ("promptFeedback") or answer ("finishReason": "SAFETY"...).
        const QString reason = json.value(QStringLiteral("promptFeedback")).toObject().value(QStringLiteral("blockReason")).toString();
        const QString finish = candidate.value(QStringLiteral("finishReason")).toString();
        // Both reasons are joined directly in the message; either one may be empty.
        throw TutorError(TutorError::Kind::Refused,
                         QStringLiteral("Gemini gave no text (%1%2)").arg(reason, finish).toStdString());
    }
    co_return replyFrom(text);
}

ChatCompletionsTutor::ChatCompletionsTutor(Settings settings)
    : m_settings(std::move(settings)), m_network(new QNetworkAccessManager)
{
    // Trailing slashes are removed so appending "/chat/completions" yields exactly one slash.
    while (m_settings.baseUrl.endsWith(QLatin1Char('/'))) {
        m_settings.baseUrl.chop(1);
    }
}

ChatCompletionsTutor::~ChatCompletionsTutor() { m_network->deleteLater(); }

QJsonObject ChatCompletionsTutor::requestBody(const TutorRequest &request) const
{
    QJsonArray messages{QJsonObject{{QStringLiteral("role"), QStringLiteral("system")},
                                    {QStringLiteral("content"), request.instructions}}};
    for (const auto &[fromStudent, parts] : alternatingTurns(request.turns)) {
        const QString role = fromStudent ? QStringLiteral("user") : QStringLiteral("assistant");
        // A turn made of a single text part is sent as plain string content; a turn with a photo
        // or several parts uses the array form.
        if (parts.size() == 1 && parts.first().photo.isEmpty()) {
            messages.append(QJsonObject{{QStringLiteral("role"), role}, {QStringLiteral("content"), parts.first().text}});
            continue;
        }
        QJsonArray list;
        for (const TurnPart &part : parts) {
            if (part.photo.isEmpty()) {
                list.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), part.text}});
                continue;
            }
            // Photos travel as data URLs of the form "data:<type>;base64,<data>".
            const QString data = QStringLiteral("data:") + part.photoType + QStringLiteral(";base64,")
                                 + QString::fromLatin1(part.photo.toBase64());
            list.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("image_url")},
                                    {QStringLiteral("image_url"), QJsonObject{{QStringLiteral("url"), data}}}});
        }
        messages.append(QJsonObject{{QStringLiteral("role"), role}, {QStringLiteral("content"), list}});
    }
    return QJsonObject{{QStringLiteral("model"), m_settings.model},
                       {QStringLiteral("messages"), messages},
                       {QStringLiteral("temperature"), 0.7},
                       {QStringLiteral("max_tokens"), kMaxOutputTokens}};
}

QCoro::Task<TutorReply> ChatCompletionsTutor::answer(TutorRequest request)
{
    QNetworkRequest http(QUrl(m_settings.baseUrl + QStringLiteral("/chat/completions")));
    // When the key is empty, no Authorization header is sent.
    if (!m_settings.apiKey.isEmpty()) {
        http.setRawHeader("Authorization", "Bearer " + m_settings.apiKey);
    }
    const QByteArray body = QJsonDocument(requestBody(request)).toJson(QJsonDocument::Compact);
    const UpstreamAnswer answer = co_await exchange(*m_network, http, "POST", body, m_settings.timeoutMs);
    const QJsonObject json = answer.json.object();
    if (answer.status != 200) {
        const QJsonObject error = json.value(QStringLiteral("error")).toObject();
        // type and code are concatenated. code goes through toVariant() so a numeric code becomes
        // text as well.
        const QString code = error.value(QStringLiteral("type")).toString() + error.value(QStringLiteral("code")).toVariant().toString();
        failWith("chat completions", answer, code);
    }
    // Only the first choice is read; a missing one reads as an empty object.
    const QJsonObject choice = json.value(QStringLiteral("choices")).toArray().at(0).toObject();
    const QJsonValue content = choice.value(QStringLiteral("message")).toObject().value(QStringLiteral("content"));
    // String content gives its text directly. Array content makes toString() empty, and the loop
    // below appends each part's text.
    QString text = content.toString();
    for (const QJsonValue part : content.toArray()) { // some servers answer in parts
        text += part.toObject().value(QStringLiteral("text")).toString();
    }
    if (text.trimmed().isEmpty()) {
        // Empty or whitespace-only text counts as a refusal, and finish_reason is put in the
        // message.
        throw TutorError(TutorError::Kind::Refused,
                         QStringLiteral("chat completions gave no text (%1)")
                             .arg(choice.value(QStringLiteral("finish_reason")).toString())
                             .toStdString());
    }
    co_return replyFrom(text);
}

} // namespace lumivra::functions::nilo
