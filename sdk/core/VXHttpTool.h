#ifndef SDK_CORE_VXHTTPTOOL_H
#define SDK_CORE_VXHTTPTOOL_H

#include "host/net/NSURLConnection.h"

#include <functional>
#include <string>

// Every request of the SDK: one asynchronous HTTP exchange whose raw outcome (response, body,
// error) goes unchanged to the completion handler. The transport decides nothing: any HTTP
// status is a reply with a null error; only transport failures and time-outs set the error.
// There is no retry here.
class VXHttpTool
{
public:
    using CompletionHandler = host::NSURLConnection::CompletionHandler;
    // Sees each request just before it goes out (tests read methods, headers and time-outs).
    using RequestObserver = std::function<void(const host::NSURLRequest& request)>;

    static constexpr const char* kContentType = "application/x-www-form-urlencoded";
    static constexpr double kPostTimeout = 8.0;
    static constexpr double kGetTimeout = 10.0;

    // POST of the body with the form content type (the services expect that header, though
    // the body is JSON), time-out 8 s, completion on the main queue.
    static void sendAsynchronousHttpRequestWithURL(const std::string& url, const std::string& data,
                                                   CompletionHandler handler);
    // GET with the same header, time-out 10 s, completion on a background queue.
    static void sendGETAsynchronousHttpRequestWithURL(const std::string& url,
                                                      CompletionHandler handler);
    // The POST above with a time-out of the caller's (the initialisation's attempts).
    static void sendPOST(const std::string& url, const std::string& data, double timeout,
                         CompletionHandler handler);

    static void setRequestObserver(RequestObserver observer);

private:
    static void send(const host::NSURLRequest& request, host::DispatchQueue* queue,
                     CompletionHandler handler);
};

#endif
