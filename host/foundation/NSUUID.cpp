/*
 * Builds identifier texts from 16 bytes, either drawn from the random device or given by the
 * caller. Both ways overwrite the version and variant bits before the shared formatter runs.
 */
#include "host/foundation/NSUUID.h"

#include <cstdio>
#include <random>

namespace host {

namespace {
std::string format(std::array<std::uint8_t, 16> bytes)
{
    // 32 hex digits, 4 hyphens and the closing zero make 37.
    char text[37];
    std::snprintf(text, sizeof(text),
                  "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}
}

std::string NSUUID::UUIDString()
{
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes)
    {
        byte = static_cast<std::uint8_t>(source() & 0xFF);
    }
    // The high half becomes the version: 0xAB turns into 0x4B. Byte 8 keeps six bits: 0xFF turns
    // into 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return format(bytes);
}

std::string NSUUID::stringFromNameDigest(const std::array<std::uint8_t, 16>& digest)
{
    std::array<std::uint8_t, 16> bytes = digest;
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x30);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return format(bytes);
}

} // namespace host
