/*
 * Tracks unfinished work with a counter: enter() raises it, leave() lowers it, and async() wraps a
 * block in such a pair. When the counter is zero, drainIfEmpty() wakes threads in wait() and
 * queues the stored notify blocks. Counter and list share m_mutex, and each enter() needs one
 * matching leave().
 */
#include "host/foundation/DispatchGroup.h"

#include "base/Log.h"

#include <chrono>

namespace host {

std::shared_ptr<DispatchGroup> DispatchGroup::create()
{
    return std::shared_ptr<DispatchGroup>(new DispatchGroup());
}

void DispatchGroup::async(DispatchQueue* queue, DispatchBlock block)
{
    // Entering before the block is queued lets a notify() made right after async() already see it
    // as outstanding.
    enter();
    // The block keeps the group alive until it has left it.
    std::shared_ptr<DispatchGroup> self = shared_from_this();
    queue->async([self, block = std::move(block)]() {
        // Leaving in a destructor keeps the count right when the block is empty or throws.
        struct Leave
        {
            DispatchGroup* group;
            ~Leave() { group->leave(); }
        } leave{self.get()};
        if (block)
        {
            block();
        }
    });
}

void DispatchGroup::enter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_count;
}

void DispatchGroup::leave()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_count == 0)
    {
        base::Log::write("host: dispatch group left more often than entered");
        return;
    }
    --m_count;
    drainIfEmpty(lock);
}

void DispatchGroup::notify(DispatchQueue* queue, DispatchBlock block)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_notifications.emplace_back(queue, std::move(block));
    drainIfEmpty(lock);
}

// Expects the lock held and returns with it held, though it is released in between, so callers
// must not rely on earlier reads of the state.
void DispatchGroup::drainIfEmpty(std::unique_lock<std::mutex>& lock)
{
    if (m_count != 0)
    {
        return;
    }
    std::vector<std::pair<DispatchQueue*, DispatchBlock>> ready;
    // Taking the list out under the lock means each notification is queued once, even if two
    // threads drain together.
    ready.swap(m_notifications);
    lock.unlock();
    m_empty.notify_all();
    for (auto& entry : ready)
    {
        entry.first->async(std::move(entry.second));
    }
    lock.lock();
}

bool DispatchGroup::wait(double realSeconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto limit = std::chrono::duration<double>(realSeconds > 0 ? realSeconds : 0);
    // The count is tested again on waking, so a waiter sleeps on if enter() came first. A limit of
    // 0 just checks the count.
    return m_empty.wait_for(lock, limit, [this] { return m_count == 0; });
}

int DispatchGroup::outstanding() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}

} // namespace host
