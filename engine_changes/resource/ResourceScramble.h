#ifndef ENGINE_CHANGES_RESOURCE_RESOURCESCRAMBLE_H
#define ENGINE_CHANGES_RESOURCE_RESOURCESCRAMBLE_H

#include <cstddef>

namespace cocos2d {

// The keyless whole-file transform under which textures and packed resources are stored.
// Both directions work in place in one pass from the end of the buffer, so the texture
// loader thread can use them on the buffer it read without a second allocation.
class ResourceScramble
{
public:
    // Rotates the buffer, as one bit string (byte 0 first, most significant bit first),
    // left by the format's rotation and complements every byte. Empty buffers are left alone.
    static void unscramble(unsigned char* data, size_t size);

    // The inverse: complements every byte and rotates the bit string right.
    static void scramble(unsigned char* data, size_t size);
};

} // namespace cocos2d

#endif
