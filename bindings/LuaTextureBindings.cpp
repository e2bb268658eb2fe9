// The scripts' reach into texture loading and drawing: background loads with their
// completion handler, the texture memory total, and cut frames (the process-wide inset in the
// engine's CCFileUtils class, where the scripts were written to find it, and the sprite's flag).
#include "CCFileUtils.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"

USING_NS_CC;

namespace QZRM {

namespace {

int GetTexturesTotalBytes(lua_State* L)
{
    LuaArgs args(L);
    // A global function has neither self nor class table, so end() comes at once and any argument
    // is an error.
    if (!args.end().ok())
    {
        // The message spells the name with a small g while the global is GetTexturesTotalBytes,
        // which matters when tracing an error text.
        return luaArgumentError(L, "getTexturesTotalBytes", args);
    }
    return luaPushNumber(L, CCTextureCache::sharedTextureCache()->getTexturesTotalBytes());
}

// Extra arguments are ignored, as the scripts were written against.
int addImageByMutiThread(lua_State* L)
{
    LuaArgs args(L);
    if (!args.text().ok())
    {
        return luaArgumentError(L, "addImageByMutiThread", args);
    }
    // Target and selector are null, so this load has no callback of its own; scripts learn of
    // finished loads through the handler registered below.
    CCTextureCache::sharedTextureCache()->addImageAsync(tolua_tostring(L, 1, 0), NULL, NULL);
    return 0;
}

int registerMutiThreadAddTextureScriptHandler(lua_State* L)
{
    LuaArgs args(L);
    if (!args.function().ok())
    {
        return luaArgumentError(L, "registerMutiThreadAddTextureScriptHandler00", args);
    }
    // The handler is given to the shared cache and not to a single load, so it is not tied to one
    // image.
    CCTextureCache::sharedTextureCache()->registerMutiThreadAddTextureScriptHandler(
        toluafix_ref_function(L, 1, 0));
    return 0;
}

int CCFileUtils_setCutFrameConfigValue(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self("CCFileUtils").number().end().ok())
    {
        return luaArgumentError(L, "setCutFrameConfigValue", args);
    }
    // The instance is only tested and not used, because the value goes to a static function of
    // CCSprite. Without this test a null self would pass unnoticed.
    if (!luaObjectArg<CCFileUtils>(L, 1))
    {
        return luaSelfError(L, "setCutFrameConfigValue");
    }
    CCSprite::setCutFrameConfigValue(luaFloatArg(L, 2));
    return 0;
}

int CCSprite_setCutFrame(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self("CCSprite").boolean().end().ok())
    {
        return luaArgumentError(L, "setCutFrame", args);
    }
    CCSprite* self = luaSelfArg<CCSprite>(L, "setCutFrame");
    self->setCutFrame(tolua_toboolean(L, 2, 0) != 0);
    return 0;
}

int CCSprite_isCutFrame(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self("CCSprite").end().ok())
    {
        return luaArgumentError(L, "isCutFrame", args);
    }
    CCSprite* self = luaSelfArg<CCSprite>(L, "isCutFrame");
    return luaPushBoolean(L, self->isCutFrame());
}

} // namespace

void registerCutFrameBindings(lua_State* L)
{
    // tolua_beginmodule pushes the table of the existing class and tolua_endmodule pops it, so the
    // calls must stay paired. The engine's classes have to be registered before this, or there is
    // no table to add to.
    tolua_beginmodule(L, "CCFileUtils");
    tolua_function(L, "setCutFrameConfigValue", CCFileUtils_setCutFrameConfigValue);
    tolua_endmodule(L);
    // CCFileUtils is closed first; opened inside it, CCSprite would be looked up in that class's
    // table.
    tolua_beginmodule(L, "CCSprite");
    tolua_function(L, "setCutFrame", CCSprite_setCutFrame);
    tolua_function(L, "isCutFrame", CCSprite_isCutFrame);
    tolua_endmodule(L);
}

void registerTextureLoadingFunctions(lua_State* L)
{
    // tolua_function writes into the table on top of the stack, so these become globals only while
    // the global module is open.
    tolua_function(L, "GetTexturesTotalBytes", GetTexturesTotalBytes);
    tolua_function(L, "addImageByMutiThread", addImageByMutiThread);
    tolua_function(L, "registerMutiThreadAddTextureScriptHandler",
                   registerMutiThreadAddTextureScriptHandler);
}

} // namespace QZRM
