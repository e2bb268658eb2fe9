/*
 * Accepts IPv4 connections on a libevent loop with its own thread and passes each descriptor to
 * NetRuntime. start makes the base, the listener and the stop notification before the thread, so
 * run finds them ready. From then until the join, the destructor touches the loop only through
 * that notification. Separately from accepting, dispatchPacket passes a session's packet on to the
 * handler.
 */
#include "net/DispatchThread.h"

#include "net/NetLog.h"
#include "net/NetRuntime.h"
#include "net/SessionAcceptorHandler.h"

#include <event2/event.h>
#include <event2/listener.h>

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>

DispatchThread::DispatchThread(int listenPort, SessionAcceptorHandler* handler)
    : m_base(nullptr), m_listener(nullptr), m_listenPort(listenPort), m_handler(handler), m_started(false)
{
}

DispatchThread::~DispatchThread()
{
    // m_started is set only once the thread exists, so a port below 1 or a failed start skips the
    // wake and the join. Whatever start had made by then is still released below.
    if (m_started) {
        m_stopNotify.notify();
        joinThread();
        m_started = false;
    }
    // The listener and the notification go before the base they are registered with.
    // LEV_OPT_CLOSE_ON_FREE makes freeing the listener close its socket too.
    if (m_listener) {
        evconnlistener_disable(m_listener);
        evconnlistener_free(m_listener);
        m_listener = nullptr;
    }
    m_stopNotify.close();
    if (m_base) {
        event_base_free(m_base);
        m_base = nullptr;
    }
}

bool DispatchThread::start()
{
    if (m_listenPort < 1) {
        return true;
    }
    m_base = event_base_new();
    if (!m_base) {
        return false;
    }
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<uint16_t>(m_listenPort));
    NetLog::write("Start listener", "net/init.log", 1);
    m_listener = evconnlistener_new_bind(m_base, &DispatchThread::onAccept, this,
                                         LEV_OPT_REUSEABLE | LEV_OPT_CLOSE_ON_FREE, -1,
                                         reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (!m_listener) {
        NetLog::write("Could not create a listener.", "net/init.log", 1);
        return false;
    }
    event_base* base = m_base;
    // Breaking the loop makes event_base_dispatch return, which lets run finish and the
    // destructor's join complete.
    if (!m_stopNotify.open(m_base, [base]() { event_base_loopbreak(base); })) {
        return false;
    }
    if (!startThread()) {
        NetLog::write("Can't create DispatchThread.", "net/init.log", 1);
        return false;
    }
    m_started = true;
    NetLog::write("Start Dispatch Thread!", "net/init.log", 1);
    return true;
}

void DispatchThread::run()
{
    markRunning();
    event_base_dispatch(m_base);
    markStopped();
}

void DispatchThread::onAccept(evconnlistener* listener, int descriptor, struct sockaddr* address, int length, void* self)
{
    // The listener is bound to an AF_INET address, so the peer's address is a sockaddr_in.
    const sockaddr_in* peer = reinterpret_cast<const sockaddr_in*>(address);
    NetRuntime::dispatchAccepted(descriptor, peer, static_cast<socklen_t>(length));
    char dotted[INET_ADDRSTRLEN] = "";
    ::inet_ntop(AF_INET, &peer->sin_addr, dotted, sizeof dotted);
    std::printf("listener:/%s:%d\n", dotted, ntohs(peer->sin_port));
    std::fflush(stdout);
}

void DispatchThread::dispatchPacket(const Session& session, const unsigned char* data, int length)
{
    if (m_handler) {
        m_handler->onPacket(session, data, length);
    }
}
