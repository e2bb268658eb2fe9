#ifndef HOST_NET_HTTPALLOWLIST_H
#define HOST_NET_HTTPALLOWLIST_H

#include <mutex>
#include <set>
#include <string>

namespace host {

// The hosts the HTTP layer may contact: those of the host setting "http.allowedHosts" and
// those the program adds from its own settings at start-up. Every request, and every
// redirect it is sent, is checked here before anything goes out; everything else fails with
// kURLErrorHostNotAllowed. Names compare without case.
class HTTPAllowList
{
public:
    static HTTPAllowList* shared();

    void allowHost(const std::string& host);
    // Adds the host of a URL (the addresses of a subsystem's own settings).
    bool allowHostOfURL(const std::string& url);
    void removeAllAddedHosts();

    bool isAllowedHost(const std::string& host) const;
    bool isAllowedURL(const std::string& url) const;

    // The host part of an http or https URL, lower-case, without brackets or port; "" when
    // the text is not such a URL.
    static std::string hostOfURL(const std::string& url);

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_added;
};

} // namespace host

#endif
