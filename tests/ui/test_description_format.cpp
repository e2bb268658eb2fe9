// Widgets built from UI description elements: the class factory, the layout reader, the
// prototype cache over description files (bad files included) and the copy protocol.
#include <string>

#include "CCFileUtils.h"
#include "ui/GameButton.h"
#include "ui/GameLabel.h"
#include "ui/GamePanel.h"
#include "ui/GameRadioPanel.h"
#include "ui/GameUI.h"
#include "ui/GameUICache.h"
#include "ui/UISkin.h"
#include "ui/support/UITestSupport.h"

// Turns JSON descriptions into widgets, either directly from one element or through
// GameUI::createWithFile, and checks the resulting tree. A file is parsed into a prototype held by
// the shared cache, and each request gets a copy of it, so the copy tests at the end also cover
// what a file request depends on. Elements are checked for class, size, position and parent first,
// then files for reuse and for failure. A failing file returns null and leaves no prototype
// behind.
USING_NS_CC;
using namespace QZRM;

namespace {

// A stage 960 x 640, the window the description sizes are meant for.
class DescriptionTest : public uitest::UITest
{
protected:
    DescriptionTest()
        : UITest(960, 640)
    {}

    // A panel of the size at the origin, as the reference box of relative layouts.
    GamePanel* panelOf(float w, float h)
    {
        // std::to_string writes floats with six decimals, such as 400.000000, which JSON reads as
        // a plain number.
        return dynamic_cast<GamePanel*>(
            build("{\"class\": \"UIGroup\", \"layout\": {\"layoutW\": " + std::to_string(w) +
                  ", \"layoutH\": " + std::to_string(h) + "}}"));
    }
};

TEST_F(DescriptionTest, TheClassNamesBuildTheirWidgetsAndOthersNothing)
{
    EXPECT_NE(dynamic_cast<GamePanel*>(build("{\"class\": \"UIGroup\"}")), nullptr);
    EXPECT_NE(dynamic_cast<GameButton*>(build("{\"class\": \"ButtonUI\"}")), nullptr);
    EXPECT_NE(dynamic_cast<GameLabel*>(build("{\"class\": \"LabelUI\"}")), nullptr);
    EXPECT_NE(dynamic_cast<GameRadioPanel*>(build("{\"class\": \"GameRadioPanel\"}")), nullptr);
    // The class name is matched exactly, case included; an unknown, empty or absent class gives
    // null.
    for (const char* element :
         {"{\"class\": \"uigroup\"}", "{\"class\": \"Sprite\"}", "{}", "{\"class\": \"\"}"})
    {
        EXPECT_EQ(build(element), nullptr) << element;
    }
}

TEST_F(DescriptionTest, SizesFollowTheSizeType)
{
    GamePanel* parent = panelOf(400, 300);
    struct SizeCase
    {
        int sizeType;
        float w, h;
        float expectedW, expectedH;
    };
    // The parent is 400 x 300. Type 0 takes the numbers as they are; type 1 multiplies each by the
    // parent's side, 0.5 * 400 = 200 and 0.25 * 300 = 75. Type 2 gets the width first, 200, then
    // the height 2 * 200 = 400; type 3 gets the height first, 150, then the width 2 * 150 = 300. A
    // type outside 0 to 3 leaves an empty box.
    const SizeCase cases[] = {
        {0, 120, 80, 120, 80},  {1, 0.5f, 0.25f, 200, 75},
        {2, 0.5f, 2, 200, 400}, // the height a multiple of the width
        {3, 2, 0.5f, 300, 150}, // the width a multiple of the height
        {4, 1, 1, 0, 0},        {-1, 1, 1, 0, 0},
    };
    for (const SizeCase& c : cases)
    {
        GameUI* widget = build(
            "{\"class\": \"UIGroup\", \"layout\": {\"sizeType\": " + std::to_string(c.sizeType) +
                ", \"layoutW\": " + std::to_string(c.w) + ", \"layoutH\": " + std::to_string(c.h) +
                "}}",
            parent);
        ASSERT_NE(widget, nullptr);
        EXPECT_FLOAT_EQ(widget->getContentSize().width, c.expectedW) << "sizeType " << c.sizeType;
        EXPECT_FLOAT_EQ(widget->getContentSize().height, c.expectedH) << "sizeType " << c.sizeType;
    }
}

TEST_F(DescriptionTest, PositionsFollowThePointTypeAndTheAnchor)
{
    GamePanel* parent = panelOf(400, 300);
    struct PointCase
    {
        const char* layout;
        bool inParent;
        float x, y;
    };
    // Descriptions measure y downwards and nodes upwards. For type 0, y = 640 - layoutY + anchorY
    // * height, so the second case gives 640 - 100 + 50 = 590, and x = layoutX - anchorX * width,
    // 100 - 30 = 70 in the fourth. For type 1 the offsets are fractions of the 400 x 300 parent
    // and the box's own height is taken off too: 300 - 150 - 50 = 100. An unknown type leaves the
    // position at zero.
    const PointCase cases[] = {
        // absolute: from the window's top, whatever the parent
        {"\"pointType\": 0, \"layoutX\": 30, \"layoutY\": 100, \"anchorY\": 0", false, 30, 540},
        {"\"pointType\": 0, \"layoutY\": 100, \"anchorY\": 1, \"layoutH\": 50", false, 0, 590},
        {"\"pointType\": 0, \"layoutY\": 100, \"layoutH\": 50", true, 0, 540},
        {"\"pointType\": 0, \"layoutX\": 100, \"anchorX\": 0.5, \"layoutW\": 60", false, 70, 640},
        // relative: the box's top edge on the reference box's top edge
        {"\"pointType\": 1, \"layoutY\": 0, \"layoutH\": 50", true, 0, 250},
        {"\"pointType\": 1, \"layoutX\": 0.5, \"layoutY\": 0.5, \"layoutH\": 50", true, 200, 100},
        {"\"pointType\": 7, \"layoutX\": 50, \"layoutY\": 50", false, 0, 0},
    };
    for (const PointCase& c : cases)
    {
        GameUI* widget =
            build(std::string("{\"class\": \"UIGroup\", \"layout\": {") + c.layout + "}}",
                  c.inParent ? parent : nullptr);
        ASSERT_NE(widget, nullptr);
        EXPECT_FLOAT_EQ(widget->getPositionX(), c.x) << c.layout;
        EXPECT_FLOAT_EQ(widget->getPositionY(), c.y) << c.layout;
        // The node keeps a zero anchor, so the positions checked above are those of the box's
        // lower left corner.
        EXPECT_TRUE(widget->getAnchorPoint().equals(CCPointZero))
            << "the description's anchor only places the box";
    }
}

TEST_F(DescriptionTest, AMissingLayoutGivesAnEmptyBoxAtTheWindowsTopLeft)
{
    GameUI* widget = build("{\"class\": \"UIGroup\"}");
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->getContentSize().equals(CCSizeZero));
    // The default is an absolute position with offset 0, and 0 from the top of a window 640 high
    // is y = 640.
    EXPECT_TRUE(widget->getPosition().equals(ccp(0, 640)));
    EXPECT_FLOAT_EQ(widget->getRotation(), 0);
    EXPECT_EQ(widget->getUISkin(), nullptr);
    EXPECT_EQ(widget->getParentUI(), nullptr);
}

TEST_F(DescriptionTest, RotationAndDockTypeAreRead)
{
    GameUI* widget =
        build("{\"class\": \"UIGroup\", \"layout\": {\"rotate\": 30, \"dockType\": 5}}");
    EXPECT_FLOAT_EQ(widget->getRotation(), 30);
    EXPECT_EQ(widget->getDockType(), 5);

    // The value is set by hand so that it differs from the 5 read before; the same widget is then
    // read again twice, which shows what a second initWithJson overwrites.
    widget->setDockType(9);
    widget->initWithJson(uitest::parseJson("{\"layout\": {\"dockType\": null}}"));
    EXPECT_EQ(widget->getDockType(), 9) << "a null dock type keeps the previous one";
    // Zero is a value like any other and replaces the 9, unlike null.
    widget->initWithJson(uitest::parseJson("{\"layout\": {\"dockType\": 0}}"));
    EXPECT_EQ(widget->getDockType(), 0);
}

TEST_F(DescriptionTest, OnlyAPanelBecomesTheParentUI)
{
    GamePanel* panel = panelOf(400, 300);
    GameUI* button =
        build("{\"class\": \"ButtonUI\", \"layout\": {\"layoutW\": 100, \"layoutH\": 40}}");
    GameUI* inPanel = build("{\"class\": \"UIGroup\", \"layout\": {\"sizeType\": 1, \"layoutW\": "
                            "0.5, \"layoutH\": 0.5}}",
                            panel);
    GameUI* inButton = build("{\"class\": \"UIGroup\", \"layout\": {\"sizeType\": 1, \"layoutW\": "
                             "0.5, \"layoutH\": 0.5}}",
                             button);
    // The panel serves both as parent and as reference box: 0.5 * 400 = 200 and 0.5 * 300 = 150.
    EXPECT_EQ(inPanel->getParentUI(), panel);
    EXPECT_TRUE(inPanel->getContentSize().equals(CCSizeMake(200, 150)));
    // A button passed as the parent is not taken, so the fractions fall back to the window, 960 x
    // 640, and give 480 x 320 instead of 50 x 20.
    EXPECT_EQ(inButton->getParentUI(), nullptr);
    EXPECT_TRUE(inButton->getContentSize().equals(CCSizeMake(480, 320)))
        << "relative to the window";
}

TEST_F(DescriptionTest, AChildThatBuildsNothingOrHasNoNameIsLoggedAndSkipped)
{
    uitest::LogCapture log;
    GamePanel* panel =
        dynamic_cast<GamePanel*>(build("{\"class\": \"UIGroup\", \"childs\": ["
                                       "{\"class\": \"LabelUI\", \"name\": \"first\"},"
                                       "{\"class\": \"LabelUI\"},"
                                       "{\"class\": \"LabelUI\", \"name\": \"third\"},"
                                       "{\"class\": \"NoSuchClass\", \"name\": \"fourth\"}]}"));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->getChildUIByName("first"), nullptr);
    // The child after the unnamed one is still built: a bad child is skipped without ending the
    // loop or failing the panel.
    EXPECT_NE(panel->getChildUIByName("third"), nullptr);
    EXPECT_EQ(panel->getChildUIByName("fourth"), nullptr);
    EXPECT_EQ(panel->getChildUIByName("first")->getParentUI(), panel);
    // The two spaces are intended: the message holds the child's name between them, and this child
    // has none.
    EXPECT_TRUE(log.contains("child ui  is null"));
    EXPECT_TRUE(log.contains("child ui fourth is null"));
}

// -- the cache

class CacheTest : public DescriptionTest
{
protected:
    // The cache is one shared object and the tests compare its absolute count, so it has to be
    // empty when a test starts.
    GameUICache* cache() { return GameUICache::sharedGameUICache(); }
};

const char* const kLabelPanel =
    "{\"class\": \"UIGroup\", \"layout\": {\"layoutW\": 200, \"layoutH\": 100},"
    " \"skins\": [{\"class\": \"DrawImage\", \"image\": \"%IMAGE%\", \"imageLayout\": 1}],"
    " \"childs\": [{\"class\": \"LabelUI\", \"name\": \"title\", \"property\": {\"Text\": "
    "\"hello\"}}]}";

std::string labelPanel(const std::string& image)
{
    // Works on a copy of the template, whose %IMAGE% marker is 7 characters long. The path goes
    // into the JSON text unescaped, so it must hold no quote or backslash.
    std::string text = kLabelPanel;
    text.replace(text.find("%IMAGE%"), 7, image);
    return text;
}

TEST_F(CacheTest, TwoRequestsReadTheFileOnceAndGiveIndependentTrees)
{
    const std::string image = uitest::writePicture("cache-skin.png", 4, 4, {200, 100, 50, 255});
    const std::string file = uitest::writeDescription("cache-panel.json", labelPanel(image));

    GamePanel* first = dynamic_cast<GamePanel*>(GameUI::createWithFile(file.c_str()));
    ASSERT_NE(first, nullptr);
    // a file changed after the first read is not read again
    uitest::writeDescription("cache-panel.json", "{\"GameUIs\": []}");
    GamePanel* second = dynamic_cast<GamePanel*>(GameUI::createWithFile(file.c_str()));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Two requests and still one prototype: the count is of files, not of the widgets handed out.
    EXPECT_EQ(cache()->prototypeCount(), 1u);

    GameLabel* firstTitle = dynamic_cast<GameLabel*>(first->getChildUIByName("title"));
    GameLabel* secondTitle = dynamic_cast<GameLabel*>(second->getChildUIByName("title"));
    ASSERT_NE(firstTitle, nullptr);
    ASSERT_NE(secondTitle, nullptr);
    // Changes the text and the skin of the first tree only; the checks below would see the change
    // in the second tree if the two shared a label or a skin.
    firstTitle->setText("changed", 18, 0);
    first->getUISkin()->setColor(ccc3(1, 2, 3));
    EXPECT_STREQ(secondTitle->getText(), "hello");
    EXPECT_NE(first->getUISkin(), second->getUISkin());
    // The skin's first child is the sprite that draws its image. It must still have the untinted
    // 255, not the 1, 2, 3 given to the first tree.
    CCSprite* secondDrawer =
        dynamic_cast<CCSprite*>(second->getUISkin()->getChildren()->objectAtIndex(0));
    EXPECT_TRUE(secondDrawer->getColor().r == 255 && secondDrawer->getColor().g == 255);

    // Requested after the first tree was changed, so it would say "changed" if that tree were the
    // prototype itself.
    GamePanel* third = dynamic_cast<GamePanel*>(GameUI::createWithFile(file.c_str()));
    EXPECT_STREQ(dynamic_cast<GameLabel*>(third->getChildUIByName("title"))->getText(), "hello")
        << "the prototype is untouched";
}

TEST_F(CacheTest, PathsThatResolveAlikeShareOnePrototype)
{
    const std::string file =
        uitest::writeDescription("shared-panel.json", "{\"class\": \"UIGroup\"}");
    const std::string folder = file.substr(0, file.rfind('/'));
    // The root path belongs to the shared file utilities and would carry over into later tests, so
    // it is saved here and put back at the end. The checks between are EXPECTs, which do not leave
    // the test early and skip that step.
    const std::string oldRoot = CCFileUtils::sharedFileUtils()->getResourceRootPath();
    CCFileUtils::sharedFileUtils()->setResourceRootPath(folder);
    // With the root set to the file's folder, the bare name and the full path lead to the same
    // file; the cache has to key on the resolved path to count only one.
    EXPECT_NE(GameUI::createWithFile("shared-panel.json"), nullptr);
    EXPECT_NE(GameUI::createWithFile(file.c_str()), nullptr);
    EXPECT_EQ(cache()->prototypeCount(), 1u);
    CCFileUtils::sharedFileUtils()->setResourceRootPath(oldRoot);
}

TEST_F(CacheTest, AfterEmptyingTheCacheTheFileIsReadAgain)
{
    const std::string file = uitest::writeDescription("reread.json", "{\"class\": \"UIGroup\"}");
    EXPECT_NE(dynamic_cast<GamePanel*>(GameUI::createWithFile(file.c_str())), nullptr);
    // The new content is of another class, so the type of the next widget tells whether the file
    // was read again.
    uitest::writeDescription("reread.json", "{\"class\": \"ButtonUI\"}");
    cache()->removeAllCaches();
    EXPECT_EQ(cache()->prototypeCount(), 0u);
    EXPECT_NE(dynamic_cast<GameButton*>(GameUI::createWithFile(file.c_str())), nullptr);
}

TEST_F(CacheTest, OnlyTheFirstElementIsBuilt)
{
    // The document is written out whole, with its GameUIs list, so that it can hold two elements;
    // the label is built because it comes first.
    const std::string file = uitest::writeText(
        "several.json", "{\"GameUIs\": [{\"class\": \"LabelUI\"}, {\"class\": \"ButtonUI\"}]}");
    EXPECT_NE(dynamic_cast<GameLabel*>(GameUI::createWithFile(file.c_str())), nullptr);
}

TEST_F(CacheTest, CommentsAreAllowed)
{
    const std::string file = uitest::writeText(
        "commented.json",
        "// the settings window\n{\"GameUIs\": [/* root */ {\"class\": \"UIGroup\"}]}");
    EXPECT_NE(GameUI::createWithFile(file.c_str()), nullptr);
}

// Groups inside groups, each the only child of the one around it.
std::string nestedGroups(int levels)
{
    // Each level opens an object and a childs array and the second loop closes them in pairs, so
    // the innermost group has an empty list. 600 levels nest 1200 deep, plus 2 for the root object
    // and its GameUIs array.
    std::string text = "{\"GameUIs\": [";
    for (int level = 0; level < levels; ++level)
    {
        text += "{\"class\": \"UIGroup\", \"childs\": [";
    }
    for (int level = 0; level < levels; ++level)
    {
        text += "]}";
    }
    return text + "]}";
}

TEST_F(CacheTest, AMissingOrBrokenFileIsLoggedEveryTime)
{
    // The text ends inside the list, so it is not complete JSON.
    const std::string broken = uitest::writeText("broken.json", "{\"GameUIs\": [");
    // past the depth the reader goes into
    const std::string deep = uitest::writeText("deep.json", nestedGroups(600));
    for (const std::string& path : {uitest::scratchPath("missing-window.json"), broken, deep})
    {
        // The second attempt has its own log capture, so it passes only if the failure is reported
        // again instead of being remembered silently.
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            uitest::LogCapture log;
            EXPECT_EQ(GameUI::createWithFile(path.c_str()), nullptr);
            EXPECT_TRUE(log.contains("read ui file fail " + path)) << path;
            EXPECT_TRUE(log.contains(path));
        }
    }
    EXPECT_EQ(cache()->prototypeCount(), 0u);
    // A null path is accepted and answered with null.
    EXPECT_EQ(GameUI::createWithFile(NULL), nullptr);
}

TEST_F(CacheTest, APercentSignInAPathIsLoggedAsItIs)
{
    uitest::LogCapture log;
    // The name contains printf conversions. The message has to come out with them intact, which
    // fails if the path is ever used as part of a format string.
    const std::string path = uitest::scratchPath("100%s%n%d.json");
    EXPECT_EQ(GameUI::createWithFile(path.c_str()), nullptr);
    EXPECT_TRUE(log.contains("read ui file fail " + path));
}

// Description files are outside input: a member of the wrong type builds no widget, with the
// path in the log, and never stops the program.
TEST_F(CacheTest, MalformedDescriptionsBuildNothingAndSayWhichFile)
{
    struct Malformed
    {
        const char* what;
        const char* document;
        // Whether the log must name the file; a false also requires that the path does not appear.
        bool logged;
    };
    // The first three documents have the right shape but hold nothing that can be built, so they
    // fail without the path in the log. The others have a member of the wrong type or a number out
    // of range, such as -5 for a colour or 1e20 for a size, at each depth from the root down to a
    // child's name.
    const Malformed cases[] = {
        {"no GameUIs", "{}", false},
        {"an empty GameUIs", "{\"GameUIs\": []}", false},
        {"an unknown class", "{\"GameUIs\": [{\"class\": \"Window\"}]}", false},
        {"a root array", "[1, 2]", true},
        {"GameUIs an object", "{\"GameUIs\": {\"class\": \"UIGroup\"}}", true},
        {"GameUIs a text", "{\"GameUIs\": \"UIGroup\"}", true},
        {"an element that is a number", "{\"GameUIs\": [3]}", true},
        {"a class that is an object", "{\"GameUIs\": [{\"class\": {}}]}", true},
        {"a layout that is an array", "{\"GameUIs\": [{\"class\": \"UIGroup\", \"layout\": [1]}]}",
         true},
        {"a size that is a text",
         "{\"GameUIs\": [{\"class\": \"UIGroup\", \"layout\": {\"layoutW\": \"wide\"}}]}", true},
        {"a point type that is a text",
         "{\"GameUIs\": [{\"class\": \"UIGroup\", \"layout\": {\"pointType\": \"1\"}}]}", true},
        {"a skin image that is a list",
         "{\"GameUIs\": [{\"class\": \"UIGroup\", \"skins\": [{\"class\": \"DrawImage\", "
         "\"image\": [1]}]}]}",
         true},
        {"a skin entry that is a number",
         "{\"GameUIs\": [{\"class\": \"UIGroup\", \"skins\": [7]}]}", true},
        {"a cut rectangle that is a text",
         "{\"GameUIs\": [{\"class\": \"UIGroup\", \"skins\": [{\"class\": \"DrawImage\", "
         "\"imageLayout\": 2, \"cutRect\": \"1,2,3,4\"}]}]}",
         true},
        {"childs an object", "{\"GameUIs\": [{\"class\": \"UIGroup\", \"childs\": {\"a\": {}}}]}",
         true},
        {"a child that is a text",
         "{\"GameUIs\": [{\"class\": \"UIGroup\", \"childs\": [\"label\"]}]}", true},
        {"a child name that is an object",
         "{\"GameUIs\": [{\"class\": \"UIGroup\", \"childs\": [{\"class\": \"LabelUI\", \"name\": "
         "{}}]}]}",
         true},
        {"a negative colour",
         "{\"GameUIs\": [{\"class\": \"ButtonUI\", \"property\": {\"Color\": -5}}]}", true},
        {"a size too large",
         "{\"GameUIs\": [{\"class\": \"LabelUI\", \"property\": {\"size\": 1e20}}]}", true},
        {"a property that is an array",
         "{\"GameUIs\": [{\"class\": \"LabelUI\", \"property\": [1]}]}", true},
    };
    for (const Malformed& c : cases)
    {
        const std::string file = uitest::writeText("malformed.json", c.document);
        // All cases write to the same file name, so a prototype left by one case would answer for
        // the next without its document being read.
        cache()->removeAllCaches();
        uitest::LogCapture log;
        EXPECT_EQ(GameUI::createWithFile(file.c_str()), nullptr) << c.what;
        EXPECT_EQ(log.contains(file), c.logged) << c.what;
    }
    // The last case ran after the cache was emptied, and a refused document adds nothing to it.
    EXPECT_EQ(cache()->prototypeCount(), 0u);
}

// -- copies

TEST_F(DescriptionTest, ACopyTakesTheLayoutButNotTheStateOfItsSource)
{
    GameUI* source = build(
        "{\"class\": \"UIGroup\", \"layout\": {\"layoutX\": 10, \"layoutY\": 20, \"layoutW\": 30,"
        " \"layoutH\": 40, \"rotate\": 15, \"dockType\": 3}}");
    // Both states differ from those of a new widget, so a copy that took them over would fail the
    // checks below.
    source->setEnable(false);
    source->setUIToGray(true);
    GameUI* copy = dynamic_cast<GameUI*>(source->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->getPosition().equals(source->getPosition()));
    EXPECT_TRUE(copy->getContentSize().equals(source->getContentSize()));
    EXPECT_FLOAT_EQ(copy->getRotation(), 15);
    EXPECT_EQ(copy->getDockType(), 3);
    EXPECT_TRUE(copy->isEnable());
    EXPECT_FALSE(copy->isGray());
    EXPECT_EQ(copy->getUISkin(), nullptr);
    // copy() hands its caller a reference, so a test that does not autorelease the result has to
    // release it.
    copy->release();
}

TEST_F(DescriptionTest, APlainWidgetOfNoCopiedClassCopiesToNothing)
{
    GameUI* plain = new GameUI();
    // The base class has no copy of its own to make and answers null, so callers must check the
    // result; the description classes give real copies.
    EXPECT_EQ(plain->copy(), nullptr);
    plain->release();
}

TEST_F(DescriptionTest, CopiesOfPanelsCopyTheirChildrenInOrderUnderTheirNames)
{
    GamePanel* source = dynamic_cast<GamePanel*>(build(
        "{\"class\": \"UIGroup\", \"layout\": {\"layoutW\": 300, \"layoutH\": 200}, \"childs\": ["
        "{\"class\": \"ButtonUI\", \"name\": \"ok\", \"property\": {\"Text\": \"OK\"}},"
        "{\"class\": \"GameRadioPanel\", \"name\": \"tab\"},"
        "{\"class\": \"UIGroup\", \"name\": \"inner\", \"childs\": [{\"class\": \"LabelUI\", "
        "\"name\": \"deep\","
        " \"property\": {\"Text\": \"deep text\"}}]}]}"));
    ASSERT_NE(source, nullptr);
    // Gives the source a handler so that the 0 read from the copy means it was left behind, not
    // that there was none.
    source->registerScriptCheckedHandler(handler("record('checked')"));
    GamePanel* copy = dynamic_cast<GamePanel*>(source->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getScriptCheckedHandler(), 0);

    GameButton* ok = dynamic_cast<GameButton*>(copy->getChildUIByName("ok"));
    GameRadioPanel* tab = dynamic_cast<GameRadioPanel*>(copy->getChildUIByName("tab"));
    GamePanel* inner = dynamic_cast<GamePanel*>(copy->getChildUIByName("inner"));
    // Stops here if a child is missing or of another class, since all three are dereferenced
    // below.
    ASSERT_TRUE(ok && tab && inner);
    EXPECT_NE(ok, source->getChildUIByName("ok"));
    EXPECT_EQ(ok->getParent(), copy);
    // Both the node parent and the UI parent must be the new panel; a UI parent copied as it
    // stands would still point to the source.
    EXPECT_EQ(ok->getParentUI(), copy);
    EXPECT_STREQ(ok->getText(), "OK");
    EXPECT_TRUE(ok->isTouchEnabled());
    EXPECT_TRUE(tab->isTouchEnabled());
    // Two levels down, so the copy has to recurse through the inner panel, and the label's parent
    // is that panel's copy, not the outer one.
    GameLabel* deep = dynamic_cast<GameLabel*>(inner->getChildUIByName("deep"));
    ASSERT_NE(deep, nullptr);
    EXPECT_STREQ(deep->getText(), "deep text");
    EXPECT_EQ(deep->getParentUI(), inner);
    // the node order is the name table's order
    EXPECT_EQ(copy->getChildren()->objectAtIndex(0), ok);
    // The order is that of the description, ok, tab, inner; sorted by name, inner would come
    // first.
    EXPECT_EQ(copy->getChildren()->objectAtIndex(2), inner);
    copy->release();
}

} // namespace
