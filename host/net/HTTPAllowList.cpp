/*
 * Decides whether a host may be contacted by comparing normalised names with the hosts added in
 * code and then with the setting's list. URLs can be queued unread; the first host check parses
 * them and moves their hosts into the added set. URL checks reduce the URL to its host first, and
 * an empty host is refused. The mutex covers the added hosts and the queue, not the settings.
 */
#include "host/net/HTTPAllowList.h"

#include "host/foundation/Settings.h"

#include "host/net/CurlLibrary.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Drops the brackets of an IPv6 literal, so "[::1]" and "::1" compare equal; a bare "[]" stays
    // as it is.
    if (text.size() > 2 && text.front() == '[' && text.back() == ']')
    {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}
}

HTTPAllowList* HTTPAllowList::shared()
{
    static HTTPAllowList s_list;
    return &s_list;
}

void HTTPAllowList::allowHost(const std::string& host)
{
    if (host.empty())
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_added.insert(lowered(host));
}

bool HTTPAllowList::allowHostOfURL(const std::string& url)
{
    std::string host = hostOfURL(url);
    if (host.empty())
    {
        return false;
    }
    allowHost(host);
    return true;
}

void HTTPAllowList::allowHostOfURLWhenConsulted(const std::string& url)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waitingURLs.push_back(url);
}

void HTTPAllowList::readWaitingURLs() const
{
    for (const std::string& url : m_waitingURLs)
    {
        std::string host = hostOfURL(url);
        if (!host.empty())
        {
            // Inserts directly, since allowHost() would lock the mutex the caller already holds.
            m_added.insert(host);
        }
    }
    m_waitingURLs.clear();
}

void HTTPAllowList::removeAllAddedHosts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_added.clear();
    // The queue goes too, or the next check would add those hosts again.
    m_waitingURLs.clear();
}

bool HTTPAllowList::isAllowedHost(const std::string& host) const
{
    std::string wanted = lowered(host);
    if (wanted.empty())
    {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        readWaitingURLs();
        if (m_added.count(wanted))
        {
            return true;
        }
    }
    // Read afresh at each check that gets this far, so a changed setting counts from the next one.
    for (const std::string& entry :
         Settings::hostSettings()->stringListForKey(Settings::kAllowedHosts))
    {
        if (lowered(entry) == wanted)
        {
            return true;
        }
    }
    return false;
}

bool HTTPAllowList::isAllowedURL(const std::string& url) const
{
    return isAllowedHost(hostOfURL(url));
}

std::string HTTPAllowList::hostOfURL(const std::string& url)
{
    // curl's own parser, so the host checked is the host curl would contact.
    const CurlLibrary* libcurl = CurlLibrary::shared();
    CURLU* handle = libcurl ? libcurl->url() : nullptr;
    if (!handle)
    {
        return "";
    }
    std::string host;
    if (libcurl->url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    {
        // Both start as null because the frees below also run when one of the gets failed.
        char* scheme = nullptr;
        char* part = nullptr;
        if (libcurl->url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            libcurl->url_get(handle, CURLUPART_HOST, &part, 0) == CURLUE_OK)
        {
            std::string kind = lowered(scheme);
            if (kind == "http" || kind == "https")
            {
                host = lowered(part);
            }
        }
        libcurl->free(scheme);
        libcurl->free(part);
    }
    libcurl->url_cleanup(handle);
    return host;
}

} // namespace host
