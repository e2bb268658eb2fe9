/*
 * Opens outgoing connections and carries their traffic on one libevent loop. Connect, close and
 * stop requests wait in one deque and packets from other threads in another, each with its own
 * mutex and its own notification that makes the loop's thread fetch them. A session is in
 * m_sessions from just before its connect starts until an error, a close or stop takes it out. The
 * handler is called from the loop's thread, and stop takes everything down after joining it.
 */
#include "net/EventThread.h"

#include "net/CyclePool.h"
#include "net/NetRuntime.h"
#include "net/SessionAcceptorHandler.h"
#include "net/SocketSession.h"
#include "net/WireSettings.h"

#include "base/Log.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>

#include <cstring>

EventThread::EventThread(SessionAcceptorHandler* handler)
    : m_base(nullptr)
    , m_handler(handler)
    , m_started(false)
{}

EventThread::~EventThread()
{
    stop();
}

// On failure the parts already made stay in place until stop, which the destructor also calls,
// releases them.
bool EventThread::start()
{
    if (!initEvent())
    {
        base::Log::write("EventThread:initEvent error!");
        return false;
    }
    m_packetPool.reset(new CyclePool(kPacketPoolCount, WireSettings::kMaxBodyLength));
    if (!startThread())
    {
        base::Log::write("Can't create event thread!");
        return false;
    }
    m_started = true;
    return true;
}

bool EventThread::initEvent()
{
    m_base = event_base_new();
    if (!m_base)
    {
        return false;
    }
    if (!m_connNotify.open(m_base, [this]() { onConnNotify(); }))
    {
        base::Log::write("EventThread:Can't create conn notify pipe");
        return false;
    }
    if (!m_packetNotify.open(m_base, [this]() { onPacketNotify(); }))
    {
        base::Log::write("EventThread::initEvent:Can't create packet notify pipe");
        return false;
    }
    return true;
}

void EventThread::run()
{
    markRunning();
    NetRuntime::threadEntered();
    event_base_dispatch(m_base);
    NetRuntime::threadLeft();
    markStopped();
}

void EventThread::stop()
{
    if (m_started)
    {
        // The stop request uses the same queue, so connects and closes queued earlier are taken
        // first. Because of the join, stop must not be called on the loop's own thread.
        Request request = {};
        request.kind = Request::kStop;
        queueRequest(request);
        joinThread();
        m_started = false;
    }
    // The loop has ended (or never ran): this thread owns everything now. Sessions go
    // first, since their bufferevents belong to the event base.
    for (auto& entry : m_sessions)
    {
        static_cast<SocketSession*>(entry.second.get())->dropConnection();
    }
    // The map is cleared without removeSession, so onSessionClose is not called from here.
    m_sessions.clear();
    freeDeadSessions();
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_requests.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_packetMutex);
        // Packets still waiting return their buffers before the pool is reset below, because the
        // data of pooled buffers goes with the pool.
        for (OutgoingPacket& packet : m_packets)
        {
            recycle(packet);
        }
        m_packets.clear();
    }
    m_connNotify.close();
    m_packetNotify.close();
    if (m_base)
    {
        event_base_free(m_base);
        m_base = nullptr;
    }
    m_packetPool.reset();
}

void EventThread::queueRequest(Request request)
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_requests.push_back(std::move(request));
    }
    m_connNotify.notify();
}

void EventThread::queueConnect(const char* host, int port)
{
    Request request = {};
    request.kind = Request::kConnect;
    request.host = host ? host : "";
    request.port = port;
    queueRequest(std::move(request));
}

void EventThread::queueClose(const Session& session)
{
    Request request = {};
    request.kind = Request::kClose;
    request.session = session;
    queueRequest(std::move(request));
}

// Takes one request per call, matching the one notify that queueRequest sends for each: three
// queued requests need three calls. The lock ends before the request is carried out, so a handler
// called from here can queue another request without deadlock.
void EventThread::onConnNotify()
{
    Request request = {};
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        if (m_requests.empty())
        {
            return;
        }
        request = std::move(m_requests.front());
        m_requests.pop_front();
    }
    switch (request.kind)
    {
    case Request::kStop:
        event_base_loopbreak(m_base);
        break;
    case Request::kClose:
        closeSession(static_cast<SocketSession*>(request.session.get()));
        break;
    case Request::kConnect:
    {
        if (!m_handler)
        {
            break;
        }
        // The -1 leaves the socket to be made by the connect call. BEV_OPT_CLOSE_ON_FREE closes it
        // when the bufferevent is freed.
        bufferevent* connection = bufferevent_socket_new(m_base, -1, BEV_OPT_CLOSE_ON_FREE);
        if (!connection)
        {
            m_handler->onConnectError("socket connect error");
            break;
        }
        createRemoteSession(connection, request);
        break;
    }
    }
}

void EventThread::createRemoteSession(bufferevent* connection, const Request& request)
{
    SocketSession* socketSession = new SocketSession(this, connection);
    Session session(socketSession);
    // The callbacks get a bare pointer, which holds no reference; the handle in m_sessions keeps
    // the session alive for them.
    bufferevent_setcb(connection, &EventThread::onReadCallback, nullptr,
                      &EventThread::onEventCallback, socketSession);
    bufferevent_enable(connection, EV_READ | EV_WRITE);
    // 10000 seconds, or 2 h 46 min 40 s, without reading or writing progress raises a timeout
    // event, which onEventCallback treats like an error.
    timeval timeout = {kTimeoutSeconds, 0};
    bufferevent_set_timeouts(connection, &timeout, &timeout);
    bufferevent_setwatermark(connection, EV_READ, 0, 0);
    bufferevent_setwatermark(connection, EV_WRITE, 0, WireSettings::kMaxBodyLength);

    // The session is in the map before the connect starts, so a failure that the library
    // reports while starting it is handled like any later failure.
    m_sessions[connection] = session;
    socketSession->setName(request.host + ":" + std::to_string(request.port));
    // Without an evdns base the name lookup blocks, so the loop's other sessions wait until it is
    // done.
    int started = bufferevent_socket_connect_hostname(connection, nullptr, AF_INET,
                                                      request.host.c_str(), request.port);
    if (started < 0)
    {
        base::Log::write("CreateRemoteSession,error:" + socketSession->getName());
        // Looked up again because the event callback may already have run during the connect call
        // and removed the session. Only if it is still there is the failure reported here, as a
        // connect error without onSessionClose. The local handle keeps the session valid either
        // way.
        auto found = m_sessions.find(connection);
        if (found != m_sessions.end())
        {
            m_sessions.erase(found);
            socketSession->markDisconnected();
            socketSession->dropConnection();
            m_handler->onConnectError("socket connect error");
        }
    }
}

void EventThread::onReadCallback(bufferevent* connection, void* session)
{
    static_cast<SocketSession*>(session)->onRead();
}

void EventThread::onEventCallback(bufferevent* connection, short events, void* session)
{
    SocketSession* socketSession = static_cast<SocketSession*>(session);
    EventThread* self = socketSession->owner();
    if (!self)
    {
        return;
    }
    if (events & BEV_EVENT_CONNECTED)
    {
        self->onSessionConnected(connection);
        return;
    }
    // What is left is end of file, an error or a timeout, and each of them ends the session.
    socketSession->markDisconnected();
    self->onSessionError(connection);
}

void EventThread::onSessionConnected(bufferevent* connection)
{
    auto found = m_sessions.find(connection);
    if (found != m_sessions.end() && m_handler)
    {
        // A handle of its own keeps the session object alive through both calls, even if the
        // handler has it removed from the map.
        Session session = found->second;
        m_handler->onSessionAccept(session);
        // Bytes may have arrived with the connect; the decoder is there now.
        static_cast<SocketSession*>(session.get())->onRead();
    }
    // Apart from stop, this is the only place that empties the dead list, so a closed session's
    // handle can stay there until the next connection succeeds.
    freeDeadSessions();
}

// The handler gets onSessionException first and then onSessionClose from removeSession. If it
// closes the session during the first call, removeSession no longer finds the connection and the
// close is not reported twice.
void EventThread::onSessionError(bufferevent* connection)
{
    auto found = m_sessions.find(connection);
    if (found == m_sessions.end())
    {
        return;
    }
    Session session = found->second;
    if (m_handler)
    {
        m_handler->onSessionException(session);
    }
    removeSession(connection);
}

void EventThread::closeSession(SocketSession* session)
{
    if (!session)
    {
        return;
    }
    session->markDisconnected();
    if (session->connection())
    {
        removeSession(session->connection());
    }
    // Covers a session whose connection is not in the map, where removeSession returns early.
    // After a real removal the pointer is still valid, as the dead list holds a handle.
    session->dropConnection();
}

void EventThread::removeSession(bufferevent* connection)
{
    auto found = m_sessions.find(connection);
    if (found == m_sessions.end())
    {
        return;
    }
    Session session = found->second;
    if (m_handler)
    {
        m_handler->onSessionClose(session);
    }
    {
        std::lock_guard<std::mutex> lock(m_deadMutex);
        m_deadSessions.push_back(session);
    }
    // Erased by key, since the handler may have changed the map during its call and left the
    // iterator invalid.
    m_sessions.erase(connection);
    // Freed here, on the loop's own thread, so that whichever thread releases the last
    // handle later never touches libevent.
    static_cast<SocketSession*>(session.get())->dropConnection();
}

void EventThread::freeDeadSessions()
{
    std::vector<Session> dead;
    {
        std::lock_guard<std::mutex> lock(m_deadMutex);
        dead.swap(m_deadSessions);
    }
    // The handles are released after the lock has ended, so no session is destroyed while the
    // mutex is held.
    dead.clear();
}

void EventThread::sendPacket(SocketSession* session, const unsigned char* data, int length)
{
    if (!data || !session || length <= 0 ||
        static_cast<uint32_t>(length) > WireSettings::kMaxBodyLength)
    {
        return;
    }
    // On the loop's thread the bytes go straight to the bufferevent, which copies them. They can
    // therefore overtake packets that other threads have queued but the loop has not yet fetched.
    if (isCurrentThread())
    {
        if (session->connection())
        {
            bufferevent_write(session->connection(), data, static_cast<size_t>(length));
        }
        return;
    }
    OutgoingPacket packet;
    // Before start and after stop there is no pool, so the buffer comes from the heap. Either way
    // the bytes are copied, and the caller may reuse its data on return.
    packet.buffer = m_packetPool ? m_packetPool->getAtLeast(static_cast<uint32_t>(length))
                                 : CyclePool::makeUnpooled(static_cast<uint32_t>(length));
    std::memcpy(packet.buffer->data, data, static_cast<size_t>(length));
    packet.buffer->used = length;
    packet.length = length;
    packet.session = Session(session);
    {
        std::lock_guard<std::mutex> lock(m_packetMutex);
        m_packets.push_back(std::move(packet));
    }
    m_packetNotify.notify();
}

// Takes all waiting packets at once, unlike onConnNotify, so a later wake may find none and do
// nothing.
void EventThread::onPacketNotify()
{
    std::deque<OutgoingPacket> packets;
    {
        std::lock_guard<std::mutex> lock(m_packetMutex);
        packets.swap(m_packets);
    }
    for (OutgoingPacket& packet : packets)
    {
        SocketSession* session = static_cast<SocketSession*>(packet.session.get());
        // The session may have closed while its packet waited. Such a packet is not written, but
        // its buffer is still recycled.
        if (session->connection() && m_sessions.count(session->connection()))
        {
            bufferevent_write(session->connection(), packet.buffer->data,
                              static_cast<size_t>(packet.length));
        }
        recycle(packet);
    }
}

void EventThread::recycle(OutgoingPacket& packet)
{
    // put also handles heap buffers, so a packet queued before the pool existed is freed
    // correctly.
    if (m_packetPool)
    {
        m_packetPool->put(packet.buffer);
    }
    else if (packet.buffer)
    {
        CyclePool::freeUnpooled(packet.buffer);
    }
    packet.buffer = nullptr;
    packet.session.reset();
}

// Without a handler the packet is dropped.
void EventThread::deliverPacket(const Session& session, const unsigned char* data, int length)
{
    if (m_handler)
    {
        m_handler->onPacket(session, data, length);
    }
}
