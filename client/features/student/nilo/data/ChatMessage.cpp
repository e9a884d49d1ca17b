/*
 * Builds chat turns from the student's input or from the relay's answer, and turns them into the
 * map the relay's request takes.
 */
#include "features/student/nilo/data/ChatMessage.h"

namespace lumivra {

ChatMessage ChatMessage::fromStudent(const QString &text, const QByteArray &jpeg)
{
    ChatMessage message;
    message.role = QStringLiteral("user");
    message.text = text;
    if (!jpeg.isEmpty()) {
        message.imageBytes = jpeg;
        // Base64 output is plain ASCII, so decoding it as Latin-1 keeps it exact. hasPhoto checks
        // this field.
        message.imageBase64 = QString::fromLatin1(jpeg.toBase64());
        message.imageMimeType = QStringLiteral("image/jpeg");
    }
    return message;
}

ChatMessage ChatMessage::fromAnswer(const QJsonObject &answer)
{
    ChatMessage message;
    message.role = QStringLiteral("model");
    message.text = answer.value(QStringLiteral("text")).toString();
    // A missing or non-object referenceImage gives an empty object, so both fields come out empty
    // and no picture is shown.
    const QJsonObject picture = answer.value(QStringLiteral("referenceImage")).toObject();
    message.referenceImageUrl = picture.value(QStringLiteral("src")).toString();
    message.referenceImageTitle = picture.value(QStringLiteral("title")).toString();
    return message;
}

QJsonObject ChatMessage::toRequest() const
{
    QJsonObject map{{QStringLiteral("role"), role}, {QStringLiteral("text"), text}};
    if (hasPhoto()) {
        map.insert(QStringLiteral("imageBase64"), imageBase64);
        map.insert(QStringLiteral("imageMimeType"), imageMimeType);
    }
    return map;
}

} // namespace lumivra
