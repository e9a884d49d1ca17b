#pragma once

#include "core/supabase/SupabaseClient.h"

namespace lumivra {

// The one initialised backend client. Every repository and state holder
// reaches the backend through it. Calling it before initialisation is a
// programming error (std::logic_error).
SupabaseClient &supabase();
[[nodiscard]] bool isSupabaseInitialized();

// Creates the client (replacing any earlier one, which tests rely on) and
// announces the stored session.
SupabaseClient &initializeSupabase(const QUrl &url, const QString &anonKey,
                                             const SupabaseOptions &options);
// Drops the client once control returns to the event loop (tests).
void resetSupabase();
// Destroys the client now (at the end of main, while the application object still exists).
void shutdownSupabase();

} // namespace lumivra
