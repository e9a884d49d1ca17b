/*
 * Keeps holders in one process-wide list of key and guarded-pointer pairs. The list is searched in
 * order, and keys are compared by string content. reset deletes the holders in reverse creation
 * order.
 */
#include "core/state/ProviderRegistry.h"

#include <QPointer>

#include <cstring>
#include <vector>

namespace lumivra {

namespace {
struct Entry {
    const char *key;
    QPointer<QObject> holder;
};

std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}
} // namespace

QObject *ProviderRegistry::find(const char *key)
{
    for (const Entry &entry : entries()) {
        // A holder deleted elsewhere leaves a null QPointer. It is skipped, so provide() then
        // creates a new one under the same key.
        if (std::strcmp(entry.key, key) == 0 && entry.holder) {
            return entry.holder;
        }
    }
    return nullptr;
}

void ProviderRegistry::add(const char *key, QObject *holder) { entries().push_back(Entry{key, holder}); }

void ProviderRegistry::reset()
{
    // The list is moved out and cleared first, so destructors that reach the registry see it
    // empty.
    auto list = std::move(entries());
    entries().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        delete it->holder.data();
    }
}

} // namespace lumivra
