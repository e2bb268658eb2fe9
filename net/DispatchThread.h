#ifndef NET_DISPATCHTHREAD_H
#define NET_DISPATCHTHREAD_H

#include "net/Thread.h"
#include "net/WakePipe.h"

class Session;
class SessionAcceptorHandler;
struct event_base;
struct evconnlistener;

// Forwards one packet of a session to the runtime's handler.
class DispatchPacket {
public:
    virtual ~DispatchPacket() {}
    virtual void dispatchPacket(const Session& session, const unsigned char* data, int length) = 0;
};

// The listener for incoming connections. With a listen port above 0 it accepts on every
// IPv4 address and hands each socket to the next event thread; with port 0 it is only the
// runtime's marker of having been started, with no loop and no thread.
class DispatchThread : public Thread, public DispatchPacket {
public:
    DispatchThread(int listenPort, SessionAcceptorHandler* handler);
    ~DispatchThread() override;

    bool start();
    void run() override;
    void dispatchPacket(const Session& session, const unsigned char* data, int length) override;

    int listenPort() const { return m_listenPort; }

private:
    static void onAccept(evconnlistener* listener, int descriptor, struct sockaddr* address, int length, void* self);

    event_base* m_base;
    evconnlistener* m_listener;
    WakePipe m_stopNotify;
    int m_listenPort;
    SessionAcceptorHandler* m_handler;
    bool m_started;
};

#endif
