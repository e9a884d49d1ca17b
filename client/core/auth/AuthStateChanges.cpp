/*
 * Caches the backend's latest authentication state and re-emits every change as both `event` and
 * `changed`, so listeners can take either the state itself or a plain notification.
 */
#include "core/auth/AuthStateChanges.h"

#include "core/supabase/Supabase.h"

namespace lumivra {

AuthStateChanges::AuthStateChanges(QObject *parent) : Notifier(parent)
{
    supabase().auth().onAuthStateChange(this, [this](const AuthState &state) {
        m_latest = state;
        Q_EMIT event(state);
        Q_EMIT changed();
    });
}

QMetaObject::Connection AuthStateChanges::listen(QObject *context, std::function<void(const AuthState &)> listener)
{
    // Replays the cached state synchronously before connecting, so a listener added late still
    // starts from the current state.
    if (m_latest) {
        listener(*m_latest);
    }
    return connect(this, &AuthStateChanges::event, context, std::move(listener));
}

} // namespace lumivra
