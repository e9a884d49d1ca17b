#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrlQuery>

#include <functional>

namespace lumivra::testing {

// A stand-in for an outside service's HTTP API on 127.0.0.1: records each
// request and answers with the status and body set for the next one (or
// what `respond` returns), after `delayMs` when set.
class FakeHttpApi final : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        [[nodiscard]] QByteArray header(const QByteArray &name) const;
        [[nodiscard]] QString field(const QString &key) const; // a form field
        [[nodiscard]] QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    };
    struct Answer {
        int status = 200;
        QByteArray body;
    };

    FakeHttpApi();
    [[nodiscard]] QString url() const;

    int status = 200;
    QByteArray answer;
    int delayMs = 0;
    std::function<Answer(const Request &)> respond; // overrides status and answer when set
    QList<Request> requests;

private:
    QTcpServer m_server;
};

} // namespace lumivra::testing
