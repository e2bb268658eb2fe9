#ifndef HOST_NET_HTTPTRANSPORT_H
#define HOST_NET_HTTPTRANSPORT_H

#include "host/foundation/NSError.h"
#include "host/net/NSURLRequest.h"

#include <atomic>
#include <functional>
#include <string>

namespace host {

// One HTTP exchange through libcurl on the calling thread, shared by every HTTP service of
// the host. Only http and https are spoken (redirects are followed by hand, at most five,
// each checked), and any HTTP status is a reply, not an error: errors are transport
// failures, time-outs, refusals and cancellation. Any host may be contacted: every address
// comes from a configuration, and whoever serves the configuration chooses them anyway.
//
// A redirect is not followed, and the request fails with a log line, when it would leave
// https for plain http, or take a request that sends a body (the SDK's signed forms carry
// passwords) to another origin (scheme, host or port). A GET or HEAD may follow to another
// origin over https, or over http when it came over http.
//
// A reply kept in memory is bounded by the host setting "http.maxReplyBytes" (after any
// content decoding), so a peer cannot run the client out of memory; past it the request fails
// with kURLErrorDataLengthExceedsMaximum. A reply written to a file is not held in memory and
// takes no such bound.
//
// The time-out is real time, not base::Clock: it measures a peer on the wire.
class HTTPTransport
{
public:
    struct Options
    {
        // When set, the body goes to this file (through a temporary beside it, renamed when
        // the reply is complete) instead of into Result::body.
        std::string downloadPath;
        // Bytes received so far and the expected total (-1 when unknown); on the transfer's thread.
        std::function<void(long long received, long long expected)> progress;
        // Set from any thread to abandon the transfer.
        const std::atomic<bool>* cancelled = nullptr;
    };

    struct Result
    {
        NSHTTPURLResponse response;
        std::string body;
        NSErrorPtr error;
        long long bytesReceived = 0;
    };

    static constexpr long long kDefaultMaximumReplyBytes = 16LL << 20;
    // The host setting, else the default.
    static long long maximumReplyBytes();

    // Starts libcurl on the calling thread, once. A request that runs on a worker is started
    // from the thread that queues it: libcurl's start also starts the TLS library, whose
    // clean-up runs when the program exits, and a start still running on a worker then would
    // crash the exit.
    static void start();
    static Result perform(const NSURLRequest& request, const Options& options);
    // Why a request of this method at the address from must not follow a redirect to the
    // address to; empty when it may.
    static std::string redirectRefusal(const std::string& from, const std::string& to,
                                       const std::string& method);
    static Result perform(const NSURLRequest& request);
};

} // namespace host

#endif
