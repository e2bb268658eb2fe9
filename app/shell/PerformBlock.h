#ifndef APP_SHELL_PERFORMBLOCK_H
#define APP_SHELL_PERFORMBLOCK_H

#include "host/foundation/DispatchQueue.h"

// The shell's two hops between threads, for work that fetches synchronously and the views
// that show its answer.
class PerformBlock
{
public:
    // Runs the block on the main queue and waits until it has run. Meant for background
    // threads; on the main thread the block runs at once (waiting for itself would never end).
    static void performBlockOnMainThread(host::DispatchBlock block);
    // Queues the block on the global queue of background priority and returns at once.
    static void performBlockInBackground(host::DispatchBlock block);
};

#endif
