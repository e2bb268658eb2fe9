/*
 * Answers HTTP requests on the loopback address from a table of scripted routes or a callback, and
 * can delay, drop, hang or cut short a reply. start() builds the libevent objects and then hands
 * the event base to a thread; requests reach handle() on that thread, which records them, picks a
 * route and sends or schedules the reply. Callers on other threads share the routes, callbacks,
 * hit counts and log with it under m_mutex. stop() joins the thread before it frees the libevent
 * objects.
 */
#include "loopback/HTTPServer.h"

#include "loopback/HTTPConnectionGuard.h"

#include <event2/buffer.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>
#include <event2/thread.h>

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace loopback {

namespace {
const char* methodName(evhttp_cmd_type type)
{
    switch (type)
    {
    case EVHTTP_REQ_GET:
        return "GET";
    case EVHTTP_REQ_POST:
        return "POST";
    case EVHTTP_REQ_HEAD:
        return "HEAD";
    case EVHTTP_REQ_PUT:
        return "PUT";
    case EVHTTP_REQ_DELETE:
        return "DELETE";
    case EVHTTP_REQ_OPTIONS:
        return "OPTIONS";
    case EVHTTP_REQ_PATCH:
        return "PATCH";
    default:
        return "OTHER";
    }
}

// Carries one reply across its wait. handle() returns before the timer fires, so the route is held
// by value; onDelayElapsed() frees the timer and this object.
struct DelayedReply
{
    evhttp_request* request;
    HTTPServer::Route route;
    event* timer;
};

void sendReply(evhttp_request* request, const HTTPServer::Route& route)
{
    evkeyvalq* out = evhttp_request_get_output_headers(request);
    for (const auto& header : route.headers)
    {
        evhttp_add_header(out, header.first.c_str(), header.second.c_str());
    }
    evbuffer* body = evbuffer_new();
    // The body is copied into the buffer and evhttp_send_reply drains it, so the buffer can be
    // freed right after and the route need not outlive the call.
    evbuffer_add(body, route.body.data(), route.body.size());
    evhttp_send_reply(request, route.status, "Scripted", body);
    evbuffer_free(body);
}

struct CutReply
{
    evhttp_connection* connection;
    event* timer;
};

void onCutFlushed(evutil_socket_t, short, void* context)
{
    CutReply* cut = static_cast<CutReply*>(context);
    evhttp_connection_free(cut->connection);
    event_free(cut->timer);
    delete cut;
}

// The whole length announced, part of the body sent, then the connection closed once the
// part has had its moment on the loopback wire.
void sendCutReply(event_base* base, evhttp_request* request, const HTTPServer::Route& route)
{
    evkeyvalq* out = evhttp_request_get_output_headers(request);
    for (const auto& header : route.headers)
    {
        evhttp_add_header(out, header.first.c_str(), header.second.c_str());
    }
    // An explicit Content-Length keeps evhttp from switching to chunked encoding, where the client
    // would have no total to compare with what it received.
    evhttp_add_header(out, "Content-Length", std::to_string(route.body.size()).c_str());
    evhttp_send_reply_start(request, route.status, "Scripted");
    evbuffer* part = evbuffer_new();
    // With a body of 10 bytes and cutAfterBytes 4, the header says 10 and 4 are sent. A cut beyond
    // the body is clamped to its size, so nothing past its end is read.
    std::size_t length =
        std::min<std::size_t>(route.body.size(), static_cast<std::size_t>(route.cutAfterBytes));
    evbuffer_add(part, route.body.data(), length);
    evhttp_send_reply_chunk(request, part);
    evbuffer_free(part);
    CutReply* cut = new CutReply{evhttp_request_get_connection(request), nullptr};
    cut->timer = evtimer_new(base, onCutFlushed, cut);
    // The chunk is only queued so far and the loop writes it later; closing now would discard it.
    // The wait is 100000 microseconds, a tenth of a second.
    timeval wait{0, 100000};
    evtimer_add(cut->timer, &wait);
}

void onStop(evutil_socket_t, short, void* context)
{
    event_base_loopbreak(static_cast<event_base*>(context));
}

void onDelayElapsed(evutil_socket_t, short, void* context)
{
    DelayedReply* delayed = static_cast<DelayedReply*>(context);
    if (delayed->route.drop)
    {
        evhttp_connection_free(evhttp_request_get_connection(delayed->request));
    }
    else
    {
        sendReply(delayed->request, delayed->route);
    }
    event_free(delayed->timer);
    delete delayed;
}
}

std::string HTTPServer::RecordedRequest::header(const std::string& name) const
{
    // Header names are case-insensitive in HTTP. The first match wins, and a missing header gives
    // the same empty string as one without a value.
    for (const auto& entry : headers)
    {
        if (strcasecmp(entry.first.c_str(), name.c_str()) == 0)
        {
            return entry.second;
        }
    }
    return "";
}

HTTPServer::HTTPServer()
{
    // libevent gives a base its locks only if threading was enabled before event_base_new(), and
    // stop() activates an event from another thread. The local static does this once per process,
    // however many servers are made.
    static bool s_threadsReady = (evthread_use_pthreads() == 0);
    (void)s_threadsReady;
}

HTTPServer::~HTTPServer()
{
    stop();
}

bool HTTPServer::start(int port)
{
    // Checked before the narrowing to 16 bits below, where 70000 would become 4464.
    if (port < 0 || port > 65535)
    {
        return false;
    }
    m_base = event_base_new();
    if (!m_base)
    {
        return false;
    }
    m_http = evhttp_new(m_base);
    evhttp_set_allowed_methods(m_http, EVHTTP_REQ_GET | EVHTTP_REQ_POST | EVHTTP_REQ_HEAD |
                                           EVHTTP_REQ_PUT | EVHTTP_REQ_DELETE);
    evhttp_set_gencb(m_http, &HTTPServer::onRequest, this);
    evhttp_set_max_body_size(m_http, static_cast<ev_ssize_t>(m_maximumBodyBytes));
    evhttp_set_max_headers_size(m_http, static_cast<ev_ssize_t>(m_maximumHeaderBytes));
    m_guard.reset(new HTTPConnectionGuard(m_base, {m_requestSeconds, m_maximumConnections}));
    evhttp_set_bevcb(m_http, &HTTPConnectionGuard::newConnection, m_guard.get());
    // the rest of a refused body is read and dropped, so the client hears the 413 instead of
    // a connection closed under its feet
    evhttp_set_flags(m_http, EVHTTP_SERVER_LINGERING_CLOSE);
    evhttp_bound_socket* socket =
        evhttp_bind_socket_with_handle(m_http, "127.0.0.1", static_cast<ev_uint16_t>(port));
    if (!socket)
    {
        stop();
        return false;
    }
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    // Port 0 lets the system choose, so the port actually bound is read back from the socket.
    getsockname(evhttp_bound_socket_get_fd(socket), reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    m_stopEvent = event_new(m_base, -1, 0, onStop, m_base);
    // Started last, once the fields handle() reads are set. The flag keeps the loop running while
    // no events are pending.
    m_thread = std::thread([base = m_base]() { event_base_loop(base, EVLOOP_NO_EXIT_ON_EMPTY); });
    return true;
}

void HTTPServer::stop()
{
    if (m_base && m_thread.joinable())
    {
        // An activated event, unlike a loop break, is not forgotten by a loop that has not
        // started yet.
        event_active(m_stopEvent, EV_READ, 0);
        m_thread.join();
    }
    if (m_stopEvent)
    {
        event_free(m_stopEvent);
        m_stopEvent = nullptr;
    }
    if (m_http)
    {
        // Closes the connections and frees their requests, those in m_hanging included, which is
        // why that list is only cleared below. The guard goes after it because evhttp holds the
        // guard's pointer for new connections, and the base goes last because the others were
        // built on it.
        evhttp_free(m_http);
        m_http = nullptr;
    }
    m_guard.reset();
    if (m_base)
    {
        event_base_free(m_base);
        m_base = nullptr;
    }
    m_hanging.clear();
}

std::string HTTPServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void HTTPServer::route(const std::string& path, const Route& route)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[path] = route;
}

void HTTPServer::route(const std::string& path, int status, const std::string& body)
{
    Route scripted;
    scripted.status = status;
    scripted.body = body;
    // The other overload takes m_mutex, which is not recursive, so it must not be held here.
    route(path, scripted);
}

void HTTPServer::clearRoutes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes.clear();
}

void HTTPServer::setResponder(Responder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

void HTTPServer::setObserver(Observer observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

int HTTPServer::hitCount(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_hits.find(path);
    return found == m_hits.end() ? 0 : found->second;
}

std::vector<HTTPServer::RecordedRequest> HTTPServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.all();
}

void HTTPServer::onRequest(evhttp_request* request, void* context)
{
    static_cast<HTTPServer*>(context)->handle(request);
}

void HTTPServer::handle(evhttp_request* request)
{
    m_guard->requestArrived(request);
    RecordedRequest recorded;
    recorded.method = methodName(evhttp_request_get_command(request));
    const evhttp_uri* uri = evhttp_request_get_evhttp_uri(request);
    const char* path = uri ? evhttp_uri_get_path(uri) : nullptr;
    const char* query = uri ? evhttp_uri_get_query(uri) : nullptr;
    recorded.path = path && *path ? path : "/";
    recorded.query = query ? query : "";
    evkeyvalq* in = evhttp_request_get_input_headers(request);
    for (evkeyval* header = in->tqh_first; header; header = header->next.tqe_next)
    {
        recorded.headers.emplace_back(header->key, header->value);
    }
    evbuffer* body = evhttp_request_get_input_buffer(request);
    std::size_t length = evbuffer_get_length(body);
    recorded.body.resize(length);
    if (length > 0)
    {
        evbuffer_copyout(body, &recorded.body[0], length);
    }

    Route route;
    bool scripted = false;
    Responder responder;
    Observer observer;
    {
        // Only copies leave this block, so the callbacks below run without the lock and may call
        // route() or hitCount() on this server without deadlock. The request is logged before the
        // responder sees it.
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_hits[recorded.path];
        auto found = m_routes.find(recorded.path);
        if (found != m_routes.end())
        {
            route = found->second;
            scripted = true;
        }
        responder = m_responder;
        observer = m_observer;
        m_requests.add(recorded, recorded.body.size());
    }
    if (responder)
    {
        // Replaces whatever the table gave. As it also sets scripted, the 404 below is left for a
        // table miss with no responder.
        route = responder(recorded);
        scripted = true;
    }
    if (!scripted)
    {
        route.status = 404;
        route.body = "no route";
    }
    if (observer)
    {
        // Called before anything is sent. A route that drops or hangs reports 0, even though its
        // status field may still hold the default 200.
        observer(recorded, route.drop || route.hang ? 0 : route.status);
    }
    // The order of these tests settles routes with several settings: hang beats a delay, a delay
    // runs before a drop, and a drop beats a cut.
    if (route.hang)
    {
        m_hanging.push_back(request);
        return;
    }
    if (route.delaySeconds > 0)
    {
        DelayedReply* delayed = new DelayedReply{request, route, nullptr};
        delayed->timer = evtimer_new(m_base, onDelayElapsed, delayed);
        // Splits the seconds into whole and fractional parts: 1.5 gives 1 second and 500000
        // microseconds.
        timeval wait{static_cast<time_t>(route.delaySeconds),
                     static_cast<suseconds_t>(
                         (route.delaySeconds - static_cast<long>(route.delaySeconds)) * 1e6)};
        evtimer_add(delayed->timer, &wait);
        return;
    }
    if (route.drop)
    {
        evhttp_connection_free(evhttp_request_get_connection(request));
        return;
    }
    if (route.cutAfterBytes >= 0)
    {
        sendCutReply(m_base, request, route);
        return;
    }
    sendReply(request, route);
}

} // namespace loopback
