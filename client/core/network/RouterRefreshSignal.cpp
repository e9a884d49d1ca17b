#include "core/network/RouterRefreshSignal.h"

#include "core/auth/AuthStateChanges.h"

namespace lumivra {

RouterRefreshSignal::RouterRefreshSignal(AuthStateChanges &events, QObject *parent) : Notifier(parent)
{
    connect(&events, &AuthStateChanges::event, this, &Notifier::changed);
    // Queued so that whoever creates the signal is connected before it fires.
    QMetaObject::invokeMethod(this, &Notifier::changed, Qt::QueuedConnection);
}

} // namespace lumivra
