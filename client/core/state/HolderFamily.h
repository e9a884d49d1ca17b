#pragma once

#include "core/state/AsyncHolder.h"
#include "core/state/Notifier.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace lumivra {

// Holders of one kind keyed by an id (a class's roster, a class's homework):
// each is made on first use, loads `load(key)`, and reloads whenever
// `reloadOn` changes (the signed-in user).
template <typename T>
class HolderFamily final : public QObject {
public:
    using Load = std::function<QCoro::Task<T>(QString)>;

    HolderFamily(Load load, Notifier &reloadOn) : m_load(std::move(load)), m_reloadOn(&reloadOn) {}

    AsyncHolder<T> &holder(const QString &key)
    {
        AsyncHolder<T> *&slot = m_holders[key];
        if (slot == nullptr) {
            const Load load = m_load;
            slot = new AsyncHolder<T>([load, key] { return load(key); }, this);
            AsyncHolder<T> *created = slot;
            QObject::connect(m_reloadOn, &Notifier::changed, created, [created] { created->invalidate(); });
        }
        return *slot;
    }

private:
    Load m_load;
    Notifier *m_reloadOn;
    QHash<QString, AsyncHolder<T> *> m_holders;
};

} // namespace lumivra
