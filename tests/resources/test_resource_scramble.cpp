// The keyless resource scramble, checked against a bit-by-bit model of its definition.
#include "engine_changes/resource/ResourceFormat.h"
#include "engine_changes/resource/ResourceScramble.h"
#include "resources/support/ResourceTestSupport.h"

#include <gtest/gtest.h>

using cocos2d::ResourceScramble;
using resourcestest::Bytes;

namespace {

// Taken from the format's own constant, so the model follows the code if the rotation changes. The
// one-byte test shifts by 8 - R, so R must not exceed 8.
constexpr unsigned R = cocos2d::ResourceFormat::kScrambleRotation;

// The buffer as one bit string (byte 0 first, high bit first), rotated left by R, complemented.
Bytes unscrambledByBits(const Bytes& stored)
{
    const size_t bits = stored.size() * 8;
    // Index 9, for example, is in byte 1, and 7 - 9 % 8 = 6 picks its second-highest bit.
    auto bitAt = [&](size_t index) { return (stored[index / 8] >> (7 - index % 8)) & 1; };
    Bytes out(stored.size(), 0);
    for (size_t i = 0; i < bits; ++i)
    {
        // Output bit i is the stored bit R places further on. The remainder makes the last R
        // places take the first bits of byte 0.
        out[i / 8] |= static_cast<unsigned char>(bitAt((i + R) % bits) << (7 - i % 8));
    }
    for (unsigned char& byte : out)
    {
        byte = static_cast<unsigned char>(~byte);
    }
    return out;
}

} // namespace

TEST(ResourceScramble, UnscrambleRotatesTheWholeBitStringAndComplements)
{
    // Lengths 1 to 40 take in every remainder of an 8-byte word, along with buffers shorter than
    // one word.
    for (size_t length = 1; length <= 40; ++length)
    {
        const Bytes stored = resourcestest::sampleBytes(length, static_cast<unsigned>(length));
        Bytes buffer = stored;
        ResourceScramble::unscramble(buffer.data(), buffer.size());
        EXPECT_EQ(buffer, unscrambledByBits(stored)) << "length " << length;
    }
}

// With one byte the bits carried in come from the byte itself, and all 256 values can be tried.
TEST(ResourceScramble, OneByteRotatesWithinItself)
{
    for (unsigned value = 0; value < 256; ++value)
    {
        unsigned char byte = static_cast<unsigned char>(value);
        ResourceScramble::unscramble(&byte, 1);
        const unsigned char rotated = static_cast<unsigned char>((value << R) | (value >> (8 - R)));
        EXPECT_EQ(byte, static_cast<unsigned char>(~rotated)) << value;
    }
}

TEST(ResourceScramble, ScrambleAndUnscrambleUndoEachOtherForEveryLength)
{
    for (size_t length = 1; length <= 40; ++length)
    {
        const Bytes plain = resourcestest::sampleBytes(length, 100 + static_cast<unsigned>(length));
        Bytes buffer = plain;
        ResourceScramble::scramble(buffer.data(), buffer.size());
        // A single byte may scramble to itself: under an odd rotation 0x55 becomes 0xAA, whose
        // complement is 0x55 again.
        if (length > 1)
        {
            EXPECT_NE(buffer, plain);
        }
        ResourceScramble::unscramble(buffer.data(), buffer.size());
        EXPECT_EQ(buffer, plain) << "length " << length;

        // The same pair in the other order, since each must undo the other.
        ResourceScramble::unscramble(buffer.data(), buffer.size());
        ResourceScramble::scramble(buffer.data(), buffer.size());
        EXPECT_EQ(buffer, plain) << "length " << length;
    }
}

TEST(ResourceScramble, EmptyAndNullBuffersAreLeftAlone)
{
    // The byte is passed with length 0, so it must keep its value; the null calls claim ten bytes
    // and must touch none.
    unsigned char byte = 0x5C;
    ResourceScramble::unscramble(&byte, 0);
    ResourceScramble::scramble(&byte, 0);
    ResourceScramble::unscramble(nullptr, 10);
    ResourceScramble::scramble(nullptr, 10);
    EXPECT_EQ(byte, 0x5C);
}
