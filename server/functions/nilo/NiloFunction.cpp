/*
 * Checks a student's chat request, admits it through a database rate limit, and returns the next
 * reply from the tutor chosen by the settings. registerNilo builds the tutor once with makeTutor
 * and, when the tutor uses the network and a pictures address is set, a ReferencePictures lookup,
 * then binds both into the "gemini-proxy" handler. answerStudent runs in a fixed order: body size,
 * readTutorRequest (with readTurn for each message), the database turn check, the tutor call, and
 * an optional picture lookup. Every refusal is thrown as a FunctionError carrying an HTTP status
 * and a message the student can read.
 */
#include "functions/nilo/NiloFunction.h"

#include "config/ServerConfig.h"
#include "functions/FunctionRegistry.h"
#include "functions/account/FunctionInput.h"
#include "functions/nilo/NetworkTutors.h"
#include "functions/nilo/OfflineTutor.h"
#include "functions/nilo/Personas.h"

#include <QJsonArray>

namespace lumivra::functions::nilo {

namespace {

constexpr int kNiloTextFactor = 4;

// The picture types a photo may have, with the bytes each starts with.
bool photoLooksLike(const QByteArray &bytes, const QString &type)
{
    if (type == QLatin1String("image/jpeg")) {
        return bytes.startsWith("\xFF\xD8\xFF");
    }
    if (type == QLatin1String("image/png")) {
        return bytes.startsWith("\x89PNG\r\n\x1A\n");
    }
    if (type == QLatin1String("image/webp")) {
        return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
    }
    return false;
}

[[noreturn]] void refuse(int status, const char *message) { throw FunctionError(status, QString::fromUtf8(message)); }

// Turns one JSON message into a ChatTurn, throwing 400 for a bad shape or 413 past a limit.
// `photos` is a running count shared across all messages of one request.
ChatTurn readTurn(const QJsonValue &value, const config::NiloSettings &limits, int *photos)
{
    if (!value.isObject()) {
        refuse(400, "Each message must be an object with a role and a text.");
    }
    const QJsonObject message = value.toObject();
    const QString role = message.value(QStringLiteral("role")).toString();
    if (role != QLatin1String("user") && role != QLatin1String("model")) {
        refuse(400, "Each message's role must be \"user\" or \"model\".");
    }
    const QJsonValue text = message.value(QStringLiteral("text"));
    // An absent or null text is accepted and becomes an empty string, so a student turn may hold
    // just a photo.
    if (!text.isString() && !text.isUndefined() && !text.isNull()) {
        refuse(400, "A message's text must be text.");
    }
    ChatTurn turn;
    turn.fromStudent = role == QLatin1String("user");
    turn.text = text.toString();
    // Nilo's own answers come back in the history and may run longer than a student's message.
    const qint64 textLimit = qint64(limits.maxTextChars) * (turn.fromStudent ? 1 : kNiloTextFactor);
    if (turn.text.size() > textLimit) {
        refuse(413, "A message is too long for Nilo. Please make it shorter.");
    }
    const QString encoded = message.value(QStringLiteral("imageBase64")).toString();
    // A photo attached to a Nilo turn is dropped without an error and does not count toward
    // maxPhotos.
    if (encoded.isEmpty() || !turn.fromStudent) { // Nilo's own turns never carry photos
        return turn;
    }
    // Counted before decoding, so a photo that later fails to decode still uses up a place in the
    // count.
    if (++*photos > limits.maxPhotos) {
        refuse(413, "There are too many photos in this chat for Nilo. Please start a new chat to send another.");
    }
    // Estimates the decoded size before decoding. The +2 leaves room for padding: a 1000-byte
    // photo encodes as 1336 characters, 1336 / 4 * 3 = 1002, which passes with maxPhotoBytes 1000.
    if (qint64(encoded.size()) / 4 * 3 > limits.maxPhotoBytes + 2) {
        refuse(413, "This photo is too large for Nilo. Please send a smaller photo.");
    }
    // Trimmed and lowercased so that "IMAGE/PNG " still matches the exact strings in
    // photoLooksLike.
    turn.photoType = message.value(QStringLiteral("imageMimeType")).toString().trimmed().toLower();
    // With AbortOnBase64DecodingErrors, any character outside the base64 alphabet makes the result
    // false, and the request is refused with 400.
    const auto decoded = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !photoLooksLike(decoded.decoded, turn.photoType)) {
        refuse(400, "Nilo could not read this photo. Please send a JPEG, PNG or WebP picture.");
    }
    // Exact check on the decoded bytes, after the rough estimate above.
    if (decoded.decoded.size() > limits.maxPhotoBytes) {
        refuse(413, "This photo is too large for Nilo. Please send a smaller photo.");
    }
    turn.photo = decoded.decoded;
    return turn;
}

} // namespace

// Any provider value other than "gemini" or "openai", including an empty one, gives the offline
// tutor.
std::shared_ptr<TutorProvider> makeTutor(const config::NiloSettings &settings)
{
    if (settings.provider == QLatin1String("gemini")) {
        return std::make_shared<GeminiTutor>(GeminiTutor::Settings{.apiUrl = settings.geminiApiUrl,
                                                                   .model = settings.geminiModel,
                                                                   .apiKey = settings.geminiApiKey,
                                                                   .timeoutMs = settings.timeoutMs});
    }
    if (settings.provider == QLatin1String("openai")) {
        return std::make_shared<ChatCompletionsTutor>(ChatCompletionsTutor::Settings{.baseUrl = settings.openAiUrl,
                                                                                     .model = settings.openAiModel,
                                                                                     .apiKey = settings.openAiKey,
                                                                                     .timeoutMs = settings.timeoutMs});
    }
    return std::make_shared<OfflineTutor>();
}

void registerNilo(ServerContext server)
{
    const config::NiloSettings &settings = server.config().nilo;
    std::shared_ptr<TutorProvider> tutor = makeTutor(settings);
    std::shared_ptr<ReferencePictures> pictures;
    // With the offline tutor, or with no pictures address, `pictures` stays null and answerStudent
    // skips picture lookups.
    if (settings.usesNetwork() && !settings.picturesUrl.isEmpty()) {
        pictures = std::make_shared<ReferencePictures>(settings.picturesUrl, settings.pictureTimeoutMs);
    }
    // The tutor and the picture lookup are shared by every request through the captured shared
    // pointers.
    server.functions().add(
        QStringLiteral("gemini-proxy"),
        [tutor, pictures](FunctionContext ctx) { return answerStudent(std::move(ctx), tutor, pictures); },
        {.maxBodyBytes = settings.maxBodyBytes});
}

// Checks run in this order, so the first failing rule decides the status: mode, language, a
// non-empty message list, the turn count, each message in turn, and finally that the last message
// is the student's.
TutorRequest readTutorRequest(const QJsonObject &body, const config::NiloSettings &limits)
{
    TutorRequest request;
    Persona persona{};
    request.persona = body.value(QStringLiteral("persona")).toString();
    if (!personaFromKey(request.persona, &persona)) {
        refuse(400, "Unknown assistant mode.");
    }
    request.language = body.value(QStringLiteral("language")).toString();
    if (!tutorLanguages().contains(request.language)) {
        refuse(400, "Unknown language. Use en, es, af, zu or st.");
    }
    const QJsonValue messages = body.value(QStringLiteral("messages"));
    if (!messages.isArray() || messages.toArray().isEmpty()) {
        refuse(400, "Send at least one message.");
    }
    const QJsonArray list = messages.toArray();
    if (list.size() > limits.maxTurns) {
        refuse(413, "This chat is too long for Nilo. Please start a new chat.");
    }
    int photos = 0;
    for (const QJsonValue value : list) {
        request.turns.append(readTurn(value, limits, &photos));
    }
    // Safe to call last() here because the empty list was refused above.
    if (!request.turns.last().fromStudent) {
        refuse(400, "The last message must be the student's.");
    }
    request.instructions = modeInstructions(persona, request.language);
    return request;
}

QCoro::Task<FunctionResult> answerStudent(FunctionContext ctx, std::shared_ptr<TutorProvider> tutor,
                                          std::shared_ptr<ReferencePictures> pictures)
{
    const config::NiloSettings &settings = ctx.config().nilo;
    // The body size is checked again here, against the same maxBodyBytes limit given at
    // registration.
    if (ctx.request().body.size() > settings.maxBodyBytes) {
        throw FunctionError(413, QStringLiteral("This chat is too large for Nilo. Please start a new chat."));
    }
    // Parsed before the database call, so a malformed or oversized request throws before
    // nilo_take_turn runs.
    TutorRequest request = readTutorRequest(ctx.object(), settings);

    // The role comes from the caller's profile, and the question is counted
    // in the database, so the limits hold across servers.
    const db::PgResult admitted = co_await account::callService(
        ctx, "select is_student, retry_after from private.nilo_take_turn($1, $2, $3)",
        db::params(ctx.userId(), settings.perMinute, settings.perDay));
    // Any value other than "t", the text form of a Postgres true, is refused, including an empty
    // or null result.
    if (admitted.text(0, 0) != QLatin1String("t")) {
        throw FunctionError(403, QStringLiteral("Nilo is only for students."));
    }
    // Example: a retry_after of 3600 gives the daily message, 20 gives the per-minute message, and
    // 0 lets the question through. The wait is passed along with both 429 errors.
    const int wait = admitted.text(0, 1).toInt();
    if (wait > 60) {
        throw FunctionError(429, QStringLiteral("You've asked Nilo all the questions you can for today. Come back tomorrow!"),
                            wait);
    }
    if (wait > 0) {
        throw FunctionError(429, QStringLiteral("You're asking Nilo very quickly. Please wait a minute and try again."),
                            wait);
    }

    std::optional<TutorError> failure;
    TutorReply reply;
    // Only TutorError is caught here. Any other exception leaves this coroutine unchanged.
    try {
        reply = co_await tutor->answer(std::move(request));
    } catch (const TutorError &error) {
        failure = error;
    }
    if (failure) {
        // The reason names the service and its status only, never the conversation.
        qWarning("gemini-proxy: %s", failure->what());
        // Unavailable, and any kind not listed, ends in the generic 502 below the switch.
        switch (failure->kind) {
        case TutorError::Kind::Timeout:
            throw FunctionError(504, QStringLiteral("Nilo took too long to answer. Please try again."));
        case TutorError::Kind::Refused:
            throw FunctionError(502, QStringLiteral("Nilo could not answer that. Please try asking in another way."));
        case TutorError::Kind::Unavailable:
            break;
        }
        throw FunctionError(502, QStringLiteral("Nilo could not answer right now. Please try again in a moment."));
    }

    QJsonObject answer{{QStringLiteral("text"), reply.text}};
    // When no picture matches the topic, the answer carries only its text.
    if (pictures && !reply.pictureTopic.isEmpty()) {
        const std::optional<ReferencePicture> picture = co_await pictures->find(reply.pictureTopic);
        if (picture) {
            answer.insert(QStringLiteral("referenceImage"),
                          QJsonObject{{QStringLiteral("src"), picture->src}, {QStringLiteral("title"), picture->title}});
        }
    }
    co_return FunctionResult::ok(answer);
}

} // namespace lumivra::functions::nilo
