#ifndef HOST_NET_NSURLCONNECTION_H
#define HOST_NET_NSURLCONNECTION_H

#include "host/foundation/DispatchQueue.h"
#include "host/foundation/NSError.h"
#include "host/net/NSURLRequest.h"

#include <functional>
#include <string>

namespace host {

// One-shot HTTP requests: the SDK's signed POSTs (asynchronous, completion on a queue) and
// the updater's version checks (synchronous GET with a time-out).
class NSURLConnection
{
public:
    // `error` is null for every HTTP reply, whatever its status; only transport failures,
    // time-outs and refused hosts set it.
    using CompletionHandler = std::function<void(const NSHTTPURLResponse& response,
                                                 const std::string& data, const NSErrorPtr& error)>;

    // Runs the request on the global queue and the handler on `queue` (normally the main queue).
    static void sendAsynchronousRequest(const NSURLRequest& request, DispatchQueue* queue,
                                        CompletionHandler handler);

    // Blocks the calling thread until the reply or the failure; returns the body.
    static std::string sendSynchronousRequest(const NSURLRequest& request,
                                              NSHTTPURLResponse* response, NSErrorPtr* error);
};

} // namespace host

#endif
