// The window stack: the events each operation raises and their order, the children the layer
// shows (the covered windows as one snapshot), the overlays, and handlers that change the stack
// while it changes.
#include <string>
#include <vector>

#include "ui/UILayer.h"
#include "ui/UIWindow.h"
#include "ui/support/UITestSupport.h"

// Drives the shared UILayer through opening, changing and closing windows, then compares Lua
// calls, children and pixels with what is expected. Handlers append "name(id,event)" to a Lua
// table that calls() reads without emptying, so an expectation holds the history since the test
// began or since the last "calls = {}". Event 2 goes to a window being covered, 1 to one uncovered
// again, 0 to one closed. The snapshot joins the children during a frame, so tests call drawRoot()
// before looking for it.
USING_NS_CC;
using namespace QZRM;

namespace {

using Calls = std::vector<std::string>;

class WindowStackTest : public uitest::UITest
{
protected:
    WindowStackTest()
        : UITest(200, 100)
    {}

    void SetUp() override
    {
        UITest::SetUp();
        layer = UILayer::sharedUILayer();
        // A fatal failure here keeps the test body from running with a null layer.
        ASSERT_NE(layer, nullptr);
        root->addChild(layer);
        lua_register(engine->getLuaState(), "closeTop", closeTop);
    }

    // Lets a Lua handler close the top window in the middle of another stack operation. It is
    // static to fit Lua's C function type, so it finds the layer through the singleton; 0 is the
    // number of results for Lua.
    static int closeTop(lua_State*)
    {
        UILayer::sharedUILayer()->closeGameUI();
        return 0;
    }

    // A window with the id whose handler records "<name>(id,event)".
    UIWindow* window(int id, const std::string& name)
    {
        UIWindow* w = UIWindow::create(id);
        // record('A') is a call that returns the function to register, so the text is an
        // expression. The name lands in a quoted Lua string and must not hold a quote.
        w->registerUIScriptHandler(handler("record('" + name + "')"));
        return w;
    }

    // A window showing a picture of one colour in the box.
    UIWindow* paintedWindow(int id, const std::string& name, uitest::Pixel colour, float x)
    {
        UIWindow* w = window(id, name);
        CCSprite* sprite =
            CCSprite::create(uitest::writePicture(name + ".png", 40, 40, colour).c_str());
        // With its anchor at the lower left corner the picture covers x to x + 40 across and 10 to
        // 50 upwards; the pixel test relies on these edges.
        sprite->setAnchorPoint(CCPointZero);
        sprite->setPosition(ccp(x, 10));
        w->addChild(sprite);
        return w;
    }

    // Copies the children in list order, so a test can compare the whole list at once. The plain
    // pointers keep no node alive.
    std::vector<CCNode*> children()
    {
        std::vector<CCNode*> nodes;
        CCObject* object = NULL;
        CCARRAY_FOREACH(layer->getChildren(), object)
        {
            nodes.push_back((CCNode*)object);
        }
        return nodes;
    }

    UILayer* layer = nullptr;
};

TEST_F(WindowStackTest, OpeningCoversTheTopAndTheNextFrameShowsTheSnapshotBelowIt)
{
    UIWindow* a = window(1, "A");
    UIWindow* b = window(2, "B");
    layer->addGameUI(a);
    EXPECT_EQ(calls(), Calls{});
    layer->addGameUI(b);
    EXPECT_EQ(calls(), Calls{"A(1,2)"});
    // Before a frame is drawn A has already left the children, but no snapshot stands in for it
    // yet.
    EXPECT_EQ(children(),
              (std::vector<CCNode*>{b, layer->getFaceConver(), layer->getGameGuideLayer()}));

    uitest::LogCapture log;
    drawRoot();
    EXPECT_TRUE(log.contains("reset uilayer"));
    std::vector<CCNode*> shown = children();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_NE(dynamic_cast<CCSprite*>(shown[0]), nullptr) << "the snapshot of A";
    EXPECT_EQ(shown[1], b);
    EXPECT_EQ(shown[2], layer->getFaceConver());
    EXPECT_EQ(shown[3], layer->getGameGuideLayer());
    EXPECT_FALSE(a->isRunning()) << "a covered window is not part of the scene";
    EXPECT_TRUE(b->isRunning());
    // Being covered takes A out of the scene but not off the stack, so it still counts and is
    // found by its id.
    EXPECT_EQ(layer->getUICount(), 2u);
    EXPECT_EQ(layer->getCurrentUI(), b);
    EXPECT_TRUE(layer->isContainerUIById(1));
    EXPECT_TRUE(layer->isContainerUIById(2));
    EXPECT_FALSE(layer->isContainerUIById(3));
}

TEST_F(WindowStackTest, ClosingTellsTheClosedWindowThenTheOneBelow)
{
    UIWindow* a = window(1, "A");
    layer->addGameUI(a);
    layer->addGameUI(window(2, "B"));
    layer->closeGameUI();
    EXPECT_EQ(calls(), (Calls{"A(1,2)", "B(2,0)", "A(1,1)"}));
    drawRoot();
    EXPECT_EQ(children(),
              (std::vector<CCNode*>{a, layer->getFaceConver(), layer->getGameGuideLayer()}))
        << "one window: no snapshot";
}

TEST_F(WindowStackTest, ChangingReplacesTheTopWithoutTellingTheOthers)
{
    UIWindow* c = window(3, "C");
    layer->addGameUI(window(1, "A"));
    layer->addGameUI(window(2, "B"));
    layer->changeGameUI(c);
    // C takes B's place while A stays covered, so A hears nothing new, and C gets no event for
    // being opened.
    EXPECT_EQ(calls(), (Calls{"A(1,2)", "B(2,0)"}));
    EXPECT_EQ(layer->getCurrentUI(), c);
    EXPECT_EQ(layer->getUICount(), 2u);
    EXPECT_FALSE(layer->isContainerUIById(2));

    layer->changeGameUI(window(4, "D"));
    layer->closeGameUI();
    layer->closeGameUI();
    EXPECT_EQ(layer->getUICount(), 0u);
    layer->changeGameUI(window(5, "E"));
    EXPECT_EQ(layer->getUICount(), 1u) << "over an empty stack it only opens";
}

TEST_F(WindowStackTest, ClosingAllTellsEveryWindowTopFirstAndKeepsTheOverlays)
{
    layer->addGameUI(window(1, "A"));
    layer->addGameUI(window(2, "B"));
    layer->addGameUI(window(3, "C"));
    calls();
    // Drops A(1,2) and B(2,2), which the opening raised, so the closing events stand alone.
    lua("calls = {}");
    layer->closeAllUIs();
    // B and A go straight to 0: neither is told 1 on the way, though the window above it has gone.
    EXPECT_EQ(calls(), (Calls{"C(3,0)", "B(2,0)", "A(1,0)"}));
    EXPECT_EQ(layer->getUICount(), 0u);
    EXPECT_EQ(children(),
              (std::vector<CCNode*>{layer->getFaceConver(), layer->getGameGuideLayer()}));
}

TEST_F(WindowStackTest, ClosingTheLastWindowKeepsTheOverlays)
{
    layer->addGameUI(window(1, "A"));
    layer->closeGameUI();
    EXPECT_EQ(children(),
              (std::vector<CCNode*>{layer->getFaceConver(), layer->getGameGuideLayer()}));
    drawRoot();
    EXPECT_EQ(children().size(), 2u);
}

TEST_F(WindowStackTest, ClosingAnEmptyStackDoesNothing)
{
    const int guide = handler("record('guide')");
    // This handler would record a change, so the empty list shows that closing nothing does not
    // count as one.
    layer->registerUIGuideScriptHandler(guide);
    layer->closeGameUI();
    EXPECT_EQ(calls(), Calls{});
}

TEST_F(WindowStackTest, TheGuideHandlerHearsEveryChangeWithoutArguments)
{
    layer->registerUIGuideScriptHandler(handler("record('guide')"));
    layer->addGameUI(UIWindow::create(1));
    layer->addGameUI(UIWindow::create(2));
    layer->closeGameUI();
    layer->changeGameUI(UIWindow::create(3));
    layer->closeAllUIs();
    // Five operations give five calls; changeGameUI gives one, though it closes a window and opens
    // another.
    EXPECT_EQ(calls(), (Calls{"guide()", "guide()", "guide()", "guide()", "guide()"}));

    layer->registerUIGuideScriptHandler(handler("record('second')"));
    layer->addGameUI(UIWindow::create(4));
    EXPECT_EQ(calls().back(), "second()") << "a new handler replaces the old one";
    layer->unregisterUIGuideScriptHandler();
    layer->addGameUI(UIWindow::create(5));
    // Five guide() and one second() make six, so the open after unregistering added nothing.
    EXPECT_EQ(calls().size(), 6u);
}

TEST_F(WindowStackTest, NoWindowAndAWindowOnTheStackAreRefused)
{
    UIWindow* a = window(1, "A");
    layer->addGameUI(a);
    layer->addGameUI(window(2, "B"));
    uitest::LogCapture log;
    layer->addGameUI(NULL);
    layer->addGameUI(a);
    // A lies covered under B here. The refusal has to come before B is closed, or B(2,0) would
    // appear in the calls below.
    layer->changeGameUI(a);
    layer->changeGameUI(NULL);
    EXPECT_EQ(layer->getUICount(), 2u);
    EXPECT_TRUE(log.contains("UILayer::addGameUI: no window"));
    EXPECT_TRUE(log.contains("UILayer::addGameUI: window 1 is open already"));
    EXPECT_TRUE(log.contains("UILayer::changeGameUI: window 1 is open already"));
    EXPECT_EQ(calls(), Calls{"A(1,2)"});
}

TEST_F(WindowStackTest, AHandlerMayCloseWindowsWhileItsWindowCloses)
{
    layer->addGameUI(window(1, "A"));
    layer->addGameUI(window(2, "B"));
    UIWindow* c = UIWindow::create(3);
    c->registerUIScriptHandler(handler(
        "function(id, event) record('C')(id, event); if event == 0 then closeTop() end end"));
    layer->addGameUI(c);
    lua("calls = {}");
    layer->closeGameUI();
    // C is off the stack when its handler runs, so the nested close takes B. B gets 0 without a 1
    // before it, and A is told 1 once although two closes ran.
    EXPECT_EQ(calls(), (Calls{"C(3,0)", "B(2,0)", "A(1,1)"}));
    EXPECT_EQ(layer->getUICount(), 1u);
    EXPECT_TRUE(layer->isContainerUIById(1));

    UIWindow* d = UIWindow::create(4);
    d->registerUIScriptHandler(handler(
        "function(id, event) record('D')(id, event); if event == 0 then closeTop() end end"));
    layer->addGameUI(d);
    lua("calls = {}");
    layer->closeAllUIs();
    // The nested close takes A while closeAllUIs is still at work, and the outer call must not
    // tell A a second time.
    EXPECT_EQ(calls(), (Calls{"D(4,0)", "A(1,0)"}));
    EXPECT_EQ(layer->getUICount(), 0u);
}

TEST_F(WindowStackTest, TheFirstWidgetOfAWindowHasTheTagTen)
{
    UIWindow* w = UIWindow::create(1);
    CCNode* first = CCNode::create();
    CCNode* second = CCNode::create();
    second->setTag(77);
    w->addChild(first);
    w->addChild(second);
    EXPECT_EQ(w->getChildByTag(UIWindow::kFirstChildTag), first);
    EXPECT_EQ(first->getTag(), 10);
    EXPECT_EQ(second->getTag(), 77);
}

TEST_F(WindowStackTest, AWindowMadeWithoutTheLuaEngineRaisesNothing)
{
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
    // Created while no engine is set. The handler is registered later, with an engine in place,
    // and the window still has to stay silent.
    UIWindow* plain = UIWindow::create(9);
    engine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    lua("calls = {} function record(name) return function(...) calls[#calls + 1] = name end end");
    plain->registerUIScriptHandler(handler("record('plain')"));
    layer->addGameUI(plain);
    // Covers the first window, which would send it event 2 if its handler were in use.
    layer->addGameUI(UIWindow::create(10));
    EXPECT_EQ(calls(), Calls{});
}

TEST_F(WindowStackTest, CoveredWindowsAreDrawnFromTheSnapshot)
{
    UIWindow* a = paintedWindow(1, "left", {255, 0, 0, 255}, 20);
    UIWindow* b = paintedWindow(2, "right", {0, 255, 0, 255}, 120);
    layer->addGameUI(a);
    layer->addGameUI(b);
    drawRoot();
    EXPECT_TRUE(uitest::near(pixelAt(40, 30), {255, 0, 0, 255}));
    EXPECT_TRUE(uitest::near(pixelAt(140, 30), {0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(100, 30).a, 0);

    // the snapshot shows A as it was when B opened
    a->setVisible(false);
    drawRoot();
    // The picture spans y 10 to 50 in a view 100 high. Flipped it would span 50 to 90, leaving y
    // 12 empty and filling y 60, so these two points tell the cases apart.
    EXPECT_TRUE(uitest::near(pixelAt(40, 12), {255, 0, 0, 255})) << "upright, not flipped";
    EXPECT_EQ(pixelAt(40, 60).a, 0);

    layer->closeGameUI();
    drawRoot();
    EXPECT_EQ(pixelAt(40, 30).a, 0) << "A is live again, and hidden";
    EXPECT_EQ(pixelAt(140, 30).a, 0);
}

} // namespace
