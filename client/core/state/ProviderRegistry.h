#pragma once

#include <QObject>

#include <functional>
#include <typeindex>

namespace lumivra {

// The state container: every app-wide state holder is created here on first
// use and lives until the process ends (or a test resets the container).
class ProviderRegistry final {
public:
    // The holder registered under `key`, created by `create` on first use.
    template <typename T>
    static T &provide(const char *key, const std::function<T *()> &create)
    {
        QObject *existing = find(key);
        if (existing == nullptr) {
            existing = create();
            add(key, existing);
        }
        return *static_cast<T *>(existing);
    }

    // Whether the holder under `key` has been created (reading it would create it).
    static bool exists(const char *key) { return find(key) != nullptr; }

    // Destroys every holder, newest first (tests start from a clean container).
    static void reset();

private:
    static QObject *find(const char *key);
    static void add(const char *key, QObject *holder);
};

} // namespace lumivra
