/*
 * Keeps the single backend client in a function-local unique_ptr and hands it out by reference.
 * Initialise it before any call to supabase(), which throws otherwise, and tear it down either
 * deferred (reset) or at once (shutdown).
 */
#include "core/supabase/Supabase.h"

#include <memory>
#include <stdexcept>

namespace lumivra {

namespace {
std::unique_ptr<SupabaseClient> &instance()
{
    static std::unique_ptr<SupabaseClient> client;
    return client;
}
} // namespace

SupabaseClient &supabase()
{
    if (!instance()) {
        throw std::logic_error("The backend client is used before bootstrapSupabase()");
    }
    return *instance();
}

bool isSupabaseInitialized() { return instance() != nullptr; }

SupabaseClient &initializeSupabase(const QUrl &url, const QString &anonKey,
                                             const SupabaseOptions &options)
{
    resetSupabase();
    instance() = std::make_unique<SupabaseClient>(url, anonKey, options);
    instance()->initialize();
    return *instance();
}

void resetSupabase()
{
    // deleteLater schedules destruction on the event loop, and release stops the unique_ptr from
    // also deleting it, so the old client is destroyed exactly once, later.
    if (auto old = std::move(instance())) {
        old->deleteLater();
        old.release();
    }
}

void shutdownSupabase() { instance().reset(); }

} // namespace lumivra
