#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"

USING_NS_CC;

// Plain sprites that follow each other among their siblings and would draw alike draw in one
// call. Each tree below is drawn twice: as it is, and with an empty node after every sprite,
// which no run passes, so that every sprite draws alone. Both frames must be the same (byte for
// byte where the sprites stand upright at whole pixels), and the runs must cost fewer draw
// calls.

namespace {

const int kSide = 16;

// A run places each quad by its transform on the processor, where a sprite drawn alone has the
// rasterizer multiply by its matrix: turned and scaled quads may sample a texel one level off.
const int kRounding = 1;

// A picture whose texels all differ, so that a quad placed or sampled a little off shows.
std::vector<unsigned char> gradient(unsigned char alpha)
{
    std::vector<unsigned char> rgba;
    for (int y = 0; y < kSide; ++y)
    {
        for (int x = 0; x < kSide; ++x)
        {
            rgba.push_back((unsigned char)(x * 16 + y));
            rgba.push_back((unsigned char)(255 - y * 16 - x));
            rgba.push_back((unsigned char)((x ^ y) * 17));
            rgba.push_back(alpha);
        }
    }
    return rgba;
}

// A sprite that draws itself its own way: it never joins a run.
class OwnDrawingSprite : public CCSprite
{
public:
    static OwnDrawingSprite* create(CCTexture2D* texture)
    {
        OwnDrawingSprite* sprite = new OwnDrawingSprite();
        sprite->initWithTexture(texture);
        sprite->autorelease();
        return sprite;
    }
};

class SpriteRuns : public enginetest::DrawingTest
{
protected:
    SpriteRuns()
        : DrawingTest(96, 80)
    {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        CCTextureCache* cache = CCTextureCache::sharedTextureCache();
        opaque = cache->addImage(
            enginetest::writePng("runs-opaque.png", kSide, kSide, gradient(255)).c_str());
        translucent = cache->addImage(
            enginetest::writePng("runs-translucent.png", kSide, kSide, gradient(128)).c_str());
        ASSERT_NE(opaque, nullptr);
        ASSERT_NE(translucent, nullptr);
    }

    // The i-th sprite of a row: turned, scaled, flipped and at whole and half pixels, each
    // over the one before.
    static CCSprite* placed(CCSprite* sprite, int i)
    {
        sprite->setPosition(ccp(8.0f + (float)i * 9.5f, 10.0f + (float)(i % 4) * 11.25f));
        sprite->setRotation((float)((i * 37) % 90) - 20.0f);
        sprite->setScaleX(i % 3 == 0 ? 1.0f : 1.4f);
        sprite->setScaleY(i % 5 == 0 ? -0.8f : 1.1f);
        sprite->setFlipX(i % 2 == 1);
        sprite->setFlipY(i % 4 == 2);
        return sprite;
    }

    // How a case fills the parent: with add(child, z) for every child it adds.
    typedef std::function<void(std::function<void(CCNode*, int)>)> Filling;

    // The parent's frame and its draw calls; apart puts an empty node after every sprite.
    std::vector<unsigned char> frameOf(CCNode* parent, const Filling& fill, bool apart,
                                       unsigned int* draws)
    {
        fill([&](CCNode* child, int z) {
            parent->addChild(child, z);
            if (apart && dynamic_cast<CCSprite*>(child))
            {
                parent->addChild(CCNode::create(), z);
            }
        });
        CCNode* root = CCNode::create();
        root->addChild(parent);
        const unsigned int before = g_uNumberOfDraws;
        enginetest::drawFrame(root);
        *draws = g_uNumberOfDraws - before;
        return enginetest::readFrame();
    }

    CCTexture2D* opaque = nullptr;
    CCTexture2D* translucent = nullptr;
};

} // namespace

TEST_F(SpriteRuns, RunsOfLikeSpritesGiveTheFrameOfSpritesDrawnAlone)
{
    struct Case
    {
        const char* name;
        std::function<CCNode*()> parent;
        Filling fill;
        unsigned int drawsInRuns;
        int tolerance;
    };
    auto plainParent = [] { return CCNode::create(); };
    auto row = [this](CCTexture2D* texture, int count) {
        return [this, texture, count](std::function<void(CCNode*, int)> add) {
            for (int i = 0; i < count; ++i)
            {
                add(placed(CCSprite::createWithTexture(texture), i), 0);
            }
        };
    };
    const Case cases[] = {
        {"upright at whole pixels, translucent over opaque", plainParent,
         [this](std::function<void(CCNode*, int)> add) {
             for (int i = 0; i < 12; ++i)
             {
                 add(spriteAt(i < 6 ? opaque : translucent, (float)(i % 6) * 13, (float)i * 5), 0);
             }
         },
         2, 0},
        {"one opaque texture", plainParent, row(opaque, 9), 1, kRounding},
        {"one translucent texture", plainParent, row(translucent, 9), 1, kRounding},
        {"two textures taking turns", plainParent,
         [this](std::function<void(CCNode*, int)> add) {
             for (int i = 0; i < 8; ++i)
             {
                 add(placed(CCSprite::createWithTexture(i / 2 % 2 ? translucent : opaque), i), 0);
             }
         },
         4, kRounding},
        {"tinted and faded among white", plainParent,
         [this](std::function<void(CCNode*, int)> add) {
             const ccColor3B tints[] = {ccWHITE, ccWHITE, ccc3(250, 128, 3), ccc3(9, 200, 90),
                                        ccWHITE, ccWHITE, ccWHITE,           ccWHITE};
             const GLubyte opacities[] = {255, 255, 255, 255, 254, 100, 255, 255};
             for (int i = 0; i < 8; ++i)
             {
                 CCSprite* sprite = placed(CCSprite::createWithTexture(opaque), i);
                 sprite->setColor(tints[i]);
                 sprite->setOpacity(opacities[i]);
                 add(sprite, 0);
             }
         },
         4, kRounding},
        {"hidden ones among them", plainParent,
         [this](std::function<void(CCNode*, int)> add) {
             for (int i = 0; i < 9; ++i)
             {
                 CCSprite* sprite = placed(CCSprite::createWithTexture(opaque), i);
                 sprite->setVisible(i % 3 != 1);
                 add(sprite, 0);
             }
         },
         1, kRounding},
        {"below zero and above around a parent that draws itself",
         [] { return CCLayerColor::create(ccc4(40, 60, 200, 255), 50, 40); },
         [this](std::function<void(CCNode*, int)> add) {
             for (int i = 0; i < 8; ++i)
             {
                 add(placed(CCSprite::createWithTexture(translucent), i), i < 4 ? -1 : 1);
             }
         },
         3, kRounding},
        {"a sprite with a child and one of its own kind between them", plainParent,
         [this](std::function<void(CCNode*, int)> add) {
             for (int i = 0; i < 9; ++i)
             {
                 CCSprite* sprite = i == 3 ? OwnDrawingSprite::create(opaque)
                                           : CCSprite::createWithTexture(opaque);
                 if (i == 6)
                 {
                     sprite->addChild(placed(CCSprite::createWithTexture(translucent), 1));
                 }
                 add(placed(sprite, i), 0);
             }
         },
         6, kRounding},
        {"in a moved, turned and scaled parent",
         [] {
             CCNode* parent = CCNode::create();
             parent->setPosition(ccp(12.5f, -6));
             parent->setRotation(11);
             parent->setScaleX(0.75f);
             parent->setScaleY(1.2f);
             return parent;
         },
         row(translucent, 9), 1, kRounding},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        unsigned int drawsInRuns = 0, drawsAlone = 0;
        std::vector<unsigned char> inRuns = frameOf(c.parent(), c.fill, false, &drawsInRuns);
        std::vector<unsigned char> alone = frameOf(c.parent(), c.fill, true, &drawsAlone);
        ASSERT_FALSE(inRuns.empty());
        ASSERT_EQ(inRuns.size(), alone.size());
        int largest = 0;
        for (size_t i = 0; i < inRuns.size(); ++i)
        {
            largest = std::max(largest, std::abs((int)inRuns[i] - (int)alone[i]));
        }
        EXPECT_LE(largest, c.tolerance);
        EXPECT_EQ(drawsInRuns, c.drawsInRuns);
        EXPECT_GT(drawsAlone, drawsInRuns);
    }
}
