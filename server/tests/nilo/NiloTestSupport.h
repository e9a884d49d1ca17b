#pragma once

#include "support/AccountClient.h"
#include "support/FakeHttpApi.h"
#include "support/TestText.h"

#include <QJsonArray>
#include <QJsonObject>

namespace lumivra::testing {

// A tiny JPEG-looking picture of `size` bytes.
inline QByteArray fakeJpeg(int size = 64)
{
    QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
    bytes.append(QByteArray(std::max(0, size - 4), 'j'));
    return bytes;
}

// One message as the client sends it.
inline QJsonObject turn(const char *role, const QString &text, const QByteArray &photo = {},
                        const char *type = "image/jpeg")
{
    QJsonObject message{{str("role"), str(role)}, {str("text"), text}};
    if (!photo.isEmpty()) {
        message.insert(str("imageBase64"), QString::fromLatin1(photo.toBase64()));
        message.insert(str("imageMimeType"), str(type));
    }
    return message;
}

inline QJsonObject niloBody(const char *persona, const char *language, const QJsonArray &messages)
{
    return QJsonObject{{str("persona"), str(persona)}, {str("language"), str(language)}, {str("messages"), messages}};
}

inline QJsonObject opening(const char *persona = "homework_helper", const char *language = "en")
{
    return niloBody(persona, language, QJsonArray{turn("user", str("Hi Nilo, I need help with my homework."))});
}

// The fake model servers and the fake encyclopaedia of the test program; they outlive every server.
inline FakeHttpApi &fakeModel()
{
    static auto *api = new FakeHttpApi;
    return *api;
}
inline FakeHttpApi &fakePictures()
{
    static auto *api = new FakeHttpApi;
    return *api;
}

} // namespace lumivra::testing
