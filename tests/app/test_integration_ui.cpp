// The sample's windows end to end: the headless client builds them from the sample package's
// descriptions through the UI cache, opens them on the window layer, and taps (scripted input
// through the view and the touch dispatcher) reach the first script's Lua handlers with the
// tag, the tap event and the link string; the last frame shows the window with its skins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCLuaEngine.h"
#include "RecordingAudioBackend.h"
#include "SimpleAudioEngine.h"
#include "app/AppDelegate.h"
#include "app/Program.h"
#include "app/ProgramInput.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"
#include "cocos2d.h"
#include "ui/GameButton.h"
#include "ui/GamePanel.h"
#include "ui/GameTouchLabel.h"
#include "ui/GameUI.h"
#include "ui/GameUICache.h"
#include "ui/TypesetUI.h"
#include "ui/UILayer.h"
#include "ui/UIWindow.h"

USING_NS_CC;
using namespace QZRM;

namespace {

// The first script: handlers that note every call, and a button that closes the top window
// (closeTopWindow stands in for the UI script interface).
const char* const kHandlers =
    "calls = {}\n"
    "local function note(name, ...)\n"
    "    local values = {}\n"
    "    for i = 1, select('#', ...) do values[i] = tostring((select(i, ...))) end\n"
    "    calls[#calls + 1] = name .. '(' .. table.concat(values, ',') .. ')'\n"
    "end\n"
    "function onWindow(id, event) note('window', id, event) end\n"
    "function onGuide(...) note('guide', ...) end\n"
    "function onButton(tag, event)\n"
    "    note('button', tag, event)\n"
    "    if tag == 21 then closeTopWindow() end\n"
    "end\n"
    "function onLink(tag, event, link) note('link', tag, event, link) end\n"
    "function onChecked(tag, same) note('checked', tag, same) end\n";

const char* const kRichText =
    "欢迎来到<c>2^-1^冒险手册<c>！完成<c>3^-1^每日任务^quest:daily<c>可获得<p>0.8^textures/ui/coin.png<p>金币与"
    "<p>0.8^textures/ui/gem.png<p>宝石。<t>本周活动：<c>4^20^双倍经验^event:exp<c>，详情请看<c>3^-1^公告^notice<c>。"
    "<t>每日登录还可领取<c>2^-1^体力药水<c>三瓶。";

int closeTopWindow(lua_State*)
{
    UILayer::sharedUILayer()->closeGameUI();
    return 0;
}

template <class Widget>
Widget* find(GameUI* from, const std::vector<const char*>& names)
{
    GameUI* widget = from;
    for (const char* name : names)
    {
        GamePanel* panel = dynamic_cast<GamePanel*>(widget);
        widget = panel ? panel->getChildUIByName(name) : nullptr;
    }
    return dynamic_cast<Widget*>(widget);
}

// The client's application with what the scripts will do once they reach the UI classes:
// build the windows, give their widgets handlers and tags, open them, and the taps.
class UISampleApplication : public AppDelegate
{
public:
    bool applicationDidFinishLaunching() override
    {
        if (!AppDelegate::applicationDidFinishLaunching())
        {
            return false;
        }
        L = CCLuaEngine::defaultEngine()->getLuaState();
        lua_register(L, "closeTopWindow", closeTopWindow);
        UILayer* layer = UILayer::sharedUILayer();
        layer->registerUIGuideScriptHandler(handler("onGuide"));

        GameUI* window = GameUI::createWithFile("ui/sample_window.json");
        GameUI* dialog = GameUI::createWithFile("ui/sample_dialog.json");
        if (!window || !dialog)
        {
            return false;
        }
        builtTwice = GameUI::createWithFile("ui/sample_window.json") != nullptr;

        mainWindow = UIWindow::create(1);
        mainWindow->addChild(window);
        mainWindow->registerUIScriptHandler(handler("onWindow"));
        ok = find<GameButton>(window, {"ok"});
        tab = find<GameUI>(window, {"tabs", "tab2"});
        GamePanel* tabs = find<GamePanel>(window, {"tabs"});
        GamePanel* richBox = find<GamePanel>(window, {"content", "richText"});
        if (!ok || !tab || !tabs || !richBox)
        {
            return false;
        }
        ok->setTag(11);
        ok->registerScriptTapHandler(handler("onButton"));
        for (int i = 1; i <= 3; ++i)
        {
            tabs->getChildUIByName(("tab" + std::to_string(i)).c_str())->setTag(i);
        }
        tabs->registerScriptCheckedHandler(handler("onChecked"));

        TypesetUI::setMyColor("16777215|16777215|16766542|8246527|16750950");
        TypesetUI* text = TypesetUI::create(richBox->getContentSize(), 0);
        text->setText(kRichText, 18, 0xDCE6FF, ccp(0, richBox->getContentSize().height), ccp(0, 1), 0);
        richBox->addChild(text);
        GameTouchLabel::registerScriptTapHandler(handler("onLink"));
        link = linkOf(text, "quest:daily");
        layer->addGameUI(mainWindow);

        UIWindow* dialogWindow = UIWindow::create(2);
        dialogWindow->addChild(dialog);
        dialogWindow->registerUIScriptHandler(handler("onWindow"));
        gotIt = find<GameButton>(dialog, {"gotIt"});
        if (!gotIt || !link)
        {
            return false;
        }
        gotIt->setTag(21);
        gotIt->registerScriptTapHandler(handler("onButton"));
        layer->addGameUI(dialogWindow);

        std::string error;
        const std::string taps = tapAt(10, gotIt) + tapAt(20, ok) + tapAt(30, link) + tapAt(40, tab);
        if (!input.parse(taps, "sample taps", &error))
        {
            ADD_FAILURE() << error;
            return false;
        }
        input.install();
        return true;
    }

    int handler(const char* name)
    {
        lua_getglobal(L, name);
        const int id = toluafix_ref_function(L, lua_gettop(L), 0);
        lua_settop(L, 0);
        return id;
    }

    static GameTouchLabel* linkOf(TypesetUI* text, const char* linkString)
    {
        CCObject* object = NULL;
        CCARRAY_FOREACH(text->getChildren(), object)
        {
            GameTouchLabel* label = dynamic_cast<GameTouchLabel*>(object);
            if (label && std::string(label->getLinkString()) == linkString)
            {
                return label;
            }
        }
        return nullptr;
    }

    // A tap at the centre of the node, in window points (frame pixels from the top left).
    static std::string tapAt(int frame, CCNode* node)
    {
        CCRect box = node->boundingBox();
        CCPoint centre = node->getParent()->convertToWorldSpace(ccp(box.getMidX(), box.getMidY()));
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        const float x = centre.x * view->getScaleX() + view->getViewPortRect().origin.x;
        const float y = view->getFrameSize().height - (centre.y * view->getScaleY() + view->getViewPortRect().origin.y);
        const std::string at = std::to_string((int)x) + " " + std::to_string((int)y) + "\n";
        return std::to_string(frame) + " down 1 " + at + std::to_string(frame + 2) + " up 1 " + at;
    }

    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    lua_State* L = nullptr;
    ProgramInput input;
    UIWindow* mainWindow = nullptr;
    GameButton* ok = nullptr;
    GameButton* gotIt = nullptr;
    GameUI* tab = nullptr;
    GameTouchLabel* link = nullptr;
    bool builtTwice = false;
};

std::vector<std::string> luaCalls(lua_State* L)
{
    std::vector<std::string> calls;
    lua_getglobal(L, "calls");
    for (int i = 1; lua_istable(L, -1); ++i)
    {
        lua_rawgeti(L, -1, i);
        if (!lua_isstring(L, -1))
        {
            break;
        }
        calls.push_back(lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    lua_settop(L, 0);
    return calls;
}

struct Rgba
{
    int r, g, b, a;
};

} // namespace

TEST(UISampleIntegration, TheSampleWindowsOpenAndTheirTapsReachTheScripts)
{
    gctest::ScratchFolder scratch("ui-sample");
    const std::string documents = scratch.folder("documents");
    gctest::writeFile(documents + "/assets/script/10.dt", kHandlers);
    const std::string screenshot = documents + "/ui-sample.png";

    gctest::LogCapture log;
    UISampleApplication app;
    Program program;
    const int result = program.run({"--headless", "--size", "1136x640", "--frames", "60",
                                    "--package", GC_SOURCE_DIR "/sample", "--documents", documents,
                                    "--screenshot", screenshot}, app);
    app.input.uninstall();
    std::string logged;
    for (const std::string& line : log.lines())
    {
        logged += line + "\n";
    }
    ASSERT_EQ(result, 0) << "the windows could not be built:\n" << logged;
    EXPECT_FALSE(log.contains("Couldn't add image")) << "every skin picture loads\n" << logged;

    EXPECT_TRUE(app.builtTwice);
    EXPECT_EQ(GameUICache::sharedGameUICache()->prototypeCount(), 2u) << "one prototype a file";
    EXPECT_EQ(luaCalls(app.L), (std::vector<std::string>{
        "guide()",                      // the main window opens
        "window(1,2)", "guide()",       // the dialog covers it
        "button(21,32)",                // the dialog's button, whose handler closes the dialog
        "window(2,0)", "window(1,1)", "guide()",
        "button(11,32)",                // the main window's button
        "link(-1,32,quest:daily)",      // a link of its rich text
        "checked(2,false)",             // its second tab
    }));

    CocosDenshion::RecordingAudioBackend* audio =
        dynamic_cast<CocosDenshion::RecordingAudioBackend*>(CocosDenshion::SimpleAudioEngine::sharedEngine()->getBackend());
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->countCalls("playEffect"), 3) << "two buttons and a tab click; links do not";

    // the last frame: the main window alone, on top, its second tab checked
    EXPECT_EQ(UILayer::sharedUILayer()->getCurrentUI(), app.mainWindow);
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(CCEGLView::sharedOpenGLView()->readFramePixels(rgba, width, height));
    ASSERT_EQ(width, 1136);
    auto pixelOf = [&](CCNode* node, float fx, float fy) {
        CCRect box = node->boundingBox();
        CCPoint point = node->getParent()->convertToWorldSpace(
            ccp(box.getMinX() + box.size.width * fx, box.getMinY() + box.size.height * fy));
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        const int x = (int)(point.x * view->getScaleX() + view->getViewPortRect().origin.x);
        const int y = height - 1 - (int)(point.y * view->getScaleY() + view->getViewPortRect().origin.y);
        const unsigned char* p = &rgba[((size_t)y * width + x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    const Rgba button = pixelOf(app.ok, 0.1f, 0.3f);
    EXPECT_GT(button.g, button.r + 60) << "the ok button's green skin";
    const Rgba checkedTab = pixelOf(app.tab, 0.1f, 0.5f);
    EXPECT_GT(checkedTab.r, 200) << "the checked tab's gold skin";
    EXPECT_GT(checkedTab.r, checkedTab.b + 80);
    GameUI* firstTab = dynamic_cast<GamePanel*>(app.tab->getParentUI())->getChildUIByName("tab1");
    const Rgba uncheckedTab = pixelOf(firstTab, 0.1f, 0.5f);
    EXPECT_GT(uncheckedTab.b, uncheckedTab.r) << "an unchecked tab's blue skin";
    GameUI* panel = dynamic_cast<GameUI*>(app.mainWindow->getChildByTag(UIWindow::kFirstChildTag));
    const Rgba inside = pixelOf(panel, 0.5f, 0.02f);
    EXPECT_GT(inside.b, inside.r) << "the panel's dark blue body";
    const Rgba outside = pixelOf(panel, -0.05f, 0.5f);
    EXPECT_LT(outside.r + outside.g + outside.b, 30) << "nothing beside the window";

    FILE* shot = fopen(screenshot.c_str(), "rb");
    EXPECT_NE(shot, nullptr) << "the screenshot is written";
    if (shot)
    {
        fclose(shot);
    }
}
