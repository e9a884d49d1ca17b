#pragma once

#include "core/supabase/EnvFile.h"
#include "core/supabase/SupabaseOptions.h"

#include <qcoro/qcorotask.h>

namespace lumivra {

// Loads ".env" (EnvFile::locate()), checks "SUPABASE_URL" and then
// "SUPABASE_ANON_KEY", and initialises the one backend client with the session
// kept under the app data folder and renewed automatically. Throws
// ConfigurationError with the message to show when it cannot.
QCoro::Task<void> bootstrapSupabase();

// The checks of bootstrapSupabase on an already loaded file (tests and tools):
// initialises the client with `options`.
void bootstrapSupabaseFrom(const EnvFile &env, const SupabaseOptions &options);

} // namespace lumivra
