#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Calls a server function that counts only status 200 as done and returns its
// answer. Anything else fails with a BackendError carrying the answer's
// "error" text, else `fallback` (which may be empty: the screen then shows its
// own translated text); a call that got no answer fails with that failure's text.
QCoro::Task<QJsonObject> callFunctionOrFail(QString function, QJsonObject body, QString fallback);

// Asks a payment function for the page where the buyer pays (or manages a
// plan): as callFunctionOrFail, and an answer without an absolute "url" fails
// with `fallback` too.
QCoro::Task<QUrl> requestPaymentPage(QString function, QJsonObject body, QString fallback);

} // namespace lumivra
