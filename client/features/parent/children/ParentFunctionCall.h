#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Calls a server function that counts only status 200 as done. Any other
// outcome fails with a BackendError carrying the answer's "error" text, empty
// when the answer gave none (including no answer at all): the screen then
// shows its own fall-back text. Returns the answer's JSON body.
QCoro::Task<QJsonValue> callParentFunction(QString name, QJsonObject body);

} // namespace lumivra
