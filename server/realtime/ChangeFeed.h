#pragma once

#include "realtime/Change.h"

#include <qcoro/qcorotask.h>

#include <deque>

namespace lumivra::realtime {

class RealtimeHub;

// The changes of one table, delivered strictly in the order the database
// announced them. For inserts and updates the row is read again once per
// distinct subscriber identity, as that subscriber (its role and claims), so
// row-level security decides who receives it; deletes carry only the key and
// reach the subscribers whose filter the old row matched.
class ChangeFeed final {
public:
    explicit ChangeFeed(RealtimeHub &hub);

    void push(Change change);

private:
    QCoro::Task<void> run();
    QCoro::Task<void> deliver(Change change);

    RealtimeHub &m_hub;
    std::deque<Change> m_queue;
    bool m_running = false;
};

} // namespace lumivra::realtime
