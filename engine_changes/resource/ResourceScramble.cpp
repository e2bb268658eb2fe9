#include "engine_changes/resource/ResourceScramble.h"

#include "engine_changes/resource/ResourceFormat.h"

namespace cocos2d {

namespace {
constexpr unsigned kRotation = ResourceFormat::kScrambleRotation;
static_assert(kRotation > 0 && kRotation < 8, "the scramble rotation must be 1 to 7 bits");

inline unsigned char rotateLeftPair(unsigned char byte, unsigned char next)
{
    return static_cast<unsigned char>((byte << kRotation) | (next >> (8 - kRotation)));
}

inline unsigned char rotateRightPair(unsigned char byte, unsigned char previous)
{
    return static_cast<unsigned char>((byte >> kRotation) | (previous << (8 - kRotation)));
}
} // namespace

void ResourceScramble::unscramble(unsigned char* data, size_t size)
{
    if (!data || size == 0)
    {
        return;
    }
    // Byte k takes the top bits of byte k + 1 as it was before its own rewrite; the last byte
    // wraps round to byte 0, which is still untouched when the pass starts.
    unsigned char nextOriginal = data[0];
    for (size_t k = size; k-- > 0;)
    {
        const unsigned char original = data[k];
        data[k] = static_cast<unsigned char>(~rotateLeftPair(original, nextOriginal));
        nextOriginal = original;
    }
}

void ResourceScramble::scramble(unsigned char* data, size_t size)
{
    if (!data || size == 0)
    {
        return;
    }
    // Byte k takes the low bits of byte k - 1, still unwritten on a pass from the end; byte 0
    // wraps round to the last byte, which the pass rewrites first, so keep it.
    const unsigned char lastComplemented = static_cast<unsigned char>(~data[size - 1]);
    for (size_t k = size - 1; k > 0; --k)
    {
        data[k] = rotateRightPair(static_cast<unsigned char>(~data[k]),
                                  static_cast<unsigned char>(~data[k - 1]));
    }
    data[0] = rotateRightPair(static_cast<unsigned char>(~data[0]), lastComplemented);
}

} // namespace cocos2d
