#ifndef NET_NETRUNTIME_H
#define NET_NETRUNTIME_H

class SessionAcceptorHandler;

// Starts the socket runtime once per process: its event threads, which make the outgoing
// connections (the client never listens). 1 on success, 0 when already started or no thread
// could be started.
int initNet(SessionAcceptorHandler* handler, int eventThreadCount);
// Queues an outgoing connect on the next event thread: 1, or 0 before initNet.
int connectRemote(const char* host, int port);
// Stops and deletes every thread of the runtime.
void shutdownNet();

// The runtime's bookkeeping, used by its own threads.
struct NetRuntime
{
    static bool isStarted();
    static int runningThreadCount();
    static void threadEntered();
    static void threadLeft();
};

#endif
