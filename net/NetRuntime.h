#ifndef NET_NETRUNTIME_H
#define NET_NETRUNTIME_H

#include <netinet/in.h>

class SessionAcceptorHandler;

// Starts the socket runtime once per process: the dispatch thread (a listener only for a
// port above 0) and the event threads. 1 on success, 0 when already started or nothing
// could be started.
int initNet(SessionAcceptorHandler* handler, int eventThreadCount, int listenPort);
// Queues an outgoing connect on the next event thread: 1, or 0 before initNet.
int connectRemote(const char* host, int port);
// Stops and deletes every thread of the runtime.
void shutdownNet();

// The runtime's bookkeeping, used by its own threads.
struct NetRuntime {
    static bool isStarted();
    static int runningThreadCount();
    static void threadEntered();
    static void threadLeft();
    static void dispatchAccepted(int descriptor, const sockaddr_in* address, socklen_t length);
};

#endif
