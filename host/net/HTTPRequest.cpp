/*
 * Runs one HTTP exchange per object, either on the caller's thread or on the global queue. Both
 * ways first claim the object, then let the transport perform the request, and apply() copies the
 * outcome into the members. In the asynchronous case that copy and the final callback run on the
 * main queue. Progress and cancellation work while the transport is still busy, through members of
 * the request itself.
 */
#include "host/net/HTTPRequest.h"

#include "host/foundation/GlobalQueue.h"
#include "host/foundation/MainQueue.h"
#include "host/net/HTTPTransport.h"

namespace host {

struct HTTPRequest::Outcome
{
    HTTPTransport::Result result;
};

std::shared_ptr<HTTPRequest> HTTPRequest::requestWithURL(const std::string& url)
{
    return std::make_shared<HTTPRequest>(url);
}

HTTPRequest::HTTPRequest(const std::string& url)
{
    m_request.url = url;
    m_request.timeoutInterval = 10.0;
}

HTTPRequest::~HTTPRequest() = default;

void HTTPRequest::appendPostData(const std::string& bytes)
{
    m_request.httpBody += bytes;
    // Only the GET method is switched, so another method chosen earlier, such as PUT, is kept.
    if (m_request.httpMethod == "GET")
    {
        m_request.httpMethod = "POST";
    }
}

void HTTPRequest::setPostBody(const std::string& bytes)
{
    m_request.httpBody = bytes;
    if (m_request.httpMethod == "GET")
    {
        m_request.httpMethod = "POST";
    }
}

void HTTPRequest::addRequestHeader(const std::string& field, const std::string& value)
{
    m_request.setValueForHTTPHeaderField(value, field);
}

bool HTTPRequest::claimStart()
{
    // This method never clears the flag, so a second start is refused even after the first has
    // finished.
    if (m_started)
    {
        return false;
    }
    m_started = true;
    return true;
}

void HTTPRequest::startAsynchronous()
{
    runOnGlobalQueue([](HTTPRequest& request) { request.callBlocks(); });
}

void HTTPRequest::runOnGlobalQueue(std::function<void(HTTPRequest& request)> done)
{
    // Each queued step captures this pointer, so the request outlives a caller that drops its own.
    // The object must already be owned by a shared_ptr.
    std::shared_ptr<HTTPRequest> self = shared_from_this();
    if (!claimStart())
    {
        // Reusing a request object would mix two replies in one; it fails instead.
        MainQueue::shared()->async([self, done]() {
            Outcome used;
            used.result.error =
                NSError::create(NSError::kURLErrorDomain, NSError::kURLErrorRequestAlreadyUsed,
                                "This request has already been used.");
            self->m_error = used.result.error;
            done(*self);
        });
        return;
    }
    // The job works on copies, so later edits to the body, headers or download path do not reach a
    // running request.
    NSURLRequest request = m_request;
    std::string downloadPath = m_downloadPath;
    HTTPTransport::start();
    GlobalQueue::shared()->async([self, request, downloadPath, done]() {
        HTTPTransport::Options options;
        options.downloadPath = downloadPath;
        // Points into the request itself; the captured self keeps it valid while the transport
        // runs.
        options.cancelled = &self->m_cancelled;
        options.progress = [self](long long received, long long expected) {
            self->m_bytesReceived = received;
            // A negative length means it is not known; the last known value is kept.
            if (expected >= 0)
            {
                self->m_expected = expected;
            }
            if (self->m_progressListener)
            {
                self->m_progressListener();
            }
        };
        auto outcome = std::make_shared<Outcome>();
        outcome->result = HTTPTransport::perform(request, options);
        // Results are applied just before the callback in the same main queue job, so the callback
        // sees them complete.
        MainQueue::shared()->async([self, outcome, done]() {
            self->apply(*outcome);
            done(*self);
        });
    });
}

void HTTPRequest::startSynchronous()
{
    if (!claimStart())
    {
        m_error = NSError::create(NSError::kURLErrorDomain, NSError::kURLErrorRequestAlreadyUsed,
                                  "This request has already been used.");
        return;
    }
    HTTPTransport::Options options;
    options.downloadPath = m_downloadPath;
    options.cancelled = &m_cancelled;
    Outcome outcome;
    // Blocks until the transport returns; no progress callback is set and no completion or failure
    // block is called, so the caller reads the members afterwards.
    outcome.result = HTTPTransport::perform(m_request, options);
    apply(outcome);
}

void HTTPRequest::cancel()
{
    // Only raises the flag that the transport was given a pointer to; the outcome still arrives
    // through apply().
    m_cancelled = true;
}

void HTTPRequest::apply(const Outcome& outcome)
{
    m_finished = true;
    m_response = outcome.result.response;
    m_body = outcome.result.body;
    m_error = outcome.result.error;
    m_bytesReceived = outcome.result.bytesReceived;
    if (m_response.expectedContentLength >= 0)
    {
        m_expected = m_response.expectedContentLength;
    }
}

void HTTPRequest::callBlocks()
{
    // Keeps the object alive if a block releases the last outside reference to it.
    std::shared_ptr<HTTPRequest> keep = shared_from_this();
    // At most one block runs: an error without a failure block does not fall through to
    // completion.
    if (m_error)
    {
        if (m_failed)
        {
            m_failed(*this);
        }
    }
    else if (m_completion)
    {
        m_completion(*this);
    }
}

} // namespace host
