/*
 * Resolves a host name to dotted IPv4 text through getaddrinfo, turning a null name or a failed
 * lookup into the empty string.
 */
#include "net/HostLookup.h"

#include <arpa/inet.h>
#include <cstring>
#include <netdb.h>

std::string HostLookup::firstIPv4Address(const char* name)
{
    if (!name)
    {
        return std::string();
    }
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found)
    {
        return std::string();
    }
    char dotted[INET_ADDRSTRLEN] = "";
    const sockaddr_in* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted);
    ::freeaddrinfo(found);
    return dotted;
}
