/*
 * Decodes ETC1 blocks in software and writes, checks and reads the PKM header. The image decoder
 * walks the blocks row by row, unpacks each 8-byte block into a small 4 x 4 RGB buffer, and copies
 * the part that lies inside the picture to the output. A block has two halves, each with a base
 * colour and a modifier table, and each pixel picks a step from its table. The functions keep no
 * state between calls.
 */
#include "etc1.h"

#include <string.h>

namespace {

// Intensity modifiers, by table codeword: the small and the large step.
const int kModifierTable[8][2] = {
    {2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183},
};

// A char array without a terminating zero, so sizeof gives exactly the 6 bytes that precede the
// format field.
const char kMagic[] = {'P', 'K', 'M', ' ', '1', '0'};
const etc1_uint32 kFormatRGBNoMipmaps = 0;

inline int clamp255(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

// Repeats the four bits so the full range is reached: 0xA becomes 0xAA, and 0xF becomes 255.
inline int extend4(int c)
{
    return (c << 4) | c;
}

// Fills the low three bits from the top ones: 16 becomes 128 + 4 = 132, and 31 becomes 255.
inline int extend5(int c)
{
    return (c << 3) | (c >> 2);
}

// A 3-bit two's complement delta.
inline int delta3(int d)
{
    // 0 to 3 stay as they are, 4 to 7 become -4 to -1.
    return d >= 4 ? d - 8 : d;
}

inline etc1_uint32 readBigEndian16(const etc1_byte* p)
{
    return ((etc1_uint32)p[0] << 8) | p[1];
}

inline void writeBigEndian16(etc1_byte* p, etc1_uint32 value)
{
    p[0] = (etc1_byte)(value >> 8);
    p[1] = (etc1_byte)value;
}

// Fills the pixels of one sub-block of the 4 x 4 block.
void decodeSubblock(etc1_byte* pOut, int r, int g, int b, const int* modifiers, etc1_uint32 low,
                    bool flipped, bool second)
{
    for (int y = 0; y < 4; y++)
    {
        for (int x = 0; x < 4; x++)
        {
            // A flipped block is split into top and bottom halves, otherwise into left and right
            // ones.
            bool inSecond = flipped ? y >= 2 : x >= 2;
            if (inSecond != second)
            {
                continue;
            }
            // Pixel indices run down the columns: bit x * 4 + y of each half of the low word.
            int bit = x * 4 + y;
            // The upper half of the word holds the sign and the lower half the step size. Pixel x
            // = 1, y = 2 has bit 6, so its sign is bit 22 of the word. With table 0, both bits set
            // give -8, and both clear give +2.
            int msb = (low >> (16 + bit)) & 1;
            int lsb = (low >> bit) & 1;
            int modifier = modifiers[lsb];
            if (msb)
            {
                modifier = -modifier;
            }
            etc1_byte* p = pOut + (y * 4 + x) * 3;
            p[0] = (etc1_byte)clamp255(r + modifier);
            p[1] = (etc1_byte)clamp255(g + modifier);
            p[2] = (etc1_byte)clamp255(b + modifier);
        }
    }
}

} // namespace

// Reads 8 bytes and writes 48, three per pixel in rows of four. The first word holds colours,
// tables and flags, the second the pixel indices.
extern "C" void etc1_decode_block(const etc1_byte* pIn, etc1_byte* pOut)
{
    etc1_uint32 high = ((etc1_uint32)pIn[0] << 24) | ((etc1_uint32)pIn[1] << 16) |
                       ((etc1_uint32)pIn[2] << 8) | pIn[3];
    etc1_uint32 low = ((etc1_uint32)pIn[4] << 24) | ((etc1_uint32)pIn[5] << 16) |
                      ((etc1_uint32)pIn[6] << 8) | pIn[7];
    int r1, r2, g1, g2, b1, b2;
    if (high & 2)
    {
        // Differential: a 5-bit base and a 3-bit delta for the second colour.
        int r = (high >> 27) & 0x1f;
        int g = (high >> 19) & 0x1f;
        int b = (high >> 11) & 0x1f;
        r1 = extend5(r);
        g1 = extend5(g);
        b1 = extend5(b);
        // The mask keeps the sum in five bits, so extend5 stays within 255: a base of 31 with
        // delta 1 wraps to 0.
        r2 = extend5((r + delta3((high >> 24) & 7)) & 0x1f);
        g2 = extend5((g + delta3((high >> 16) & 7)) & 0x1f);
        b2 = extend5((b + delta3((high >> 8) & 7)) & 0x1f);
    }
    else
    {
        // Individual: two 4-bit colours.
        r1 = extend4((high >> 28) & 0xf);
        r2 = extend4((high >> 24) & 0xf);
        g1 = extend4((high >> 20) & 0xf);
        g2 = extend4((high >> 16) & 0xf);
        b1 = extend4((high >> 12) & 0xf);
        b2 = extend4((high >> 8) & 0xf);
    }
    int table1 = (high >> 5) & 7;
    int table2 = (high >> 2) & 7;
    bool flipped = (high & 1) != 0;
    decodeSubblock(pOut, r1, g1, b1, kModifierTable[table1], low, flipped, false);
    decodeSubblock(pOut, r2, g2, b2, kModifierTable[table2], low, flipped, true);
}

extern "C" etc1_uint32 etc1_get_encoded_data_size(etc1_uint32 width, etc1_uint32 height)
{
    // Sizes are rounded up to multiples of 4, at half a byte per pixel: 5 x 5 counts as 8 x 8 and
    // takes 32 bytes, which is four blocks.
    return (((width + 3) & ~3u) * ((height + 3) & ~3u)) >> 1;
}

// Returns 0, or -1 for unusable arguments before anything is written. The input must hold as many
// bytes as etc1_get_encoded_data_size gives for this size.
extern "C" int etc1_decode_image(const etc1_byte* pIn, etc1_byte* pOut, etc1_uint32 width,
                                 etc1_uint32 height, etc1_uint32 pixelSize, etc1_uint32 stride)
{
    if (pixelSize < 2 || pixelSize > 3 || stride < width * pixelSize)
    {
        return -1;
    }
    etc1_byte block[ETC1_DECODED_BLOCK_SIZE];
    etc1_uint32 blocksWide = (width + 3) >> 2;
    etc1_uint32 blocksHigh = (height + 3) >> 2;
    for (etc1_uint32 by = 0; by < blocksHigh; by++)
    {
        for (etc1_uint32 bx = 0; bx < blocksWide; bx++)
        {
            etc1_decode_block(pIn, block);
            pIn += ETC1_ENCODED_BLOCK_SIZE;
            // Blocks at the bottom and right edges may reach past the picture. With width 5, the
            // second block copies only 5 - 4 = 1 column.
            etc1_uint32 yEnd = height - by * 4 < 4 ? height - by * 4 : 4;
            etc1_uint32 xEnd = width - bx * 4 < 4 ? width - bx * 4 : 4;
            for (etc1_uint32 y = 0; y < yEnd; y++)
            {
                etc1_byte* row = pOut + (by * 4 + y) * stride + bx * 4 * pixelSize;
                // A decoded row is 4 pixels of 3 bytes, hence 12.
                const etc1_byte* q = block + y * 12;
                for (etc1_uint32 x = 0; x < xEnd; x++, q += 3)
                {
                    if (pixelSize == 3)
                    {
                        row[x * 3 + 0] = q[0];
                        row[x * 3 + 1] = q[1];
                        row[x * 3 + 2] = q[2];
                    }
                    else
                    {
                        // Packs to RGB 565, low byte first. Pure red (255, 0, 0) becomes 0xF800
                        // and is stored as 00 F8.
                        etc1_uint32 pixel = ((q[0] >> 3) << 11) | ((q[1] >> 2) << 5) | (q[2] >> 3);
                        row[x * 2 + 0] = (etc1_byte)pixel;
                        row[x * 2 + 1] = (etc1_byte)(pixel >> 8);
                    }
                }
            }
        }
    }
    return 0;
}

// Writes 16 bytes: magic, format, the size rounded up to whole blocks, then the real size, with
// the numbers in big-endian order.
extern "C" void etc1_pkm_format_header(etc1_byte* pHeader, etc1_uint32 width, etc1_uint32 height)
{
    memcpy(pHeader, kMagic, sizeof(kMagic));
    writeBigEndian16(pHeader + 6, kFormatRGBNoMipmaps);
    writeBigEndian16(pHeader + 8, (width + 3) & ~3u);
    writeBigEndian16(pHeader + 10, (height + 3) & ~3u);
    writeBigEndian16(pHeader + 12, width);
    writeBigEndian16(pHeader + 14, height);
}

// The caller must supply at least 16 bytes, since no length is checked here.
extern "C" etc1_bool etc1_pkm_is_valid(const etc1_byte* pHeader)
{
    if (memcmp(pHeader, kMagic, sizeof(kMagic)) != 0)
    {
        return 0;
    }
    etc1_uint32 format = readBigEndian16(pHeader + 6);
    etc1_uint32 encodedWidth = readBigEndian16(pHeader + 8);
    etc1_uint32 encodedHeight = readBigEndian16(pHeader + 10);
    etc1_uint32 width = readBigEndian16(pHeader + 12);
    etc1_uint32 height = readBigEndian16(pHeader + 14);
    // The >= tests guard the unsigned subtractions against wrapping round. Width 5 with encoded
    // width 8 passes with a difference of 3; 12 would give 7 and fail.
    return format == kFormatRGBNoMipmaps && encodedWidth >= width && encodedWidth - width < 4 &&
           encodedHeight >= height && encodedHeight - height < 4;
}

extern "C" etc1_uint32 etc1_pkm_get_width(const etc1_byte* pHeader)
{
    return readBigEndian16(pHeader + 12);
}

extern "C" etc1_uint32 etc1_pkm_get_height(const etc1_byte* pHeader)
{
    return readBigEndian16(pHeader + 14);
}
