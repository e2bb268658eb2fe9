// Scripted input end to end: an input script parsed and installed in the frame loop drives a
// headless application whose scene has a scroll view and a text field on the IME, frame by
// frame on the driven clock; and gameclient refuses a bad script before it starts anything.
#include <gtest/gtest.h>

#include <string>

#include "app/ProgramInput.h"
#include "base/Clock.h"
#include "cocos2d.h"
#include "common/ProgramRun.h"
#include "CCApplication.h"
#include "CCScrollView.h"
#include "CCTextFieldTTF.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

const int kWidth = 480;
const int kHeight = 320;

// The scroll view fills the lower left of the scene, 300 x 200 points over content 300 x 800.
class DragAndTypeApplication : public CCApplication
{
public:
    bool applicationDidFinishLaunching() override
    {
        CCDirector* director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        director->setAnimationInterval(1.0 / 60.0);
        CCScene* scene = CCScene::create();

        CCLayer* content = CCLayer::create();
        content->setContentSize(CCSizeMake(300, 800));
        scroll = CCScrollView::create(CCSizeMake(300, 200), content);
        scroll->setPosition(CCPointZero);
        scroll->setContentOffset(ccp(0, -300));
        scene->addChild(scroll);

        field = CCTextFieldTTF::textFieldWithPlaceHolder("your name", "Arial", 20);
        field->setPosition(ccp(400, 280));
        scene->addChild(field);

        director->runWithScene(scene);
        attached = field->attachWithIME();
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    CCScrollView* scroll = nullptr;
    CCTextFieldTTF* field = nullptr;
    bool attached = false;
};

// Window points have their origin at the top left: scene y 150 is window y 170.
const char* const kScript =
    "# a drag of 60 points down inside the scroll view, in two moves\n"
    "3 down 1 150 170\n"
    "4 move 1 150 200\n"
    "5 move 1 150 230\n"
    "# then typing, one word a frame, and a backspace\n"
    "7 text h\xc3\xa9llo\n"
    "8 text \\sw\xc3\xb6rld\n"
    "9 backspace\n"
    "# the finger rests a frame before it lifts, so the view keeps no speed\n"
    "10 move 1 150 230\n"
    "11 up 1 150 230\n";

using gctest::ProgramRun;
using gctest::runGameclient;
using gctest::shellQuoted;

} // namespace

TEST(InputIntegration, AScriptScrollsTheScrollViewAndTypesIntoTheTextField)
{
    ASSERT_NE(enginetest::headlessView(kWidth, kHeight), nullptr);
    base::Clock::drive();

    ProgramInput input;
    std::string error;
    ASSERT_TRUE(input.parse(kScript, "drag-and-type", &error)) << error;
    input.install();

    DragAndTypeApplication app;
    app.setFrameLimit(5);
    ASSERT_EQ(app.run(), 0);
    ASSERT_TRUE(app.attached);
    // Finger still down after the last move: the drag alone has moved the content.
    CCPoint offset = app.scroll->getContentOffset();
    EXPECT_FLOAT_EQ(offset.x, 0.0f);
    EXPECT_FLOAT_EQ(offset.y, -360.0f);

    app.setFrameLimit(6);
    app.runFrames();
    input.uninstall();
    EXPECT_STREQ(app.field->getString(), "h\xc3\xa9llo w\xc3\xb6rl");
    EXPECT_EQ(input.events().size(), 8u);
    // Lifted with no speed left, the content stays where the drag put it.
    EXPECT_FLOAT_EQ(app.scroll->getContentOffset().y, -360.0f);
    app.field->detachWithIME();
}

TEST(InputIntegration, GameclientRefusesABadScriptBeforeOpeningAnything)
{
    gctest::ScratchFolder scratch("app");
    const std::string documents = scratch.folder("input-documents");
    const std::string script = documents + "/bad-input.txt";
    gctest::writeFile(script, "1 down 0 10 10\n2 jump 0 10 10\n");

    // No --headless and no display: the script is refused before any window is asked for.
    ProgramRun run = runGameclient("--frames 2 --documents " + shellQuoted(documents) +
                                   " --input " + shellQuoted(script));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(
        run.output.find("gameclient: bad input script: " + script + ":2: unknown event \"jump\""),
        std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("cannot open a window"), std::string::npos) << run.output;

    run = runGameclient("--headless --frames 2 --input " + shellQuoted(documents + "/missing.txt"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("gameclient: bad input script: " + documents +
                              "/missing.txt: cannot be read"),
              std::string::npos)
        << run.output;
}
