/*
 * Creates the shared auth state on first use through ProviderRegistry keys: an event stream, a
 * user-id value fed by it and a profile holder fed by the user id. Each new event recomputes the
 * id; a changed id invalidates the profile, whose loader then fetches the row for the current id.
 */
#include "core/auth/AuthProviders.h"

#include "core/state/ProviderRegistry.h"
#include "core/auth/ProfileRepository.h"
#include "core/supabase/Supabase.h"

namespace lumivra {

namespace {

std::optional<QString> userIdFor(const std::optional<AuthState> &state)
{
    // The event's own session wins; the client's current session covers events without one.
    if (state && state->session && !state->session->user.id.isEmpty()) {
        return state->session->user.id;
    }
    const auto session = supabase().auth().currentSession();
    if (session && !session->user.id.isEmpty()) {
        return session->user.id;
    }
    return std::nullopt;
}

} // namespace

AuthStateChanges &authStateChangesProvider()
{
    return ProviderRegistry::provide<AuthStateChanges>("authStateChanges", [] { return new AuthStateChanges(); });
}

UserIdHolder &currentUserIdProvider()
{
    return ProviderRegistry::provide<UserIdHolder>("currentUserId", [] {
        AuthStateChanges &events = authStateChangesProvider();
        // Seeded from the latest event so the id is right before any new event arrives.
        auto *holder = new UserIdHolder(userIdFor(events.latest()));
        QObject::connect(&events, &AuthStateChanges::event, holder,
                         [holder](const AuthState &state) { holder->set(userIdFor(state)); });
        return holder;
    });
}

QCoro::Task<std::optional<Profile>> loadProfile(std::optional<QString> userId)
{
    if (!userId) {
        co_return std::nullopt;
    }
    co_return co_await ProfileRepository().fetch(*userId);
}

ProfileHolder &currentProfileProvider()
{
    return ProviderRegistry::provide<ProfileHolder>("currentProfile", [] {
        UserIdHolder &userId = currentUserIdProvider();
        // The loader reads the id when it runs, not when the holder is made.
        auto *holder = new ProfileHolder([&userId] { return loadProfile(userId.value()); });
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

const AuthRepository &authRepositoryProvider()
{
    // One stateless instance, created on the first call.
    static const AuthRepository repository;
    return repository;
}

TestRunActiveNotifier &testRunActiveProvider()
{
    return ProviderRegistry::provide<TestRunActiveNotifier>("testRunActive",
                                                            [] { return new TestRunActiveNotifier(); });
}

} // namespace lumivra
