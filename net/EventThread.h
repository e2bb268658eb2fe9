#ifndef NET_EVENTTHREAD_H
#define NET_EVENTTHREAD_H

#include "net/Session.h"
#include "net/Thread.h"
#include "net/WakePipe.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CyclePool;
class SessionAcceptorHandler;
class SocketSession;
struct PooledBuffer;
struct bufferevent;
struct event_base;

// A worker with its own event loop that runs the sessions it creates. Its event base, its
// bufferevents, its session map and its sessions' receive state are touched only by its
// own thread; other threads reach it through two request lists, each followed by one byte
// on its wake pipe.
class EventThread : public Thread
{
public:
    // Buffers for the packets other threads hand over (each up to the protocol's frame limit).
    static constexpr int kPacketPoolCount = 50;
    static constexpr int kTimeoutSeconds = 10000;

    explicit EventThread(SessionAcceptorHandler* handler);
    ~EventThread() override;

    bool start();
    void run() override;
    // Wakes the loop, joins the thread and frees every session before the event base.
    void stop();

    // Any thread: requests carried out on this thread in the order they were queued.
    void queueConnect(const char* host, int port);
    void queueClose(const Session& session);

    // Any thread; more bytes than the protocol's frame limit (WireSettings) are dropped.
    void sendPacket(SocketSession* session, const unsigned char* data, int length);

    // This thread only.
    void closeSession(SocketSession* session);
    void deliverPacket(const Session& session, const unsigned char* data, int length);

private:
    struct Request
    {
        enum Kind {
            kConnect,
            kClose,
            kStop
        };
        Kind kind;
        std::string host;
        int port;
        Session session;
    };
    struct OutgoingPacket
    {
        PooledBuffer* buffer;
        int length;
        Session session;
    };

    bool initEvent();
    void queueRequest(Request request);
    void onConnNotify();
    void onPacketNotify();
    void createRemoteSession(bufferevent* connection, const Request& request);
    void onSessionConnected(bufferevent* connection);
    void onSessionError(bufferevent* connection);
    void removeSession(bufferevent* connection);
    void freeDeadSessions();
    void recycle(OutgoingPacket& packet);

    static void onReadCallback(bufferevent* connection, void* session);
    static void onEventCallback(bufferevent* connection, short events, void* session);

    event_base* m_base;
    WakePipe m_connNotify;
    WakePipe m_packetNotify;
    std::deque<Request> m_requests;
    std::mutex m_requestMutex;
    std::mutex m_deadMutex;
    std::unique_ptr<CyclePool> m_packetPool;
    std::deque<OutgoingPacket> m_packets;
    std::mutex m_packetMutex;
    std::map<bufferevent*, Session> m_sessions;
    std::vector<Session> m_deadSessions;
    SessionAcceptorHandler* m_handler;
    bool m_started;
};

#endif
