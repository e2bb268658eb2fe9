/*
 * Checks CCTextureAtlas, an array of quads sharing one texture, both as a container and as
 * something drawn. The container tests give quads different z values and read them back from
 * getQuads to follow the order, with no drawing. The drawing tests fill the atlas, send it through
 * the fixture's draw and read pixels, which shows whether changes in memory reached the buffers
 * OpenGL draws from. Quads are placed from the bottom left, pixels are read from the top left.
 */
#include <gtest/gtest.h>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"
#include "common/ScratchFolder.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

class TextureAtlas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enginetest::stage(64, 64));
        // White texels leave the vertex colour as it is, so a pixel read back is the colour of its
        // quad.
        texture = CCTextureCache::sharedTextureCache()->addImage(
            enginetest::writeSolidPng("atlas-white.png", 4, 4, Pixel{255, 255, 255, 255}).c_str());
        ASSERT_NE(texture, nullptr);
    }

    // A quad over x..x+w, y..y+h of the 2D projection, in one colour, marked by z.
    ccV3F_C4B_T2F_Quad quad(float x, float y, float w, float h, ccColor4B colour, float z = 0)
    {
        ccV3F_C4B_T2F_Quad q;
        q.bl.vertices = vertex3(x, y, z);
        q.br.vertices = vertex3(x + w, y, z);
        q.tl.vertices = vertex3(x, y + h, z);
        q.tr.vertices = vertex3(x + w, y + h, z);
        // Image rows run from the top, so the bottom corners take v = 1 and the upper ones v = 0.
        q.bl.texCoords = tex2(0, 1);
        q.br.texCoords = tex2(1, 1);
        q.tl.texCoords = tex2(0, 0);
        q.tr.texCoords = tex2(1, 0);
        q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = colour;
        return q;
    }

    // Draws the atlas without a node around it, so it has to set up what a node's draw normally
    // would: the program, its matrix and the blending.
    void draw(CCTextureAtlas* atlas)
    {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        CCGLProgram* program =
            CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
        // The program must be in use before its matrix is set, since glUniform calls act on the
        // current program.
        program->use();
        program->setUniformForModelViewProjectionMatrix();
        // Source times one, destination times zero: quads replace what is below, so expected
        // pixels need no blending arithmetic.
        ccGLBlendFunc(GL_ONE, GL_ZERO);
        atlas->drawQuads();
        glFinish();
    }

    // Kept alive by the texture cache; the fixture holds no reference of its own.
    CCTexture2D* texture = nullptr;
};

} // namespace

TEST_F(TextureAtlas, InsertRemoveAndMoveKeepTheOrder)
{
    CCTextureAtlas* atlas = CCTextureAtlas::createWithTexture(texture, 2);
    ASSERT_NE(atlas, nullptr);
    ccColor4B white = ccc4(255, 255, 255, 255);
    ccV3F_C4B_T2F_Quad a = quad(0, 0, 1, 1, white, 1);
    ccV3F_C4B_T2F_Quad b = quad(0, 0, 1, 1, white, 2);
    ccV3F_C4B_T2F_Quad c = quad(0, 0, 1, 1, white, 3);
    atlas->insertQuad(&a, 0);
    // c goes in second and is pushed to the third place when b is inserted at 1, giving z values
    // 1, 2, 3.
    atlas->insertQuad(&c, 1);
    atlas->insertQuad(&b, 1); // grows past the capacity of 2
    EXPECT_EQ(atlas->getTotalQuads(), 3u);
    EXPECT_GE(atlas->getCapacity(), 3u);
    EXPECT_FLOAT_EQ(atlas->getQuads()[1].bl.vertices.z, 2);
    EXPECT_FLOAT_EQ(atlas->getQuads()[2].bl.vertices.z, 3);

    // The quads in between move down one place: 1, 2, 3 becomes 2, 3, 1.
    atlas->insertQuadFromIndex(0, 2); // a to the end
    EXPECT_FLOAT_EQ(atlas->getQuads()[0].bl.vertices.z, 2);
    EXPECT_FLOAT_EQ(atlas->getQuads()[2].bl.vertices.z, 1);

    // Removal closes the gap and keeps the order, leaving 3, 1.
    atlas->removeQuadAtIndex(0);
    EXPECT_EQ(atlas->getTotalQuads(), 2u);
    EXPECT_FLOAT_EQ(atlas->getQuads()[0].bl.vertices.z, 3);

    // Out-of-range requests change nothing.
    atlas->insertQuad(&a, 7);
    atlas->removeQuadAtIndex(9);
    atlas->updateQuad(&a, 500);
    EXPECT_EQ(atlas->getTotalQuads(), 2u);

    atlas->removeAllQuads();
    EXPECT_EQ(atlas->getTotalQuads(), 0u);
}

TEST_F(TextureAtlas, ResizeBelowTheQuadsInUseDropsTheRest)
{
    CCTextureAtlas* atlas = CCTextureAtlas::createWithTexture(texture, 4);
    ccV3F_C4B_T2F_Quad q = quad(0, 0, 1, 1, ccc4(1, 2, 3, 4));
    for (unsigned int i = 0; i < 4; i++)
    {
        // Updating a place past the last quad also raises the count, so the atlas fills without
        // any insert.
        atlas->updateQuad(&q, i);
    }
    EXPECT_EQ(atlas->getTotalQuads(), 4u);
    // Shrinking cuts the count down to the new capacity along with the storage.
    ASSERT_TRUE(atlas->resizeCapacity(2));
    EXPECT_EQ(atlas->getTotalQuads(), 2u);
    EXPECT_EQ(atlas->getCapacity(), 2u);
    // A refused size must leave the atlas as it was, with its capacity still 2.
    EXPECT_FALSE(atlas->resizeCapacity(1u << 20));
    EXPECT_EQ(atlas->getCapacity(), 2u);
}

TEST_F(TextureAtlas, DrawsEveryQuadInOneCall)
{
    CCTextureAtlas* atlas = CCTextureAtlas::createWithTexture(texture, 2);
    ccV3F_C4B_T2F_Quad red = quad(0, 0, 16, 16, ccc4(255, 0, 0, 255));
    // Covers 32..48 up from the bottom, which is rows 16..32 from the top; the pixel read at 40,
    // 24 is its middle.
    ccV3F_C4B_T2F_Quad blue = quad(32, 32, 16, 16, ccc4(0, 0, 255, 255));
    atlas->updateQuad(&red, 0);
    atlas->updateQuad(&blue, 1);
    unsigned int drawsBefore = g_uNumberOfDraws;
    draw(atlas);
    EXPECT_EQ(g_uNumberOfDraws, drawsBefore + 1);
    EXPECT_EQ(enginetest::pixelAt(8, 56), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(enginetest::pixelAt(40, 24), (Pixel{0, 0, 255, 255}));

    // A change to a quad outside the drawn range still reaches the buffer.
    ccV3F_C4B_T2F_Quad green = quad(32, 32, 16, 16, ccc4(0, 255, 0, 255));
    atlas->updateQuad(&green, 1);
    // Draws only the first quad while the second has a change waiting. If this partial draw marked
    // everything as sent without sending it, the full draw below would still show blue.
    atlas->drawNumberOfQuads(1, 0);
    draw(atlas);
    EXPECT_EQ(enginetest::pixelAt(40, 24), (Pixel{0, 255, 0, 255}));
}

TEST_F(TextureAtlas, AnAtlasGrownAfterItDrewDrawsItsNewQuadsToo)
{
    CCTextureAtlas* atlas = CCTextureAtlas::createWithTexture(texture, 1);
    ccV3F_C4B_T2F_Quad red = quad(0, 0, 16, 16, ccc4(255, 0, 0, 255));
    atlas->updateQuad(&red, 0);
    // Drawing before growing matters: the buffers have by then been used at the size for one quad,
    // and must follow the larger capacity.
    draw(atlas);
    EXPECT_EQ(enginetest::pixelAt(8, 56), (Pixel{255, 0, 0, 255}));

    ASSERT_TRUE(atlas->resizeCapacity(3));
    ccV3F_C4B_T2F_Quad blue = quad(32, 32, 16, 16, ccc4(0, 0, 255, 255));
    ccV3F_C4B_T2F_Quad green = quad(32, 0, 16, 16, ccc4(0, 255, 0, 255));
    atlas->updateQuad(&blue, 1);
    atlas->updateQuad(&green, 2);
    draw(atlas);
    // The red quad was written before the resize, so it also shows that growing keeps the old
    // contents.
    EXPECT_EQ(enginetest::pixelAt(8, 56), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(enginetest::pixelAt(40, 24), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(enginetest::pixelAt(40, 56), (Pixel{0, 255, 0, 255}));
}

TEST_F(TextureAtlas, CreateFromAMissingFileFails)
{
    EXPECT_EQ(
        CCTextureAtlas::create((gctest::programScratchFolder().path() + "/missing.png").c_str(), 4),
        nullptr);
    // A capacity that resizeCapacity refuses is refused at creation too, with no atlas returned.
    EXPECT_EQ(CCTextureAtlas::createWithTexture(texture, 1u << 20), nullptr);
}
