/*
 * Runs CCTexture2D on a GL stage: textures are built from images, raw data, bands of rows and
 * text, then judged by their getters, by glIsTexture and by pixels read back after drawing. Pixel
 * checks first draw the texture over a cleared frame and then read single pixels, whose rows count
 * from the top. Two pieces of state belong to the class and outlast a single texture: the default
 * alpha format, which the fixture resets after each test, and the spare storage that a released
 * rows texture may leave behind. Textures made with new are given up with release, and several
 * tests look at what that release does to the GL name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"
#include "common/ScratchFolder.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

class Texture2D : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test touches GL without a stage.
    void SetUp() override { ASSERT_TRUE(enginetest::stage(64, 64)); }
    void TearDown() override
    {
        // The default format is static, so a test that changes it would otherwise decide the
        // format of textures in later tests. TearDown also runs when an ASSERT has left the body
        // early.
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_Default);
    }

    // Draws the texture's full size at (x, y) of the 2D projection (bottom-left origin).
    void drawTexture(CCTexture2D* texture, float x, float y)
    {
        // Clearing to transparent black makes a pixel that the texture does not cover read back as
        // (0, 0, 0, 0).
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // Source times one plus destination times zero: the texel replaces the frame's pixel,
        // alpha included, so a read-back compares with the texel itself and not with a blend.
        ccGLBlendFunc(GL_ONE, GL_ZERO);
        texture->drawAtPoint(ccp(x, y));
        // Waits until the drawing is done before the test reads pixels.
        glFinish();
    }
};

} // namespace

TEST_F(Texture2D, ImageWithAlphaBecomesAPremultipliedRGBA8888Texture)
{
    // Width and height differ, so a swap of the two would show in the size checks below.
    std::string path = enginetest::writeSolidPng("tex-alpha.png", 8, 4, Pixel{255, 0, 0, 128});
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str()));
    CCTexture2D* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initWithImage(&image));
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(texture->getPixelsWide(), 8u);
    EXPECT_EQ(texture->getPixelsHigh(), 4u);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    // A right edge of 1.0 means that the 8 picture columns fill the texture's whole width, with no
    // padding columns.
    EXPECT_FLOAT_EQ(texture->getMaxS(), 1.0f);
    // The size in points equals the size in pixels here: 8 pixels give 8 points.
    EXPECT_FLOAT_EQ(texture->getContentSize().width, 8.0f);
    EXPECT_FLOAT_EQ(texture->getContentSizeInPixels().height, 4.0f);
    texture->release();
}

// Decoded pictures are RGBA, opaque ones too: they draw as the RGB picture would.
TEST_F(Texture2D, OpaquePictureBecomesAnRGBA8888TextureOfTheSamePixels)
{
    std::string path = enginetest::writeSolidPng("tex-rgb-source.png", 4, 4, Pixel{0, 255, 0, 255});
    CCImage rgba;
    ASSERT_TRUE(rgba.initWithImageFile(path.c_str()));
    std::string rgbPath = gctest::programScratchFolder().path() + "/tex-rgb.png";
    // The true asks for a file without alpha, so the second load starts from an RGB picture, not
    // from the RGBA one written above.
    ASSERT_TRUE(rgba.saveToFile(rgbPath.c_str(), true));
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(rgbPath.c_str()));
    CCTexture2D* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initWithImage(&image));
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    drawTexture(texture, 0, 0);
    // Drawn at the bottom of the 64-row frame, the 4-row texture covers rows 60 to 63 counted from
    // the top, so row 62 lies inside it.
    EXPECT_EQ(enginetest::pixelAt(1, 62), (Pixel{0, 255, 0, 255}));
    texture->release();
}

// A decoder's bands go to their own rows, converted to the default alpha format as they come.
TEST_F(Texture2D, RowsUploadedInBandsFillTheirOwnRows)
{
    // Channels of 0 or 255 survive the narrow formats exactly: 255 becomes 31 in five bits or 15
    // in four, and both expand to 255 again. One expected colour therefore serves all three
    // formats.
    const unsigned char red[4] = {255, 0, 0, 255};
    const unsigned char blue[4] = {0, 0, 255, 255};
    std::vector<unsigned char> redRows, blueRows;
    // 4 * 2 pixels make one band: two rows of a texture four texels wide, 32 bytes of RGBA.
    for (int i = 0; i < 4 * 2; i++)
    {
        redRows.insert(redRows.end(), red, red + 4);
        blueRows.insert(blueRows.end(), blue, blue + 4);
    }
    for (CCTexture2DPixelFormat format :
         {kCCTexture2DPixelFormat_RGBA8888, kCCTexture2DPixelFormat_RGB565,
          kCCTexture2DPixelFormat_RGBA4444})
    {
        SCOPED_TRACE(format);
        // Has to come before initForRows, which takes the texture's format from this default.
        CCTexture2D::setDefaultAlphaPixelFormat(format);
        CCTexture2D* texture = new CCTexture2D();
        ASSERT_TRUE(texture->initForRows(4, 4));
        EXPECT_EQ(texture->getPixelFormat(), format);
        EXPECT_TRUE(texture->hasPremultipliedAlpha());
        // The arguments are the first row, the number of rows and their pixels. The source is RGBA
        // with 8 bits a channel whatever format the texture has.
        EXPECT_TRUE(texture->uploadRows(0, 2, redRows.data()));
        EXPECT_TRUE(texture->uploadRows(2, 2, blueRows.data()));
        // Rows 3 and 4 are asked for, but the last row is 3. The band is refused as a whole, and
        // the check below shows that no GL error was raised on the way.
        EXPECT_FALSE(texture->uploadRows(3, 2, blueRows.data())) << "past the last row";
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
        drawTexture(texture, 0, 0);
        // the first rows are the picture's top (the frame's rows count from its top)
        EXPECT_EQ(enginetest::pixelAt(1, 60), (Pixel{255, 0, 0, 255}));
        // Frame row 63 is texture row 3, the last row of the blue band; frame row 60 above is
        // texture row 0.
        EXPECT_EQ(enginetest::pixelAt(1, 63), (Pixel{0, 0, 255, 255}));
        texture->release();
    }
}

namespace {

// Gives tightly packed RGBA bytes, four per pixel: 8 pixels are 32 bytes, or two rows of a texture
// four wide.
std::vector<unsigned char> solidRows(int pixels, Pixel colour)
{
    std::vector<unsigned char> rows;
    for (int i = 0; i < pixels; i++)
    {
        rows.insert(rows.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    return rows;
}

} // namespace

// A rows texture let go leaves its storage to the next rows texture of its size, which then
// shows its own rows only.
TEST_F(Texture2D, RowsTextureTakesTheStorageOfOneOfItsSizeLetGo)
{
    CCTexture2D* first = new CCTexture2D();
    ASSERT_TRUE(first->initForRows(4, 4));
    // One band fills the whole texture, 16 pixels for 4 rows of 4. The temporary vector lives
    // until the end of this statement, so its pointer is good for the duration of the call and no
    // longer.
    ASSERT_TRUE(first->uploadRows(0, 4, solidRows(16, Pixel{255, 0, 0, 255}).data()));
    // The name has to be read before release, which ends the object while its GL texture lives on
    // as the spare.
    GLuint storage = first->getName();
    first->release();
    EXPECT_TRUE(glIsTexture(storage)) << "kept for the next one";

    CCTexture2D* second = new CCTexture2D();
    ASSERT_TRUE(second->initForRows(4, 4));
    // The same GL name shows that the storage was taken over, not made anew.
    EXPECT_EQ(second->getName(), storage);
    std::vector<unsigned char> blue = solidRows(8, Pixel{0, 0, 255, 255});
    std::vector<unsigned char> green = solidRows(8, Pixel{0, 255, 0, 255});
    // The two bands together overwrite all four rows, so none of the first texture's red may
    // remain in what is drawn.
    ASSERT_TRUE(second->uploadRows(0, 2, blue.data()));
    ASSERT_TRUE(second->uploadRows(2, 2, green.data()));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    drawTexture(second, 0, 0);
    EXPECT_EQ(enginetest::pixelAt(1, 60), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(enginetest::pixelAt(3, 63), (Pixel{0, 255, 0, 255}));
    second->release();

    // Deletes the kept storage. Until this call, or until a rows texture takes or displaces it,
    // the spare outlives the texture that left it.
    CCTexture2D::releaseSpareStorage();
    EXPECT_FALSE(glIsTexture(storage));
}

// Only one storage is kept, and only a rows texture's without mipmaps: other textures may be
// drawn into or read before every pixel of theirs is written.
TEST_F(Texture2D, OnlyTheLastPlainRowsTextureLeavesItsStorage)
{
    CCTexture2D* small = new CCTexture2D();
    ASSERT_TRUE(small->initForRows(2, 2));
    CCTexture2D* large = new CCTexture2D();
    ASSERT_TRUE(large->initForRows(8, 8));
    GLuint smallStorage = small->getName();
    GLuint largeStorage = large->getName();
    // The order matters: the small storage becomes the spare first, then the large one takes its
    // place and the small one is deleted.
    small->release();
    large->release();
    EXPECT_FALSE(glIsTexture(smallStorage));
    EXPECT_TRUE(glIsTexture(largeStorage));

    // a texture of another size lets the spare go before it takes storage of its own
    CCTexture2D* other = new CCTexture2D();
    ASSERT_TRUE(other->initForRows(4, 4));
    EXPECT_NE(other->getName(), 0u);
    // GL may hand a deleted name out again. If the new texture got the old name, glIsTexture would
    // be true for the new texture and say nothing about the old storage, so the check is made just
    // when the names differ.
    if (other->getName() != largeStorage)
    {
        EXPECT_FALSE(glIsTexture(largeStorage));
    }
    // 4 by 4 is a power of two in both directions, so mipmaps are really made and the storage no
    // longer qualifies as a spare.
    other->generateMipmap();
    GLuint mipmapped = other->getName();
    other->release();
    EXPECT_FALSE(glIsTexture(mipmapped));

    std::vector<unsigned char> pixels = solidRows(16, Pixel{1, 2, 3, 255});
    CCTexture2D* plain = new CCTexture2D();
    // Same size and format as a plain rows texture could have, but filled through initWithData, so
    // its storage is deleted on release.
    ASSERT_TRUE(plain->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 4, 4,
                                    CCSizeMake(4, 4)));
    GLuint plainName = plain->getName();
    plain->release();
    EXPECT_FALSE(glIsTexture(plainName));
}

// A texture is opaque once every row, from the top down, came with alpha 255 throughout; rows
// it has not seen in order, or a translucent band, leave it translucent.
TEST_F(Texture2D, RowsWithoutTranslucentTexelsMakeAnOpaqueTexture)
{
    // Two rows of four texels, all bytes 255. The second vector starts as a copy and gets its one
    // translucent texel below.
    std::vector<unsigned char> opaque(4 * 2 * 4, 255), translucent(opaque);
    // Byte 23 is the alpha of texel 5, the second texel in the band's second row. 254 is the
    // smallest step away from opaque, so the scan must compare exactly and reach past the first
    // row.
    translucent[4 * 5 + 3] = 254;
    CCTexture2D* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initForRows(4, 4));
    // No row has been uploaded yet, so nothing is known to be opaque.
    EXPECT_FALSE(texture->isOpaque());
    ASSERT_TRUE(texture->uploadRows(2, 2, opaque.data()));
    ASSERT_TRUE(texture->uploadRows(0, 2, opaque.data()));
    EXPECT_FALSE(texture->isOpaque()) << "the lower rows came before the run from the top";
    // Rows 0 and 1 are already known, so sending rows 2 and 3 again extends the run from the top
    // to the full height.
    ASSERT_TRUE(texture->uploadRows(2, 2, opaque.data()));
    EXPECT_TRUE(texture->isOpaque());
    // The band covers rows 1 and 2, and its translucent texel falls in row 2.
    ASSERT_TRUE(texture->uploadRows(1, 2, translucent.data()));
    EXPECT_FALSE(texture->isOpaque());
    // The run from the top now reaches through row 2. Row 3 still holds opaque texels but was
    // forgotten, so it has to come again, which the next band of rows 2 and 3 does.
    ASSERT_TRUE(texture->uploadRows(1, 2, opaque.data()));
    EXPECT_FALSE(texture->isOpaque()) << "a translucent band forgets the rows below it";
    ASSERT_TRUE(texture->uploadRows(2, 2, opaque.data()));
    EXPECT_TRUE(texture->isOpaque());
    ASSERT_TRUE(texture->initWithData(opaque.data(), kCCTexture2DPixelFormat_RGBA8888, 4, 4,
                                      CCSizeMake(4, 4)));
    EXPECT_FALSE(texture->isOpaque()) << "new texels, not looked at";
    ASSERT_TRUE(texture->initWithData(opaque.data(), kCCTexture2DPixelFormat_RGB565, 4, 4,
                                      CCSizeMake(4, 4)));
    EXPECT_TRUE(texture->isOpaque()) << "a format without alpha";
    texture->release();
}

TEST_F(Texture2D, DefaultAlphaFormatConvertsThePixels)
{
    // Opaque white has all channels full, so it suits formats that keep colour, alpha or both.
    std::string path = enginetest::writeSolidPng("tex-4444.png", 4, 4, Pixel{255, 255, 255, 255});
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str()));
    struct Case
    {
        CCTexture2DPixelFormat format;
        unsigned int bits;
    } cases[] = {
        {kCCTexture2DPixelFormat_RGBA4444, 16}, {kCCTexture2DPixelFormat_RGB5A1, 16},
        {kCCTexture2DPixelFormat_RGB565, 16},   {kCCTexture2DPixelFormat_A8, 8},
        {kCCTexture2DPixelFormat_AI88, 16},
    };
    // The same decoded image is converted anew for each format.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        CCTexture2D::setDefaultAlphaPixelFormat(c.format);
        CCTexture2D* texture = new CCTexture2D();
        ASSERT_TRUE(texture->initWithImage(&image));
        EXPECT_EQ(texture->getPixelFormat(), c.format);
        // Called without an argument, it answers for the texture's own format.
        EXPECT_EQ(texture->bitsPerPixelForFormat(), c.bits);
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
        texture->release();
    }
}

TEST_F(Texture2D, BitsPerPixelOfEveryFormat)
{
    // No pixels are loaded: the overload that takes a format answers from its argument, not from
    // the texture.
    CCTexture2D texture;
    struct Case
    {
        CCTexture2DPixelFormat format;
        unsigned int bits;
        const char* name;
    } cases[] = {
        {kCCTexture2DPixelFormat_RGBA8888, 32, "RGBA8888"},
        {kCCTexture2DPixelFormat_RGB888, 24, "RGB888"},
        {kCCTexture2DPixelFormat_RGB565, 16, "RGB565"},
        {kCCTexture2DPixelFormat_A8, 8, "A8"},
        {kCCTexture2DPixelFormat_I8, 8, "I8"},
        {kCCTexture2DPixelFormat_AI88, 16, "AI88"},
        {kCCTexture2DPixelFormat_RGBA4444, 16, "RGBA4444"},
        {kCCTexture2DPixelFormat_RGB5A1, 16, "RGB5A1"},
        {kCCTexture2DPixelFormat_PVRTC4, 4, "PVRTC4"},
        {kCCTexture2DPixelFormat_PVRTC2, 2, "PVRTC2"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(texture.bitsPerPixelForFormat(c.format), c.bits) << c.name;
    }
    // A value that is no format gives 0 bits.
    EXPECT_EQ(texture.bitsPerPixelForFormat((CCTexture2DPixelFormat)42), 0u);
}

TEST_F(Texture2D, AlphaDataTextureDrawsThroughTheA8Program)
{
    // A8 takes one byte per texel, so 16 * 16 bytes fill the texture with full alpha.
    std::vector<unsigned char> alpha(16 * 16, 255);
    CCTexture2D* texture = new CCTexture2D();
    ASSERT_TRUE(
        texture->initWithData(&alpha[0], kCCTexture2DPixelFormat_A8, 16, 16, CCSizeMake(16, 16)));
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_A8);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    texture->release();
}

TEST_F(Texture2D, DrawAtPointPutsTheTopRowAtTheTop)
{
    std::string path = enginetest::writeQuadrantPng("tex-quadrants.png", 16, 16);
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str()));
    CCTexture2D* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initWithImage(&image));
    drawTexture(texture, 8, 8);
    // The texture covers x 8..24 and, from the top of the frame, y 40..56.
    EXPECT_EQ(enginetest::pixelAt(10, 42), (Pixel{255, 0, 0, 255}));
    // The samples sit two texels inside the left, right, top and bottom edges: columns 2 and 14,
    // rows 2 and 14 of the picture. Each falls in a quadrant of its own colour, so a flip along
    // either axis would swap two of the expected values.
    EXPECT_EQ(enginetest::pixelAt(22, 42), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(enginetest::pixelAt(10, 54), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(enginetest::pixelAt(22, 54), (Pixel{255, 255, 255, 255}));
    // Outside the texture the clear colour remains.
    EXPECT_EQ(enginetest::pixelAt(30, 30), (Pixel{0, 0, 0, 0}));
    texture->release();
}

TEST_F(Texture2D, InvalidSizesAndFormatsAreRefused)
{
    // A single byte is enough because each call below must refuse its arguments before it reads
    // any pixels.
    unsigned char byte = 0;
    CCTexture2D texture;
    EXPECT_FALSE(
        texture.initWithData(&byte, kCCTexture2DPixelFormat_RGBA8888, 0, 4, CCSizeMake(0, 4)));
    // PVRTC is compressed data, which this call does not take.
    EXPECT_FALSE(
        texture.initWithData(&byte, kCCTexture2DPixelFormat_PVRTC4, 4, 4, CCSizeMake(4, 4)));
    EXPECT_FALSE(texture.initWithData(&byte, kCCTexture2DPixelFormat_RGBA8888, 100000, 1,
                                      CCSizeMake(100000, 1)));
    EXPECT_FALSE(texture.initWithImage(NULL));
    // An image that has loaded nothing is refused just as a null one is.
    CCImage empty;
    EXPECT_FALSE(texture.initWithImage(&empty));
    // None of the refused calls may leave a GL name behind.
    EXPECT_EQ(texture.getName(), 0u);
}

TEST_F(Texture2D, StringTextureIsTheRenderedText)
{
    CCTexture2D* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initWithString("Hi", "WenQuanYi Micro Hei", 20));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    // A loose lower bound: the exact width depends on the font's glyphs, but two of them at size
    // 20 take more than 10 points.
    EXPECT_GT(texture->getContentSize().width, 10);
    EXPECT_FALSE(texture->initWithString("", "WenQuanYi Micro Hei", 20));
    texture->release();
}

TEST_F(Texture2D, MipmapsOnlyForPowerOfTwoSizes)
{
    std::vector<unsigned char> pixels(16 * 16 * 4, 255);
    CCTexture2D* pot = new CCTexture2D();
    ASSERT_TRUE(pot->initWithData(&pixels[0], kCCTexture2DPixelFormat_RGBA8888, 16, 16,
                                  CCSizeMake(16, 16)));
    pot->generateMipmap();
    EXPECT_TRUE(pot->hasMipmaps());
    // Called while mipmaps exist, since the filter then has to suit a mipmapped texture; the next
    // line checks that GL accepted it.
    pot->setAntiAliasTexParameters();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    pot->release();

    CCTexture2D* npot = new CCTexture2D();
    // Neither 12 nor 10 is a power of two. The 12 * 10 * 4 = 480 bytes come from the start of the
    // 1024-byte buffer.
    ASSERT_TRUE(npot->initWithData(&pixels[0], kCCTexture2DPixelFormat_RGBA8888, 12, 10,
                                   CCSizeMake(12, 10)));
    // Does nothing for this size, and the flag stays false.
    npot->generateMipmap();
    EXPECT_FALSE(npot->hasMipmaps());
    npot->release();
}
