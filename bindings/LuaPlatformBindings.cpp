/*
 * Gives Lua scripts access to saved data, to calls into the host platform and to an MD5 text for
 * the client scripts. Persistent and PlatformInvoke are used through a shared instance: a script
 * fetches it from the class table and passes it back as self. MD5FileUtil has no instance and is
 * called on its class table. Each function checks its arguments, reads self if it has one, and
 * forwards; texts that may be held in a std::string leave through pushResultText.
 */
#include <string>

#include "services/MD5FileUtil.h"
#include "services/Persistent.h"
#include "services/PlatformInvoke.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"

namespace QZRM {

namespace {

// Each of these constants is both the name a class is registered under and the type name used in
// its checks and pushes, so the two cannot drift apart.
const char* const kPersistent = "Persistent";
const char* const kPlatformInvoke = "PlatformInvoke";
const char* const kMD5FileUtil = "MD5FileUtil";

// No error is raised once a result text exists, so its destructor runs.
int pushResultText(lua_State* L, const std::string& text)
{
    // The reference may be bound to a temporary of the caller, which lives until the caller's
    // whole return expression is done, so the pointer holds for this push.
    return luaPushText(L, text.c_str());
}

int Persistent_sharedPersistent(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable(kPersistent).end().ok())
    {
        return luaArgumentError(L, "sharedPersistent", args);
    }
    // The shared instances are pushed with luaPushPlain, while objects made by create functions go
    // through luaPushObject.
    return luaPushPlain(L, sharedPersistent(), kPersistent);
}

int Persistent_loadPersistentData(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kPersistent).end().ok())
    {
        return luaArgumentError(L, "loadPersistentData", args);
    }
    // The function name is given again for the self error, which is separate from the argument
    // error above.
    luaSelfArg<Persistent>(L, "loadPersistentData")->loadPersistentData();
    return 0;
}

int Persistent_persistendData(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kPersistent).end().ok())
    {
        return luaArgumentError(L, "persistendData", args);
    }
    luaSelfArg<Persistent>(L, "persistendData")->persistendData();
    return 0;
}

int Persistent_writeExtraData(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kPersistent).text().text().end().ok())
    {
        return luaArgumentError(L, "writeExtraData", args);
    }
    Persistent* self = luaSelfArg<Persistent>(L, "writeExtraData");
    // Both pointers belong to Lua and hold only while the strings stay on the stack, which covers
    // this call; text needed for longer has to be copied.
    self->writeExtraData(tolua_tostring(L, 2, NULL), tolua_tostring(L, 3, NULL));
    return 0;
}

int Persistent_getExtraData(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kPersistent).text().end().ok())
    {
        return luaArgumentError(L, "getExtraData", args);
    }
    Persistent* self = luaSelfArg<Persistent>(L, "getExtraData");
    // The result goes straight on as a C string, so it has to stay valid after getExtraData has
    // returned, until the push is done.
    return luaPushText(L, self->getExtraData(tolua_tostring(L, 2, NULL)));
}

int PlatformInvoke_sharedPlatformInvoke(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable(kPlatformInvoke).end().ok())
    {
        return luaArgumentError(L, "sharedPlatformInvoke", args);
    }
    return luaPushPlain(L, sharedPlatformInvoke(), kPlatformInvoke);
}

int PlatformInvoke_scriptInvokePlatform(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kPlatformInvoke).number().text().text().end().ok())
    {
        return luaArgumentError(L, "scriptInvokePlatform", args);
    }
    PlatformInvoke* self = luaSelfArg<PlatformInvoke>(L, "scriptInvokePlatform");
    // Self takes slot 1, so for scriptInvokePlatform(7, "a", "b") the 7 is read from slot 2 and
    // the texts from 3 and 4.
    self->scriptInvokePlatform(luaIntArg(L, 2), tolua_tostring(L, 3, NULL),
                               tolua_tostring(L, 4, NULL));
    return 0;
}

int PlatformInvoke_registerPlatformInvokeScriptHandler(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kPlatformInvoke).function().end().ok())
    {
        return luaArgumentError(L, "registerPlatformInvokeScriptHandler", args);
    }
    PlatformInvoke* self = luaSelfArg<PlatformInvoke>(L, "registerPlatformInvokeScriptHandler");
    // toluafix_ref_function stores the Lua function in the registry and returns an integer for it,
    // so the native side can keep a number after this stack is gone.
    self->registerPlatformInvokeScriptHandler(toluafix_ref_function(L, 2, 0));
    return 0;
}

int PlatformInvoke_getPlatformInfo(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kPlatformInvoke).end().ok())
    {
        return luaArgumentError(L, "getPlatformInfo", args);
    }
    // Self is read before the text is made, so a self error leaves while no string is waiting for
    // its destructor.
    return pushResultText(L, luaSelfArg<PlatformInvoke>(L, "getPlatformInfo")->getPlatformInfo());
}

int PlatformInvoke_getSDKInfo(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kPlatformInvoke).end().ok())
    {
        return luaArgumentError(L, "getSDKInfo", args);
    }
    return pushResultText(L, luaSelfArg<PlatformInvoke>(L, "getSDKInfo")->getSDKInfo());
}

int MD5FileUtil_getClientScriptMD5(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable(kMD5FileUtil).ownedText().number().ownedText().end().ok())
    {
        return luaArgumentError(L, "getClientScriptMD5", args);
    }
    const char* text = tolua_tostring(L, 2, NULL);
    const char* path = tolua_tostring(L, 4, NULL);
    // The number lies between the two texts, at slot 3. It is read as an argument of the call, so
    // an error there comes before the result string exists.
    return pushResultText(L, MD5FileUtil::getClientScriptMD5(text, luaIntArg(L, 3), path));
}

} // namespace

void registerPersistentBindings(lua_State* L)
{
    // The keys are what the scripts call, persistendData included, so a changed spelling here
    // breaks the scripts that use it.
    static const luaL_Reg functions[] = {
        {"sharedPersistent", Persistent_sharedPersistent},
        {"loadPersistentData", Persistent_loadPersistentData},
        {"persistendData", Persistent_persistendData},
        {"writeExtraData", Persistent_writeExtraData},
        {"getExtraData", Persistent_getExtraData},
        {NULL, NULL},
    };
    luaRegisterClass(L, kPersistent, "", functions);
}

void registerPlatformInvokeBindings(lua_State* L)
{
    // The first entry is called on the class table and the others on the instance it returns,
    // although all of them share one table.
    static const luaL_Reg functions[] = {
        {"sharedPlatformInvoke", PlatformInvoke_sharedPlatformInvoke},
        {"scriptInvokePlatform", PlatformInvoke_scriptInvokePlatform},
        {"registerPlatformInvokeScriptHandler", PlatformInvoke_registerPlatformInvokeScriptHandler},
        {"getPlatformInfo", PlatformInvoke_getPlatformInfo},
        {"getSDKInfo", PlatformInvoke_getSDKInfo},
        {NULL, NULL},
    };
    // a node for the engine, but the scripts see it without a base
    luaRegisterClass(L, kPlatformInvoke, "", functions);
}

void registerMD5FileUtilBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"getClientScriptMD5", MD5FileUtil_getClientScriptMD5},
        {NULL, NULL},
    };
    luaRegisterClass(L, kMD5FileUtil, "", functions);
}

} // namespace QZRM
