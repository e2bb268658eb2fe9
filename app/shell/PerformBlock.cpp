/*
 * Maps both hops onto the host's queues, a waiting one for the main thread and a non-waiting one
 * for background work.
 */
#include "app/shell/PerformBlock.h"

#include "host/foundation/GlobalQueue.h"
#include "host/foundation/MainQueue.h"

void PerformBlock::performBlockOnMainThread(host::DispatchBlock block)
{
    host::MainQueue::shared()->sync(std::move(block));
}

void PerformBlock::performBlockInBackground(host::DispatchBlock block)
{
    host::GlobalQueue::shared(host::GlobalQueue::kPriorityBackground)->async(std::move(block));
}
