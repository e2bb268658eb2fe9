#ifndef HOST_FOUNDATION_DISPATCHQUEUE_H
#define HOST_FOUNDATION_DISPATCHQUEUE_H

#include <functional>

namespace host {

using DispatchBlock = std::function<void()>;

// What the main queue and the global queue have in common, so that callers can be handed
// "the queue to call back on" without caring which one it is.
class DispatchQueue
{
public:
    virtual ~DispatchQueue() = default;

    // Queues the block and returns at once.
    virtual void async(DispatchBlock block) = 0;

    // Runs the block and returns when it has run.
    virtual void sync(DispatchBlock block) = 0;

    // Queues the block once `seconds` have passed on base::Clock. The main run loop keeps the
    // time, so delayed work of every queue waits for the loop to be pumped.
    virtual void after(double seconds, DispatchBlock block) = 0;
};

} // namespace host

#endif
