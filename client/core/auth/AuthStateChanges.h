#pragma once

#include "core/state/Notifier.h"
#include "core/supabase/AuthState.h"

#include <functional>
#include <optional>

namespace lumivra {

// The backend's stream of authentication events. A new listener first gets
// the latest event, then every later one.
class AuthStateChanges final : public Notifier {
    Q_OBJECT
public:
    explicit AuthStateChanges(QObject *parent = nullptr);

    [[nodiscard]] const std::optional<AuthState> &latest() const { return m_latest; }
    QMetaObject::Connection listen(QObject *context, std::function<void(const AuthState &)> listener);

Q_SIGNALS:
    void event(const lumivra::AuthState &state);

private:
    std::optional<AuthState> m_latest;
};

} // namespace lumivra
