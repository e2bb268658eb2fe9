// A Lua script builds and runs the game's scene: a sprite that moves by an action, a label
// that a scheduled script function rewrites. The application runs it headless on the driven
// clock, and the test reads back both the nodes and the drawn frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptHooks.h"
#include "base/Clock.h"
#include "cocos2d.h"
#include "CCApplication.h"
#include "CCLuaEngine.h"
#include "common/ScratchFolder.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;

namespace {

const int kWidth = 240;
const int kHeight = 160;

// spritePath is set by the test before the script runs.
const char* const kSceneScript =
    "local director = CCDirector:sharedDirector()\n"
    "scene = CCScene:create()\n"
    "sprite = CCSprite:create(spritePath)\n"
    "sprite:setPosition(ccp(40, 40))\n"
    "scene:addChild(sprite)\n"
    "label = CCLabelTTF:create('ticks 0', 'WenQuanYi Micro Hei', 24)\n"
    "label:setPosition(ccp(120, 120))\n"
    "scene:addChild(label)\n"
    "arrived = false\n"
    "sprite:runAction(CCSequence:createWithTwoActions(CCMoveTo:create(0.5, ccp(180, 40)),\n"
    "    CCCallFunc:create(function() arrived = true end)))\n"
    "ticks = 0\n"
    "tickEntry = director:getScheduler():scheduleScriptFunc(function(dt)\n"
    "    ticks = ticks + 1\n"
    "    label:setString('ticks ' .. ticks)\n"
    "end, 0.25, false)\n"
    "director:runWithScene(scene)\n";

// What the game's delegate does, with the scene left to the script.
class LuaSceneApplication : public CCApplication
{
public:
    bool applicationDidFinishLaunching() override
    {
        CCDirector* director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        director->setAnimationInterval(1.0 / 60.0);
        QZRM::ScriptHooks::install();
        engine = CCLuaEngine::defaultEngine();
        CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
        lua_State* L = engine->getLuaState();
        lua_pushstring(L, spritePath.c_str());
        lua_setglobal(L, "spritePath");
        scriptResult = engine->executeString(kSceneScript);
        return scriptResult == 0;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    std::string spritePath;
    CCLuaEngine* engine = nullptr;
    int scriptResult = -1;
};

// A 16 x 16 opaque red picture.
std::string writeRedSprite()
{
    std::vector<unsigned char> rgba(16 * 16 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
    {
        rgba[i] = 255;
        rgba[i + 3] = 255;
    }
    const std::string path = gctest::programScratchFolder().file("red.png");
    CCImage* image = new CCImage();
    bool written =
        image->initWithImageData(rgba.data(), (int)rgba.size(), CCImage::kFmtRawData, 16, 16, 8) &&
        image->saveToFile(path.c_str(), false);
    image->release();
    return written ? path : std::string();
}

template <class T>
T* global(lua_State* L, const char* name)
{
    lua_getglobal(L, name);
    T* object = (T*)tolua_tousertype(L, -1, 0);
    lua_pop(L, 1);
    return object;
}

double globalNumber(lua_State* L, const char* name)
{
    lua_getglobal(L, name);
    double value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

bool globalBoolean(lua_State* L, const char* name)
{
    lua_getglobal(L, name);
    bool value = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return value;
}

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

    bool anyBrightIn(int left, int bottom, int right, int top) const
    {
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                if (at(x, y)[0] > 128 && at(x, y)[1] > 128)
                    return true;
        return false;
    }
};

Frame readFrame()
{
    Frame frame;
    CCEGLView::sharedOpenGLView()->readFramePixels(frame.rgba, frame.width, frame.height);
    return frame;
}

} // namespace

TEST(LuaSceneIntegration, AScriptBuildsASceneRunsAnActionAndAScheduledFunction)
{
    ASSERT_NE(enginetest::headlessView(kWidth, kHeight), nullptr);
    base::Clock::drive();
    LuaSceneApplication app;
    app.spritePath = writeRedSprite();
    ASSERT_FALSE(app.spritePath.empty());

    // 40 frames are two thirds of a second: the move (half a second) is over, the function
    // (every quarter second) has run twice.
    app.setFrameLimit(40);
    ASSERT_EQ(app.run(), 0) << "the script failed: " << app.scriptResult;
    lua_State* L = app.engine->getLuaState();

    CCScene* scene = global<CCScene>(L, "scene");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), scene);
    CCSprite* sprite = global<CCSprite>(L, "sprite");
    CCLabelTTF* label = global<CCLabelTTF>(L, "label");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(sprite->getParent(), scene);
    EXPECT_EQ(label->getParent(), scene);

    EXPECT_FLOAT_EQ(sprite->getPositionX(), 180.0f);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 40.0f);
    EXPECT_TRUE(globalBoolean(L, "arrived")) << "the sequence's script callback ran";
    EXPECT_EQ(globalNumber(L, "ticks"), 2.0);
    EXPECT_STREQ(label->getString(), "ticks 2");

    Frame frame = readFrame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    const unsigned char* moved = frame.at(180, 40);
    EXPECT_EQ(moved[0], 255);
    EXPECT_EQ(moved[1], 0);
    EXPECT_EQ(moved[2], 0);
    EXPECT_EQ(frame.at(40, 40)[0], 0) << "nothing is left where the sprite started";
    EXPECT_TRUE(frame.anyBrightIn(80, 105, 160, 135)) << "the label's text is drawn";
    EXPECT_FALSE(frame.anyBrightIn(0, 60, kWidth, 100)) << "and nothing between it and the sprite";

    // Ten more frames: the function runs again at the next quarter second only.
    app.setFrameLimit(10);
    app.runFrames();
    EXPECT_EQ(globalNumber(L, "ticks"), 3.0);
    EXPECT_STREQ(label->getString(), "ticks 3");
    ASSERT_EQ(app.engine->executeString(
                  "CCDirector:sharedDirector():getScheduler():unscheduleScriptEntry(tickEntry)"),
              0);
}
