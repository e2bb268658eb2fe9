/*
 * Puts a headless cocos2d stage around each UI test and takes it down again. Touches go in through
 * the GL view's touch protocol, widgets answer by calling Lua handlers, and those append to the
 * Lua table `calls`, which the test reads back as strings. The sound effects reach a recording
 * back end that can be counted afterwards. SetUp has to run before the other fixture methods,
 * since it creates the Lua state, the audio recorder and the root they use; TearDown resets the
 * shared singletons so that one test's state does not reach the next.
 */
#include "ui/support/UITestSupport.h"

#include <memory>
#include <sys/stat.h>

#include "AudioBackend.h"
#include "RecordingAudioBackend.h"
#include "SimpleAudioEngine.h"
#include "services/Persistent.h"
#include "base/Clock.h"
#include "base/JSONReader.h"
#include "common/ScratchFolder.h"
#include "engine/support/CoreTestSupport.h"
#include "ui/GameTouchLabel.h"
#include "ui/GameUI.h"
#include "ui/GameUICache.h"
#include "ui/UISettings.h"

USING_NS_CC;

namespace uitest {

namespace {

// Set from SetUp to TearDown; outside that span it is null, which clicks() answers with 0.
CocosDenshion::RecordingAudioBackend* s_audio = nullptr;

// The view counts y downwards from the top, the tests count it upwards, so y is turned over here:
// scene y 120 on a stage 320 high becomes 200.
void touch(void (CCEGLViewProtocol::*event)(int, int[], float[], float[]), float x, float y,
           int finger, int height)
{
    float frameX = x;
    float frameY = height - y;
    int id = finger;
    (CCEGLView::sharedOpenGLView()->*event)(1, &id, &frameX, &frameY);
}

} // namespace

void UITest::SetUp()
{
    ASSERT_TRUE(enginetest::stage(m_width, m_height));
    base::Clock::drive();
    engine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    s_audio = new CocosDenshion::RecordingAudioBackend();
    CocosDenshion::SimpleAudioEngine::sharedEngine()->setBackend(s_audio);
    // select('#', ...) also counts nil arguments, which a table length could miss. The inner
    // parentheses around select(i, ...) keep just the i-th argument, as select returns that one
    // and all after it.
    lua("calls = {}\n"
        "function record(name)\n"
        "    return function(...)\n"
        "        local values = {}\n"
        "        for i = 1, select('#', ...) do values[i] = tostring((select(i, ...))) end\n"
        "        calls[#calls + 1] = name .. '(' .. table.concat(values, ',') .. ')'\n"
        "    end\n"
        "end\n");
    QZRM::Persistent::purge();
    root = enginetest::runningRoot();
}

void UITest::TearDown()
{
    // The root is put back only when provideToolkitPictures() changed it; otherwise nothing was
    // saved.
    if (m_resourceRootChanged)
    {
        CCFileUtils::sharedFileUtils()->setResourceRootPath(m_savedResourceRoot);
        m_resourceRootChanged = false;
    }
    // The nodes go while the script engine is still registered, because cocos2d objects holding
    // Lua handlers turn to it when they are destroyed.
    enginetest::releaseRunningRoot();
    enginetest::drainPool();
    QZRM::GameUICache::purgeGameUICache();
    QZRM::GameTouchLabel::unregisterScriptTapHandler();
    QZRM::Persistent::purge();
    CocosDenshion::SimpleAudioEngine::sharedEngine()->setBackend(nullptr);
    s_audio = nullptr;
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
    base::Clock::useRealTime();
}

// The function passes through a global so that any expression works, then is pinned in tolua's
// registry under the returned id. Clearing the stack afterwards keeps repeated calls from growing
// it.
int UITest::handler(const std::string& expression)
{
    lua_State* L = engine->getLuaState();
    lua("handlerFunction = " + expression);
    lua_getglobal(L, "handlerFunction");
    int id = toluafix_ref_function(L, lua_gettop(L), 0);
    lua_settop(L, 0);
    return id;
}

std::vector<std::string> UITest::calls()
{
    lua_State* L = engine->getLuaState();
    std::vector<std::string> result;
    lua_getglobal(L, "calls");
    // Reads from index 1 to the first entry that is no string. The table is not emptied, so the
    // calls add up over a whole test.
    for (int i = 1; lua_istable(L, -1); ++i)
    {
        lua_rawgeti(L, -1, i);
        if (!lua_isstring(L, -1))
        {
            lua_pop(L, 1);
            break;
        }
        result.push_back(lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    lua_settop(L, 0);
    return result;
}

void UITest::lua(const std::string& code)
{
    ASSERT_EQ(engine->executeString(code.c_str()), 0) << code;
}

void UITest::down(float x, float y, int finger)
{
    touch(&CCEGLViewProtocol::handleTouchesBegin, x, y, finger, m_height);
}
void UITest::move(float x, float y, int finger)
{
    touch(&CCEGLViewProtocol::handleTouchesMove, x, y, finger, m_height);
}
void UITest::up(float x, float y, int finger)
{
    touch(&CCEGLViewProtocol::handleTouchesEnd, x, y, finger, m_height);
}
void UITest::cancel(float x, float y, int finger)
{
    touch(&CCEGLViewProtocol::handleTouchesCancel, x, y, finger, m_height);
}

void UITest::tap(float x, float y, int finger)
{
    down(x, y, finger);
    up(x, y, finger);
}

int UITest::clicks()
{
    return s_audio ? s_audio->countCalls("playEffect") : 0;
}

void UITest::setSoundSetting(const char* value)
{
    // the store in memory, as the scripts leave it; nothing is read from or written to a file
    QZRM::Persistent::purge();
    if (value)
    {
        QZRM::sharedPersistent()->writeExtraData(QZRM::Persistent::kSoundTypeKey, value);
    }
}

void UITest::provideToolkitPictures()
{
    mkdir(scratchPath("image").c_str(), 0755);
    mkdir(scratchPath("image/system").c_str(), 0755);
    writePicture(QZRM::UISettings::kScrollTrackImage, 8, 32, {40, 40, 40, 255});
    writePicture(QZRM::UISettings::kScrollThumbImage, 4, 24, {220, 220, 255, 255});
    // Saved on the first call only; a second call would otherwise save the scratch folder as the
    // original root.
    if (!m_resourceRootChanged)
    {
        m_savedResourceRoot = CCFileUtils::sharedFileUtils()->getResourceRootPath();
        m_resourceRootChanged = true;
    }
    CCFileUtils::sharedFileUtils()->setResourceRootPath(scratchPath(""));
}

QZRM::GameUI* UITest::build(const std::string& element, QZRM::GameUI* parent)
{
    return QZRM::GameUI::createUIFromJson(parseJson(element), parent);
}

void UITest::drawRoot()
{
    enginetest::drawFrame(root);
}

Pixel UITest::pixelAt(int x, int y)
{
    // Rows are numbered 0 to m_height - 1 from the top, hence the extra 1: y 0 is row 319 on a
    // stage 320 high.
    return enginetest::pixelAt(x, m_height - 1 - y);
}

TouchCatcher::TouchCatcher()
{
    // The dispatcher keeps its own reference, so a test must remove the delegate as well as
    // release it.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 5, true);
}

bool TouchCatcher::ccTouchBegan(CCTouch*, CCEvent*)
{
    ++began;
    return true;
}

Json::Value parseJson(const std::string& text)
{
    Json::Value value;
    std::string errors;
    // A parse error is recorded but does not stop the test; the value is returned either way.
    EXPECT_TRUE(base::JSONReader::parse(text, value, base::JSONReader::kWithComments, &errors))
        << errors << text;
    return value;
}

std::string writeDescription(const std::string& name, const std::string& rootElement)
{
    return enginetest::writeText(name, "{\"GameUIs\": [" + rootElement + "]}");
}

std::string writePicture(const std::string& name, int w, int h, Pixel colour)
{
    return enginetest::writeSolidPng(name, w, h, colour);
}

std::string writeQuadrantPicture(const std::string& name, int w, int h)
{
    return enginetest::writeQuadrantPng(name, w, h);
}

std::string scratchPath(const std::string& name)
{
    return gctest::programScratchFolder().path() + "/" + name;
}

} // namespace uitest
