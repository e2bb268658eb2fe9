#ifndef HOST_NET_REACHABILITY_H
#define HOST_NET_REACHABILITY_H

#include <functional>
#include <memory>
#include <string>

namespace host {

// Whether a host can be reached, and over which kind of network. The answer comes from a
// probe that tests (and headless runs) replace; the machine's own probe resolves the name
// and looks for a network interface that is up, counting mobile-broadband interfaces
// ("wwan", "ppp", "wwp") as the mobile network and every other one as WiFi.
class Reachability
{
public:
    enum NetworkStatus {
        NotReachable = 0,
        ReachableViaWiFi = 1,
        ReachableViaWWAN = 2
    };
    using Probe = std::function<NetworkStatus(const std::string& host)>;

    static std::shared_ptr<Reachability> reachabilityWithHostName(const std::string& host);

    NetworkStatus currentReachabilityStatus() const;
    const std::string& hostName() const { return m_host; }

    // An empty probe restores the machine's own.
    static void setProbe(Probe probe);
    static NetworkStatus machineProbe(const std::string& host);

private:
    explicit Reachability(std::string host)
        : m_host(std::move(host))
    {}
    std::string m_host;
};

} // namespace host

#endif
