#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace lumivra {

// One turn of a conversation with Nilo, kept only while its screen is open.
struct ChatMessage {
    QString role;                // "user" for the student, "model" for Nilo
    QString text;
    QByteArray imageBytes;       // a photo the student attached
    QString imageBase64;         // the same photo, sent to the relay
    QString imageMimeType;       // "image/jpeg"
    QString referenceImageUrl;   // Nilo's turns: a reference picture's address
    QString referenceImageTitle; // and its title

    [[nodiscard]] bool isFromStudent() const { return role == QLatin1String("user"); }
    [[nodiscard]] bool hasPhoto() const { return !imageBase64.isEmpty(); }

    // A student's turn, with a JPEG photo when `jpeg` is not empty.
    static ChatMessage fromStudent(const QString &text, const QByteArray &jpeg = {});
    // Nilo's turn from the relay's answer: "text" ("" when absent) and an optional
    // "referenceImage" {"src", "title"}.
    static ChatMessage fromAnswer(const QJsonObject &answer);
    // The map the relay takes: "role", "text", and the photo only when there is one.
    [[nodiscard]] QJsonObject toRequest() const;
};

} // namespace lumivra
