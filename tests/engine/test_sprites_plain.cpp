#include <gtest/gtest.h>

#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"

USING_NS_CC;

// Sprites whose vertex colours are all opaque white draw through the plain textured program,
// the texel alone, instead of the texel times the colour. The frames must be exactly the ones
// the product gives: the same sprites drawn through a second program of the textured sources
// (which the engine cannot tell from any other) multiply, and both frames are compared byte for
// byte. The pictures hold every value of every channel, so a product that rounds shows.

namespace {

const int kSide = 16;

// Texel i (of 256) holds i, 255 - i and a third spread of the values; alpha is 255 or i.
std::vector<unsigned char> everyValue(bool translucent)
{
    std::vector<unsigned char> rgba;
    for (int i = 0; i < kSide * kSide; ++i)
    {
        rgba.push_back((unsigned char)i);
        rgba.push_back((unsigned char)(255 - i));
        rgba.push_back((unsigned char)(i * 97));
        rgba.push_back(translucent ? (unsigned char)i : 255);
    }
    return rgba;
}

struct Place
{
    float x, y, degrees, scaleX, scaleY;
    bool flipX, flipY;
};

// Whole and half pixels, turned, scaled and flipped, which a difference of rounding would show.
const Place kPlaces[] = {
    {3, 4, 0, 1, 1, false, false},
    {40.5f, 7.5f, 0, 1, 1, false, false},
    {10.25f, 30.75f, 33, 1.3f, 0.8f, false, false},
    {60, 40, 90, 1, 1, true, false},
    {70.5f, 10, 180, 0.5f, 2, false, true},
    {20, 50.5f, -12.5f, -1, 1, false, false},
    {48.3f, 52.6f, 7, 1, -1, true, true},
    {0, 0, 45, 3.7f, 3.7f, false, false},
    {80, 60, 0, 1, 1, true, true},
};

class PlainSprites : public enginetest::DrawingTest
{
protected:
    PlainSprites()
        : DrawingTest(96, 80)
    {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        opaque = CCTextureCache::sharedTextureCache()->addImage(
            enginetest::writePng("plain-opaque.png", kSide, kSide, everyValue(false)).c_str());
        translucent = CCTextureCache::sharedTextureCache()->addImage(
            enginetest::writePng("plain-translucent.png", kSide, kSide, everyValue(true)).c_str());
        ASSERT_NE(opaque, nullptr);
        ASSERT_NE(translucent, nullptr);
        productProgram = new CCGLProgram();
        ASSERT_TRUE(productProgram->initWithVertexShaderByteArray(ccPositionTextureColor_vert,
                                                                  ccPositionTextureColor_frag));
        productProgram->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        productProgram->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        productProgram->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        ASSERT_TRUE(productProgram->link());
        productProgram->updateUniforms();
    }

    void TearDown() override { CC_SAFE_RELEASE(productProgram); }

    // The opaque picture at every place, then the translucent one over it at every place
    // shifted; every third sprite tinted or faded, whose colours stay in the product.
    void fill(CCNode* parent, CCTexture2D* texture, bool tintSome)
    {
        int n = 0;
        for (const Place& place : kPlaces)
        {
            CCSprite* sprite = CCSprite::createWithTexture(texture);
            sprite->setPosition(ccp(place.x, place.y));
            sprite->setRotation(place.degrees);
            sprite->setScaleX(place.scaleX);
            sprite->setScaleY(place.scaleY);
            sprite->setFlipX(place.flipX);
            sprite->setFlipY(place.flipY);
            if (tintSome && n % 3 == 1)
            {
                sprite->setColor(ccc3(250, 128, 3));
            }
            if (tintSome && n % 3 == 2)
            {
                sprite->setOpacity(254);
            }
            parent->addChild(sprite);
            ++n;
        }
    }

    std::vector<unsigned char> frameOf(CCNode* node)
    {
        enginetest::drawFrame(node);
        return enginetest::readFrame();
    }

    static GLuint currentProgram()
    {
        GLint name = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &name);
        return (GLuint)name;
    }

    static GLuint plainProgram()
    {
        return CCShaderCache::sharedShaderCache()->plainTexturedProgram()->getProgram();
    }

    // Gives every sprite and batch node of the tree the second program.
    void drawThroughTheSecondProgram(CCNode* node)
    {
        if (node->getShaderProgram())
        {
            node->setShaderProgram(productProgram);
        }
        CCArray* children = node->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
        {
            drawThroughTheSecondProgram((CCNode*)children->objectAtIndex(i));
        }
    }

    // The tree's frame, then the frame of the same tree through the second program.
    void expectTheProductsFrame(CCNode* root)
    {
        std::vector<unsigned char> plain = frameOf(root);
        drawThroughTheSecondProgram(root);
        std::vector<unsigned char> product = frameOf(root);
        ASSERT_FALSE(plain.empty());
        EXPECT_TRUE(plain == product);
    }

    CCTexture2D* opaque = nullptr;
    CCTexture2D* translucent = nullptr;
    CCGLProgram* productProgram = nullptr;
};

} // namespace

TEST_F(PlainSprites, WhiteSpritesDrawTheTexelAloneAndGiveTheProductsFrame)
{
    struct Case
    {
        const char* name;
        bool translucentOnTop;
        bool tintSome;
    };
    const Case cases[] = {
        {"opaque white", false, false},
        {"translucent white over opaque white", true, false},
        {"tinted and faded among white", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CCNode* root = CCNode::create();
        fill(root, opaque, c.tintSome);
        if (c.translucentOnTop)
        {
            fill(root, translucent, c.tintSome);
        }
        CCSprite* last = CCSprite::createWithTexture(translucent);
        root->addChild(last);
        frameOf(root);
        EXPECT_EQ(currentProgram(), plainProgram()) << "the last sprite is white";
        expectTheProductsFrame(root);
    }
}

TEST_F(PlainSprites, BatchedWhiteSpritesDrawTheTexelAloneAndGiveTheProductsFrame)
{
    struct Case
    {
        const char* name;
        bool translucent;
        bool tintSome;
        bool plain;
    };
    const Case cases[] = {
        {"opaque white", false, false, true},
        {"translucent white", true, false, true},
        {"tinted and faded among white", true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CCTexture2D* texture = c.translucent ? translucent : opaque;
        CCNode* root = CCNode::create();
        root->addChild(CCSprite::createWithTexture(opaque));
        CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 9);
        root->addChild(batch);
        fill(batch, texture, c.tintSome);
        frameOf(root);
        EXPECT_EQ(currentProgram() == plainProgram(), c.plain);
        expectTheProductsFrame(root);
    }
}

TEST_F(PlainSprites, ColouredOnesAndOtherProgramsKeepTheirProgram)
{
    CCGLProgram* textured = CCShaderCache::sharedShaderCache()->texturedProgram();
    struct Case
    {
        const char* name;
        ccColor3B color;
        GLubyte opacity;
    };
    const Case cases[] = {
        {"white", ccc3(255, 255, 255), 255},
        {"red less one", ccc3(254, 255, 255), 255},
        {"green less one", ccc3(255, 254, 255), 255},
        {"blue less one", ccc3(255, 255, 254), 255},
        {"opacity less one", ccc3(255, 255, 255), 254},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CCSprite* sprite = spriteAt(opaque, 0, 0);
        sprite->setColor(c.color);
        sprite->setOpacity(c.opacity);
        enginetest::drawFrame(sprite);
        const bool white =
            c.opacity == 255 && c.color.r == 255 && c.color.g == 255 && c.color.b == 255;
        EXPECT_EQ(currentProgram(), white ? plainProgram() : textured->getProgram());

        sprite->setShaderProgram(productProgram);
        enginetest::drawFrame(sprite);
        EXPECT_EQ(currentProgram(), productProgram->getProgram()) << "a program of its own";
    }
}

TEST_F(PlainSprites, AProgramOfTheGamesOwnUnderThePlainKeyIsNotTakenForThePlainOne)
{
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    CCGLProgram* plain = cache->plainTexturedProgram();
    ASSERT_NE(plain, nullptr);
    plain->retain();
    cache->addProgram(productProgram, kCCShader_PositionTexture);
    EXPECT_EQ(cache->plainTexturedProgram(), nullptr);
    enginetest::drawFrame(spriteAt(opaque, 0, 0));
    EXPECT_EQ(currentProgram(), cache->texturedProgram()->getProgram());

    cache->addProgram(plain, kCCShader_PositionTexture);
    plain->release();
    EXPECT_EQ(cache->plainTexturedProgram(), plain) << "the default one stored again";
}
