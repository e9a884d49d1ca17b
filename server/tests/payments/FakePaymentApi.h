#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrlQuery>

namespace lumivra::testing {

// A stand-in for the payment service's REST API on 127.0.0.1: records each
// request and answers with the status and JSON body set for the next one.
class FakePaymentApi final : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        [[nodiscard]] QByteArray header(const QByteArray &name) const;
        [[nodiscard]] QString field(const QString &key) const; // a form field
    };

    FakePaymentApi();
    [[nodiscard]] QString url() const;

    int status = 200;
    QByteArray answer = R"({"id":"cs_test_1","url":"https://pay.example.test/c/cs_test_1"})";
    QList<Request> requests;

private:
    QTcpServer m_server;
};

// One fake API for the test program; it outlives every server.
inline FakePaymentApi &fakeApi()
{
    static FakePaymentApi *api = new FakePaymentApi;
    return *api;
}

} // namespace lumivra::testing
