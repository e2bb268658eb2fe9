#ifndef HOST_FOUNDATION_NSUUID_H
#define HOST_FOUNDATION_NSUUID_H

#include <array>
#include <cstdint>
#include <string>

namespace host {

// Random (version 4) identifiers and their text form "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX"
// in upper-case hex, as the platform writes them.
class NSUUID
{
public:
    static std::string UUIDString();
    // The text form of 16 given bytes, marked as a name-based identifier, for identifiers
    // that must come out the same every time (derived from the machine's id).
    static std::string stringFromNameDigest(const std::array<std::uint8_t, 16>& digest);
};

} // namespace host

#endif
