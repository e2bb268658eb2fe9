#ifndef HOST_NET_NSURLREQUEST_H
#define HOST_NET_NSURLREQUEST_H

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace host {

// What to ask an HTTP server.
struct NSURLRequest
{
    std::string url;
    std::string httpMethod = "GET";
    std::string httpBody;
    std::vector<std::pair<std::string, std::string>> headers;
    // Seconds without progress (connecting, or waiting for bytes) before the request fails.
    double timeoutInterval = 60.0;

    NSURLRequest() = default;
    explicit NSURLRequest(std::string address, double timeout = 60.0)
        : url(std::move(address))
        , timeoutInterval(timeout)
    {}

    void setValueForHTTPHeaderField(const std::string& value, const std::string& field)
    {
        for (auto& header : headers)
        {
            if (header.first == field)
            {
                header.second = value;
                return;
            }
        }
        headers.emplace_back(field, value);
    }
};

// What the server answered. Header names are kept as the server sent them; look them up with
// valueForHTTPHeaderField, which ignores case.
struct NSHTTPURLResponse
{
    std::string url;
    int statusCode = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    // From Content-Length, -1 when the server gave none.
    long long expectedContentLength = -1;

    std::string valueForHTTPHeaderField(const std::string& field) const;
};

} // namespace host

#endif
