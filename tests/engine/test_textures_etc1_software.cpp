// ETC1 pictures decoded in software (CCImage's PKM kind), checked block for block against
// the GL driver's own ETC1 decoder: the same data uploaded compressed, drawn 1:1 and read back.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"
#include "common/LogCapture.h"
#include "common/ProgramRun.h"
#include "etc1.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

const int kSide = 64;

// A PKM file of w x h pixels holding the blocks.
std::vector<unsigned char> pkmFile(etc1_uint32 w, etc1_uint32 h,
                                   const std::vector<unsigned char>& blocks)
{
    std::vector<unsigned char> bytes(ETC_PKM_HEADER_SIZE);
    etc1_pkm_format_header(&bytes[0], w, h);
    bytes.insert(bytes.end(), blocks.begin(), blocks.end());
    return bytes;
}

// Random blocks reach both modes, flipped and upright sub-blocks, every table and clamping.
// A differential colour whose delta leaves the 5-bit range is undefined in ETC1 (no encoder
// writes one, and decoders differ there), so such deltas are set to 0.
std::vector<unsigned char> randomBlocks(size_t count, uint32_t seed)
{
    std::vector<unsigned char> blocks(count * ETC1_ENCODED_BLOCK_SIZE);
    for (unsigned char& b : blocks)
    {
        seed = seed * 1664525u + 1013904223u;
        b = (unsigned char)(seed >> 24);
    }
    for (size_t i = 0; i < blocks.size(); i += ETC1_ENCODED_BLOCK_SIZE)
    {
        if (!(blocks[i + 3] & 2))
        {
            continue;
        }
        for (int channel = 0; channel < 3; channel++)
        {
            unsigned char& c = blocks[i + channel];
            int delta = (c & 7) >= 4 ? (c & 7) - 8 : (c & 7);
            int second = (c >> 3) + delta;
            if (second < 0 || second > 31)
            {
                c &= 0xF8;
            }
        }
    }
    return blocks;
}

// A texture around a GL name the test made itself, so it draws like any other.
class AdoptedTexture : public CCTexture2D
{
public:
    static AdoptedTexture* create(GLuint name, unsigned int w, unsigned int h)
    {
        AdoptedTexture* texture = new AdoptedTexture();
        texture->m_uName = name;
        texture->m_uPixelsWide = w;
        texture->m_uPixelsHigh = h;
        texture->m_fMaxS = 1.0f;
        texture->m_fMaxT = 1.0f;
        texture->m_tContentSize = CCSizeMake((float)w, (float)h);
        texture->setShaderProgram(
            CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
        texture->autorelease();
        return texture;
    }
};

class Etc1Software : public enginetest::DrawingTest
{
protected:
    Etc1Software()
        : DrawingTest(kSide, kSide)
    {}

    // The frame with the texture drawn 1:1 at the origin, texel for pixel.
    std::vector<Pixel> drawn(CCTexture2D* texture)
    {
        texture->setAliasTexParameters();
        enginetest::drawFrame(spriteAt(texture, 0, 0));
        std::vector<Pixel> pixels;
        for (int y = 0; y < kSide; y++)
        {
            for (int x = 0; x < kSide; x++)
            {
                pixels.push_back(enginetest::pixelAt(x, y));
            }
        }
        return pixels;
    }

    // The data decoded by the driver.
    std::vector<Pixel> drawnByTheDriver(const std::vector<unsigned char>& pkm)
    {
        const char* extensions = (const char*)glGetString(GL_EXTENSIONS);
        EXPECT_NE(strstr(extensions ? extensions : "", "GL_OES_compressed_ETC1_RGB8_texture"),
                  nullptr);
        GLuint name = 0;
        glGenTextures(1, &name);
        ccGLBindTexture2D(name);
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, ETC1_RGB8_OES, kSide, kSide, 0,
                               (GLsizei)(pkm.size() - ETC_PKM_HEADER_SIZE),
                               &pkm[ETC_PKM_HEADER_SIZE]);
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
        return drawn(AdoptedTexture::create(name, kSide, kSide));
    }

    // The same data decoded by CCImage, uploaded as RGB.
    std::vector<Pixel> drawnBySoftware(std::vector<unsigned char> pkm)
    {
        CCImage image;
        EXPECT_TRUE(image.initWithImageData(&pkm[0], (int)pkm.size(), CCImage::kFmtEtc1));
        CCTexture2D* texture = new CCTexture2D();
        EXPECT_TRUE(texture->initWithImage(&image));
        texture->autorelease();
        EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGB888);
        return drawn(texture);
    }

    void expectSameDecoding(const std::vector<unsigned char>& pkm)
    {
        std::vector<Pixel> driver = drawnByTheDriver(pkm);
        std::vector<Pixel> software = drawnBySoftware(pkm);
        ASSERT_EQ(driver.size(), software.size());
        int mismatches = 0;
        for (size_t i = 0; i < driver.size() && mismatches < 5; i++)
        {
            if (!(driver[i] == software[i]))
            {
                ADD_FAILURE() << "pixel (" << i % kSide << ", " << i / kSide << "): driver "
                              << (int)driver[i].r << "," << (int)driver[i].g << ","
                              << (int)driver[i].b << " software " << (int)software[i].r << ","
                              << (int)software[i].g << "," << (int)software[i].b;
                mismatches++;
            }
        }
    }
};

} // namespace

TEST_F(Etc1Software, RandomBlocksDecodeAsTheDriverDecodesThem)
{
    for (uint32_t seed : {1u, 2u, 0xC0FFEEu})
    {
        SCOPED_TRACE(seed);
        expectSameDecoding(pkmFile(kSide, kSide, randomBlocks(kSide * kSide / 16, seed)));
    }
}

TEST_F(Etc1Software, APictureOfAnIndependentEncoderDecodesAsTheDriverDecodesIt)
{
    // A picture with smooth and sharp parts, encoded by the stand-alone etc1tool.
    std::vector<unsigned char> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; y++)
    {
        for (int x = 0; x < kSide; x++)
        {
            unsigned char* p = &rgba[(y * kSide + x) * 4];
            bool ring = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 400;
            p[0] = (unsigned char)(x * 4);
            p[1] = ring ? 230 : (unsigned char)(y * 4);
            p[2] = (unsigned char)((x ^ y) * 4);
            p[3] = 255;
        }
    }
    std::string png = enginetest::writePng("etc1-source.png", kSide, kSide, rgba);
    ASSERT_FALSE(png.empty());
    std::string pkm = gctest::programScratchFolder().path() + "/etc1-source.pkm";
    gctest::ProgramRun run =
        gctest::runCommand("etc1tool '" + png + "' --encode -o '" + pkm + "' 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    unsigned long size = 0;
    unsigned char* bytes = CCFileUtils::sharedFileUtils()->getFileData(pkm.c_str(), "rb", &size);
    ASSERT_NE(bytes, nullptr);
    std::vector<unsigned char> file(bytes, bytes + size);
    delete[] bytes;
    expectSameDecoding(file);
}

TEST(Etc1Image, AValidPkmGivesRgbPixelsWithoutAlpha)
{
    std::vector<unsigned char> pkm = pkmFile(8, 4, randomBlocks(2, 7));
    gctest::LogCapture log;
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(&pkm[0], (int)pkm.size(), CCImage::kFmtEtc1, 0, 0, 8));
    EXPECT_EQ(image.getWidth(), 8);
    EXPECT_EQ(image.getHeight(), 4);
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_EQ(image.getBitsPerComponent(), 8);
    std::vector<unsigned char> expected(8 * 4 * 3);
    ASSERT_EQ(etc1_decode_image(&pkm[ETC_PKM_HEADER_SIZE], &expected[0], 8, 4, 3, 24), 0);
    EXPECT_EQ(memcmp(image.getData(), &expected[0], expected.size()), 0)
        << "96 bytes, rows top first";
    EXPECT_TRUE(log.contains("cocos2d: Hardware ETC1 decoder not present. Using software decoder"));
}

TEST(Etc1Image, DamagedContainersAreRefusedWithoutReadingPastThem)
{
    struct Case
    {
        const char* what;
        int offset; // byte to change, -1 for none
        unsigned char value;
        size_t keep; // bytes kept of the file
        bool validHeader;
    } cases[] = {
        {"format 1", 7, 1, 32, false},
        {"padded width 4 above the width", 9, 12, 32, false},
        {"header only", -1, 0, 16, true},
        {"one block of two", -1, 0, 24, true},
        {"a header cut short", -1, 0, 10, false},
        {"width 0", 13, 0, 32, true},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> pkm = pkmFile(8, 4, randomBlocks(2, 3));
        if (c.offset == 13)
        {
            pkm[8] = pkm[9] = pkm[12] = pkm[13] = 0; // padded width and width 0
        }
        else if (c.offset >= 0)
        {
            pkm[c.offset] = c.value;
        }
        // the exact size on the heap, so a read past it would be a real overread
        std::vector<unsigned char> exact(pkm.begin(), pkm.begin() + c.keep);
        unsigned char* data = new unsigned char[exact.size()];
        memcpy(data, &exact[0], exact.size());
        gctest::LogCapture log;
        CCImage image;
        EXPECT_FALSE(image.initWithImageData(data, (int)exact.size(), CCImage::kFmtEtc1)) << c.what;
        EXPECT_EQ(log.contains("etc1_pkm_is_valid"), !c.validHeader) << c.what;
        delete[] data;
    }
}
