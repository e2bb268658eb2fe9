#ifndef LOOPBACK_RECENTREQUESTS_H
#define LOOPBACK_RECENTREQUESTS_H

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace loopback {

// The log of the requests a service was sent, for whoever checks them (a test, a person at
// the sample services): only the most recent ones, at most a number of them and a number of
// body bytes in all, so a service that runs for days, or is sent large bodies, keeps its
// memory. The oldest go first. Not thread-safe: the owner holds its lock around it.
template <typename Request>
class RecentRequests
{
public:
    static constexpr std::size_t kDefaultCount = 512;
    static constexpr std::size_t kDefaultBytes = 8u << 20;

    explicit RecentRequests(std::size_t maximumCount = kDefaultCount,
                            std::size_t maximumBytes = kDefaultBytes)
        : m_maximumCount(maximumCount)
        , m_maximumBytes(maximumBytes)
    {}

    // `bytes`: what the request holds (its body), counted against the byte bound. The newest
    // request is always kept, whatever its size.
    void add(Request request, std::size_t bytes)
    {
        m_entries.emplace_back(std::move(request), bytes);
        m_bytes += bytes;
        while (m_entries.size() > 1 &&
               (m_entries.size() > m_maximumCount || m_bytes > m_maximumBytes))
        {
            m_bytes -= m_entries.front().second;
            m_entries.pop_front();
        }
    }

    // Oldest first.
    std::vector<Request> all() const
    {
        std::vector<Request> requests;
        requests.reserve(m_entries.size());
        for (const auto& entry : m_entries)
        {
            requests.push_back(entry.first);
        }
        return requests;
    }

    std::size_t size() const { return m_entries.size(); }

private:
    std::size_t m_maximumCount;
    std::size_t m_maximumBytes;
    std::size_t m_bytes = 0;
    std::deque<std::pair<Request, std::size_t>> m_entries;
};

} // namespace loopback

#endif
