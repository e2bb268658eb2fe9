// The texture command of the resource tool: every kind the client reads, chosen by the output
// name, read back here through the same layouts (ETC1 through the encoder library's own
// decoder, LZMA through the client's decoder).
#include "services/LzmaDecode.h"
#include "engine_changes/resource/ResourceScramble.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "resources/support/ResourceTestSupport.h"
#include "tools/ResourceTool.h"
#include "tools/TextureWriter.h"

#include <etc1.h>
#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

using gctest::Bytes;
using tools::TextureWriter;

namespace {

// A w x h gradient with a transparent corner, as PNG bytes.
Bytes gradientPng(int w, int h, TextureWriter::Picture* picture = nullptr)
{
    TextureWriter::Picture source;
    source.width = w;
    source.height = h;
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            // Each colour runs over the full range 0 to 255: with w = 8, x = 3 gives 765 / 7 = 109
            // and x = 7 gives 255. Both sides must be at least 2, or the division is by zero. The
            // alpha test x + y < 4 clears ten pixels in the top left corner.
            source.rgba.insert(source.rgba.end(),
                               {static_cast<unsigned char>(x * 255 / (w - 1)),
                                static_cast<unsigned char>(y * 255 / (h - 1)), 96,
                                static_cast<unsigned char>(x + y < 4 ? 0 : 255)});
        }
    }
    png_image image;
    // libpng's simplified interface expects the structure zeroed before the version and the
    // picture's shape are filled in.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer the call only reports the size needed; the second call writes into a buffer
    // of that size. The row stride of 0 means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, source.rgba.data(), 0, nullptr);
    Bytes png(size);
    EXPECT_TRUE(
        png_image_write_to_memory(&image, png.data(), &size, 0, source.rgba.data(), 0, nullptr));
    // The second call stores the number of bytes it really wrote in size, so trailing bytes of the
    // buffer do not end up in the file.
    png.resize(size);
    if (picture)
    {
        *picture = source;
    }
    return png;
}

// The argument is taken by value because unscramble works in place; the caller's bytes stay as
// they were read.
Bytes unscrambled(Bytes bytes)
{
    cocos2d::ResourceScramble::unscramble(bytes.data(), bytes.size());
    return bytes;
}

Bytes unpacked(const Bytes& stored)
{
    // A ".7z" file is packed first and scrambled afterwards, so reading it back takes the steps in
    // reverse: unscramble, then decode.
    Bytes stream = unscrambled(stored);
    int size = 0;
    std::unique_ptr<unsigned char[]> out(QZRM::decodeLzmaBuffer(
        resourcestest::newArrayOf(stream), static_cast<int>(stream.size()), &size));
    EXPECT_TRUE(out);
    // A failed decode is reported above and gives empty bytes, so the caller's own comparison
    // fails instead of reading through null.
    return out ? Bytes(out.get(), out.get() + size) : Bytes{};
}

// The expected size is the room for the output and must not be too small: with Z_FINISH the whole
// stream has to fit in one call, or the result is not Z_STREAM_END. A shorter stream is cut to its
// true length, so a size difference still shows in the comparison.
Bytes inflated(const Bytes& packed, size_t expected)
{
    Bytes out(expected);
    z_stream stream;
    // Null allocator members make zlib use its default allocation.
    std::memset(&stream, 0, sizeof(stream));
    // 15 is the largest window and adding 32 turns on header detection, so one helper reads both
    // the ".pvr.gz" file and the data behind a CCZ header.
    inflateInit2(&stream, 15 + 32); // zlib or gzip
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// Reads a little-endian 32-bit word of the header. The index counts words, not bytes: index 4
// starts at byte 16. The bounds are not checked, so the bytes must hold at least index * 4 + 4.
// The top byte is cast before the shift to keep it out of an int's sign bit.
unsigned word(const Bytes& pvr, int index)
{
    const unsigned char* p = &pvr[index * 4];
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24);
}

class TextureCommand : public ::testing::Test
{
protected:
    // The file and the member source hold the same pixels, which lets a test compare the tool's
    // output with them directly. A test that writes another source.png must refresh source as
    // well.
    void SetUp() override { gctest::writeFile(dir.file("source.png"), gradientPng(8, 8, &source)); }

    // Runs "texture [extra] source.png name" and answers the written bytes.
    Bytes written(const std::string& name, const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> args = {"texture"};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(dir.file("source.png"));
        args.push_back(dir.file(name));
        std::ostringstream out, err;
        // A failure does not stop the test here; the message carries the output name and the
        // tool's own error text.
        EXPECT_EQ(tools::ResourceTool::run(args, out, err), 0) << name << ": " << err.str();
        return gctest::readBytes(dir.file(name));
    }

    gctest::ScratchFolder dir{"texture-writer"};
    TextureWriter::Picture source;
};

} // namespace

TEST_F(TextureCommand, PicturesAreStoredScrambled)
{
    // The comparison is with the source file's bytes, not its pixels, so the tool must keep the
    // PNG as it is and not encode it again.
    const Bytes png = gctest::readBytes(dir.file("source.png"));
    EXPECT_EQ(unscrambled(written("stored.png")), png);
    EXPECT_EQ(unscrambled(written("STORED.PNG")), png);
    EXPECT_EQ(unpacked(written("packed.png.7z")), png);
}

TEST_F(TextureCommand, EtcPicturesHoldTheSourceWithinTheEncodersError)
{
    // 30 x 30: whole blocks and cropped ones; a gentle gradient ETC1 keeps well
    const int side = 30;
    // Replaces the 8 x 8 picture of SetUp, in the file and in source, before written() reads it.
    gctest::writeFile(dir.file("source.png"), gradientPng(side, side, &source));
    for (const Bytes& pkm : {written("picture.pkm"), unpacked(written("picture.pkm.7z"))})
    {
        ASSERT_GE(pkm.size(), static_cast<size_t>(ETC_PKM_HEADER_SIZE));
        ASSERT_TRUE(etc1_pkm_is_valid(pkm.data()));
        EXPECT_EQ(etc1_pkm_get_width(pkm.data()), static_cast<etc1_uint32>(side));
        // ETC1 stores 4 x 4 blocks of 8 bytes, so 30 x 30 is rounded up to 32 x 32: 64 blocks or
        // 512 bytes, after the 16-byte PKM header.
        EXPECT_EQ(pkm.size(), ETC_PKM_HEADER_SIZE + etc1_get_encoded_data_size(side, side));
        Bytes rgb(side * side * 3);
        ASSERT_EQ(etc1_decode_image(pkm.data() + ETC_PKM_HEADER_SIZE, rgb.data(), side, side, 3,
                                    side * 3),
                  0);
        int error = 0;
        for (int i = 0; i < side * side; ++i)
        {
            for (int c = 0; c < 3; ++c)
            {
                // The decoded picture has three bytes per pixel and the source four; alpha is left
                // out because ETC1 has none.
                error += std::abs(rgb[i * 3 + c] - source.rgba[i * 4 + c]);
            }
        }
        // The mean is an integer division over 2700 colour values, so the check holds while the
        // summed error is below 16200.
        EXPECT_LT(error / (side * side * 3), 6)
            << "the gradient survives ETC1, within its usual error";
    }
}

TEST_F(TextureCommand, PvrTexturesInEveryStorage)
{
    const Bytes plain = written("texture.pvr");
    // The header is 52 bytes and each pixel takes four, so 8 x 8 gives 308 bytes. This must hold
    // before the words and the pixel rows are read.
    ASSERT_EQ(plain.size(), 52u + 8 * 8 * 4);
    EXPECT_EQ(word(plain, 0), 52u);
    EXPECT_EQ(word(plain, 1), 8u); // height
    EXPECT_EQ(word(plain, 2), 8u); // width
    // The low byte of this word tells the pixel format, and the mask drops the flags above it. The
    // 16-bit formats have other values in the same place.
    EXPECT_EQ(word(plain, 4) & 0xff, 0x12u);
    EXPECT_EQ(std::memcmp(&plain[44], "PVR!", 4), 0);
    EXPECT_EQ(Bytes(plain.begin() + 52, plain.end()), source.rgba)
        << "rows top first, straight alpha";

    EXPECT_EQ(unscrambled(written("texture.pvr.g")), plain);
    EXPECT_EQ(unpacked(written("texture.pvr.7z")), plain);
    EXPECT_EQ(inflated(written("texture.pvr.gz"), plain.size()), plain);
    const Bytes ccz = written("texture.pvr.ccz");
    ASSERT_GT(ccz.size(), 16u);
    // The header contains zero bytes, so it is compared by length and not as a C string.
    EXPECT_EQ(std::memcmp(ccz.data(), "CCZ!\0\0\0\2", 8), 0);
    // The CCZ length is big-endian, unlike the PVR words: 308 is stored as 00 00 01 34. It is the
    // unpacked size, and the packed data start at byte 16.
    EXPECT_EQ((ccz[12] << 24 | ccz[13] << 16 | ccz[14] << 8 | ccz[15]),
              static_cast<int>(plain.size()));
    EXPECT_EQ(inflated(Bytes(ccz.begin() + 16, ccz.end()), plain.size()), plain);
}

TEST_F(TextureCommand, SixteenBitPvrFormats)
{
    const Bytes rgba4444 = written("small.pvr", {"--format", "rgba4444"});
    EXPECT_EQ(word(rgba4444, 4) & 0xff, 0x10u);
    // Word 6 is the number of bits per pixel, which has to agree with the two bytes per pixel in
    // the size below.
    EXPECT_EQ(word(rgba4444, 6), 16u);
    ASSERT_EQ(rgba4444.size(), 52u + 8 * 8 * 2);
    // pixel (0, 0): red 0, green 0, blue 96, alpha 0 -> 0x0060 little-endian
    EXPECT_EQ(rgba4444[52], 0x60);
    // Each channel keeps its top four bits, red highest and alpha lowest: blue 96 >> 4 is 6, which
    // lands in the second nibble from the bottom.
    EXPECT_EQ(rgba4444[53], 0x00);
    const Bytes rgb565 = written("opaque.pvr", {"--format", "rgb565"});
    EXPECT_EQ(word(rgb565, 4) & 0xff, 0x13u);
}

TEST_F(TextureCommand, KindsTheClientDoesNotReadAreRefused)
{
    // Status 1 is for a kind or source the tool cannot write, status 2 for an option value it does
    // not accept.
    struct Case
    {
        const char* name;
        std::vector<std::string> extra;
        int status;
    } cases[] = {
        {"picture.bmp", {}, 1},
        {"picture.jpg", {}, 1}, // the source is a PNG
        {"picture.pkm.gz", {}, 1},
        {"picture.png.ccz", {}, 1},
        {"texture.pvr", {"--format", "rgb332"}, 2},
        {"texture.pvr", {"--quality", "9"}, 2},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> args = {"texture"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        args.push_back(dir.file("source.png"));
        args.push_back(dir.file(c.name));
        std::ostringstream out, err;
        EXPECT_EQ(tools::ResourceTool::run(args, out, err), c.status)
            << c.name << ": " << err.str();
        EXPECT_FALSE(err.str().empty()) << c.name;
    }
    // The output name is a valid one, so only the source's content can cause this refusal.
    gctest::writeFile(dir.file("not-png.bin"), std::string("plain text"));
    std::ostringstream out, err;
    EXPECT_EQ(
        tools::ResourceTool::run({"texture", dir.file("not-png.bin"), dir.file("t.pvr")}, out, err),
        1);
    EXPECT_NE(err.str().find("PNG"), std::string::npos) << err.str();
}
