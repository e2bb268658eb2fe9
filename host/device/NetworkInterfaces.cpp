/*
 * Finds the IPv4 address of a named network interface, with overrides that take precedence over
 * what the system reports. The overrides are shared by the whole process and guarded by a mutex.
 */
#include "host/device/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

namespace host {

std::mutex NetworkInterfaces::s_mutex;
std::map<std::string, std::string> NetworkInterfaces::s_overrides;

std::string NetworkInterfaces::ipv4AddressOfInterface(const std::string& name)
{
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        auto found = s_overrides.find(name);
        // An override with an empty address counts too, and makes the interface look as if it had
        // none.
        if (found != s_overrides.end())
        {
            return found->second;
        }
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
    {
        return "";
    }
    std::string address;
    for (ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
    {
        // The system lists an entry per address, and some have none at all, so the null check must
        // come before the family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || name != entry->ifa_name)
        {
            continue;
        }
        char text[INET_ADDRSTRLEN] = {0};
        const sockaddr_in* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof(text)))
        {
            // The walk goes on after a match, so the last IPv4 address listed for the interface is
            // the one returned.
            address = text;
        }
    }
    freeifaddrs(interfaces);
    return address;
}

void NetworkInterfaces::setAddressForInterface(const std::string& name, const std::string& address)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_overrides[name] = address;
}

void NetworkInterfaces::clearAddressOverrides()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_overrides.clear();
}

} // namespace host
