#ifndef LOOPBACK_HTTPSERVER_H
#define LOOPBACK_HTTPSERVER_H

#include "loopback/RecentRequests.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct event;
struct event_base;
struct evhttp;
struct evhttp_request;

namespace loopback {

class HTTPConnectionGuard;

// An HTTP server on 127.0.0.1 only, on libevent's evhttp, running its own event loop on its
// own thread. Each path answers as scripted; unscripted paths answer 404. The account and
// update services answer through it, in the tests (on an ephemeral port) and in the sample
// services (on the ports the sample package names). What a peer can make it hold is bounded:
// a request's headers and its body (past them it is refused, a body with 413, before it
// reaches a route), the time a request may take to arrive whole (counted from the
// connection's opening or its last reply; past it the connection is closed), the connections
// kept at once (one more closes the one that has waited longest for a request), and the
// requests remembered (only the most recent).
class HTTPServer
{
public:
    struct Route
    {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        // Real seconds to wait before answering (for time-out tests: longer than the client's).
        double delaySeconds = 0;
        // Close the connection without any reply.
        bool drop = false;
        // Never answer; the connection stays open until the client gives up or the server stops.
        bool hang = false;
        // When >= 0: announce the whole body's length, send only this many bytes of it and
        // close the connection (a download cut short).
        long long cutAfterBytes = -1;
    };

    struct RecordedRequest
    {
        std::string method;
        std::string path; // without the query
        std::string query;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        std::string header(const std::string& name) const;
    };

    // Decides the answer to every request in place of the route table, on the server's thread
    // (a peer with logic of its own, such as the account service). Set it before start().
    using Responder = std::function<Route(const RecordedRequest& request)>;
    // Told of every request and the status it gets (0: dropped or never answered), on the
    // server's thread, as the request is answered.
    using Observer = std::function<void(const RecordedRequest& request, int status)>;

    static constexpr std::size_t kDefaultMaximumBodyBytes = 1u << 20;
    static constexpr std::size_t kDefaultMaximumHeaderBytes = 64u << 10;
    static constexpr double kDefaultRequestSeconds = 10;
    static constexpr std::size_t kDefaultMaximumConnections = 64;

    HTTPServer();
    ~HTTPServer();

    // The bounds; set them before start(). The largest request body taken, the largest
    // headers (the request line among them), the real seconds a request may take to arrive
    // whole, the connections kept at once.
    void setMaximumBodyBytes(std::size_t bytes) { m_maximumBodyBytes = bytes; }
    void setMaximumHeaderBytes(std::size_t bytes) { m_maximumHeaderBytes = bytes; }
    void setRequestSeconds(double seconds) { m_requestSeconds = seconds; }
    void setMaximumConnections(std::size_t count) { m_maximumConnections = count; }

    // Binds 127.0.0.1 at the port (0: any free one) and starts the loop; false when that
    // fails (the port is taken, say).
    bool start(int port = 0);
    void stop();

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path = "/") const;

    void route(const std::string& path, const Route& route);
    void route(const std::string& path, int status, const std::string& body);
    void clearRoutes();
    void setResponder(Responder responder);
    void setObserver(Observer observer);

    int hitCount(const std::string& path) const;
    // The most recent requests, oldest first (see RecentRequests for how many are kept).
    std::vector<RecordedRequest> requests() const;

private:
    static void onRequest(evhttp_request* request, void* context);
    void handle(evhttp_request* request);

    event_base* m_base = nullptr;
    evhttp* m_http = nullptr;
    std::unique_ptr<HTTPConnectionGuard> m_guard;
    event* m_stopEvent = nullptr;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, Route> m_routes;
    Responder m_responder;
    Observer m_observer;
    std::map<std::string, int> m_hits;
    RecentRequests<RecordedRequest> m_requests;
    std::size_t m_maximumBodyBytes = kDefaultMaximumBodyBytes;
    std::size_t m_maximumHeaderBytes = kDefaultMaximumHeaderBytes;
    double m_requestSeconds = kDefaultRequestSeconds;
    std::size_t m_maximumConnections = kDefaultMaximumConnections;
    std::vector<evhttp_request*> m_hanging;
};

} // namespace loopback

#endif
