#ifndef NET_HOSTLOOKUP_H
#define NET_HOSTLOOKUP_H

#include <string>

// The system's blocking host-name lookup, on the calling thread.
class HostLookup
{
public:
    // The first IPv4 address of the name in dotted form; the empty text when the lookup fails.
    static std::string firstIPv4Address(const char* name);
};

#endif
