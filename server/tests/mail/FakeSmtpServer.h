#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

namespace lumivra::testing {

// A tiny SMTP relay (on 127.0.0.1 unless told otherwise) for tests: speaks EHLO, AUTH PLAIN/LOGIN,
// MAIL, RCPT, DATA and QUIT, and records what it was given.
class FakeSmtpServer final : public QObject {
    Q_OBJECT
public:
    struct Delivery {
        QString authUser;
        QString authPassword;
        QString from;
        QStringList recipients;
        QByteArray data; // dot-stuffing undone, without the final "."
    };

    explicit FakeSmtpServer(const QHostAddress &address = QHostAddress::LocalHost);

    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] const QList<Delivery> &deliveries() const { return m_deliveries; }

    QString expectedUser = QStringLiteral("mailer");
    QString expectedPassword = QStringLiteral("p@ss word");
    QString rejectRecipient;     // answered 550
    int deferRecipients = 0;     // this many RCPTs (the first ones) are answered 451, as by a busy relay
    bool offerPlain = true;      // else only AUTH LOGIN
    bool silent = false;         // accept connections but never answer

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QList<Delivery> m_deliveries;
};

} // namespace lumivra::testing
