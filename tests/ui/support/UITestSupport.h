#ifndef TESTS_UI_SUPPORT_UITESTSUPPORT_H
#define TESTS_UI_SUPPORT_UITESTSUPPORT_H

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <json/json.h>

#include "cocos2d.h"
#include "CCLuaEngine.h"
#include "common/LogCapture.h"
#include "engine/support/DrawingGL.h"

// What the UI toolkit's tests share: a headless stage the widgets run on (touches go through the
// director's touch dispatcher), real Lua handlers that record their calls, UI descriptions
// and pictures written on the fly, the silent audio back end and the driven clock.
namespace cocos2d {
class CCLuaEngine;
}
namespace QZRM {
class GameUI;
}

namespace uitest {

using enginetest::Pixel;
using gctest::LogCapture;

// The fixture of the UI tests: a stage of the size with the Lua engine as the script engine
// (widgets made now are made for scripting), a running root the widgets go into, the driven
// clock and the silent audio back end. Everything the test added is released after it.
class UITest : public ::testing::Test
{
protected:
    explicit UITest(int width = 480, int height = 320)
        : m_width(width)
        , m_height(height)
    {}

    void SetUp() override;
    void TearDown() override;

    // A Lua handler id for the function the expression gives (e.g. "record('tap')").
    int handler(const std::string& expression);
    // record(name) gives a function that appends "name(arg1,arg2,...)" to the list calls.
    std::vector<std::string> calls();
    // Runs Lua text in the test's state; a failure is a test failure.
    void lua(const std::string& code);

    // A finger in scene points (origin bottom left), through the view and the dispatcher.
    void down(float x, float y, int finger = 1);
    void move(float x, float y, int finger = 1);
    void up(float x, float y, int finger = 1);
    void cancel(float x, float y, int finger = 1);
    void tap(float x, float y, int finger = 1);

    // The click sounds played so far.
    int clicks();
    // What the persistent sound setting reads ("2": off); null, as at the start, means none.
    void setSoundSetting(const char* value);

    // The pictures the toolkit finds under image/system/ (the scroll bar, the text cursor), in
    // the scratch folder made the resource root for the test.
    void provideToolkitPictures();

    // The widget of a description element given as JSON text.
    QZRM::GameUI* build(const std::string& element, QZRM::GameUI* parent = nullptr);

    // Draws the running root, then one pixel in scene points (origin bottom left).
    void drawRoot();
    Pixel pixelAt(int x, int y);

    cocos2d::CCNode* root = nullptr;
    cocos2d::CCLuaEngine* engine = nullptr;
    int m_width;
    int m_height;

private:
    std::string m_savedResourceRoot;
    bool m_resourceRootChanged = false;
};

// A touch delegate below the widgets (priority 5) that counts the touches they leave to it.
class TouchCatcher : public cocos2d::CCObject, public cocos2d::CCTouchDelegate
{
public:
    TouchCatcher();
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override;
    int began = 0;
};

// JSON text as a value; a parse error is a test failure.
Json::Value parseJson(const std::string& text);

// A UI description file of one root element under this name, returned as its path.
std::string writeDescription(const std::string& name, const std::string& rootElement);
// A w x h picture of one colour.
std::string writePicture(const std::string& name, int w, int h, Pixel colour);
// A w x h picture whose quadrants are red (top left), green (top right), blue (bottom left)
// and white (bottom right).
std::string writeQuadrantPicture(const std::string& name, int w, int h);
// The scratch path of a file of this name (nothing is created).
std::string scratchPath(const std::string& name);
// Text files into the scratch folder and the pixel comparison, as the drawing tests have them.
using enginetest::near;
using enginetest::writeText;

} // namespace uitest

#endif
