/*
 * Answers whether a host is reachable by calling either an installed probe or the machine's own.
 * The installed probe is one process-wide slot behind a mutex, shared by all Reachability objects.
 * Each query reads it afresh, so a replaced probe takes effect at the next query. The machine's
 * probe resolves the name and then inspects the local interfaces; it opens no connection to the
 * host.
 */
#include "host/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>
#include <mutex>

namespace host {

namespace {
std::mutex s_probeMutex;
Reachability::Probe s_probe;

bool startsWith(const char* name, const char* prefix)
{
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// True only if each resolved address is IPv4 127.x.x.x; a single other address, or an IPv6 one
// such as ::1, makes it false.
bool isLoopbackAddress(const addrinfo* info)
{
    for (; info; info = info->ai_next)
    {
        if (info->ai_family == AF_INET)
        {
            const unsigned char* bytes = reinterpret_cast<const unsigned char*>(
                &reinterpret_cast<const sockaddr_in*>(info->ai_addr)->sin_addr);
            if (bytes[0] != 127)
            {
                return false;
            }
        }
        else
        {
            return false;
        }
    }
    return true;
}
}

std::shared_ptr<Reachability> Reachability::reachabilityWithHostName(const std::string& host)
{
    return std::shared_ptr<Reachability>(new Reachability(host));
}

Reachability::NetworkStatus Reachability::currentReachabilityStatus() const
{
    Probe probe;
    {
        // The probe is copied under the lock and called after its release, so a probe that itself
        // calls setProbe does not deadlock.
        std::lock_guard<std::mutex> lock(s_probeMutex);
        probe = s_probe;
    }
    return probe ? probe(m_host) : machineProbe(m_host);
}

void Reachability::setProbe(Probe probe)
{
    std::lock_guard<std::mutex> lock(s_probeMutex);
    s_probe = std::move(probe);
}

Reachability::NetworkStatus Reachability::machineProbe(const std::string& host)
{
    if (host.empty())
    {
        return NotReachable;
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
    {
        return NotReachable;
    }
    // Decided before the interfaces are read, because the loop below skips loopback and would find
    // a local host unreachable on a machine without a network.
    bool loopback = isLoopbackAddress(found);
    freeaddrinfo(found);
    if (loopback)
    {
        return ReachableViaWiFi;
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
    {
        return NotReachable;
    }
    NetworkStatus status = NotReachable;
    for (ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
    {
        if (!entry->ifa_addr || !(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
        {
            continue;
        }
        int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6)
        {
            continue;
        }
        if (startsWith(entry->ifa_name, "wwan") || startsWith(entry->ifa_name, "ppp") ||
            startsWith(entry->ifa_name, "wwp"))
        {
            // WiFi wins in either order: a mobile interface fills only an unset status, while
            // another kind overwrites it.
            if (status == NotReachable)
            {
                status = ReachableViaWWAN;
            }
        }
        else
        {
            status = ReachableViaWiFi;
        }
    }
    freeifaddrs(interfaces);
    return status;
}

} // namespace host
