/*
 * Exposes the shared ConnectionManager to Lua, so that scripts can connect to a host, build and
 * send packets, read fields out of received ones and register functions as handlers. A binding
 * checks the Lua stack first, then takes the manager from index 1 and forwards the arguments from
 * index 2 on; methods of the same shape share a helper that is given a member pointer or a size.
 * No packet is passed between the calls: the manager itself holds the one being built or read, so
 * the order in which a script makes its calls matters.
 */
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "CCImage.h"
#include "CCTexture2D.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "net/ConnectionManager.h"

namespace QZRM {

namespace {

const char* const kClass = "ConnectionManager";

typedef ConnectionManager Manager;

int ConnectionManager_sharedConnectionManager(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable(kClass).end().ok())
    {
        return luaArgumentError(L, "sharedConnectionManager", args);
    }
    return luaPushPlain(L, ConnectionManager::sharedConnectionManager(), kClass);
}

// The methods that take one Lua function, which becomes the handler id.
typedef void (ConnectionManager::*HandlerSetter)(int);

// Shared body of the register methods. The Lua function at index 2 is stored in the registry and
// only its integer id reaches the manager, through the member pointer. The name is passed along so
// that an error names the method the script called.
int registerHandler(lua_State* L, const char* functionName, HandlerSetter setter)
{
    LuaArgs args(L);
    if (!args.self(kClass).function().end().ok())
    {
        return luaArgumentError(L, functionName, args);
    }
    // Self is resolved before the function is referenced: if this raises an error, no reference
    // has been taken that nobody would release.
    Manager* self = luaSelfArg<Manager>(L, functionName);
    (self->*setter)(toluafix_ref_function(L, 2, 0));
    return 0;
}

// The methods without arguments or result.
typedef void (ConnectionManager::*Action)();

// Shared body for the calls that only trigger something. A surplus argument is refused, because
// end() allows nothing after self.
int runAction(lua_State* L, const char* functionName, Action action)
{
    LuaArgs args(L);
    if (!args.self(kClass).end().ok())
    {
        return luaArgumentError(L, functionName, args);
    }
    (luaSelfArg<Manager>(L, functionName)->*action)();
    return 0;
}

// The unpack methods without arguments: a number of `size` bytes.
int unpackSized(lua_State* L, const char* functionName, int size)
{
    LuaArgs args(L);
    if (!args.self(kClass).end().ok())
    {
        return luaArgumentError(L, functionName, args);
    }
    int64_t value = luaSelfArg<Manager>(L, functionName)->UnpackNumber(size);
    // the low bytes of the widened value, read again as a signed number of that width
    switch (size)
    {
    // Narrowing fixes the sign whichever way the manager widened the bytes. The single byte 0xFF
    // gives -1 whether it arrives as 255 or as -1, and the two bytes of 65534 give -2.
    case 1:
        return luaPushNumber(L, (int8_t)value);
    case 2:
        return luaPushNumber(L, (int16_t)value);
    case 4:
        return luaPushNumber(L, (int32_t)value);
    default:
        // Eight bytes need no narrowing. Where lua_Number is a double, whole numbers are exact
        // only up to 2^53 and larger ones are rounded.
        return luaPushNumber(L, (lua_Number)value);
    }
}

int ConnectionManager_registerScriptExecHandler(lua_State* L)
{
    return registerHandler(L, "registerScriptExecHandler", &Manager::registerScriptExecHandler);
}

int ConnectionManager_unregisterScriptExecHandler(lua_State* L)
{
    return runAction(L, "unregisterScriptExecHandler", &Manager::unregisterScriptExecHandler);
}

int ConnectionManager_registerScriptPacketIdHandler(lua_State* L)
{
    return registerHandler(L, "registerScriptPacketIdHandler",
                           &Manager::registerScriptPacketIdHandler);
}

int ConnectionManager_unregisterScriptPacketIdHandler(lua_State* L)
{
    return runAction(L, "unregisterScriptPacketIdHandler",
                     &Manager::unregisterScriptPacketIdHandler);
}

int ConnectionManager_registerConnStateHandler(lua_State* L)
{
    return registerHandler(L, "registerConnStateHandler", &Manager::registerConnStateHandler);
}

int ConnectionManager_StartNet(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).end().ok())
    {
        return luaArgumentError(L, "StartNet", args);
    }
    return luaPushNumber(L, luaSelfArg<Manager>(L, "StartNet")->StartNet());
}

int ConnectionManager_ExitNet(lua_State* L)
{
    return runAction(L, "ExitNet", &Manager::ExitNet);
}

int ConnectionManager_SendPacket(lua_State* L)
{
    return runAction(L, "SendPacket", &Manager::SendPacket);
}

int ConnectionManager_PacketPrepare(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).number().end().ok())
    {
        return luaArgumentError(L, "PacketPrepare", args);
    }
    luaSelfArg<Manager>(L, "PacketPrepare")->PacketPrepare(luaIntArg(L, 2));
    return 0;
}

int ConnectionManager_UnpackNumber(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).number().end().ok())
    {
        return luaArgumentError(L, "UnpackNumber", args);
    }
    Manager* self = luaSelfArg<Manager>(L, "UnpackNumber");
    // The script chooses the size here, and the result is not narrowed as in unpackSized, so its
    // sign is whatever the manager's widening gave it.
    return luaPushNumber(L, (lua_Number)self->UnpackNumber(luaIntArg(L, 2)));
}

int ConnectionManager_UnpackByte(lua_State* L)
{
    return unpackSized(L, "UnpackByte", 1);
}

int ConnectionManager_getCurFlux(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).end().ok())
    {
        return luaArgumentError(L, "getCurFlux", args);
    }
    return luaPushNumber(L, luaSelfArg<Manager>(L, "getCurFlux")->getCurFlux());
}

int ConnectionManager_UnpackShort(lua_State* L)
{
    return unpackSized(L, "UnpackShort", 2);
}

int ConnectionManager_UnpackInt(lua_State* L)
{
    return unpackSized(L, "UnpackInt", 4);
}

int ConnectionManager_UnpackLong(lua_State* L)
{
    return unpackSized(L, "UnpackLong", 8);
}

int ConnectionManager_UnpackString(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).end().ok())
    {
        return luaArgumentError(L, "UnpackString", args);
    }
    // Self must be resolved before the string exists: a Lua error raised by longjmp skips C++
    // destructors, and the string's memory would leak.
    Manager* self = luaSelfArg<Manager>(L, "UnpackString");
    // no error is raised past this point, so the text's destructor runs
    const std::string text = self->UnpackString();
    // Only a char pointer is handed over, so the script sees the text up to its first NUL.
    return luaPushText(L, text.c_str());
}

// The picture of an image field as a texture, autoreleased; null when it does not decode.
cocos2d::CCTexture2D* textureOfImage(int format, std::vector<unsigned char>& bytes)
{
    // The new image starts with one reference, owned here. Both outcomes of the decoding run down
    // to the release at the end, so no early return may be added between them.
    cocos2d::CCImage* image = new cocos2d::CCImage();
    cocos2d::CCTexture2D* texture = nullptr;
    // Width and height are passed as 0 because an encoded picture carries its own size.
    if (image->initWithImageData(bytes.data(), (int)bytes.size(),
                                 (cocos2d::CCImage::EImageFormat)format, 0, 0, 8))
    {
        texture = new cocos2d::CCTexture2D();
        if (texture->initWithImage(image))
        {
            // Hands this function's reference to the autorelease pool. The texture lasts until the
            // pool is drained, unless something retains it before then.
            texture->autorelease();
        }
        else
        {
            texture->release();
            texture = nullptr;
        }
    }
    image->release();
    return texture;
}

int ConnectionManager_UnpackImage(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).end().ok())
    {
        return luaArgumentError(L, "UnpackImage", args);
    }
    Manager* self = luaSelfArg<Manager>(L, "UnpackImage");
    // no error is raised past this point, so the bytes' destructor runs
    int format = 0;
    std::vector<unsigned char> bytes;
    // Stays null both when the field cannot be unpacked and when its bytes do not decode.
    cocos2d::CCTexture2D* texture = nullptr;
    if (self->UnpackImage(&format, &bytes))
    {
        texture = textureOfImage(format, bytes);
    }
    return luaPushObject(L, texture, "CCTexture2D");
}

int ConnectionManager_PacketAddNum(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).number().number().end().ok())
    {
        return luaArgumentError(L, "PacketAddI", args);
    }
    // The first number is read as 64 bits, so a value such as 3000000000, too large for an int,
    // still arrives whole; the second is read as a plain int.
    luaSelfArg<Manager>(L, "PacketAddI")->PacketAddNum(luaInt64Arg(L, 2), luaIntArg(L, 3));
    return 0;
}

int ConnectionManager_PacketAddString(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).text().end().ok())
    {
        return luaArgumentError(L, "PacketAddString", args);
    }
    Manager* self = luaSelfArg<Manager>(L, "PacketAddString");
    // Null when Lua has no string to give here; the length is then 0.
    const char* text = tolua_tostring(L, 2, NULL);
    // the whole length up to the first NUL: one the field cannot carry is refused, never cut
    const size_t length = text ? std::strlen(text) : 0;
    // The clamp keeps an oversized length positive. Cast directly to a 32-bit int, 3000000000
    // would turn into -1294967296 and no longer look too long.
    self->PacketAddString(text, length > (size_t)INT_MAX ? INT_MAX : (int)length);
    return 0;
}

int ConnectionManager_ConnectToHost(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).text().number().text().end().ok())
    {
        return luaArgumentError(L, "ConnectToHost", args);
    }
    Manager* self = luaSelfArg<Manager>(L, "ConnectToHost");
    // Both texts point into strings owned by Lua, which are sure to stay valid only while they are
    // on the stack, that is, during this call. Whatever is needed later has to be copied.
    return luaPushNumber(L, self->ConnectToHost(tolua_tostring(L, 2, NULL), luaIntArg(L, 3),
                                                tolua_tostring(L, 4, NULL)));
}

int ConnectionManager_closeSession(lua_State* L)
{
    return runAction(L, "closeSession", &Manager::closeSession);
}

// Surplus arguments are ignored, as the scripts were written against.
int ConnectionManager_GetHostIP(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).text().ok())
    {
        return luaArgumentError(L, "GetHostIP", args);
    }
    Manager* self = luaSelfArg<Manager>(L, "GetHostIP");
    // Held in a local so that the pointer from c_str() is still valid when the text is pushed.
    const std::string address = self->GetHostIP(tolua_tostring(L, 2, NULL));
    // a failed lookup is nil, never a text the scripts would try to connect to
    return luaPushText(L, address.empty() ? NULL : address.c_str());
}

// Surplus arguments are ignored, as the scripts were written against.
int ConnectionManager_setProxyStr(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kClass).text().ok())
    {
        return luaArgumentError(L, "setProxyStr", args);
    }
    luaSelfArg<Manager>(L, "setProxyStr")->setProxyStr(tolua_tostring(L, 2, NULL));
    return 0;
}

} // namespace

void registerConnectionManagerBindings(lua_State* L)
{
    // The left column holds the names the scripts call. New entries go above the NULL pair, which
    // ends the list.
    static const luaL_Reg functions[] = {
        {"sharedConnectionManager", ConnectionManager_sharedConnectionManager},
        {"registerScriptExecHandler", ConnectionManager_registerScriptExecHandler},
        {"unregisterScriptExecHandler", ConnectionManager_unregisterScriptExecHandler},
        {"registerScriptPacketIdHandler", ConnectionManager_registerScriptPacketIdHandler},
        {"unregisterScriptPacketIdHandler", ConnectionManager_unregisterScriptPacketIdHandler},
        {"registerConnStateHandler", ConnectionManager_registerConnStateHandler},
        {"StartNet", ConnectionManager_StartNet},
        {"ExitNet", ConnectionManager_ExitNet},
        {"SendPacket", ConnectionManager_SendPacket},
        {"PacketPrepare", ConnectionManager_PacketPrepare},
        {"UnpackNumber", ConnectionManager_UnpackNumber},
        {"UnpackByte", ConnectionManager_UnpackByte},
        {"getCurFlux", ConnectionManager_getCurFlux},
        {"UnpackShort", ConnectionManager_UnpackShort},
        {"UnpackInt", ConnectionManager_UnpackInt},
        {"UnpackLong", ConnectionManager_UnpackLong},
        {"UnpackString", ConnectionManager_UnpackString},
        {"UnpackImage", ConnectionManager_UnpackImage},
        {"PacketAddNum", ConnectionManager_PacketAddNum},
        {"PacketAddString", ConnectionManager_PacketAddString},
        {"ConnectToHost", ConnectionManager_ConnectToHost},
        {"closeSession", ConnectionManager_closeSession},
        {"GetHostIP", ConnectionManager_GetHostIP},
        {"setProxyStr", ConnectionManager_setProxyStr},
        {NULL, NULL},
    };
    luaRegisterClass(L, kClass, "", functions);
}

// tolua_constant writes into whichever module is open. openLuaBindings calls this with the global
// one open, so scripts read the codes as plain globals, not as fields of ConnectionManager.
void registerConnectionStateConstants(lua_State* L)
{
    // the codes the connection-state handler receives, in the order the scripts know them
    tolua_constant(L, "CONN_STATE_EXCEPTION", CONN_STATE_EXCEPTION);
    tolua_constant(L, "CONN_STATE_SESSION_ACCEPT", CONN_STATE_SESSION_ACCEPT);
    tolua_constant(L, "CONN_STATE_SESSION_CLOSE", CONN_STATE_SESSION_CLOSE);
}

} // namespace QZRM
