/*
 * Checks the ETC1 block and image decoder, the PKM header functions and the loading of
 * CCTextureETC. Expected colours are worked out by hand from blocks whose bits are known, and the
 * PKM data is built in memory, with one block repeated behind a header. The CCTextureETC tests run
 * inside a log capture where the reason for a failure matters, since the return value alone does
 * not tell one refusal from another.
 */
#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "etc1.h"
#include "common/LogCapture.h"

USING_NS_CC;

namespace {

// An individual-mode block: the left half (255, 0, 0), the right half (0, 255, 0), table 0,
// every pixel index 0 (+2).
const etc1_byte kSplitBlock[8] = {0xF0, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The action is a plain function pointer, so the lambdas passed in cannot capture anything and
// build their own data.
std::vector<std::string> captureLog(void (*action)())
{
    gctest::LogCapture log;
    action();
    return log.lines();
}

std::vector<unsigned char> pkm(etc1_uint32 width, etc1_uint32 height)
{
    // The data size is rounded up to whole 4 x 4 blocks: 6 x 3 pixels are stored as 8 x 4, which
    // is two blocks or 16 bytes after the header.
    std::vector<unsigned char> bytes(ETC_PKM_HEADER_SIZE +
                                     etc1_get_encoded_data_size(width, height));
    etc1_pkm_format_header(&bytes[0], width, height);
    for (size_t i = ETC_PKM_HEADER_SIZE; i < bytes.size(); i += 8)
    {
        memcpy(&bytes[i], kSplitBlock, 8);
    }
    return bytes;
}

} // namespace

TEST(Etc1, IndividualBlockDecodesBothHalves)
{
    etc1_byte out[ETC1_DECODED_BLOCK_SIZE];
    etc1_decode_block(kSplitBlock, out);
    // Each pixel is its half's base colour plus 2: red 255 + 2 is clamped to 255, and the zero
    // channels become 2.
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(out[2], 2);
    const etc1_byte* right = out + 3 * 3; // (3, 0)
    EXPECT_EQ(right[0], 2);
    EXPECT_EQ(right[1], 255);
}

TEST(Etc1, DifferentialFlippedBlockUsesTheDeltaAndTheIndices)
{
    // Base red 16, delta -1, others 0; tables 1 and 0; differential and flipped.
    // Pixel (0, 0): lsb 1 (+17); pixel (0, 3): msb 1 (-2); the others index 0 (+5 top, +2 bottom).
    const etc1_byte block[8] = {0x87, 0x00, 0x00, (1 << 5) | 0x3, 0x00, 0x08, 0x00, 0x01};
    // The first byte, 0x87, is 10000 111 in binary: base 16 and delta -1, so the second half uses
    // 15. Five bits widen to eight by repeating the top three: 16 gives 128 + 4 = 132 and 15 gives
    // 120 + 3 = 123. Index bits run down the columns, while the output runs along the rows.
    etc1_byte out[ETC1_DECODED_BLOCK_SIZE];
    etc1_decode_block(block, out);
    EXPECT_EQ(out[0], 132 + 17);              // top half, base 16 -> 132
    EXPECT_EQ(out[(3 * 4 + 0) * 3], 123 - 2); // bottom half, 15 -> 123
    EXPECT_EQ(out[(3 * 4 + 0) * 3 + 1], 0);   // 0 - 2 clamps to 0
    EXPECT_EQ(out[(1 * 4 + 3) * 3], 132 + 5); // (3, 1): index 0 of table 1
}

TEST(Etc1, ImageDecodeCropsThePaddedBlocks)
{
    std::vector<unsigned char> bytes = pkm(6, 3);
    ASSERT_TRUE(etc1_pkm_is_valid(&bytes[0]));
    EXPECT_EQ(etc1_pkm_get_width(&bytes[0]), 6u);
    EXPECT_EQ(etc1_pkm_get_height(&bytes[0]), 3u);
    // The filler is neither 255 nor 2, so a pixel the decoder did not write fails the checks
    // below.
    std::vector<unsigned char> rgb(6 * 3 * 3, 0xAA);
    ASSERT_EQ(etc1_decode_image(&bytes[ETC_PKM_HEADER_SIZE], &rgb[0], 6, 3, 3, 6 * 3), 0);
    EXPECT_EQ(rgb[0], 255);                   // (0, 0) left half of the first block
    EXPECT_EQ(rgb[2 * 3 + 1], 255);           // (2, 0) right half
    EXPECT_EQ(rgb[4 * 3 + 0], 255);           // (4, 0) second block, left half
    EXPECT_EQ(rgb[(2 * 6 + 3) * 3 + 1], 255); // (3, 2) right half, last row
    EXPECT_EQ(rgb[(2 * 6 + 5) * 3 + 0], 255); // (5, 2) left half of the second block

    std::vector<unsigned char> rgb565(4 * 4 * 2);
    ASSERT_EQ(etc1_decode_image(&bytes[ETC_PKM_HEADER_SIZE], &rgb565[0], 4, 4, 2, 8), 0);
    // The 16-bit pixel is stored low byte first, so red sits in the second byte.
    EXPECT_EQ(rgb565[1] >> 3, 31); // red in the top five bits
    // Pixels of 4 bytes are refused, and so is a stride of 8 where a row of four 3-byte pixels
    // needs 12.
    EXPECT_EQ(etc1_decode_image(&bytes[ETC_PKM_HEADER_SIZE], &rgb565[0], 4, 4, 4, 16), -1);
    EXPECT_EQ(etc1_decode_image(&bytes[ETC_PKM_HEADER_SIZE], &rgb565[0], 4, 4, 3, 8), -1);
}

TEST(Etc1, HeaderChecks)
{
    struct Case
    {
        const char* what;
        int offset;
        unsigned char value;
        bool valid;
    } cases[] = {
        {"as written", -1, 0, true},
        {"other magic", 0, 'X', false},
        {"format 1", 7, 1, false},
        {"padded width 4 above", 9, 12, false},
        {"padded height below", 11, 0, false},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> bytes = pkm(8, 4);
        // An offset of -1 leaves the header as written. The other rows change one byte each: a
        // padded width of 12 for a width of 8 is a whole block too many, and a padded height of 0
        // is less than the height 4.
        if (c.offset >= 0)
        {
            bytes[c.offset] = c.value;
        }
        EXPECT_EQ(etc1_pkm_is_valid(&bytes[0]) != 0, c.valid) << c.what;
    }
    EXPECT_EQ(etc1_get_encoded_data_size(8, 4), 16u);
    // 5 x 5 is padded to 8 x 8, so four blocks of 8 bytes are needed.
    EXPECT_EQ(etc1_get_encoded_data_size(5, 5), 32u);
}

TEST(TextureETC, LoadingFailsOnThisPlatformWithItsReason)
{
    std::vector<std::string> empty = captureLog([] {
        CCTextureETC texture;
        EXPECT_FALSE(texture.initWithData(NULL, 0));
    });
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_NE(empty[0].find("etc data is null"), std::string::npos);

    std::vector<std::string> invalid = captureLog([] {
        std::vector<unsigned char> bytes = pkm(8, 4);
        // This changes the format field, so the header check refuses the data and is named in the
        // log.
        bytes[7] = 1;
        unsigned char* copy = new unsigned char[bytes.size()];
        memcpy(copy, &bytes[0], bytes.size());
        CCTextureETC texture;
        EXPECT_FALSE(texture.initWithData(copy, (int)bytes.size()));
    });
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_NE(invalid[0].find("etc1_pkm_is_valid"), std::string::npos);

    // This header is valid, so the failure comes later: the width has been read, but no GL texture
    // name is left in the object.
    std::vector<unsigned char> bytes = pkm(8, 4);
    unsigned char* copy = new unsigned char[bytes.size()];
    memcpy(copy, &bytes[0], bytes.size());
    CCTextureETC texture;
    EXPECT_FALSE(texture.initWithData(copy, (int)bytes.size()));
    EXPECT_EQ(texture.getName(), 0u);
    EXPECT_EQ(texture.getWidth(), 8u);
}
