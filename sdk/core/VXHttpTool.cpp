/*
 * Builds form-typed requests and hands them to the asynchronous connection. The POST and GET
 * entries differ in method, time-out and completion queue, and meet in send(), which shows the
 * request to the observer first. A GET handler runs off the main queue and must not touch
 * main-thread state directly.
 */
#include "sdk/core/VXHttpTool.h"

#include "host/foundation/GlobalQueue.h"
#include "host/foundation/MainQueue.h"

namespace {
VXHttpTool::RequestObserver& observer()
{
    // A function-local static is built on first use, so it is ready even when called during static
    // initialisation.
    static VXHttpTool::RequestObserver s_observer;
    return s_observer;
}

host::NSURLRequest formRequest(const std::string& url, const std::string& method, double timeout)
{
    host::NSURLRequest request(url, timeout);
    request.httpMethod = method;
    request.setValueForHTTPHeaderField(VXHttpTool::kContentType, "Content-Type");
    return request;
}
}

void VXHttpTool::sendAsynchronousHttpRequestWithURL(const std::string& url, const std::string& data,
                                                    CompletionHandler handler)
{
    sendPOST(url, data, kPostTimeout, std::move(handler));
}

void VXHttpTool::sendGETAsynchronousHttpRequestWithURL(const std::string& url,
                                                       CompletionHandler handler)
{
    send(formRequest(url, "GET", kGetTimeout), host::GlobalQueue::shared(), std::move(handler));
}

void VXHttpTool::sendPOST(const std::string& url, const std::string& data, double timeout,
                          CompletionHandler handler)
{
    host::NSURLRequest request = formRequest(url, "POST", timeout);
    request.httpBody = data;
    send(request, host::MainQueue::shared(), std::move(handler));
}

void VXHttpTool::setRequestObserver(RequestObserver requestObserver)
{
    observer() = std::move(requestObserver);
}

void VXHttpTool::send(const host::NSURLRequest& request, host::DispatchQueue* queue,
                      CompletionHandler handler)
{
    // Calling an empty std::function throws, so the observer runs only when one is set. It runs on
    // the caller's thread, before the request starts.
    if (observer())
    {
        observer()(request);
    }
    host::NSURLConnection::sendAsynchronousRequest(request, queue, std::move(handler));
}
