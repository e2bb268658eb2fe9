#ifndef LOOPBACK_GAMEPEER_H
#define LOOPBACK_GAMEPEER_H

#include "loopback/RecentRequests.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct event_base;
struct evconnlistener;
struct event;
struct sockaddr;

namespace loopback {

// A game server on 127.0.0.1. It reads the client's frames (undoing the outbound transform)
// and answers each with a framed reply, or misbehaves in one of the ways the client must
// survive. It encodes with its own copy of the wire rules, from the shared wire settings.
// The network tests run it on an ephemeral port; the sample services answer the sample's
// packets through it. What a client can make it hold is bounded per connection (the bytes it
// keeps, the replies waiting to be taken), and it never waits for a client: its sockets do not
// block, so one client that never reads stalls nobody else.
class GamePeer
{
public:
    enum class Reply {
        Echo,          // a well-formed reply per request
        Silent,        // never answers
        BadHead,       // a reply that starts with a wrong head byte
        BadTail,       // a reply whose tail byte is wrong
        TooLong,       // a head that declares a body beyond the protocol's limit
        SplitFrame,    // a reply written in two parts, the second a little later
        ManyFrames,    // many replies in one write
        CloseMidFrame, // half a reply, then the connection is closed
        Flood // numbered full-size replies without pause until the client stops taking them
    };
    enum class Packing {
        Plain,
        Zlib,
        Gzip
    };
    // Reply packet (id and fields) for one request packet; an empty one sends nothing.
    using Builder = std::function<std::string(const std::string& request)>;

    GamePeer();
    ~GamePeer();

    // Binds 127.0.0.1 at the port (0: any free one).
    bool start(int port = 0);
    void stop();
    int port() const { return m_port; }

    // The bounds of one connection: the bytes it keeps of what the client sent (the raw
    // bytes and the proxy text, the first ones of each) and the bytes of replies that may
    // wait for a client that does not read.
    static constexpr size_t kDefaultMaximumKeptBytes = 1u << 20;
    static constexpr size_t kDefaultMaximumQueuedBytes = 16u << 20;
    void setMaximumKeptBytes(size_t bytes);
    void setMaximumQueuedBytes(size_t bytes);

    void setReply(Reply reply);
    void setPacking(Packing packing);
    void setBuilder(Builder builder);
    void setManyFrameCount(int count);
    // Bytes written to every new connection at once, before any request.
    void setGreeting(const std::string& bytes);

    // Raw bytes to the newest connection, from the calling thread.
    void push(const std::string& bytes);
    // Ends every connection; the peer's loop closes the sockets.
    void closeConnections();

    int connectionCount();
    int openConnectionCount();
    // The request packets of every connection, the most recent ones (see RecentRequests).
    std::vector<std::string> requests();
    // What one connection sent (counted from 0), the first bytes up to the kept bound.
    std::string rawReceived(int connection);
    std::string proxyReceived(int connection);

    // Server-side encoding.
    static std::string frame(const std::string& body);
    static std::string serverBody(const std::string& packet, Packing packing);
    static std::string replyFrame(const std::string& packet, Packing packing);
    // Flood replies: the reply's id, a 4-byte count from 0, then filler up to a full body.
    static std::string floodPacket(int replyId, uint32_t count);
    // The default reply: packet id + 1, then the request's fields unchanged.
    static std::string echoReply(const std::string& request);
    // Undoes the client's outbound transform.
    static std::string decodeRequestBody(const std::string& body);
    static std::string deflate(const std::string& bytes, bool gzip);

private:
    struct Connection;

    static void onAccept(evconnlistener* listener, int fd, struct sockaddr* address, int length,
                         void* self);
    static void onReadable(int fd, short what, void* self);
    static void onWritable(int fd, short what, void* self);
    static void onSecondHalf(int fd, short what, void* self);
    void onData(Connection& connection, const char* data, size_t length);
    void answer(Connection& connection, const std::string& request);
    // The bytes go out as the client takes them, never blocking the peer's loop; a client that
    // lets more than the queue bound wait loses its connection.
    void queue(Connection& connection, const std::string& bytes);
    void flush(Connection& connection);
    void refillFlood(Connection& connection);
    void endWhenSent(Connection& connection);
    void end(Connection& connection);
    // On the peer's loop only.
    void closeConnection(Connection& connection);

    event_base* m_base = nullptr;
    evconnlistener* m_listener = nullptr;
    int m_stopRead = -1;
    int m_stopWrite = -1;
    struct event* m_stopEvent = nullptr;
    std::thread m_thread;
    int m_port = 0;

    std::mutex m_mutex;
    Reply m_reply = Reply::Echo;
    Packing m_packing = Packing::Plain;
    Builder m_builder;
    int m_manyFrameCount = 3000;
    std::string m_greeting;
    std::vector<std::unique_ptr<Connection>> m_connections;
    RecentRequests<std::string> m_requests;
    size_t m_maximumKeptBytes = kDefaultMaximumKeptBytes;
    size_t m_maximumQueuedBytes = kDefaultMaximumQueuedBytes;
};

// Builds a packet field by field, as the server lays it out.
class ServerPacket
{
public:
    explicit ServerPacket(int packetId) { number(packetId, 2); }
    ServerPacket& number(int64_t value, int size);
    ServerPacket& text(const std::string& value);
    ServerPacket& image(int format, const std::string& bytes);
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace loopback

#endif
