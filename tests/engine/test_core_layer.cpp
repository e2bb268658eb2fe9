/*
 * Checks layers: default size and anchor, touch delivery, colour and fading, the multiplex, and
 * the script handlers of nodes and layers. Touch cases send tap() through the director's shared
 * dispatcher, and TouchLayer writes down which callbacks it got. Script cases install a recording
 * engine before they make their nodes and take it out again at the end, because the engine manager
 * is shared by the whole process. The Layer fixture supplies the running root under which a layer
 * has to hang to receive touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/RecordingScriptEngine.h"
#include "engine/support/RunningRootTest.h"

USING_NS_CC;

namespace {

// A layer that records the touches it gets.
class TouchLayer : public CCLayer
{
public:
    static TouchLayer* create()
    {
        TouchLayer* layer = new TouchLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
    {
        events.push_back("began");
        // Returning true claims the touch; a layer that declines it in one-by-one mode would not
        // be sent the matching end.
        return true;
    }
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) { events.push_back("ended"); }
    virtual void ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent) { events.push_back("all began"); }

    std::vector<std::string> events;
};

// One touch down and up through the director's dispatcher.
void tap()
{
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    CCTouch* touch = new CCTouch();
    touch->setTouchInfo(0, 10, 10);
    CCSet* touches = CCSet::create();
    touches->addObject(touch);
    touch->release();
    dispatcher->touchesBegan(touches, NULL);
    dispatcher->touchesEnded(touches, NULL);
}

class Layer : public enginetest::RunningRootTest
{
protected:
    void SetUp() override
    {
        // The dispatcher belongs to the shared director, so a switch left off earlier would
        // silence the taps of this fixture.
        CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
        RunningRootTest::SetUp();
    }
};

TEST_F(Layer, FillsTheWindowAndIgnoresItsAnchorForPosition)
{
    CCLayer* layer = CCLayer::create();
    EXPECT_TRUE(layer->getContentSize().equals(CCDirector::sharedDirector()->getWinSize()));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(layer->getAnchorPoint().equals(ccp(0.5f, 0.5f)));
}

TEST_F(Layer, TouchesArriveOnlyWhileRunningAndEnabled)
{
    TouchLayer* layer = TouchLayer::create();
    layer->setTouchMode(kCCTouchesOneByOne);
    // Enabling a layer outside the scene just stores the wish: the first tap reaches nothing, and
    // delivery begins when the layer enters under root.
    layer->setTouchEnabled(true);
    tap();
    EXPECT_TRUE(layer->events.empty());

    root->addChild(layer);
    tap();
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began", "ended"}));

    layer->events.clear();
    layer->setTouchEnabled(false);
    tap();
    EXPECT_TRUE(layer->events.empty());

    layer->setTouchEnabled(true);
    // Keeps the layer alive past its removal, so its event list can still be read and the last tap
    // shown to miss it.
    layer->retain();
    layer->removeFromParentAndCleanup(true);
    tap();
    EXPECT_TRUE(layer->events.empty());
    layer->release();
}

TEST_F(Layer, AllAtOnceIsTheDefaultMode)
{
    TouchLayer* layer = TouchLayer::create();
    layer->setTouchEnabled(true);
    root->addChild(layer);
    tap();
    // The mode was not set, so the began callback for whole sets is called and the one-by-one pair
    // stays quiet. The end of the tap leaves no entry because TouchLayer does not override that
    // callback.
    EXPECT_EQ(layer->events, (std::vector<std::string>{"all began"}));
}

TEST_F(Layer, ColorAndOpacity)
{
    CCLayerColor* layer = CCLayerColor::create(ccc4(10, 20, 30, 40), 100, 50);
    // The fourth colour component becomes the opacity, so 40 is read from there.
    EXPECT_EQ(layer->getOpacity(), 40);
    EXPECT_EQ(layer->getColor().g, 20);
    EXPECT_FLOAT_EQ(layer->getContentSize().width, 100);
    layer->changeWidthAndHeight(7, 8);
    EXPECT_FLOAT_EQ(layer->getContentSize().height, 8);

    // a fade acts on it through the color protocol
    layer->setOpacity(255);
    root->addChild(layer);
    layer->runAction(CCFadeTo::create(0.2f, 55));
    // The first tick only starts the fade, so four ticks of 0.1 amount to 0.3 seconds, enough to
    // pass the 0.2 it lasts and land on 55.
    for (int i = 0; i < 4; i++)
    {
        enginetest::tick(0.1f);
    }
    EXPECT_EQ(layer->getOpacity(), 55);
}

TEST_F(Layer, MultiplexShowsOneLayerAtATime)
{
    CCLayer* a = CCLayer::create();
    CCLayer* b = CCLayer::create();
    // The first layer given is shown at once, so a has a parent before any switch.
    CCLayerMultiplex* multiplex = CCLayerMultiplex::create(a, b, NULL);
    EXPECT_EQ(a->getParent(), multiplex);
    multiplex->switchTo(1);
    EXPECT_EQ(a->getParent(), (CCNode*)NULL);
    EXPECT_EQ(b->getParent(), multiplex);
    // There are two layers, so 5 is out of range and b stays on show.
    multiplex->switchTo(5);
    EXPECT_EQ(b->getParent(), multiplex);
}

TEST_F(Layer, NodeScriptHandlersHearTheLifeCycle)
{
    enginetest::RecordingScriptEngine* engine = new enginetest::RecordingScriptEngine();
    // A node reads its script type from the current engine when it is constructed, so the engine
    // has to be in place before the node is created.
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);

    CCNode* node = CCNode::create();
    node->registerScriptHandler(7);
    root->addChild(node);
    // Removal with cleanup adds the last three events: the exit pair and then the cleanup. Without
    // cleanup the list would end at the exit.
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(engine->nodeEvents,
              (std::vector<int>{kCCNodeOnEnter, kCCNodeOnEnterTransitionDidFinish,
                                kCCNodeOnExitTransitionDidStart, kCCNodeOnExit, kCCNodeOnCleanup}));

    node->registerScriptHandler(8); // the old handler is given back
    EXPECT_EQ(engine->removed, (std::vector<int>{7}));

    // Leaving the engine installed would give later nodes a script type, which other tests expect
    // to be absent.
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
}

TEST_F(Layer, AScriptTouchHandlerMakesTheLayerTargeted)
{
    enginetest::RecordingScriptEngine* engine = new enginetest::RecordingScriptEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);

    CCLayer* layer = CCLayer::create();
    layer->registerScriptTouchHandler(9, false, -5, true);
    ASSERT_NE(layer->getScriptTouchHandlerEntry(), (CCTouchScriptHandlerEntry*)NULL);
    EXPECT_EQ(layer->getScriptTouchHandlerEntry()->getPriority(), -5);
    layer->setTouchEnabled(true);
    root->addChild(layer);
    tap(); // began is claimed by the script, so no crash and no assert

    layer->unregisterScriptTouchHandler();
    EXPECT_EQ(layer->getScriptTouchHandlerEntry(), (CCTouchScriptHandlerEntry*)NULL);
    // The handler is given back when its entry is destroyed, and the entry waits in the
    // autorelease pool until this drain. The layer outlives the drain because root holds it.
    enginetest::drainPool();
    EXPECT_EQ(engine->removed, (std::vector<int>{9}));
    layer->removeFromParentAndCleanup(true);
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
}

} // namespace
