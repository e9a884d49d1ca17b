#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Asks a purchase function for the address of a payment page. Only status 200
// with a "url" text counts; anything else fails with a BackendError carrying
// the answer's "error" text, or `fallback` when it gave none. A call that got
// no answer fails with that failure's own text.
QCoro::Task<QUrl> checkoutAddress(QString function, QJsonObject body, QString fallback);

} // namespace lumivra
