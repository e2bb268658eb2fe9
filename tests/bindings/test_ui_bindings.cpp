// The script interface of the UI classes and of CoverView, from real scripts: the classes and
// their Lua bases, widgets handed to Lua under their own classes by GameUI.UI and GameUI.copy,
// handlers registered from Lua that hear taps and typing, the argument and self errors that
// name each method, and CoverView's overloads.
#include <utility>
#include <string>
#include <vector>

#include "CCIMEDispatcher.h"
#include "bindings/LuaBindings.h"
#include "engine/support/LuaScript.h"
#include "CCLabelTTF.h"
#include "ui/GameButton.h"
#include "ui/GameLabel.h"
#include "ui/GamePanel.h"
#include "ui/GameTextBox.h"
#include "ui/GameUICache.h"
#include "ui/TypesetUI.h"
#include "ui/UINumbers.h"
#include "ui/UILayer.h"
#include "ui/support/UITestSupport.h"

// Builds real widget trees from JSON descriptions and works on them from Lua, then checks the
// outcome through Lua expressions, recorded handler calls, log texts or the C++ objects behind the
// boxes. A tree comes in through open, which leaves its root in a Lua global typed as GameUI.
// GameUI:UI then moves a box to the widget's own class, so the tests make that call before they
// use methods of a particular class. The bindings opener has to be set before the engine makes its
// Lua state, which is why it is done once for the suite ahead of the first SetUp.
USING_NS_CC;
using namespace QZRM;

namespace {

using Calls = std::vector<std::string>;

class UIBindingTest : public uitest::UITest
{
protected:
    static void SetUpTestSuite()
    {
        // every state the Lua host makes from now on opens the game's bindings
        CCLuaEngine::setBindingsOpener(openLuaBindings);
    }

    // The state is asked for after the base class has set up and again for each test, so L belongs
    // to the engine in use.
    void SetUp() override
    {
        UITest::SetUp();
        L = engine->getLuaState();
    }

    // The widget tree of a description, opened with GameUI.createWithFile into the global.
    void open(const std::string& global, const std::string& rootElement)
    {
        // The global's name is also the file's name, so opening two trees under different globals
        // keeps their descriptions apart.
        const std::string path = uitest::writeDescription(global + ".json", rootElement);
        lua(global + " = GameUI:createWithFile('" + path + "')");
    }

    // A box of the class whose object the engine has cleared, as it does for a destroyed one.
    void goneInstance(const char* type, const char* global)
    {
        // one stand-in a box: tolua++ keeps one box an address
        static int standIns[8];
        static int next = 0;
        // The counter runs on across tests and starts over after eight boxes, so one Lua state
        // should not hold more than eight cleared boxes at a time. The address is real when it is
        // pushed, because tolua++ turns a null pointer into nil, and is cleared in the next step.
        tolua_pushusertype(L, &standIns[next++ % 8], type);
        *static_cast<void**>(lua_touserdata(L, -1)) = NULL;
        lua_setglobal(L, global);
    }

    std::string errorOf(const std::string& code) { return enginetest::luaErrorOf(L, code); }
    std::string valueOf(const std::string& expression)
    {
        return enginetest::luaValueOf(L, expression);
    }

    // Null until SetUp has run, so the helpers above work only from inside a test.
    lua_State* L = nullptr;
};

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// One child for each widget class the tests ask for, found by its name. Some class names here
// differ from the Lua ones: ButtonUI arrives as GameButton, ElasticUIGroup as GameElasticPanel and
// AutoScrollStrip as GameScrollStrip. The places of ok and field matter, because the tap test aims
// at them by coordinates.
const char* const kPanel =
    "{\"class\": \"UIGroup\", \"layout\": {\"layoutY\": 320, \"layoutW\": 480, \"layoutH\": 320}, "
    "\"childs\": ["
    "{\"class\": \"ButtonUI\", \"name\": \"ok\", \"layout\": {\"layoutX\": 10, \"layoutY\": 310, "
    "\"layoutW\": 100, \"layoutH\": 40},"
    " \"property\": {\"Text\": \"OK\"}},"
    "{\"class\": \"LabelUI\", \"name\": \"label\", \"layout\": {\"layoutW\": 100, \"layoutH\": "
    "20}, \"property\": {\"Text\": \"hi\"}},"
    "{\"class\": \"GameRadioPanel\", \"name\": \"radio\", \"layout\": {\"layoutW\": 40, "
    "\"layoutH\": 40}},"
    "{\"class\": \"ElasticUIGroup\", \"name\": \"list\", \"layout\": {\"layoutW\": 100, "
    "\"layoutH\": 100}},"
    "{\"class\": \"GameAdjustPanel\", \"name\": \"grid\", \"layout\": {\"layoutW\": 100, "
    "\"layoutH\": 100}},"
    "{\"class\": \"GameSlidePanel\", \"name\": \"pages\", \"layout\": {\"layoutW\": 100, "
    "\"layoutH\": 100}},"
    "{\"class\": \"GameTextBox\", \"name\": \"box\", \"layout\": {\"layoutW\": 100, \"layoutH\": "
    "100}},"
    "{\"class\": \"GameTextField\", \"name\": \"field\", \"layout\": {\"layoutX\": 10, "
    "\"layoutY\": 200, \"layoutW\": 200, \"layoutH\": 30}},"
    "{\"class\": \"AutoScrollStrip\", \"name\": \"ticker\", \"layout\": {\"layoutW\": 100, "
    "\"layoutH\": 20}},"
    "{\"class\": \"CoverView\", \"name\": \"cover\", \"layout\": {\"layoutW\": 100, \"layoutH\": "
    "20}}"
    "]}";

TEST_F(UIBindingTest, TheUIClassesExistWithTheirLuaBases)
{
    // The base is the direct parent, not any ancestor: GameAdjustPanel is checked against
    // GamePanel and reaches GameUI through it.
    struct Case
    {
        const char* lua;
        const char* base;
    } cases[] = {
        {"UIWindow", "CCLayer"},
        {"UILayer", "CCLayer"},
        {"DynamicLayer", "CCLayer"},
        {"UISkin", "CCNode"},
        {"GameUI", "CCLayer"},
        {"GameTouchLabel", "CCLayer"},
        {"GameButton", "GameUI"},
        {"GameLabel", "GameUI"},
        {"GamePanel", "GameUI"},
        {"GameAdjustPanel", "GamePanel"},
        {"GameSlidePanel", "GamePanel"},
        {"GameGraySprite", "CCSprite"},
        {"GameRadioPanel", "GamePanel"},
        {"GameTextBox", "GameUI"},
        {"GameScrollStrip", "GameUI"},
        {"GameTextField", "GameUI"},
        {"GameElasticPanel", "GamePanel"},
        {"CoverView", "CCNode"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(valueOf("type(" + std::string(c.lua) + ")"), "table") << c.lua;
        // A tolua++ class table has its base's table as metatable, so comparing the two proves the
        // parent without calling a method.
        EXPECT_EQ(valueOf("getmetatable(" + std::string(c.lua) + ") == " + c.base), "true")
            << c.lua << " on " << c.base;
    }
    EXPECT_EQ(valueOf("GameScrollView"), "nil") << "declared, never registered";

    open("panel", kPanel);
    // The inner UI call turns the root into a GamePanel before it is asked for a child, and the
    // outer one does the same for the button found.
    lua("button = GameUI:UI(GameUI:UI(panel):getChildUIByName('ok'))\n"
        "cover = CoverView:create(CCRect(0, 0, 100, 100), CCSize(100, 100), 10, 0.1)");
    EXPECT_EQ(valueOf("button.isEnable ~= nil"), "true") << "inherited from GameUI";
    EXPECT_EQ(valueOf("button.addChild ~= nil"), "true") << "and from CCNode";
    EXPECT_EQ(valueOf("cover.isEnable"), "nil") << "no GameUI method on a cover view";
    EXPECT_EQ(valueOf("cover.addChild ~= nil"), "true");
}

TEST_F(UIBindingTest, WidgetsReachTheScriptsUnderTheirOwnClasses)
{
    open("panel", kPanel);
    EXPECT_EQ(valueOf("tolua.type(panel)"), "GameUI")
        << "createWithFile answers the root typed as GameUI";
    struct Case
    {
        const char* name;
        const char* type;
    } cases[] = {
        {"ok", "GameButton"},         {"label", "GameLabel"},      {"radio", "GameRadioPanel"},
        {"list", "GameElasticPanel"}, {"grid", "GameAdjustPanel"}, {"pages", "GameSlidePanel"},
        {"box", "GameTextBox"},       {"field", "GameTextField"},  {"ticker", "GameScrollStrip"},
    };
    lua("panel = GameUI:UI(panel)");
    EXPECT_EQ(valueOf("tolua.type(panel)"), "GamePanel");
    for (const Case& c : cases)
    {
        // The child is fetched again for each name, and the order of the checks below matters:
        // GameUI:UI changes the class of the box it is given, so the plain GameUI type can be seen
        // only before that call.
        lua(std::string("child = panel:getChildUIByName('") + c.name + "')");
        EXPECT_EQ(valueOf("tolua.type(child)"), "GameUI") << c.name;
        EXPECT_EQ(valueOf("tolua.type(GameUI:UI(child))"), c.type) << c.name;
        EXPECT_EQ(valueOf("tolua.type(child)"), c.type)
            << "the one box moved to the class: " << c.name;
    }
    // UI answers with no value at all where there is nothing to convert, while a name that is not
    // found gives a real nil.
    EXPECT_EQ(valueOf("select('#', GameUI:UI(nil))"), "0");
    EXPECT_EQ(valueOf("select('#', GameUI:UI(panel:getChildUIByName('cover')))"), "0")
        << "a cover view is no widget class";
    EXPECT_EQ(valueOf("panel:getChildUIByName('nobody')"), "nil");

    // a copy is a new widget of the class
    lua("ok = GameUI:UI(panel:getChildUIByName('ok'))\n"
        "copied = ok:copy()");
    EXPECT_EQ(valueOf("tolua.type(copied)"), "GameButton");
    // Two variables for the same object would hold the same box and compare equal.
    EXPECT_EQ(valueOf("copied ~= ok"), "true");
    EXPECT_EQ(valueOf("copied:getText()"), "OK");
    lua("cover = CoverView:create(CCRect(0, 0, 100, 100), CCSize(100, 100), 10, 0.1)");
    // The child named cover gets through UI's argument check and yields no value, but this box was
    // typed CoverView by create and is stopped at the check with an error.
    EXPECT_TRUE(contains(errorOf("GameUI:UI(cover)"), "error in function 'UI'."))
        << "a CoverView does not pass for a GameUI";
    EXPECT_TRUE(
        contains(errorOf("panel:setUISkinByUI(cover)"), "error in function 'setUISkinByUI'."));
}

TEST_F(UIBindingTest, HandlersRegisteredFromLuaHearTapsAndTyping)
{
    open("panel", kPanel);
    // The panel has to sit in a window, the window in the shared layer and the layer under root
    // before the taps can arrive. The tag 5 and the window id 7 are picked here and looked for
    // below.
    lua("panel = GameUI:UI(panel)\n"
        "window = UIWindow:create(7)\n"
        "window:addChild(panel)\n"
        "layer = UILayer:sharedUILayer()\n"
        "layer:addGameUI(window)\n"
        "ok = GameUI:UI(panel:getChildUIByName('ok'))\n"
        "ok:setTag(5)\n"
        "ok:registerScriptTapHandler(record('tap'))\n"
        "field = GameUI:UI(panel:getChildUIByName('field'))\n"
        "field:registerScriptInputHandler(record('typed'))\n");
    // The layer joins the running scene from C++, after the script has filled it.
    root->addChild(UILayer::sharedUILayer());
    EXPECT_EQ(valueOf("layer:getUICount()"), "1");
    EXPECT_EQ(valueOf("layer:getCurrentUI():getUIId()"), "7");
    EXPECT_EQ(valueOf("layer:isContainerUIById(7)"), "true");

    // The taps follow kPanel's layout. Counted down from the top of the 320 high panel, y 30 is
    // height 290, inside the button's 270 to 310, and y 135 is height 185, inside the field's 170
    // to 200. Moving either widget means moving its tap.
    tap(50, 30);
    tap(50, 135);
    // The second tap gives the field the keyboard, so the text sent here arrives there. The length
    // is in bytes: two characters of three UTF-8 bytes make 6.
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("\xe4\xbd\xa0\xe5\xa5\xbd", 6);
    // The recorded calls are compared before the script sets the text itself, so this list speaks
    // only of the tap and the typing.
    EXPECT_EQ(calls(), (Calls{"tap(5,32)", "typed(\xe4\xbd\xa0\xe5\xa5\xbd)"}));
    EXPECT_EQ(valueOf("field:getText()"), "\xe4\xbd\xa0\xe5\xa5\xbd");
    lua("field:setText('abc')");
    EXPECT_EQ(valueOf("field:getText()"), "abc");
    lua("layer:closeAllUIs()");
    EXPECT_EQ(valueOf("layer:getUICount()"), "0");
    EXPECT_EQ(valueOf("layer:getCurrentUI()"), "nil");
}

// Font sizes scripts give are held to what a description may give, as the server's markup is.
TEST_F(UIBindingTest, FontSizesFromScriptsStopAtTheLargestFontSize)
{
    open("panel", kPanel);
    lua("panel = GameUI:UI(panel)\n"
        "label = GameUI:UI(panel:getChildUIByName('label'))\n"
        "box = GameUI:UI(panel:getChildUIByName('box'))\n"
        "ticker = GameUI:UI(panel:getChildUIByName('ticker'))\n");
    lua_getglobal(L, "panel");
    // The box holds a bare pointer that was put in as a GameUI, so it is read back as that type
    // first. The dynamic_cast then finds the real class, and gives null if the root is no panel.
    GamePanel* panel = dynamic_cast<GamePanel*>(static_cast<GameUI*>(tolua_tousertype(L, -1, 0)));
    lua_pop(L, 1);
    ASSERT_NE(panel, nullptr);
    // on a stage 480 wide
    const float largest = UINumbers::kLargestFontSize * 480 / 960.0f;
    // 1e30 lies far beyond an integer's range, and 4294967295 is -1 when its 32 bits are read as
    // signed. A limit applied after such a conversion would miss both, while 5000 is merely too
    // large.
    for (const char* size : {"1e30", "5000", "4294967295"})
    {
        lua(std::string("label:setText('W', ") + size + ", 0)\n" + "box:setText('W', " + size +
            ", 0)\n" + "ticker:appendText('W', " + size + ", 0)\n");
        GameLabel* label = dynamic_cast<GameLabel*>(panel->getChildUIByName("label"));
        ASSERT_NE(label, nullptr);
        CCLabelTTF* caption = dynamic_cast<CCLabelTTF*>(label->getCaption().getCaption());
        ASSERT_NE(caption, nullptr);
        EXPECT_FLOAT_EQ(caption->getFontSize(), largest) << size;
        GameTextBox* box = dynamic_cast<GameTextBox*>(panel->getChildUIByName("box"));
        ASSERT_NE(box, nullptr);
        CCLabelTTF* piece =
            dynamic_cast<CCLabelTTF*>(box->getTypeset()->getChildren()->objectAtIndex(0));
        ASSERT_NE(piece, nullptr);
        EXPECT_FLOAT_EQ(piece->getFontSize(), largest) << size;
    }
}

// The filters of a texture as GL keeps them (min, mag).
std::pair<GLint, GLint> filtersOf(CCTexture2D* texture)
{
    // The binding goes through cocos2d's own call so that its record of the bound texture stays
    // right. The queries below read whichever texture is bound, and the texture stays bound
    // afterwards.
    ccGLBindTexture2D(texture->getName());
    GLint min = 0, mag = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    return {min, mag};
}

// Copies of a cached window show their prototype's rendered captions while nobody looks; to a
// script that takes one copy's caption picture (through the node tree and the bindings, as a
// script does) and changes its filters, that picture is the copy's own: the other copies, the
// copies made afterwards (a copy of the changed one among them) keep their filters.
TEST_F(UIBindingTest, ACaptionPictureAScriptTakesIsTheCopysOwn)
{
    const char* const kWindow =
        "{\"class\": \"UIGroup\", \"layout\": {\"layoutY\": 320, \"layoutW\": 480, "
        "\"layoutH\": 320}, \"childs\": [{\"class\": \"LabelUI\", \"name\": \"title\", "
        "\"layout\": {\"layoutW\": 200, \"layoutH\": 40}, \"property\": {\"Text\": \"Title\"}}]}";
    // The picture can be reached from the sprite itself or through its display frame, and taking
    // it either way has to separate the copy from the others.
    const char* const kWaysToThePicture[] = {"getTexture()", "displayFrame():getTexture()"};
    const std::pair<GLint, GLint> kSmooth{GL_LINEAR, GL_LINEAR};
    const std::pair<GLint, GLint> kAliased{GL_NEAREST, GL_NEAREST};
    for (const char* way : kWaysToThePicture)
    {
        SCOPED_TRACE(way);
        const std::string file = uitest::writeDescription("titled.json", kWindow);
        auto openCopy = [this, &file](const char* global) {
            lua(std::string(global) + " = GameUI:createWithFile('" + file + "')");
        };
        // Both windows come from the same file and so from one cached prototype. That makes their
        // captions share a texture, the starting point the test needs.
        openCopy("a");
        openCopy("b");
        // Reads the caption straight from the C++ object, not through the script's getTexture, so
        // looking at a copy here does not count as a script taking its picture.
        auto captionOf = [this](const char* global) {
            lua_getglobal(L, global);
            GamePanel* window =
                dynamic_cast<GamePanel*>(static_cast<GameUI*>(tolua_tousertype(L, -1, 0)));
            lua_pop(L, 1);
            GameLabel* title = dynamic_cast<GameLabel*>(window->getChildUIByName("title"));
            return dynamic_cast<CCLabelTTF*>(title->getCaption().getCaption());
        };
        CCLabelTTF* a = captionOf("a");
        CCLabelTTF* b = captionOf("b");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(a->getTexture(), nullptr);
        // Without this check the later inequality would prove nothing, as the two could have been
        // separate from the start.
        EXPECT_EQ(a->getTexture(), b->getTexture()) << "copies nobody looked at share";

        // objectAtIndex answers with a plain object, so the script casts it to CCSprite before
        // asking for the picture. The copy of a is made after its filters have changed, in order
        // to show that the change is not handed on.
        lua(std::string("caption = tolua.cast(GameUI:UI(a):getChildUIByName('title')"
                        ":getChildren():objectAtIndex(0), 'CCSprite')\n"
                        "picture = caption:") +
            way + "\npicture:setAliasTexParameters()\n" + "copyOfA = GameUI:UI(a):copy()\n");
        lua_getglobal(L, "picture");
        CCTexture2D* taken = static_cast<CCTexture2D*>(tolua_tousertype(L, -1, 0));
        lua_pop(L, 1);
        // A private copy given to the script but not shown by the window would leave the change
        // without effect on screen, so both must be the same texture.
        EXPECT_EQ(taken, a->getTexture()) << "the script holds what the copy shows";
        EXPECT_EQ(filtersOf(a->getTexture()), kAliased);
        EXPECT_NE(b->getTexture(), a->getTexture());
        EXPECT_EQ(filtersOf(b->getTexture()), kSmooth);
        // Opened after the change, to show that the cached prototype was not touched: the new
        // window shares with b and not with a.
        openCopy("later");
        CCLabelTTF* later = captionOf("later");
        EXPECT_EQ(later->getTexture(), b->getTexture()) << "the untouched picture is still shared";
        EXPECT_EQ(filtersOf(later->getTexture()), kSmooth);
        CCLabelTTF* copyOfA = captionOf("copyOfA");
        EXPECT_NE(copyOfA->getTexture(), a->getTexture());
        EXPECT_EQ(filtersOf(copyOfA->getTexture()), kSmooth);
        // The next way starts from a new prototype and not from one the first pass has used.
        GameUICache::sharedGameUICache()->removeAllCaches();
    }
}

TEST_F(UIBindingTest, WrongArgumentsAndGoneInstancesRaiseTheErrorsThatNameTheMethod)
{
    open("panel", kPanel);
    lua("panel = GameUI:UI(panel)\n"
        "pages = GameUI:UI(panel:getChildUIByName('pages'))\n"
        "label = GameUI:UI(panel:getChildUIByName('label'))\n"
        "box = GameUI:UI(panel:getChildUIByName('box'))\n"
        "list = GameUI:UI(panel:getChildUIByName('list'))\n");
    // Three points are easy to miss. copy reports its errors under the name copyWithZone. The tap
    // handler of GameTouchLabel is handed a GameLabel as self, which is of another class and so
    // counts as a wrong argument. The calls on gone boxes have good arguments, so they get as far
    // as the self check.
    struct Case
    {
        const char* code;
        const char* error;
    } cases[] = {
        {"pages:getCurrPage(1)", "error in function 'getCurrPage'."},
        {"label:setText(nil, 18, 0)", "error in function 'setText'."},
        {"box:setText(nil, 18, 0)", "error in function 'setText'."},
        {"label:getSpecialSignLen(nil, 0)", "error in function 'getSpecialSignLen'."},
        {"panel:copy(1)", "error in function 'copyWithZone'."},
        {"panel:reSize(nil)", "error in function 'reSize'."},
        {"panel:isTouchInside(nil)", "error in function 'isTouchInside'."},
        {"GameTouchLabel.registerScriptTapHandler(label, function() end)",
         "error in function 'registerScriptTapHandler'."},
        {"list:addChildUI('a')", "error in function 'addChildUI'."},
        {"gone:getText()", "invalid 'self' in function 'getText'"},
        {"gone:setText('a', 1, 2)", "invalid 'self' in function 'setText'"},
        {"goneWindow:getUIId()", "invalid 'self' in function 'getUIId'"},
    };
    // The boxes have to exist before the loop runs the code that names them.
    goneInstance("GameLabel", "gone");
    goneInstance("UIWindow", "goneWindow");
    for (const Case& c : cases)
    {
        const std::string error = errorOf(c.code);
        EXPECT_TRUE(contains(error, c.error)) << c.code << ": " << error;
    }
    // The text is one character of three UTF-8 bytes, and the answer is its length in bytes.
    EXPECT_EQ(valueOf("box:getSpecialSignLen('\xe4\xb8\xad', 0)"), "3");
    // A slide panel without content has one page and stands at page 0.
    EXPECT_EQ(valueOf("pages:getMaxPage()"), "1");
    EXPECT_EQ(valueOf("pages:getCurrPage()"), "0");

    // Capturing starts here, after the failing calls, so the texts looked for come from the two
    // calls in the next line.
    uitest::LogCapture log;
    lua("list:setAutoDown(1)\nbox:getSpecialSignLen('a', 0)");
    EXPECT_TRUE(log.contains("iAutoDown"));
    EXPECT_TRUE(log.contains("setAutoDown1"));
    EXPECT_TRUE(log.contains("tolua_ret"));
}

TEST_F(UIBindingTest, CoverViewsAddCardsThroughTheirOverloads)
{
    lua("cover = CoverView:create(CCRect(0, 0, 400, 200), CCSize(1000, 200), 100, 0.2)\n"
        "card = CCNode:create()\n"
        "card:setContentSize(CCSize(50, 50))");
    EXPECT_EQ(valueOf("tolua.type(cover)"), "CoverView");
    // Cards can be added with nothing more, with a z-order, or with a z-order and a tag. When no
    // overload fits the arguments, the error still carries the plain name addCard.
    EXPECT_TRUE(contains(errorOf("cover:addCard(card, 1, 2, 3)"), "error in function 'addCard'."));
    EXPECT_TRUE(contains(errorOf("cover:addCard('x')"), "error in function 'addCard'."));
    EXPECT_TRUE(
        contains(errorOf("cover:getCurCardIndex(1)"), "error in function 'getCurCardIndex'."));
    // The fraction is cut off, so the card lands at z-order 2 and not 3.
    lua("cover:addCard(card, 2.7)");
    EXPECT_EQ(valueOf("card:getZOrder()"), "2");
    lua("second = CCNode:create()\ncover:addCard(second, 4, 9)\nthird = "
        "CCNode:create()\ncover:addCard(third)");
    EXPECT_EQ(valueOf("second:getTag()"), "9");
    // This card was added without a z-order, so the view chose the number itself. It puts the card
    // far in front of the ones given 2 and 4.
    EXPECT_EQ(valueOf("third:getZOrder()"), "998");
    EXPECT_EQ(valueOf("cover:getCurCardIndex()"), "1");
    // A refused setup is reported by the return value and raises no error.
    EXPECT_EQ(valueOf("cover:init(CCRect(0, 0, 400, 200), CCSize(100, 100), 0, 0.2)"), "false")
        << "no spacing";
    // tolua++ gives a class table one base, here CCNode. A further C++ base is reached through a
    // variable named after it between double underscores.
    EXPECT_EQ(valueOf("cover.__CCScrollViewDelegate__ ~= nil"), "true");
    EXPECT_TRUE(contains(errorOf("cover:create(CCRect(0, 0, 1, 1), nil, 1, 1)"),
                         "error in function 'create'."));
    goneInstance("CoverView", "goneCover");
    // Reading a variable checks the self as a method call does, but with a wording of its own. The
    // return is needed because a bare expression is not a Lua statement, and the chunk would fail
    // to compile.
    EXPECT_TRUE(contains(errorOf("return goneCover.__CCScrollViewDelegate__"),
                         "invalid 'self' in accessing variable '__CCScrollViewDelegate__'"));
    EXPECT_TRUE(
        contains(errorOf("goneCover:addCard(card)"), "invalid 'self' in function 'addCard'"));
}

} // namespace
