#include "net/NetRuntime.h"

#include "net/DispatchThread.h"
#include "net/EventThread.h"
#include "net/NetLog.h"

#include <mutex>
#include <vector>

#include <unistd.h>

namespace {

std::mutex s_netMutex;
bool s_started = false;
DispatchThread* s_dispatchThread = nullptr;
std::vector<EventThread*> s_eventThreads;
int s_connectIndex = 0;
int s_acceptIndex = 0;
int s_runningThreads = 0;

// Round robin over the event threads; the caller holds the net mutex.
EventThread* nextThread(int& counter)
{
    if (s_eventThreads.empty()) {
        return nullptr;
    }
    int index = counter < 0 ? 0 : counter;
    if (index >= static_cast<int>(s_eventThreads.size())) {
        index = 0;
    }
    counter = index + 1;
    return s_eventThreads[static_cast<size_t>(index)];
}

}

int initNet(SessionAcceptorHandler* handler, int eventThreadCount, int listenPort)
{
    std::lock_guard<std::mutex> lock(s_netMutex);
    if (s_started) {
        NetLog::write("Init Net:Net Using.", "net/init.log", 1);
        return 0;
    }
    DispatchThread* dispatchThread = new DispatchThread(listenPort, handler);
    if (!dispatchThread->start()) {
        delete dispatchThread;
        return 0;
    }
    NetLog::write("Init DispatchThread :OK.", "net/init.log", 1);
    for (int i = 0; i < eventThreadCount; ++i) {
        EventThread* thread = new EventThread(handler);
        if (thread->start()) {
            NetLog::write("Init EventThread :OK.", "net/init.log", 1);
            s_eventThreads.push_back(thread);
        } else {
            NetLog::write("Init EventThread :ERROR.", "net/init.log", 1);
            delete thread;
        }
    }
    if (s_eventThreads.empty()) {
        NetLog::write("Init Net:EventWorkder==0.", "net/init.log", 1);
        delete dispatchThread;
        return 0;
    }
    s_dispatchThread = dispatchThread;
    s_connectIndex = 0;
    s_acceptIndex = 0;
    s_started = true;
    NetLog::write("Init Net:OK.", "net/init.log", 1);
    return 1;
}

int connectRemote(const char* host, int port)
{
    std::lock_guard<std::mutex> lock(s_netMutex);
    if (!s_dispatchThread) {
        return 0;
    }
    EventThread* thread = nextThread(s_connectIndex);
    if (!thread) {
        return 0;
    }
    thread->queueConnect(-1, host, port);
    return 1;
}

void shutdownNet()
{
    DispatchThread* dispatchThread;
    std::vector<EventThread*> eventThreads;
    {
        std::lock_guard<std::mutex> lock(s_netMutex);
        s_started = false;
        dispatchThread = s_dispatchThread;
        s_dispatchThread = nullptr;
        eventThreads.swap(s_eventThreads);
    }
    // The dispatch thread goes first, so no accepted socket is handed to a stopped worker.
    delete dispatchThread;
    for (EventThread* thread : eventThreads) {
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

void NetRuntime::dispatchAccepted(int descriptor, const sockaddr_in* address, socklen_t length)
{
    std::lock_guard<std::mutex> lock(s_netMutex);
    EventThread* thread = nextThread(s_acceptIndex);
    if (!thread) {
        ::close(descriptor);
        return;
    }
    thread->queueAccepted(descriptor, address, length);
}
