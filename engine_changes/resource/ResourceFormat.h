#ifndef ENGINE_CHANGES_RESOURCE_RESOURCEFORMAT_H
#define ENGINE_CHANGES_RESOURCE_RESOURCEFORMAT_H

#include <cstdint>

namespace cocos2d {

// The constants of the client's own resource formats. Files already shipped and downloaded
// were written with these values, so they are fixed for the format: the engine reads, and the
// tools in tools/ write, through this one header. Changing a value orphans every packed file.
namespace ResourceFormat {

// Resource scramble: stored files are the plain bytes complemented and then rotated right,
// as one bit string, by this many bits (1 to 7).
constexpr unsigned kScrambleRotation = 3;

// ".dt" script container header.
constexpr unsigned kDtHeaderSize = 4;
constexpr unsigned kDtFlagOffset = 0;   // compression flag of schemes 0 and 1
constexpr unsigned kDtSchemeOffset = 1; // scheme byte
constexpr unsigned char kDtFlagPlain = 0;
constexpr unsigned char kDtFlagZlib = 1;
constexpr unsigned char kDtSchemeSubtractA = 0;
constexpr unsigned char kDtSchemeSubtractB = 1;
constexpr unsigned char kDtSchemeKeyed = 2;

// Subtraction schemes (0 and 1): the value taken from body byte i (file offset i >= 4)
// depends on i mod 3: 1 -> kDtSubtractFirst, 2 -> kDtSubtractSecond,
// 0 -> (kDtPositionFactor * i - kDtPositionOffset) mod kDtPositionModulus.
constexpr unsigned char kDtSubtractFirst = 0x5A;
constexpr unsigned char kDtSubtractSecond = 0xA7;
constexpr uint32_t kDtPositionFactor = 31;
constexpr uint32_t kDtPositionOffset = 17; // below 4 * factor, so the value stays positive
constexpr uint32_t kDtPositionModulus = 253;

// Keyed scheme (2): payload byte k is stored minus the low byte of entry k mod 4.
constexpr uint32_t kDtKeyTable[4] = {0x3C91E26Bu, 0x7A05D4F3u, 0x1B6E8C29u, 0xE4D7305Au};

} // namespace ResourceFormat
} // namespace cocos2d

#endif
