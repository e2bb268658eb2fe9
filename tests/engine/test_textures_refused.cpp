// A texture or image file that is refused, or damaged but still decoded, says so in one log line
// that names the file and gives the decoder's reason; nothing reaches standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/image/ImageCodec.h"
#include "cocos2d.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"
#include "engine/support/DrawingGL.h"
#include "engine/support/TextureFiles.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

// Gives each test a stage and an empty texture cache, and empties the cache again afterwards so
// that no picture stays behind for other tests.
class RefusedPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enginetest::stage(32, 32));
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }
    void TearDown() override { CCTextureCache::sharedTextureCache()->removeAllTextures(); }

    // The lines of the log that speak of pictures.
    static std::vector<std::string> pictureLines(const gctest::LogCapture& log)
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.lines())
        {
            // compare clamps the length, so lines shorter than the 7 characters are simply
            // unequal. Other log lines are skipped and do not disturb the count of one line per
            // file.
            if (line.compare(0, 7, "image: ") == 0)
            {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

// Returns the first count bytes, or all of them when there are fewer, so the end iterator never
// passes the end.
gctest::Bytes cut(const gctest::Bytes& bytes, size_t count)
{
    return gctest::Bytes(bytes.begin(), bytes.begin() + std::min(count, bytes.size()));
}

struct Refused
{
    // The exact path given to the loader, since the log line is expected to repeat it unchanged.
    std::string path;
    // what the line says after "image: PATH: "
    std::string reason;
};

// Writes a set of bad files and pairs each with the start of its expected message. Where the rest
// of the wording comes from the decoding library, as with "tiff error: ", the reason stops at the
// prefix.
std::vector<Refused> refusedFiles()
{
    const gctest::Bytes png = gctest::readBytes(
        enginetest::writeSolidPng("refused-source.png", 16, 16, Pixel{10, 20, 30, 255}));
    gctest::Bytes badHeader = png;
    // Byte 29 is the first of the checksum's four. XOR with a nonzero value always changes it, so
    // the size fields stay valid and only the checksum is wrong.
    badHeader[29] ^= 0x5a; // the header chunk's checksum
    // "<html>" has 6 bytes, just like the cut signature, but they do not match its start, so the
    // message differs. The TIFF is a big-endian header whose directory offset, 00 00 01 00, is 256
    // and lies past the end of its 8 bytes.
    return {
        {enginetest::writeTextureFile("refused/empty.png", {}), "png: the file is empty"},
        {enginetest::writeTextureFile("refused/cut-header.png", cut(png, 6)),
         "png: cut short in its signature, 6 of 8 bytes"},
        {enginetest::writeTextureFile("refused/wrong-signature.png", gctest::bytesOf("<html>")),
         "png: wrong signature bytes: 3c 68 74 6d 6c 3e"},
        {enginetest::writeTextureFile("refused/bad-header.png", badHeader),
         "png error: IHDR: CRC error"},
        {enginetest::writeTextureFile("refused/no-directory.tif", {'M', 'M', 0, 42, 0, 0, 1, 0}),
         "tiff error: "},
        {enginetest::writeTextureFile("refused/text.jpg", gctest::bytesOf("plain text")),
         "jpeg error: "},
    };
}

TEST_F(RefusedPictures, TexturesOfRefusedFilesSayWhyInOneLine)
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    for (const Refused& file : refusedFiles())
    {
        SCOPED_TRACE(file.path);
        // A new capture for each file, so that the count below covers that file alone.
        gctest::LogCapture log;
        // libtiff and libjpeg print to standard error by default, so this catches a decoder whose
        // messages are not redirected to the log. The capture has to be ended before the next
        // round starts one.
        testing::internal::CaptureStderr();
        EXPECT_EQ(cache->addImage(file.path.c_str()), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const std::vector<std::string> lines = pictureLines(log);
        ASSERT_EQ(lines.size(), 1u) << log.text();
        const std::string start = "image: " + file.path + ": " + file.reason;
        // Only the beginning is compared, so the library may add its own details after it.
        EXPECT_EQ(lines[0].compare(0, start.size(), start), 0) << lines[0];
    }
}

TEST_F(RefusedPictures, ImagesOfRefusedFilesSayWhyInOneLine)
{
    for (const Refused& file : refusedFiles())
    {
        SCOPED_TRACE(file.path);
        gctest::LogCapture log;
        CCImage image;
        // The same files without the texture cache, and with the format left open. Here only the
        // path in the line is checked, not the reason.
        EXPECT_FALSE(image.initWithImageFile(file.path.c_str(), CCImage::kFmtUnKnown));
        const std::vector<std::string> lines = pictureLines(log);
        ASSERT_EQ(lines.size(), 1u) << log.text();
        EXPECT_NE(lines[0].find("image: " + file.path + ": "), std::string::npos) << lines[0];
    }
}

TEST_F(RefusedPictures, AJpegCutInHalfDecodesAndSaysItWasCut)
{
    // noise, so that the rows' data and not the headers fill most of the file
    std::vector<unsigned char> rgb(64 * 64 * 3);
    // A fixed seed gives the same noise, and so the same file, on every run. Unsigned arithmetic
    // wraps around by definition, so the overflow in the loop is well defined.
    unsigned seed = 3;
    for (unsigned char& value : rgb)
    {
        seed = seed * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // cycles.
        value = (unsigned char)(seed >> 24);
    }
    const std::string whole = gctest::programScratchFolder().file("refused-whole.jpg");
    ASSERT_TRUE(base::ImageCodec::writeJpeg(whole, rgb.data(), 64, 64, 3));
    const gctest::Bytes jpeg = gctest::readBytes(whole);
    // Half of the file keeps the headers and loses part of the rows, so the size is known while
    // the picture is incomplete.
    const std::string path =
        enginetest::writeTextureFile("refused/half.jpg", cut(jpeg, jpeg.size() / 2));
    gctest::LogCapture log;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr) << "what there is of it is drawn";
    // The full width is kept, not one reduced to what could be decoded.
    EXPECT_EQ(texture->getPixelsWide(), 64u);
    const std::vector<std::string> lines = pictureLines(log);
    ASSERT_EQ(lines.size(), 1u) << log.text();
    // Position 0 means that the line begins with this text.
    EXPECT_EQ(lines[0].find("image: " + path +
                            ": jpeg damaged, decoded anyway: Premature end of JPEG file"),
              0u)
        << lines[0];
}

} // namespace
