#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

namespace lumivra {

// What came back from one HTTP exchange. `status` is 0 when no answer arrived;
// `transportError` then says why.
struct HttpResult {
    int status = 0;
    QString reasonPhrase;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QString transportError;

    [[nodiscard]] bool answered() const { return status != 0; }
    [[nodiscard]] bool ok() const { return status >= 200 && status <= 299; }
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    // The body as JSON; a body that is not JSON is returned as a string, an empty body as null.
    [[nodiscard]] QJsonValue json() const;
    // A readable message for a failed exchange: the service's own text when the
    // body carries one under any of `keys`, else the status and reason phrase.
    [[nodiscard]] QString failureMessage(std::initializer_list<const char *> keys) const;
};

} // namespace lumivra
