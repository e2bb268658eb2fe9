/*
 * Gives Lua scripts the window system: creating a UIWindow, handing it to the shared UILayer,
 * asking what is open and closing it again. It also covers the shared DynamicLayer and the colour
 * table of TypesetUI. Functions called on a class table check their arguments themselves, while
 * methods on an instance go through luaMethod, which checks self, runs an optional list of
 * argument tests and then calls the lambda that does the work. Script callbacks are passed on as
 * integer handles.
 */
#include "services/DynamicLayer.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "ui/TypesetUI.h"
#include "ui/UILayer.h"
#include "ui/UIWindow.h"

namespace QZRM {

namespace {

// The same constant is used to register the class, to check self and to type what is pushed, so
// scripts can pass a window from create straight to addGameUI.
const char* const kUIWindow = "UIWindow";
const char* const kUILayer = "UILayer";

// -- UIWindow

int UIWindow_create(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable(kUIWindow).number().end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    // Slot 1 is the UIWindow class table, so the script's number is at slot 2.
    return luaPushObject(L, UIWindow::create(luaIntArg(L, 2)), kUIWindow);
}

int UIWindow_getUIId(lua_State* L)
{
    // The short form of luaMethod, for methods without arguments. What the lambda returns is the
    // number of Lua results, here the one that luaPushNumber reports.
    return luaMethod<UIWindow>(L, kUIWindow, "getUIId", [](lua_State* L, UIWindow* self) {
        return luaPushNumber(L, self->getUIId());
    });
}

int UIWindow_registerUIScriptHandler(lua_State* L)
{
    // The long form of luaMethod: the first lambda lists the tests for the arguments after self,
    // and the second runs once they have passed.
    return luaMethod<UIWindow>(
        L, kUIWindow, "registerUIScriptHandler", [](LuaArgs& args) { args.function(); },
        [](lua_State* L, UIWindow* self) {
            // The lambda captures nothing; L comes in as its own parameter and hides the outer
            // one. The function argument is at slot 2, after self.
            self->registerUIScriptHandler(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

int UIWindow_unregisterUIScriptHandler(lua_State* L)
{
    return luaMethod<UIWindow>(L, kUIWindow, "unregisterUIScriptHandler",
                               [](lua_State*, UIWindow* self) {
                                   // Returning 0 tells Lua that there are no results, so a script
                                   // that assigns this call gets nil.
                                   self->unregisterUIScriptHandler();
                                   return 0;
                               });
}

int UIWindow_registerScriptKeyBoardEventHandler(lua_State* L)
{
    return luaMethod<UIWindow>(
        L, kUIWindow, "registerScriptKeyBoardEventHandler", [](LuaArgs& args) { args.function(); },
        [](lua_State* L, UIWindow* self) {
            // This handle is separate from the one registerUIScriptHandler passes on, so a script
            // that wants both kinds of event registers twice.
            self->registerScriptKeyBoardEventHandler(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

// -- UILayer

int UILayer_sharedUILayer(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable(kUILayer).end().ok())
    {
        return luaArgumentError(L, "sharedUILayer", args);
    }
    // The layer is a shared instance, so it takes the plain push, unlike a window from create.
    return luaPushPlain(L, UILayer::sharedUILayer(), kUILayer);
}

int UILayer_addGameUI(lua_State* L)
{
    // The argument must be a UIWindow on the Lua side. Any other layer is refused here, before the
    // native call sees it.
    return luaMethod<UILayer>(
        L, kUILayer, "addGameUI", [](LuaArgs& args) { args.object(kUIWindow); },
        [](lua_State* L, UILayer* self) {
            self->addGameUI(luaObjectArg<UIWindow>(L, 2));
            return 0;
        });
}

int UILayer_closeGameUI(lua_State* L)
{
    // The script names no window, so UILayer itself decides which one this closes.
    return luaMethod<UILayer>(L, kUILayer, "closeGameUI", [](lua_State*, UILayer* self) {
        self->closeGameUI();
        return 0;
    });
}

int UILayer_getUICount(lua_State* L)
{
    return luaMethod<UILayer>(L, kUILayer, "getUICount", [](lua_State* L, UILayer* self) {
        return luaPushNumber(L, self->getUICount());
    });
}

int UILayer_closeAllUIs(lua_State* L)
{
    return luaMethod<UILayer>(L, kUILayer, "closeAllUIs", [](lua_State*, UILayer* self) {
        self->closeAllUIs();
        return 0;
    });
}

int UILayer_changeGameUI(lua_State* L)
{
    // It takes the same argument as addGameUI; the two differ only in the method of UILayer they
    // call.
    return luaMethod<UILayer>(
        L, kUILayer, "changeGameUI", [](LuaArgs& args) { args.object(kUIWindow); },
        [](lua_State* L, UILayer* self) {
            self->changeGameUI(luaObjectArg<UIWindow>(L, 2));
            return 0;
        });
}

int UILayer_isContainerUIById(lua_State* L)
{
    // This takes a number, where addGameUI and changeGameUI take the window object.
    return luaMethod<UILayer>(
        L, kUILayer, "isContainerUIById", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, UILayer* self) {
            return luaPushBoolean(L, self->isContainerUIById(luaIntArg(L, 2)));
        });
}

int UILayer_getCurrentUI(lua_State* L)
{
    return luaMethod<UILayer>(L, kUILayer, "getCurrentUI", [](lua_State* L, UILayer* self) {
        // The result is typed as UIWindow, so it can be passed on to changeGameUI or asked for its
        // id. A window of a derived class is still pushed under that name.
        return luaPushObject(L, self->getCurrentUI(), kUIWindow);
    });
}

int UILayer_getFaceConver(lua_State* L)
{
    return luaMethod<UILayer>(L, kUILayer, "getFaceConver", [](lua_State* L, UILayer* self) {
        // It goes out as a CCNode, so scripts work on it with the engine's node methods.
        return luaPushObject(L, self->getFaceConver(), "CCNode");
    });
}

int UILayer_getGameGuideLayer(lua_State* L)
{
    return luaMethod<UILayer>(L, kUILayer, "getGameGuideLayer", [](lua_State* L, UILayer* self) {
        return luaPushObject(L, self->getGameGuideLayer(), "CCNode");
    });
}

int UILayer_registerUIGuideScriptHandler(lua_State* L)
{
    return luaMethod<UILayer>(
        L, kUILayer, "registerUIGuideScriptHandler", [](LuaArgs& args) { args.function(); },
        [](lua_State* L, UILayer* self) {
            // The guide handler belongs to the layer and not to one window, and
            // unregisterUIGuideScriptHandler is its counterpart.
            self->registerUIGuideScriptHandler(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

int UILayer_unregisterUIGuideScriptHandler(lua_State* L)
{
    return luaMethod<UILayer>(L, kUILayer, "unregisterUIGuideScriptHandler",
                              [](lua_State*, UILayer* self) {
                                  self->unregisterUIGuideScriptHandler();
                                  return 0;
                              });
}

int UILayer_registerAndroidBackKeyHandler(lua_State* L)
{
    return luaMethod<UILayer>(
        L, kUILayer, "registerAndroidBackKeyHandler", [](LuaArgs& args) { args.function(); },
        [](lua_State* L, UILayer* self) {
            // Like the other handlers, this is a registry handle: it keeps the Lua function from
            // being collected while the native side holds the number.
            self->registerAndroidBackKeyHandler(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

int DynamicLayer_sharedDynamicLayer(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("DynamicLayer").end().ok())
    {
        // The error names the class, not the function: the text the scripts have always seen.
        return luaArgumentError(L, "DynamicLayer", args);
    }
    // Pushed plain, as the other shared instances are.
    return luaPushPlain(L, sharedDynamicLayer(), "DynamicLayer");
}

// Fills the rich text's colour table from "c0|c1|...".
int TypesetUI_setMyColor(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("TypesetUI").text().end().ok())
    {
        return luaArgumentError(L, "setMyColor", args);
    }
    // The function is static and no TypesetUI is needed; the text is at slot 2 after the class
    // table. The default of 0 is a null pointer and does not come into play, since the check has
    // found a text there.
    TypesetUI::setMyColor(tolua_tostring(L, 2, 0));
    return 0;
}

} // namespace

void registerUILayerBindings(lua_State* L)
{
    static const luaL_Reg windowFunctions[] = {
        {"create", UIWindow_create},
        {"getUIId", UIWindow_getUIId},
        {"registerUIScriptHandler", UIWindow_registerUIScriptHandler},
        {"unregisterUIScriptHandler", UIWindow_unregisterUIScriptHandler},
        {"registerScriptKeyBoardEventHandler", UIWindow_registerScriptKeyBoardEventHandler},
        {NULL, NULL},
    };
    // The base must be a class that is registered already, and CCLayer is one of the engine's,
    // which come first.
    luaRegisterClass(L, kUIWindow, "CCLayer", windowFunctions);

    // sharedUILayer is called on the class table and the other entries on the layer it returns.
    static const luaL_Reg layerFunctions[] = {
        {"sharedUILayer", UILayer_sharedUILayer},
        {"addGameUI", UILayer_addGameUI},
        {"closeGameUI", UILayer_closeGameUI},
        {"getUICount", UILayer_getUICount},
        {"closeAllUIs", UILayer_closeAllUIs},
        {"changeGameUI", UILayer_changeGameUI},
        {"isContainerUIById", UILayer_isContainerUIById},
        {"getCurrentUI", UILayer_getCurrentUI},
        {"getFaceConver", UILayer_getFaceConver},
        {"getGameGuideLayer", UILayer_getGameGuideLayer},
        {"registerUIGuideScriptHandler", UILayer_registerUIGuideScriptHandler},
        {"unregisterUIGuideScriptHandler", UILayer_unregisterUIGuideScriptHandler},
        {"registerAndroidBackKeyHandler", UILayer_registerAndroidBackKeyHandler},
        {NULL, NULL},
    };
    luaRegisterClass(L, kUILayer, "CCLayer", layerFunctions);
}

void registerDynamicLayerBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"sharedDynamicLayer", DynamicLayer_sharedDynamicLayer},
        {NULL, NULL},
    };
    // sharedDynamicLayer is the only function of the game's own here; the rest of what scripts do
    // with the layer comes from CCLayer.
    luaRegisterClass(L, "DynamicLayer", "CCLayer", functions);
}

void registerTypesetUIBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"setMyColor", TypesetUI_setMyColor},
        {NULL, NULL},
    };
    // CCNode is only the Lua base. setMyColor tests for the class table as argument 1, so it is
    // called as TypesetUI:setMyColor(text), not on an object.
    luaRegisterClass(L, "TypesetUI", "CCNode", functions);
}

} // namespace QZRM
