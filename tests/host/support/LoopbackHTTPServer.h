#ifndef TESTS_HOST_SUPPORT_LOOPBACKHTTPSERVER_H
#define TESTS_HOST_SUPPORT_LOOPBACKHTTPSERVER_H

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct event;
struct event_base;
struct evhttp;
struct evhttp_request;

namespace hosttest {

// An HTTP server on 127.0.0.1 with an ephemeral port, on libevent's evhttp, running its own
// event loop on its own thread. Each path answers as scripted; unscripted paths answer 404.
// Used by the tests of the host's HTTP layer, the updater and the account service.
class LoopbackHTTPServer {
public:
    struct Route {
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

    struct RecordedRequest {
        std::string method;
        std::string path;   // without the query
        std::string query;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        std::string header(const std::string& name) const;
    };

    // Decides the answer to every request in place of the route table, on the server's thread
    // (a peer with logic of its own, such as the account service). Set it before start().
    using Responder = std::function<Route(const RecordedRequest& request)>;

    LoopbackHTTPServer();
    ~LoopbackHTTPServer();

    // Binds 127.0.0.1:0 and starts the loop; false when that fails.
    bool start();
    void stop();

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path = "/") const;

    void route(const std::string& path, const Route& route);
    void route(const std::string& path, int status, const std::string& body);
    void clearRoutes();
    void setResponder(Responder responder);

    int hitCount(const std::string& path) const;
    std::vector<RecordedRequest> requests() const;

private:
    static void onRequest(evhttp_request* request, void* context);
    void handle(evhttp_request* request);

    event_base* m_base = nullptr;
    evhttp* m_http = nullptr;
    event* m_stopEvent = nullptr;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, Route> m_routes;
    Responder m_responder;
    std::map<std::string, int> m_hits;
    std::vector<RecordedRequest> m_requests;
    std::vector<evhttp_request*> m_hanging;
};

} // namespace hosttest

#endif
