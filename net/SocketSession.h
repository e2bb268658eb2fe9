#ifndef NET_SOCKETSESSION_H
#define NET_SOCKETSESSION_H

#include "net/RCSession.h"

#include <atomic>
#include <cstdint>
#include <string>

class BlockArena;
class EventThread;
struct bufferevent;

// One TCP connection on an event thread: owns the buffered connection and a 64 KB receive
// buffer from which its decoder cuts frames. The receive state, the connection and the
// arena are touched only on the owner thread; `send`, `close` and the flags may be used
// from any thread.
class SocketSession : public RCSession
{
public:
    static constexpr uint32_t kReceiveBufferSize = 65536;

    SocketSession(EventThread* owner, bufferevent* connection);
    ~SocketSession() override;

    void setListener(SessionListener* listener) override { m_listener = listener; }
    void setDecoder(RequestDecoder* decoder) override { m_decoder.store(decoder); }
    void send(const unsigned char* data, int length) override;
    std::string getName() const override;
    void close() override;
    int isConnected() const override { return m_connected.load() ? 1 : 0; }
    int getId() const override { return m_id; }

    void setName(const std::string& name);

    // Owner thread only.
    void onRead();
    bufferevent* connection() const { return m_connection; }
    EventThread* owner() const { return m_owner.load(); }
    uint32_t heldBytes() const { return m_held; }
    void markDisconnected() { m_connected.store(false); }
    // Frees the connection, the arena and the receive buffer and forgets the owner: the
    // object stays for its handles, and a send or close through them does nothing.
    void dropConnection();

private:
    enum DecodeStep {
        kStop,
        kContinue
    };
    DecodeStep decodePacket();

    std::atomic<bool> m_connected;
    int m_id;
    SessionListener* m_listener;
    std::atomic<RequestDecoder*> m_decoder;
    bufferevent* m_connection;
    std::atomic<EventThread*> m_owner;
    BlockArena* m_arena;
    std::string m_name;
    mutable std::mutex m_nameMutex;
    unsigned char* m_receive;
    uint32_t m_held;
};

#endif
