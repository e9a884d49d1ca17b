#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QString>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace lumivra::functions::nilo {

// One answer of an outside service.
struct UpstreamAnswer {
    int status = 0;               // 0: no HTTP answer at all
    QJsonDocument json;           // the body, when it was JSON
    bool timedOut = false;
    QString transportError;       // for the log
};

// Sends one request and waits at most `timeoutMs` for the whole answer (a
// trickling server cannot stretch it). Never throws.
QCoro::Task<UpstreamAnswer> exchange(QNetworkAccessManager &network, QNetworkRequest request, QByteArray verb,
                                     QByteArray body, int timeoutMs);

} // namespace lumivra::functions::nilo
