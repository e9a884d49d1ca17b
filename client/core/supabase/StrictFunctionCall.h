#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Calls a server function that counts only status 200 as done and returns the answer's body.
// Any other outcome fails with a BackendError carrying the answer's "error" text, empty when it
// gave none (no answer at all included), and the answer's status (0 without one): the screen
// then shows its own fall-back text.
QCoro::Task<QJsonValue> invokeExpecting200(QString name, QJsonObject body);

} // namespace lumivra
