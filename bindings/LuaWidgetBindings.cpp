/*
 * Lets Lua scripts build and drive the widgets: skins, buttons, labels, panels, text boxes and
 * input fields. Each class has a table of functions, and kWidgetRegistrations joins every table to
 * a Lua name and base, which registerWidgetBindings walks in order. Most methods use luaMethod,
 * which checks self and the arguments before a lambda reads the stack and calls the widget.
 * Widgets often reach scripts typed only as GameUI, so pushAsOwnClass finds the real class through
 * kWidgetClasses, and GameUI:UI offers that to scripts.
 */
#include "CCCommon.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "ui/GameAdjustPanel.h"
#include "ui/GameButton.h"
#include "ui/GameElasticPanel.h"
#include "ui/GameGraySprite.h"
#include "ui/GameLabel.h"
#include "ui/GamePanel.h"
#include "ui/GameRadioPanel.h"
#include "ui/GameScrollStrip.h"
#include "ui/GameSlidePanel.h"
#include "ui/GameTextBox.h"
#include "ui/GameTextField.h"
#include "ui/GameTouchLabel.h"
#include "ui/UINumbers.h"
#include "ui/UISkin.h"

USING_NS_CC;

namespace QZRM {

namespace {

// Names used in several places have a constant, because the registration, the self checks and the
// pushes must agree on the exact text.
const char* const kUISkin = "UISkin";
const char* const kGameUI = "GameUI";
const char* const kGameButton = "GameButton";
const char* const kGameLabel = "GameLabel";
const char* const kGameRadioPanel = "GameRadioPanel";
const char* const kGameTextBox = "GameTextBox";
const char* const kGameScrollStrip = "GameScrollStrip";
const char* const kGameTextField = "GameTextField";

// A font size a script gives, held to what a description may give.
unsigned int fontSizeArg(lua_State* L, int index)
{
    // The label, text box and scroll strip bindings that take a font size all read it here, so the
    // bounds are the same for the three of them.
    return UINumbers::boundFontSize(luaUnsignedArg(L, index));
}

// -- the widget downcasts

template <class Widget>
bool isA(GameUI* widget)
{
    // This is also true for classes derived from Widget: a GameAdjustPanel passes the test for
    // GamePanel. The order of kWidgetClasses exists because of that.
    return dynamic_cast<Widget*>(widget) != NULL;
}

// The classes a widget is handed to the scripts as, each before the classes it derives from.
struct WidgetClass
{
    // Points to one isA instance, so tests for different C++ types fit in one table.
    bool (*is)(GameUI* widget);
    // The Lua class to push under; it has to be a name that kWidgetRegistrations registers, or
    // scripts would find no methods on the object.
    const char* name;
};

// The first match wins. If GamePanel stood above GameAdjustPanel, an adjust panel would reach the
// scripts as a GamePanel and lack setAdjustStyle and scrollToPos. GameTouchLabel and
// GameGraySprite have no row, and their Lua base is not GameUI either.
const WidgetClass kWidgetClasses[] = {
    {isA<GameAdjustPanel>, "GameAdjustPanel"},
    {isA<GameSlidePanel>, "GameSlidePanel"},
    {isA<GameElasticPanel>, "GameElasticPanel"},
    {isA<GameRadioPanel>, kGameRadioPanel},
    {isA<GameButton>, kGameButton},
    {isA<GameLabel>, kGameLabel},
    {isA<GamePanel>, "GamePanel"},
    {isA<GameTextBox>, kGameTextBox},
    {isA<GameTextField>, kGameTextField},
    {isA<GameScrollStrip>, kGameScrollStrip},
};

// Pushes the widget under its own class (its one box moves to that class); nothing for a
// null widget or one of another class.
int pushAsOwnClass(lua_State* L, GameUI* widget)
{
    if (!widget)
    {
        return 0;
    }
    // A slide panel, for example, fails the first row, matches the second and is pushed as
    // GameSlidePanel; the rows below are not tried.
    for (const WidgetClass& widgetClass : kWidgetClasses)
    {
        if (widgetClass.is(widget))
        {
            return luaPushObject(L, widget, widgetClass.name);
        }
    }
    // A widget that is a GameUI and nothing more ends here too, since no row names GameUI, and the
    // script gets nil.
    return 0;
}

// -- UISkin

int UISkin_setColor(lua_State* L)
{
    // luaMethod takes the class name for the self check, the function name for errors, an optional
    // list of argument tests, and the lambda that runs when they pass. Methods without arguments
    // leave the list out.
    return luaMethod<UISkin>(
        L, kUISkin, "setColor", [](LuaArgs& args) { args.value("ccColor3B"); },
        [](lua_State* L, UISkin* self) {
            // Self is argument 1, so the first argument a script writes after the colon is at slot
            // 2, here and in the methods below.
            self->setColor(luaValueArg<ccColor3B>(L, 2));
            return 0;
        });
}

// kWidgetRegistrations picks this table up at the end. The null pair ends it, as in the other
// tables, so new entries go above that pair.
const luaL_Reg kSkinMethods[] = {
    {"setColor", UISkin_setColor},
    {NULL, NULL},
};

// -- GameUI

int GameUI_createWithFile(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable(kGameUI).text().end().ok())
    {
        return luaArgumentError(L, "createWithFile", args);
    }
    // The widget is pushed as GameUI whatever the file describes. To use the methods of its real
    // class, a script passes it through GameUI:UI.
    return luaPushObject(L, GameUI::createWithFile(tolua_tostring(L, 2, NULL)), kGameUI);
}

int GameUI_isEnable(lua_State* L)
{
    return luaMethod<GameUI>(L, kGameUI, "isEnable", [](lua_State* L, GameUI* self) {
        return luaPushBoolean(L, self->isEnable());
    });
}

int GameUI_isTouchInside(lua_State* L)
{
    return luaMethod<GameUI>(
        L, kGameUI, "isTouchInside", [](LuaArgs& args) { args.value("CCPoint"); },
        [](lua_State* L, GameUI* self) {
            // Scripts cannot choose the second argument: it is fixed to true for every call from
            // Lua.
            return luaPushBoolean(L, self->isTouchInside(luaValueArg<CCPoint>(L, 2), true));
        });
}

int GameUI_UI(lua_State* L)
{
    LuaArgs args(L);
    // UI is called on the class table with the widget as its argument, as in GameUI:UI(widget).
    // Any class registered below GameUI passes the object test.
    if (!args.classTable(kGameUI).object(kGameUI).end().ok())
    {
        return luaArgumentError(L, "UI", args);
    }
    // The same object comes back under another type, not a copy. A widget without a row in
    // kWidgetClasses gives nil, so scripts should be ready for that.
    return pushAsOwnClass(L, luaObjectArg<GameUI>(L, 2));
}

int GameUI_reSize(lua_State* L)
{
    return luaMethod<GameUI>(
        L, kGameUI, "reSize", [](LuaArgs& args) { args.value("CCSize"); },
        [](lua_State* L, GameUI* self) {
            // The size comes from a CCSize value, so a script passes one argument and not a width
            // and a height.
            self->reSize(luaValueArg<CCSize>(L, 2));
            return 0;
        });
}

int GameUI_setSkinAnchorPoint(lua_State* L)
{
    return luaMethod<GameUI>(
        L, kGameUI, "setSkinAnchorPoint", [](LuaArgs& args) { args.value("CCPoint"); },
        [](lua_State* L, GameUI* self) {
            self->setSkinAnchorPoint(luaValueArg<CCPoint>(L, 2));
            return 0;
        });
}

int GameUI_setEnable(lua_State* L)
{
    return luaMethod<GameUI>(
        L, kGameUI, "setEnable", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameUI* self) {
            // tolua_toboolean returns an int, and the comparison turns it into a bool. The default
            // of 0 is for a missing argument, which the boolean test has already refused.
            self->setEnable(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

int GameUI_setUISkinByUI(lua_State* L)
{
    return luaMethod<GameUI>(
        L, kGameUI, "setUISkinByUI", [](LuaArgs& args) { args.object(kGameUI); },
        [](lua_State* L, GameUI* self) {
            // The argument is another widget, not a UISkin. What getUISkin returns does not pass
            // this test, because UISkin is registered below CCNode and not GameUI.
            self->setUISkinByUI(luaObjectArg<GameUI>(L, 2));
            return 0;
        });
}

int GameUI_getUISkin(lua_State* L)
{
    return luaMethod<GameUI>(L, kGameUI, "getUISkin", [](lua_State* L, GameUI* self) {
        // The skin is typed as UISkin, so besides the engine's node methods a script can call
        // setColor on it.
        return luaPushObject(L, self->getUISkin(), kUISkin);
    });
}

int GameUI_setUIToGray(lua_State* L)
{
    return luaMethod<GameUI>(
        L, kGameUI, "setUIToGray", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameUI* self) {
            self->setUIToGray(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

int GameUI_copy(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kGameUI).end().ok())
    {
        // The argument error says copyWithZone while the self error below says copy, so both texts
        // lead to this function.
        return luaArgumentError(L, "copyWithZone", args);
    }
    GameUI* self = luaSelfArg<GameUI>(L, "copy");
    // By the engine's convention copy() returns an object whose one reference belongs to the
    // caller, and returns it as a CCObject, so it is cast before use.
    GameUI* copy = dynamic_cast<GameUI*>(self->copy());
    if (!copy)
    {
        return 0;
    }
    // a copy the scripts do not keep in the scene goes with the frame
    copy->autorelease();
    // The copy is in the autorelease pool before this push, so it has an owner even if the push
    // raises an error or finds no matching class. Its class is looked up again because the static
    // type is only GameUI.
    return pushAsOwnClass(L, copy);
}

// Classes registered with GameUI as base inherit these, so setEnable works on a GameButton without
// an entry in its table. createWithFile and UI are called on the class table, the others on a
// widget.
const luaL_Reg kWidgetMethods[] = {
    {"createWithFile", GameUI_createWithFile},
    {"isEnable", GameUI_isEnable},
    {"isTouchInside", GameUI_isTouchInside},
    {"UI", GameUI_UI},
    {"reSize", GameUI_reSize},
    {"setSkinAnchorPoint", GameUI_setSkinAnchorPoint},
    {"setEnable", GameUI_setEnable},
    {"setUISkinByUI", GameUI_setUISkinByUI},
    {"getUISkin", GameUI_getUISkin},
    {"setUIToGray", GameUI_setUIToGray},
    {"copy", GameUI_copy},
    {NULL, NULL},
};

// -- GameTouchLabel

int GameTouchLabel_registerScriptTapHandler(lua_State* L)
{
    LuaArgs args(L);
    // Tests for the class table and not for an instance, so scripts call
    // GameTouchLabel:registerScriptTapHandler(handler).
    if (!args.classTable("GameTouchLabel").function().end().ok())
    {
        return luaArgumentError(L, "registerScriptTapHandler", args);
    }
    // The call is static, so the handler is set for the class and not for one label. GameButton
    // has a function of the same name that works per button.
    GameTouchLabel::registerScriptTapHandler(toluafix_ref_function(L, 2, 0));
    return 0;
}

const luaL_Reg kTouchLabelMethods[] = {
    {"registerScriptTapHandler", GameTouchLabel_registerScriptTapHandler},
    {NULL, NULL},
};

// -- GameButton

int GameButton_registerScriptTapHandler(lua_State* L)
{
    return luaMethod<GameButton>(
        L, kGameButton, "registerScriptTapHandler", [](LuaArgs& args) { args.function(); },
        [](lua_State* L, GameButton* self) {
            // The button keeps an integer that stands for the Lua function in the registry. The
            // other register functions here pass their handlers on the same way.
            self->registerScriptTapHandler(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

int GameButton_unregisterScriptTapHandler(lua_State* L)
{
    return luaMethod<GameButton>(L, kGameButton, "unregisterScriptTapHandler",
                                 [](lua_State*, GameButton* self) {
                                     // Takes no handle from the script: the button itself knows
                                     // which handler it holds.
                                     self->unregisterScriptTapHandler();
                                     return 0;
                                 });
}

int GameButton_setText(lua_State* L)
{
    return luaMethod<GameButton>(
        L, kGameButton, "setText", [](LuaArgs& args) { args.text(); },
        [](lua_State* L, GameButton* self) {
            // The text belongs to Lua and is only sure to last while it is on the stack, so the
            // button needs its own copy if it shows the text later.
            self->setText(tolua_tostring(L, 2, NULL));
            return 0;
        });
}

int GameButton_getText(lua_State* L)
{
    return luaMethod<GameButton>(L, kGameButton, "getText", [](lua_State* L, GameButton* self) {
        // The pointer must still be valid when the push reads it, so getText cannot return text
        // that ends with the call.
        return luaPushText(L, self->getText());
    });
}

int GameButton_setClickFrequency(lua_State* L)
{
    return luaMethod<GameButton>(
        L, kGameButton, "setClickFrequency", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameButton* self) {
            // The number is read as signed and then converted, so a negative one turns into a very
            // large count: -1 becomes 4294967295 with a 32-bit unsigned int.
            self->setClickFrequency((unsigned int)luaIntArg(L, 2));
            return 0;
        });
}

const luaL_Reg kButtonMethods[] = {
    {"registerScriptTapHandler", GameButton_registerScriptTapHandler},
    {"unregisterScriptTapHandler", GameButton_unregisterScriptTapHandler},
    {"setText", GameButton_setText},
    {"getText", GameButton_getText},
    {"setClickFrequency", GameButton_setClickFrequency},
    {NULL, NULL},
};

// -- GameLabel

int GameLabel_setText(lua_State* L)
{
    // All three arguments are required. A script that leaves out the size or the last number gets
    // an argument error, not a default.
    return luaMethod<GameLabel>(
        L, kGameLabel, "setText", [](LuaArgs& args) { args.ownedText().number().number(); },
        [](lua_State* L, GameLabel* self) {
            // Only the size at slot 3 is bounded; the number at slot 4 goes on as it was read.
            self->setText(tolua_tostring(L, 2, NULL), fontSizeArg(L, 3), luaUnsignedArg(L, 4));
            return 0;
        });
}

int GameLabel_getText(lua_State* L)
{
    return luaMethod<GameLabel>(L, kGameLabel, "getText", [](lua_State* L, GameLabel* self) {
        return luaPushText(L, self->getText());
    });
}

int GameLabel_setOpacity(lua_State* L)
{
    return luaMethod<GameLabel>(
        L, kGameLabel, "setOpacity", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameLabel* self) {
            // The cast keeps the low eight bits, so 255 stays 255 and 300 becomes 44. This is the
            // same result as the mask in CFSprite's setOpacity.
            self->setOpacity((GLubyte)luaIntArg(L, 2));
            return 0;
        });
}

int GameLabel_getSpecialSignLen(lua_State* L)
{
    // The work is done by a static function, so the label is checked but not used, and the lambda
    // leaves its parameter unnamed. Scripts still have to call it on a label.
    return luaMethod<GameLabel>(
        L, kGameLabel, "getSpecialSignLen", [](LuaArgs& args) { args.ownedText().number(); },
        [](lua_State* L, GameLabel*) {
            return luaPushNumber(L, GameLabel::getSpecialSignLen(tolua_tostring(L, 2, NULL),
                                                                 (int)luaUnsignedArg(L, 3)));
        });
}

const luaL_Reg kLabelMethods[] = {
    {"setText", GameLabel_setText},
    {"getText", GameLabel_getText},
    {"setOpacity", GameLabel_setOpacity},
    {"getSpecialSignLen", GameLabel_getSpecialSignLen},
    {NULL, NULL},
};

// -- the child methods of the panels, each checking self as its own class

struct PanelClass
{
    // A string literal cannot be a template argument, so this small type carries the name into the
    // Panel_ templates. No object of it is made.
    static constexpr const char* name = "GamePanel";
};
// One such type exists for each panel class that lists the child methods in its own table.
// GameRadioPanel has none, because it takes them from GamePanel.
struct AdjustPanelClass
{
    static constexpr const char* name = "GameAdjustPanel";
};
struct SlidePanelClass
{
    static constexpr const char* name = "GameSlidePanel";
};
struct ElasticPanelClass
{
    static constexpr const char* name = "GameElasticPanel";
};

// One function is generated per name type. All of them treat self as a GamePanel, but the check
// and its error use Class::name, so a plain GamePanel passed to the GameSlidePanel version is
// refused.
template <class Class>
int Panel_addChildUI(lua_State* L)
{
    return luaMethod<GamePanel>(
        L, Class::name, "addChildUI", [](LuaArgs& args) { args.text().object(kGameUI); },
        [](lua_State* L, GamePanel* self) {
            // In panel:addChildUI("ok", button) the name is at slot 2 and the widget at slot 3.
            // The check has made sure that the widget is a GameUI.
            self->addChildUI(tolua_tostring(L, 2, NULL), luaObjectArg<GameUI>(L, 3));
            return 0;
        });
}

// Finds the child by name, so a script needs the text it gave to addChildUI and not the widget
// itself.
template <class Class>
int Panel_removeChildUIByName(lua_State* L)
{
    return luaMethod<GamePanel>(
        L, Class::name, "removeChildUIByName", [](LuaArgs& args) { args.text(); },
        [](lua_State* L, GamePanel* self) {
            self->removeChildUIByName(tolua_tostring(L, 2, NULL));
            return 0;
        });
}

// Follows the same pattern without arguments, so luaMethod gets no list of tests and an object is
// all a script has to supply.
template <class Class>
int Panel_removeAllChildUI(lua_State* L)
{
    return luaMethod<GamePanel>(L, Class::name, "removeAllChildUI",
                                [](lua_State*, GamePanel* self) {
                                    self->removeAllChildUI();
                                    return 0;
                                });
}

template <class Class>
int Panel_getChildUIByName(lua_State* L)
{
    return luaMethod<GamePanel>(
        L, Class::name, "getChildUIByName", [](LuaArgs& args) { args.text(); },
        [](lua_State* L, GamePanel* self) {
            // The child is typed as GameUI, since a panel may hold any kind of widget. GameUI:UI
            // gives it its own class, for example before calling setText on a button.
            return luaPushObject(L, self->getChildUIByName(tolua_tostring(L, 2, NULL)), kGameUI);
        });
}

int GamePanel_registerScriptCheckedHandler(lua_State* L)
{
    // This is no template because only GamePanel's table lists it. The derived panels reach it
    // through their Lua base, and a derived self passes the GamePanel check.
    return luaMethod<GamePanel>(
        L, PanelClass::name, "registerScriptCheckedHandler", [](LuaArgs& args) { args.function(); },
        [](lua_State* L, GamePanel* self) {
            self->registerScriptCheckedHandler(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

// Each template instance is an ordinary function, so its address fits a luaL_Reg entry like any
// other.
const luaL_Reg kPanelMethods[] = {
    {"addChildUI", Panel_addChildUI<PanelClass>},
    {"removeChildUIByName", Panel_removeChildUIByName<PanelClass>},
    {"removeAllChildUI", Panel_removeAllChildUI<PanelClass>},
    {"getChildUIByName", Panel_getChildUIByName<PanelClass>},
    {"registerScriptCheckedHandler", GamePanel_registerScriptCheckedHandler},
    {NULL, NULL},
};

// -- GameAdjustPanel

int GameAdjustPanel_setAdjustStyle(lua_State* L)
{
    return luaMethod<GameAdjustPanel>(
        L, AdjustPanelClass::name, "setAdjustStyle",
        [](LuaArgs& args) { args.number().number().number().number(); },
        [](lua_State* L, GameAdjustPanel* self) {
            // Four unsigned numbers, read from slots 2 to 5 and passed on in the order the script
            // wrote them.
            self->setAdjustStyle(luaUnsignedArg(L, 2), luaUnsignedArg(L, 3), luaUnsignedArg(L, 4),
                                 luaUnsignedArg(L, 5));
            return 0;
        });
}

int GameAdjustPanel_setScrollable(lua_State* L)
{
    return luaMethod<GameAdjustPanel>(
        L, AdjustPanelClass::name, "setScrollable", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameAdjustPanel* self) {
            // The flag has to be a real boolean in the script: the check refuses a number such as
            // 1.
            self->setScrollable(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

int GameAdjustPanel_setShowScrollBar(lua_State* L)
{
    return luaMethod<GameAdjustPanel>(
        L, AdjustPanelClass::name, "setShowScrollBar", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameAdjustPanel* self) {
            self->setShowScrollBar(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

int GameAdjustPanel_scrollToPos(lua_State* L)
{
    return luaMethod<GameAdjustPanel>(
        L, AdjustPanelClass::name, "scrollToPos", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameAdjustPanel* self) {
            // The position is read as a float and passed on without a range test here.
            self->scrollToPos(luaFloatArg(L, 2));
            return 0;
        });
}

// The child methods are listed again although GamePanel is the Lua base. A call on an adjust panel
// finds these first, so errors name GameAdjustPanel. registerScriptCheckedHandler is not repeated
// and comes from the base.
const luaL_Reg kAdjustPanelMethods[] = {
    {"addChildUI", Panel_addChildUI<AdjustPanelClass>},
    {"removeChildUIByName", Panel_removeChildUIByName<AdjustPanelClass>},
    {"removeAllChildUI", Panel_removeAllChildUI<AdjustPanelClass>},
    {"getChildUIByName", Panel_getChildUIByName<AdjustPanelClass>},
    {"setAdjustStyle", GameAdjustPanel_setAdjustStyle},
    {"setScrollable", GameAdjustPanel_setScrollable},
    {"setShowScrollBar", GameAdjustPanel_setShowScrollBar},
    {"scrollToPos", GameAdjustPanel_scrollToPos},
    {NULL, NULL},
};

// -- GameSlidePanel

int GameSlidePanel_toNextPage(lua_State* L)
{
    return luaMethod<GameSlidePanel>(
        L, SlidePanelClass::name, "toNextPage", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameSlidePanel* self) {
            // One boolean is required, so toNextPage() without an argument is an error.
            self->toNextPage(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

int GameSlidePanel_getCurrPage(lua_State* L)
{
    // The getters push a number and take nothing after self.
    return luaMethod<GameSlidePanel>(
        L, SlidePanelClass::name, "getCurrPage",
        [](lua_State* L, GameSlidePanel* self) { return luaPushNumber(L, self->getCurrPage()); });
}

int GameSlidePanel_getMaxPage(lua_State* L)
{
    return luaMethod<GameSlidePanel>(
        L, SlidePanelClass::name, "getMaxPage",
        [](lua_State* L, GameSlidePanel* self) { return luaPushNumber(L, self->getMaxPage()); });
}

int GameSlidePanel_setPage(lua_State* L)
{
    return luaMethod<GameSlidePanel>(
        L, SlidePanelClass::name, "setPage", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameSlidePanel* self) {
            // The page is not compared with getMaxPage here, so any integer a script gives reaches
            // the panel.
            self->setPage(luaIntArg(L, 2));
            return 0;
        });
}

int GameSlidePanel_setSlideType(lua_State* L)
{
    return luaMethod<GameSlidePanel>(
        L, SlidePanelClass::name, "setSlideType", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameSlidePanel* self) {
            // The type is passed on as a plain integer; this binding does not test which values
            // exist.
            self->setSlideType(luaIntArg(L, 2));
            return 0;
        });
}

int GameSlidePanel_registerScriptPageChangeHandler(lua_State* L)
{
    return luaMethod<GameSlidePanel>(
        L, SlidePanelClass::name, "registerScriptPageChangeHandler",
        [](LuaArgs& args) { args.function(); },
        [](lua_State* L, GameSlidePanel* self) {
            // This handler is the slide panel's own. It is separate from the checked handler that
            // the panel inherits from GamePanel.
            self->registerScriptPageChangeHandler(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

// As with the adjust panel, the child methods are repeated under this class's name, followed by
// what only a slide panel offers.
const luaL_Reg kSlidePanelMethods[] = {
    {"addChildUI", Panel_addChildUI<SlidePanelClass>},
    {"removeChildUIByName", Panel_removeChildUIByName<SlidePanelClass>},
    {"removeAllChildUI", Panel_removeAllChildUI<SlidePanelClass>},
    {"getChildUIByName", Panel_getChildUIByName<SlidePanelClass>},
    {"toNextPage", GameSlidePanel_toNextPage},
    {"getCurrPage", GameSlidePanel_getCurrPage},
    {"getMaxPage", GameSlidePanel_getMaxPage},
    {"setPage", GameSlidePanel_setPage},
    {"setSlideType", GameSlidePanel_setSlideType},
    {"registerScriptPageChangeHandler", GameSlidePanel_registerScriptPageChangeHandler},
    {NULL, NULL},
};

// -- GameGraySprite

int GameGraySprite_create(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("GameGraySprite").text().end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    // The object is a CCSprite to the scripts and not a GameUI, so the checks of addChildUI and
    // GameUI:UI refuse it.
    return luaPushObject(L, GameGraySprite::create(tolua_tostring(L, 2, NULL)), "GameGraySprite");
}

const luaL_Reg kGraySpriteMethods[] = {
    {"create", GameGraySprite_create},
    {NULL, NULL},
};

// -- GameRadioPanel

int GameRadioPanel_isChecked(lua_State* L)
{
    return luaMethod<GameRadioPanel>(
        L, kGameRadioPanel, "isChecked",
        [](lua_State* L, GameRadioPanel* self) { return luaPushBoolean(L, self->isChecked()); });
}

int GameRadioPanel_setChecked(lua_State* L)
{
    return luaMethod<GameRadioPanel>(
        L, kGameRadioPanel, "setChecked", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameRadioPanel* self) {
            // The boolean at slot 2 is the new state itself and does not toggle the old one.
            self->setChecked(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

// The child methods are missing here on purpose of the base: GameRadioPanel inherits those of
// GamePanel, whose self check accepts a derived panel.
const luaL_Reg kRadioPanelMethods[] = {
    {"isChecked", GameRadioPanel_isChecked},
    {"setChecked", GameRadioPanel_setChecked},
    {NULL, NULL},
};

// -- GameTextBox

int GameTextBox_setText(lua_State* L)
{
    return luaMethod<GameTextBox>(
        L, kGameTextBox, "setText", [](LuaArgs& args) { args.ownedText().number().number(); },
        [](lua_State* L, GameTextBox* self) {
            // Reads its arguments just as GameLabel's setText does: text at 2, bounded font size
            // at 3, and a last number at 4 that is not bounded.
            self->setText(tolua_tostring(L, 2, NULL), fontSizeArg(L, 3), luaUnsignedArg(L, 4));
            return 0;
        });
}

int GameTextBox_setAutoDown(lua_State* L)
{
    return luaMethod<GameTextBox>(
        L, kGameTextBox, "setAutoDown", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameTextBox* self) {
            // A boolean here; the setAutoDown of GameElasticPanel takes a number instead, so the
            // two calls cannot be swapped.
            self->setAutoDown(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

int GameTextBox_setScroll(lua_State* L)
{
    return luaMethod<GameTextBox>(
        L, kGameTextBox, "setScroll", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameTextBox* self) {
            self->setScroll(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

int GameTextBox_setAnchorPointType(lua_State* L)
{
    return luaMethod<GameTextBox>(
        L, kGameTextBox, "setAnchorPointType", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameTextBox* self) {
            // The number is read as unsigned and handed on as an int, as in setType below. Neither
            // of them tests the value against a list of known types.
            self->setAnchorPointType((int)luaUnsignedArg(L, 2));
            return 0;
        });
}

int GameTextBox_setType(lua_State* L)
{
    return luaMethod<GameTextBox>(
        L, kGameTextBox, "setType", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameTextBox* self) {
            self->setType((int)luaUnsignedArg(L, 2));
            return 0;
        });
}

int GameTextBox_getSpecialSignLen(lua_State* L)
{
    // As with the label's version, the text box only has to pass the self check; the static
    // function works on the text and the number alone.
    return luaMethod<GameTextBox>(
        L, kGameTextBox, "getSpecialSignLen", [](LuaArgs& args) { args.ownedText().number(); },
        [](lua_State* L, GameTextBox*) {
            // The length is kept in a variable so that the log line can run between the
            // calculation and the push.
            const int length = GameTextBox::getSpecialSignLen(tolua_tostring(L, 2, NULL),
                                                              (int)luaUnsignedArg(L, 3));
            // Writes a line to the log for each call that passed its checks; the result does not
            // depend on it.
            CCLog("tolua_ret");
            return luaPushNumber(L, length);
        });
}

int GameTextBox_setShowScrollBar(lua_State* L)
{
    return luaMethod<GameTextBox>(
        L, kGameTextBox, "setShowScrollBar", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameTextBox* self) {
            // Only the method name is shared with the adjust and elastic panels. GameTextBox
            // derives from GameUI on the Lua side, so it needs a binding of its own.
            self->setShowScrollBar(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

const luaL_Reg kTextBoxMethods[] = {
    {"setText", GameTextBox_setText},
    {"setAutoDown", GameTextBox_setAutoDown},
    {"setScroll", GameTextBox_setScroll},
    {"setAnchorPointType", GameTextBox_setAnchorPointType},
    {"setType", GameTextBox_setType},
    {"getSpecialSignLen", GameTextBox_getSpecialSignLen},
    {"setShowScrollBar", GameTextBox_setShowScrollBar},
    {NULL, NULL},
};

// -- GameScrollStrip

int GameScrollStrip_appendText(lua_State* L)
{
    return luaMethod<GameScrollStrip>(
        L, kGameScrollStrip, "appendText",
        [](LuaArgs& args) { args.ownedText().number().number(); },
        [](lua_State* L, GameScrollStrip* self) {
            // The arguments are those of the setText calls above, with the same bounds on the font
            // size, but the method called is appendText.
            self->appendText(tolua_tostring(L, 2, NULL), fontSizeArg(L, 3), luaUnsignedArg(L, 4));
            return 0;
        });
}

int GameScrollStrip_resetSchedule(lua_State* L)
{
    return luaMethod<GameScrollStrip>(L, kGameScrollStrip, "resetSchedule",
                                      [](lua_State*, GameScrollStrip* self) {
                                          self->resetSchedule();
                                          return 0;
                                      });
}

// Only these two are the strip's own; everything else a script calls on it comes from GameUI.
const luaL_Reg kScrollStripMethods[] = {
    {"appendText", GameScrollStrip_appendText},
    {"resetSchedule", GameScrollStrip_resetSchedule},
    {NULL, NULL},
};

// -- GameTextField

int GameTextField_getText(lua_State* L)
{
    // The field's text goes through luaPushText as a C string, so it has to outlast the getText
    // call until the push has read it.
    return luaMethod<GameTextField>(
        L, kGameTextField, "getText",
        [](lua_State* L, GameTextField* self) { return luaPushText(L, self->getText()); });
}

int GameTextField_setText(lua_State* L)
{
    // Takes the text alone. Unlike the setText of GameLabel and GameTextBox it has no size or
    // further number, and an extra argument does not belong here.
    return luaMethod<GameTextField>(
        L, kGameTextField, "setText", [](LuaArgs& args) { args.text(); },
        [](lua_State* L, GameTextField* self) {
            self->setText(tolua_tostring(L, 2, NULL));
            return 0;
        });
}

int GameTextField_setDefaultText(lua_State* L)
{
    return luaMethod<GameTextField>(
        L, kGameTextField, "setDefaultText", [](LuaArgs& args) { args.text(); },
        [](lua_State* L, GameTextField* self) {
            // Goes to a different method than setText, so a script sets the default and the
            // current text independently.
            self->setDefaultText(tolua_tostring(L, 2, NULL));
            return 0;
        });
}

int GameTextField_setTyped(lua_State* L)
{
    return luaMethod<GameTextField>(
        L, kGameTextField, "setTyped", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameTextField* self) {
            // An integer and not a boolean, although the name could suggest a flag.
            self->setTyped(luaIntArg(L, 2));
            return 0;
        });
}

int GameTextField_setProperty(lua_State* L)
{
    return luaMethod<GameTextField>(
        L, kGameTextField, "setProperty",
        [](LuaArgs& args) { args.text().number().number().number().number(); },
        [](lua_State* L, GameTextField* self) {
            // The text is at slot 2 and the four numbers at 3 to 6. They are read as signed
            // integers and none of them passes through fontSizeArg, so no bounds are applied here.
            self->setProperty(tolua_tostring(L, 2, NULL), luaIntArg(L, 3), luaIntArg(L, 4),
                              luaIntArg(L, 5), luaIntArg(L, 6));
            return 0;
        });
}

int GameTextField_registerScriptInputHandler(lua_State* L)
{
    return luaMethod<GameTextField>(
        L, kGameTextField, "registerScriptInputHandler", [](LuaArgs& args) { args.function(); },
        [](lua_State* L, GameTextField* self) {
            // The handler belongs to this one field, and unregisterScriptInputHandler is the call
            // that gives it up.
            self->registerScriptInputHandler(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

int GameTextField_unregisterScriptInputHandler(lua_State* L)
{
    return luaMethod<GameTextField>(L, kGameTextField, "unregisterScriptInputHandler",
                                    [](lua_State*, GameTextField* self) {
                                        self->unregisterScriptInputHandler();
                                        return 0;
                                    });
}

// getText and setText are also names in other widget tables. Each class lists its own version
// because GameUI has none to inherit.
const luaL_Reg kTextFieldMethods[] = {
    {"getText", GameTextField_getText},
    {"setText", GameTextField_setText},
    {"setDefaultText", GameTextField_setDefaultText},
    {"setTyped", GameTextField_setTyped},
    {"setProperty", GameTextField_setProperty},
    {"registerScriptInputHandler", GameTextField_registerScriptInputHandler},
    {"unregisterScriptInputHandler", GameTextField_unregisterScriptInputHandler},
    {NULL, NULL},
};

// -- GameElasticPanel

int GameElasticPanel_setAutoDown(lua_State* L)
{
    // A number is tested for, so a script that passes true, as it would for a GameTextBox, gets an
    // argument error.
    return luaMethod<GameElasticPanel>(
        L, ElasticPanelClass::name, "setAutoDown", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameElasticPanel* self) {
            // Logs a fixed word on each call and not the value that was passed.
            CCLog("iAutoDown");
            self->setAutoDown(luaIntArg(L, 2));
            return 0;
        });
}

int GameElasticPanel_setScrolled(lua_State* L)
{
    return luaMethod<GameElasticPanel>(
        L, ElasticPanelClass::name, "setScrolled", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameElasticPanel* self) {
            // The names differ between classes: setScrolled here, setScrollable on the adjust
            // panel and setScroll on the text box. Each exists only on its own class.
            self->setScrolled(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

int GameElasticPanel_setShowScrollBar(lua_State* L)
{
    return luaMethod<GameElasticPanel>(
        L, ElasticPanelClass::name, "setShowScrollBar", [](LuaArgs& args) { args.boolean(); },
        [](lua_State* L, GameElasticPanel* self) {
            self->setShowScrollBar(tolua_toboolean(L, 2, 0) != 0);
            return 0;
        });
}

int GameElasticPanel_resetChildPosition(lua_State* L)
{
    return luaMethod<GameElasticPanel>(L, ElasticPanelClass::name, "resetChildPosition",
                                       [](lua_State*, GameElasticPanel* self) {
                                           // Scripts trigger this themselves, with no arguments
                                           // and no result.
                                           self->resetChildPosition();
                                           return 0;
                                       });
}

int GameElasticPanel_scrollToPos(lua_State* L)
{
    return luaMethod<GameElasticPanel>(
        L, ElasticPanelClass::name, "scrollToPos", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, GameElasticPanel* self) {
            // Same reading as the adjust panel's scrollToPos, but the two panels share no Lua
            // class that has this method, so each has its own binding.
            self->scrollToPos(luaFloatArg(L, 2));
            return 0;
        });
}

// The four child methods are repeated for this class's name, as in the adjust and slide panels;
// the order of entries within a table does not matter for lookup by name.
const luaL_Reg kElasticPanelMethods[] = {
    {"addChildUI", Panel_addChildUI<ElasticPanelClass>},
    {"removeChildUIByName", Panel_removeChildUIByName<ElasticPanelClass>},
    {"getChildUIByName", Panel_getChildUIByName<ElasticPanelClass>},
    {"removeAllChildUI", Panel_removeAllChildUI<ElasticPanelClass>},
    {"setAutoDown", GameElasticPanel_setAutoDown},
    {"setScrolled", GameElasticPanel_setScrolled},
    {"setShowScrollBar", GameElasticPanel_setShowScrollBar},
    {"resetChildPosition", GameElasticPanel_resetChildPosition},
    {"scrollToPos", GameElasticPanel_scrollToPos},
    {NULL, NULL},
};

// The classes in the order the scripts were written against, each with its Lua base.
struct WidgetRegistration
{
    // The global name scripts use for the class, and the type name its self checks compare with.
    const char* name;
    // Has to name a class that is registered by then: one of the engine's, or one from a row
    // further up.
    const char* base;
    // Points to one of the static tables above, which must end with a null pair because no length
    // is stored.
    const luaL_Reg* methods;
};

// Each base stands above the classes that name it: GameUI before GameButton, and GamePanel before
// its adjust, slide, radio and elastic panels. Moving a derived class above its base would link it
// to a class that is not there yet.
const WidgetRegistration kWidgetRegistrations[] = {
    {kUISkin, "CCNode", kSkinMethods},
    {kGameUI, "CCLayer", kWidgetMethods},
    {"GameTouchLabel", "CCLayer", kTouchLabelMethods},
    {kGameButton, kGameUI, kButtonMethods},
    {kGameLabel, kGameUI, kLabelMethods},
    {PanelClass::name, kGameUI, kPanelMethods},
    {AdjustPanelClass::name, PanelClass::name, kAdjustPanelMethods},
    {SlidePanelClass::name, PanelClass::name, kSlidePanelMethods},
    {"GameGraySprite", "CCSprite", kGraySpriteMethods},
    {kGameRadioPanel, PanelClass::name, kRadioPanelMethods},
    {kGameTextBox, kGameUI, kTextBoxMethods},
    {kGameScrollStrip, kGameUI, kScrollStripMethods},
    {kGameTextField, kGameUI, kTextFieldMethods},
    {ElasticPanelClass::name, PanelClass::name, kElasticPanelMethods},
};

} // namespace

// Adding a widget class takes a method table and a row in kWidgetRegistrations. If it derives from
// GameUI it also needs a row in kWidgetClasses, above its own bases, or UI and copy will not hand
// it out under its own name.
void registerWidgetBindings(lua_State* L)
{
    for (const WidgetRegistration& widget : kWidgetRegistrations)
    {
        // Runs while the global module is open, so the classes become globals for the scripts.
        luaRegisterClass(L, widget.name, widget.base, widget.methods);
    }
}

} // namespace QZRM
