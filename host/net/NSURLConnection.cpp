/*
 * Both entry points end in HTTPTransport::perform; the asynchronous one calls it on the global
 * queue, then posts the outcome to the caller's queue.
 */
#include "host/net/NSURLConnection.h"

#include "host/foundation/GlobalQueue.h"
#include "host/net/HTTPTransport.h"

#include <memory>

namespace host {

void NSURLConnection::sendAsynchronousRequest(const NSURLRequest& request, DispatchQueue* queue,
                                              CompletionHandler handler)
{
    HTTPTransport::start();
    GlobalQueue::shared()->async([request, queue, handler = std::move(handler)]() {
        // The handler block shares this one result through the pointer, so the body is not copied
        // with the block.
        auto result = std::make_shared<HTTPTransport::Result>(HTTPTransport::perform(request));
        // Without a handler the request has still been performed, and `queue` is not used.
        if (!handler)
        {
            return;
        }
        queue->async(
            [result, handler]() { handler(result->response, result->body, result->error); });
    });
}

std::string NSURLConnection::sendSynchronousRequest(const NSURLRequest& request,
                                                    NSHTTPURLResponse* response, NSErrorPtr* error)
{
    HTTPTransport::Result result = HTTPTransport::perform(request);
    if (response)
    {
        *response = result.response;
    }
    if (error)
    {
        *error = result.error;
    }
    return result.body;
}

} // namespace host
