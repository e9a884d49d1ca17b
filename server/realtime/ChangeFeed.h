#pragma once

#include "realtime/Change.h"

#include <qcoro/qcorotask.h>

#include <deque>
#include <vector>

namespace lumivra::realtime {

class RealtimeHub;

// The changes of one table, delivered strictly in the order the database
// announced them. Whatever has queued up while the previous batch was out is
// checked in one database call: for each change and each subscriber whose
// filter matches it, whether that subscriber (its role and claims) may see
// the row, so row-level security decides who receives it. Inserts and
// updates carry the row as written; deletes carry only the key and reach the
// subscribers whose filter the old row matched.
class ChangeFeed final {
public:
    // Changes per database call; more wait for the next one.
    static constexpr std::size_t kBatchSize = 256;

    explicit ChangeFeed(RealtimeHub &hub);

    void push(Change change);

private:
    QCoro::Task<void> run();
    QCoro::Task<void> deliver(std::vector<Change> changes);

    RealtimeHub &m_hub;
    std::deque<Change> m_queue;
    bool m_running = false;
};

} // namespace lumivra::realtime
