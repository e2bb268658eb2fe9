#ifndef LOOPBACK_HTTPCONNECTIONGUARD_H
#define LOOPBACK_HTTPCONNECTIONGUARD_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct bufferevent;
struct event_base;
struct evhttp_request;

namespace loopback {

// Watches the connections of one evhttp server, so that no peer holds it for ever. Each
// connection must deliver its next request whole within a time of its opening or of its last
// reply: a peer that trickles a byte every few seconds is dropped, which an idle time-out alone
// never does. At most a number of connections are kept: one more closes the connection that
// has waited longest for a request, or itself when all the others are being answered. Every
// call comes on the server's loop thread.
class HTTPConnectionGuard
{
public:
    struct Limits
    {
        double requestSeconds;
        std::size_t connections;
    };

    HTTPConnectionGuard(event_base* base, const Limits& limits);
    // Only once the server has let its connections go (evhttp_free).
    ~HTTPConnectionGuard();
    HTTPConnectionGuard(const HTTPConnectionGuard&) = delete;
    HTTPConnectionGuard& operator=(const HTTPConnectionGuard&) = delete;

    // The bufferevent of a new connection (for evhttp_set_bevcb, with the guard as argument).
    static bufferevent* newConnection(event_base* base, void* guard);
    // The request has arrived whole: its connection has no deadline until the reply is sent.
    void requestArrived(evhttp_request* request);

    std::size_t count() const { return m_connections.size(); }

private:
    struct Connection;

    Connection* open(event_base* base);
    // Lets go of the connections evhttp let go of, and closes one when there are too many.
    void makeRoom(Connection* newest);
    void close(Connection* connection);
    void release(Connection* connection);
    void startDeadline(Connection* connection);
    Connection* carrierOf(evhttp_request* request) const;

    static void onDeadline(int fd, short what, void* connection);
    static void onReplySent(evhttp_request* request, void* guard);

    event_base* m_base;
    Limits m_limits;
    // counts the beginnings of waits for a request, which orders them
    uint64_t m_waits = 0;
    // by the bufferevent that evhttp holds, or held
    std::map<bufferevent*, Connection*> m_connections;
};

} // namespace loopback

#endif
