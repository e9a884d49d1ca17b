#pragma once

#include "core/auth/AuthProviders.h"
#include "core/state/AsyncHolder.h"
#include "core/state/HolderFamily.h"
#include "core/state/ProviderRegistry.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace lumivra {

namespace signed_in_detail {

template <typename T>
QCoro::Task<QList<T>> loadFor(std::function<QCoro::Task<QList<T>>(QString)> load, std::optional<QString> userId)
{
    if (!userId) {
        co_return QList<T>();
    }
    co_return co_await load(*userId);
}

} // namespace signed_in_detail

// The app-wide holder under `key` of the signed-in user's rows, `load(user id)`:
// an empty list when nobody is signed in; reloaded when the user changes and
// cached until a screen invalidates it after a write.
template <typename T>
AsyncHolder<QList<T>> &userListHolder(const char *key, std::function<QCoro::Task<QList<T>>(QString)> load)
{
    using Holder = AsyncHolder<QList<T>>;
    return ProviderRegistry::provide<Holder>(key, [load] {
        UserIdHolder &userId = currentUserIdProvider();
        auto *holder = new Holder([&userId, load] { return signed_in_detail::loadFor<T>(load, userId.value()); });
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

// The holder for `key` (a class id) of the app-wide family under `familyKey`:
// `load(key)`, made on first use and reloaded when the signed-in user changes.
template <typename T>
AsyncHolder<T> &userScopedHolder(const char *familyKey, const QString &key, std::function<QCoro::Task<T>(QString)> load)
{
    using Family = HolderFamily<T>;
    return ProviderRegistry::provide<Family>(familyKey, [load] { return new Family(load, currentUserIdProvider()); })
        .holder(key);
}

} // namespace lumivra
