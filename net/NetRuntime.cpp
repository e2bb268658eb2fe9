/*
 * Keeps the process-wide list of event threads and spreads outgoing connects over them. One mutex
 * guards the list, the started flag and both counters, so these functions may be called from
 * different threads. initNet has to succeed before connectRemote queues anything, and shutdownNet
 * empties the list so that initNet can run again.
 */
#include "net/NetRuntime.h"

#include "net/EventThread.h"

#include "base/Log.h"

#include <mutex>
#include <vector>

namespace {

std::mutex s_netMutex;
bool s_started = false;
std::vector<EventThread*> s_eventThreads;
int s_connectIndex = 0;
int s_runningThreads = 0;

// Round robin over the event threads; the caller holds the net mutex.
EventThread* nextThread(int& counter)
{
    if (s_eventThreads.empty())
    {
        return nullptr;
    }
    // With three threads the calls pick 0, 1, 2; the counter is then 3, which is out of range and
    // wraps to 0.
    int index = counter < 0 ? 0 : counter;
    if (index >= static_cast<int>(s_eventThreads.size()))
    {
        index = 0;
    }
    counter = index + 1;
    return s_eventThreads[static_cast<size_t>(index)];
}

}

int initNet(SessionAcceptorHandler* handler, int eventThreadCount)
{
    std::lock_guard<std::mutex> lock(s_netMutex);
    if (s_started)
    {
        return 0;
    }
    for (int i = 0; i < eventThreadCount; ++i)
    {
        EventThread* thread = new EventThread(handler);
        if (thread->start())
        {
            s_eventThreads.push_back(thread);
        }
        else
        {
            base::Log::write("Init EventThread :ERROR.");
            delete thread;
        }
    }
    // One started thread is enough to go on; threads that failed are simply left out of the
    // rotation.
    if (s_eventThreads.empty())
    {
        base::Log::write("Init Net:EventWorkder==0.");
        return 0;
    }
    s_connectIndex = 0;
    s_started = true;
    return 1;
}

int connectRemote(const char* host, int port)
{
    std::lock_guard<std::mutex> lock(s_netMutex);
    if (!s_started)
    {
        return 0;
    }
    EventThread* thread = nextThread(s_connectIndex);
    if (!thread)
    {
        return 0;
    }
    // Queued with the mutex still held, so shutdownNet cannot delete the thread between its choice
    // and its use.
    thread->queueConnect(host, port);
    return 1;
}

void shutdownNet()
{
    std::vector<EventThread*> eventThreads;
    {
        std::lock_guard<std::mutex> lock(s_netMutex);
        s_started = false;
        // The list is taken over under the lock but deleted outside it: threadLeft needs the same
        // mutex, so waiting here for a thread to end while holding it would deadlock.
        eventThreads.swap(s_eventThreads);
    }
    for (EventThread* thread : eventThreads)
    {
        delete thread;
    }
}

bool NetRuntime::isStarted()
{
    std::lock_guard<std::mutex> lock(s_netMutex);
    return s_started;
}

int NetRuntime::runningThreadCount()
{
    std::lock_guard<std::mutex> lock(s_netMutex);
    return s_runningThreads;
}

void NetRuntime::threadEntered()
{
    std::lock_guard<std::mutex> lock(s_netMutex);
    ++s_runningThreads;
}

void NetRuntime::threadLeft()
{
    std::lock_guard<std::mutex> lock(s_netMutex);
    --s_runningThreads;
}
