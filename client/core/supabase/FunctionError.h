#pragma once

#include "core/supabase/BackendError.h"

#include <QJsonObject>
#include <QJsonValue>

namespace lumivra {

// A server function answered outside 200..299 (status, decoded body and reason
// phrase), or could not be reached at all (status 0, body null).
class FunctionError final : public BackendError {
public:
    FunctionError(int status, QJsonValue body, QString reasonPhrase, QString message)
        : BackendError(std::move(message), status), m_body(std::move(body)),
          m_reasonPhrase(std::move(reasonPhrase))
    {
    }

    [[nodiscard]] const QJsonValue &body() const { return m_body; }
    [[nodiscard]] const QString &reasonPhrase() const { return m_reasonPhrase; }
    // The body's "error" text when the function sent one, else empty.
    [[nodiscard]] QString errorText() const
    {
        return m_body.isObject() ? m_body.toObject().value(QLatin1String("error")).toString() : QString();
    }

private:
    QJsonValue m_body;
    QString m_reasonPhrase;
};

} // namespace lumivra
