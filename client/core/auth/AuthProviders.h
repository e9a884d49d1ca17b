#pragma once

#include "core/auth/AuthRepository.h"
#include "core/auth/AuthStateChanges.h"
#include "core/auth/Profile.h"
#include "core/auth/TestRunActiveNotifier.h"
#include "core/state/AsyncHolder.h"
#include "core/state/StateValue.h"

#include <optional>

namespace lumivra {

using UserIdHolder = StateValue<std::optional<QString>>;
using ProfileHolder = AsyncHolder<std::optional<Profile>>;

// The backend's authentication events (a new listener first gets the latest).
AuthStateChanges &authStateChangesProvider();
// The signed-in user's id: the session's user of the latest event, else the
// client's current session's user, else nothing. Recomputed on every event.
UserIdHolder &currentUserIdProvider();
// The signed-in user's "profiles" row: nothing when nobody is signed in or the
// row is missing. Reloads when the user id changes or a screen invalidates it.
ProfileHolder &currentProfileProvider();
const AuthRepository &authRepositoryProvider();
TestRunActiveNotifier &testRunActiveProvider();

// Reads the profile row of `userId` (at most one); nothing when there is none.
QCoro::Task<std::optional<Profile>> loadProfile(std::optional<QString> userId);

} // namespace lumivra
