#include "loopback/HTTPConnectionGuard.h"

#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/http.h>

#include <sys/socket.h>

namespace loopback {

// What the guard knows of a connection. The guard holds a reference to the connection's
// bufferevent besides evhttp's, so that it can tell, as long as it looks, whether evhttp still
// holds the connection (evhttp clears the callbacks when it lets a connection go) and never
// touches a freed one. evhttp closes the socket itself.
struct HTTPConnectionGuard::Connection
{
    HTTPConnectionGuard* guard = nullptr;
    bufferevent* socket = nullptr;
    event* deadline = nullptr;
    // when it began to wait for its next request, in the order of such beginnings
    uint64_t waitingSince = 0;
    bool answering = false;
    bool closing = false;

    bool heldByServer() const
    {
        bufferevent_data_cb read = nullptr;
        bufferevent_getcb(socket, &read, nullptr, nullptr, nullptr);
        return read != nullptr;
    }
};

namespace {

timeval timeOf(double seconds)
{
    const long whole = static_cast<long>(seconds);
    return timeval{static_cast<time_t>(whole), static_cast<suseconds_t>((seconds - whole) * 1e6)};
}

} // namespace

HTTPConnectionGuard::HTTPConnectionGuard(event_base* base, const Limits& limits)
    : m_base(base)
    , m_limits(limits)
{}

HTTPConnectionGuard::~HTTPConnectionGuard()
{
    while (!m_connections.empty())
    {
        release(m_connections.begin()->second);
    }
}

bufferevent* HTTPConnectionGuard::newConnection(event_base* base, void* guard)
{
    HTTPConnectionGuard* self = static_cast<HTTPConnectionGuard*>(guard);
    Connection* connection = self->open(base);
    if (!connection)
    {
        return nullptr;
    }
    self->makeRoom(connection);
    return connection->socket;
}

HTTPConnectionGuard::Connection* HTTPConnectionGuard::open(event_base* base)
{
    bufferevent* socket = bufferevent_socket_new(base, -1, 0);
    if (!socket)
    {
        return nullptr;
    }
    bufferevent_incref(socket);
    Connection* connection = new Connection();
    connection->guard = this;
    connection->socket = socket;
    connection->deadline = evtimer_new(base, &HTTPConnectionGuard::onDeadline, connection);
    m_connections[socket] = connection;
    startDeadline(connection);
    return connection;
}

void HTTPConnectionGuard::makeRoom(Connection* newest)
{
    std::vector<Connection*> gone;
    std::size_t open = 0;
    Connection* longestWaiting = nullptr;
    for (const auto& entry : m_connections)
    {
        Connection* connection = entry.second;
        if (connection == newest)
        {
            ++open;
            continue;
        }
        if (!connection->heldByServer())
        {
            gone.push_back(connection);
            continue;
        }
        if (connection->closing)
        {
            continue;
        }
        ++open;
        if (!connection->answering &&
            (!longestWaiting || connection->waitingSince < longestWaiting->waitingSince))
        {
            longestWaiting = connection;
        }
    }
    for (Connection* connection : gone)
    {
        release(connection);
    }
    if (open <= m_limits.connections)
    {
        return;
    }
    if (longestWaiting)
    {
        close(longestWaiting);
        return;
    }
    // evhttp gives the newest its socket only after this: it goes on the loop's next turn
    const timeval now = {0, 0};
    evtimer_add(newest->deadline, &now);
}

void HTTPConnectionGuard::close(Connection* connection)
{
    connection->closing = true;
    // evhttp reads the end and lets the connection go as any that its peer ended; the guard
    // looks again a deadline later, and lets go of it too
    shutdown(bufferevent_getfd(connection->socket), SHUT_RDWR);
    const timeval wait = timeOf(m_limits.requestSeconds);
    evtimer_add(connection->deadline, &wait);
}

void HTTPConnectionGuard::release(Connection* connection)
{
    m_connections.erase(connection->socket);
    event_free(connection->deadline);
    bufferevent_decref(connection->socket);
    delete connection;
}

void HTTPConnectionGuard::startDeadline(Connection* connection)
{
    connection->answering = false;
    connection->waitingSince = ++m_waits;
    const timeval wait = timeOf(m_limits.requestSeconds);
    evtimer_add(connection->deadline, &wait);
}

HTTPConnectionGuard::Connection* HTTPConnectionGuard::carrierOf(evhttp_request* request) const
{
    evhttp_connection* carrier = evhttp_request_get_connection(request);
    auto found = m_connections.find(carrier ? evhttp_connection_get_bufferevent(carrier) : nullptr);
    return found == m_connections.end() ? nullptr : found->second;
}

void HTTPConnectionGuard::requestArrived(evhttp_request* request)
{
    Connection* connection = carrierOf(request);
    if (!connection || connection->closing)
    {
        return;
    }
    connection->answering = true;
    evtimer_del(connection->deadline);
    evhttp_request_set_on_complete_cb(request, &HTTPConnectionGuard::onReplySent, this);
}

void HTTPConnectionGuard::onDeadline(int, short, void* context)
{
    Connection* connection = static_cast<Connection*>(context);
    if (!connection->heldByServer())
    {
        connection->guard->release(connection);
    }
    else
    {
        connection->guard->close(connection);
    }
}

void HTTPConnectionGuard::onReplySent(evhttp_request* request, void* guard)
{
    HTTPConnectionGuard* self = static_cast<HTTPConnectionGuard*>(guard);
    Connection* connection = self->carrierOf(request);
    if (connection && !connection->closing)
    {
        self->startDeadline(connection);
    }
}

} // namespace loopback
