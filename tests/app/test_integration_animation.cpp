// The client on the sample package plays one of its animations: the animation cache reads
// "coin" from the package's animation folder (its picture stored scrambled), an animated sprite
// plays it over the start screen, the drawn frames differ where the coin's frames differ, and a
// Lua handler hears every frame index in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/support/AppTestSupport.h"
#include "base/Clock.h"
#include "cocos2d.h"
#include "common/ScratchFolder.h"
#include "engine/support/HeadlessGL.h"
#include "CCLuaEngine.h"
#include "world/animation/CFAnimate.h"
#include "world/animation/CFAnimation.h"
#include "world/animation/CFAnimationCache.h"
#include "world/animation/CFSprite.h"

USING_NS_CC;
using namespace QZRM;

namespace {

// Kept at its size: no design resolution, scene points are pixels.
const int kWidth = 640;
const int kHeight = 400;
const CCPoint kCoinFeet(80, 40);
const float kCoinScale = 3;

struct Frame
{
    std::vector<unsigned char> rgba;
    int width = 0;
    int height = 0;

    // x from the left, y from the bottom, as the scene counts
    const unsigned char* at(int x, int y) const
    {
        return &rgba[((size_t)(height - 1 - y) * width + x) * 4];
    }

    bool isGold(int x, int y) const
    {
        const unsigned char* p = at(x, y);
        return p[0] > 150 && p[1] > 90 && p[2] < 110;
    }
};

Frame readFrame()
{
    Frame frame;
    CCEGLView::sharedOpenGLView()->readFramePixels(frame.rgba, frame.width, frame.height);
    return frame;
}

std::string luaText(CCLuaEngine* engine, const char* expression)
{
    std::string code = std::string("probeText = ") + expression;
    engine->executeString(code.c_str());
    lua_State* L = engine->getLuaState();
    lua_getglobal(L, "probeText");
    std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_settop(L, 0);
    return text;
}

} // namespace

TEST(AnimationIntegration, TheSamplesCoinTurnsOnAnAnimatedSpriteAndTellsTheScripts)
{
    gctest::ScratchFolder documents("animation-run");
    apptest::useFolders(GC_SOURCE_DIR "/sample", documents.path());
    ASSERT_NE(enginetest::headlessView(kWidth, kHeight), nullptr);
    base::Clock::drive();
    AppDelegate app;
    app.setFrameLimit(2);
    ASSERT_EQ(app.run(), 0);

    CFAnimation* coin =
        CFAnimationCache::sharedAnimationCache()->animationForKey("coin", true, false);
    ASSERT_NE(coin, nullptr);
    ASSERT_FALSE(CFAnimationCache::animationNullFrame(coin)) << "animate/coin.amj did not load";
    ASSERT_EQ(coin->getFrameCount(), 8u);

    CFSprite* sprite = CFSprite::create();
    sprite->setPosition(kCoinFeet);
    sprite->setScale(kCoinScale);
    CCDirector::sharedDirector()->getRunningScene()->addChild(sprite, 100);
    CFAnimate* animate = CFAnimate::create(coin);
    ASSERT_NE(animate, nullptr);
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    ASSERT_EQ(engine->executeString(
                  "heardFrames = {}\n"
                  "function onCoinFrame(index) heardFrames[#heardFrames + 1] = index end\n"),
              0);
    lua_State* L = engine->getLuaState();
    lua_getglobal(L, "onCoinFrame");
    animate->registerScriptFrameEventHandler(toluafix_ref_function(L, lua_gettop(L), 0));
    lua_settop(L, 0);
    sprite->runAction(animate);

    // the action's first step shows the face-on coin
    app.setFrameLimit(1);
    app.runFrames();
    Frame faceOn = readFrame();
    ASSERT_EQ(faceOn.width, kWidth);
    // a frame lasts 0.08 s: eleven frames of 1/60 s later the coin shows its third view,
    // turned an eighth of a turn and narrower
    app.setFrameLimit(11);
    app.runFrames();
    Frame turned = readFrame();
    EXPECT_EQ(luaText(engine, "table.concat(heardFrames, ',')"), "0,1,2");

    const int centreX = (int)kCoinFeet.x, centreY = (int)(kCoinFeet.y + 20 * kCoinScale);
    const int sideX = centreX - (int)(16 * kCoinScale);
    EXPECT_TRUE(faceOn.isGold(centreX, centreY));
    EXPECT_TRUE(turned.isGold(centreX, centreY));
    // the face-on coin reaches further left than the turned one
    EXPECT_TRUE(faceOn.isGold(sideX, centreY));
    EXPECT_FALSE(turned.isGold(sideX, centreY));
    const unsigned char* before = faceOn.at(sideX, centreY);
    const unsigned char* after = turned.at(sideX, centreY);
    EXPECT_TRUE(before[0] != after[0] || before[1] != after[1] || before[2] != after[2]);

    // the whole turn: every frame once, in order, and the action is over
    app.setFrameLimit(40);
    app.runFrames();
    EXPECT_EQ(luaText(engine, "table.concat(heardFrames, ',')"), "0,1,2,3,4,5,6,7");
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    sprite->removeFromParentAndCleanup(true);
}
