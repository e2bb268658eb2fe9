#ifndef HOST_DEVICE_NETWORKINTERFACES_H
#define HOST_DEVICE_NETWORKINTERFACES_H

#include <map>
#include <mutex>
#include <string>

namespace host {

// Addresses of the machine's network interfaces, for the SDK's request fields.
class NetworkInterfaces
{
public:
    // The dotted IPv4 address of the named interface; when it has several, the last one
    // listed; "" when it has none or the list cannot be read.
    static std::string ipv4AddressOfInterface(const std::string& name);

    // Tests (and machines without such an interface) set the answer for a name; an empty
    // address means "no address".
    static void setAddressForInterface(const std::string& name, const std::string& address);
    static void clearAddressOverrides();

private:
    static std::mutex s_mutex;
    static std::map<std::string, std::string> s_overrides;
};

} // namespace host

#endif
