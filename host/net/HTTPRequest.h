#ifndef HOST_NET_HTTPREQUEST_H
#define HOST_NET_HTTPREQUEST_H

#include "host/foundation/NSError.h"
#include "host/net/NSURLRequest.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace host {

class HTTPRequestQueue;

// A request object in the style of the classic HTTP request libraries: configured, started
// once (alone or through an HTTPRequestQueue), and afterwards holding its reply. An HTTP reply
// of any status "finishes" the request; transport failures, time-outs and refused addresses make
// it "fail". Asynchronous results and blocks arrive on the main queue; the object is meant to
// be touched on the main thread only, except startSynchronous on a thread of the caller's.
// Subclasses may carry their own fields (the updater's download records do). Requests live
// in std::shared_ptr (requestWithURL, or std::make_shared of a subclass): a running request
// keeps itself alive until its blocks have run.
class HTTPRequest : public std::enable_shared_from_this<HTTPRequest>
{
public:
    using Block = std::function<void(HTTPRequest& request)>;

    static std::shared_ptr<HTTPRequest> requestWithURL(const std::string& url);
    explicit HTTPRequest(const std::string& url);
    virtual ~HTTPRequest();

    const std::string& url() const { return m_request.url; }
    void setRequestMethod(const std::string& method) { m_request.httpMethod = method; }
    void appendPostData(const std::string& bytes);
    void setPostBody(const std::string& bytes);
    void addRequestHeader(const std::string& field, const std::string& value);
    void setTimeOutSeconds(double seconds) { m_request.timeoutInterval = seconds; }
    double timeOutSeconds() const { return m_request.timeoutInterval; }
    // Saves the body to this file instead of keeping it (also for non-2xx replies).
    void setDownloadDestinationPath(const std::string& path) { m_downloadPath = path; }
    const std::string& downloadDestinationPath() const { return m_downloadPath; }

    void setCompletionBlock(Block block) { m_completion = std::move(block); }
    void setFailedBlock(Block block) { m_failed = std::move(block); }
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

    void startAsynchronous();
    void startSynchronous();
    // Abandons a running request; it fails with kURLErrorCancelled unless its queue was reset.
    void cancel();

    bool hasStarted() const { return m_started; }
    bool isFinished() const { return m_finished; }
    bool isCancelled() const { return m_cancelled.load(); }
    int responseStatusCode() const { return m_response.statusCode; }
    const NSHTTPURLResponse& response() const { return m_response; }
    const std::string& responseData() const { return m_body; }
    const NSErrorPtr& error() const { return m_error; }
    long long totalBytesRead() const { return m_bytesReceived.load(); }
    // From Content-Length once the reply has begun, -1 before or when unknown.
    long long contentLength() const { return m_expected.load(); }

private:
    friend class HTTPRequestQueue;
    struct Outcome;

    bool claimStart();
    void runOnGlobalQueue(std::function<void(HTTPRequest& request)> done);
    void apply(const Outcome& outcome);
    void callBlocks();

    NSURLRequest m_request;
    std::string m_downloadPath;
    Block m_completion;
    Block m_failed;
    int m_tag = 0;
    bool m_started = false;
    bool m_finished = false;
    std::atomic<bool> m_cancelled{false};
    std::atomic<long long> m_bytesReceived{0};
    std::atomic<long long> m_expected{-1};
    NSHTTPURLResponse m_response;
    std::string m_body;
    NSErrorPtr m_error;
    std::weak_ptr<HTTPRequestQueue> m_queue;
    std::function<void()> m_progressListener;
};

} // namespace host

#endif
