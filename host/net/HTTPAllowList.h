#ifndef HOST_NET_HTTPALLOWLIST_H
#define HOST_NET_HTTPALLOWLIST_H

#include <mutex>
#include <set>
#include <string>
#include <vector>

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
    // The same, the URL read when the list is first consulted: a program that sends nothing
    // then never loads the URL parser (libcurl). A text that is no http(s) URL adds nothing.
    void allowHostOfURLWhenConsulted(const std::string& url);
    void removeAllAddedHosts();

    bool isAllowedHost(const std::string& host) const;
    bool isAllowedURL(const std::string& url) const;

    // The host part of an http or https URL, lower-case, without brackets or port; "" when
    // the text is not such a URL.
    static std::string hostOfURL(const std::string& url);

private:
    // moves the hosts of the URLs waiting to be read into m_added; the mutex is held
    void readWaitingURLs() const;

    mutable std::mutex m_mutex;
    mutable std::set<std::string> m_added;
    mutable std::vector<std::string> m_waitingURLs;
};

} // namespace host

#endif
