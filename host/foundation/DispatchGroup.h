#ifndef HOST_FOUNDATION_DISPATCHGROUP_H
#define HOST_FOUNDATION_DISPATCHGROUP_H

#include "host/foundation/DispatchQueue.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace host {

// Counts outstanding work; when the count falls to zero every waiting notify block is queued
// on its queue. A group may be reused after it has drained.
class DispatchGroup : public std::enable_shared_from_this<DispatchGroup>
{
public:
    static std::shared_ptr<DispatchGroup> create();

    // Queues the block on the queue as a member of the group.
    void async(DispatchQueue* queue, DispatchBlock block);
    void enter();
    void leave();

    // Queues the block on the queue once the group is empty (at once when it is empty now).
    void notify(DispatchQueue* queue, DispatchBlock block);

    // Blocks the calling thread until the group is empty or `realSeconds` of wall time have
    // passed; true when it emptied. Meant for worker threads; the main thread uses notify.
    bool wait(double realSeconds);

    int outstanding() const;

private:
    DispatchGroup() = default;
    void drainIfEmpty(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_empty;
    int m_count = 0;
    std::vector<std::pair<DispatchQueue*, DispatchBlock>> m_notifications;
};

} // namespace host

#endif
