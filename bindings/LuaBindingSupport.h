#ifndef BINDINGS_LUABINDINGSUPPORT_H
#define BINDINGS_LUABINDINGSUPPORT_H

#include <cstdint>

#include "tolua++.h"
#include "tolua_fix.h"

namespace QZRM {

// What every wrapper shares: the argument checks in tolua++'s order, the two error texts,
// the number conversions, the pushes and the value copies.
//
// A wrapper checks its arguments from index 1 up and stops at the first failure:
//     LuaArgs args(L);
//     if (!args.self("MapLayer").value("CCPoint").end().ok())
//         return luaArgumentError(L, "setPlayerView", args);
class LuaArgs
{
public:
    explicit LuaArgs(lua_State* L)
        : m_L(L)
        , m_index(1)
        , m_ok(true)
    {}

    // Argument 1: an instance of the class (or a Lua subclass).
    LuaArgs& self(const char* type);
    // Argument 1 of a static function: the class table itself.
    LuaArgs& classTable(const char* type);
    // An engine or framework object; nil passes as a null object.
    LuaArgs& object(const char* type);
    // A value type (CCPoint, CCSize, CCRect, ccColor3B, ccBlendFunc); nil is refused.
    LuaArgs& value(const char* type);
    LuaArgs& number();
    // A text handed on as a C string; nil passes as null.
    LuaArgs& text();
    // A text the wrapper copies into an owned string; nil is refused.
    LuaArgs& ownedText();
    LuaArgs& boolean();
    // A Lua function that becomes a handler id.
    LuaArgs& function();
    // Nothing after the last declared argument.
    LuaArgs& end();

    bool ok() const { return m_ok; }
    tolua_Error* error() { return &m_error; }

private:
    LuaArgs& check(bool passed);

    lua_State* m_L;
    int m_index;
    bool m_ok;
    tolua_Error m_error;
};

// Raises the argument error "#ferror in function '<name>'.", which tolua++ expands with the
// argument index and the types given and expected. Does not return.
int luaArgumentError(lua_State* L, const char* functionName, LuaArgs& args);
// Raises "invalid '<what>' in function '<name>'" for an instance whose object is gone (what
// is "self" for nearly every method). Does not return.
int luaSelfError(lua_State* L, const char* functionName, const char* what = "self");

// Numbers from Lua to the width an operation takes: truncated toward zero, saturated at the
// ends of the range (a negative value gives 0 unsigned); NaN gives 0.
int luaToInt(lua_Number value);
unsigned int luaToUnsigned(lua_Number value);
int64_t luaToInt64(lua_Number value);
float luaToFloat(lua_Number value);

// The argument at index, converted as above.
inline int luaIntArg(lua_State* L, int index)
{
    return luaToInt(tolua_tonumber(L, index, 0));
}
inline unsigned int luaUnsignedArg(lua_State* L, int index)
{
    return luaToUnsigned(tolua_tonumber(L, index, 0));
}
inline int64_t luaInt64Arg(lua_State* L, int index)
{
    return luaToInt64(tolua_tonumber(L, index, 0));
}
inline float luaFloatArg(lua_State* L, int index)
{
    return luaToFloat(tolua_tonumber(L, index, 0));
}

// The object held by the box at index; null when the engine has destroyed and cleared it.
template <class T>
T* luaObjectArg(lua_State* L, int index)
{
    return static_cast<T*>(tolua_tousertype(L, index, 0));
}

// Argument 1 of an instance method, once its checks passed: the object, or the self error
// "invalid '<what>' in function '<name>'" (which does not return) when it is gone.
template <class T>
T* luaSelfArg(lua_State* L, const char* functionName, const char* what = "self")
{
    T* self = luaObjectArg<T>(L, 1);
    if (!self)
    {
        luaSelfError(L, functionName, what);
    }
    return self;
}

// A copy of the value in the box at index: the operation never keeps a pointer into a box.
template <class T>
T luaValueArg(lua_State* L, int index)
{
    const T* value = static_cast<const T*>(tolua_tousertype(L, index, 0));
    return value ? *value : T();
}

// A tracked push: the box is recorded so the engine clears it when the object is destroyed.
// Null pushes nil. Returns the number of values pushed.
template <class T>
int luaPushObject(lua_State* L, T* object, const char* type)
{
    toluafix_pushusertype_object(L, object, type);
    return 1;
}

// A plain push, without the record (the shared instances). Null pushes nil.
int luaPushPlain(lua_State* L, void* object, const char* type);

// A value result: a heap copy that Lua's collector deletes.
template <class T>
int luaPushValue(lua_State* L, const T& value, const char* type)
{
    tolua_pushusertype(L, new T(value), type);
    tolua_register_gc(L, lua_gettop(L));
    return 1;
}

inline int luaPushNumber(lua_State* L, lua_Number value)
{
    tolua_pushnumber(L, value);
    return 1;
}

inline int luaPushBoolean(lua_State* L, bool value)
{
    tolua_pushboolean(L, value ? 1 : 0);
    return 1;
}

// A null text pushes nil.
int luaPushText(lua_State* L, const char* text);

// Overloads share one name: the wrapper registered last checks first and, when its checks
// fail, hands the untouched stack to the one registered before it; the first raises.
inline int luaOverloadFallBack(lua_State* L, lua_CFunction previous)
{
    return previous(L);
}

// An instance method in one statement: argument 1 an instance of the class, then the checks
// the lambda adds in order, nothing after them; a failed check raises the argument error, a
// gone instance the self error; then the call, which answers the number of values it pushed.
//     return luaMethod<GameButton>(L, "GameButton", "setText",
//         [](LuaArgs& args) { args.text(); },
//         [](lua_State* L, GameButton* self) { self->setText(tolua_tostring(L, 2, NULL)); return 0; });
template <class T, class Checks, class Call>
int luaMethod(lua_State* L, const char* type, const char* functionName, Checks checks, Call call)
{
    LuaArgs args(L);
    args.self(type);
    checks(args);
    if (!args.end().ok())
    {
        return luaArgumentError(L, functionName, args);
    }
    return call(L, luaSelfArg<T>(L, functionName));
}

// The same for a method without arguments.
template <class T, class Call>
int luaMethod(lua_State* L, const char* type, const char* functionName, Call call)
{
    return luaMethod<T>(
        L, type, functionName, [](LuaArgs&) {}, call);
}

// One class: its table under the global module, its Lua base ("" for none), no collector
// (framework objects are reference counted by the engine, never deleted by Lua) and its
// functions in registration order, ended by a {NULL, NULL} entry.
void luaRegisterClass(lua_State* L, const char* name, const char* base, const luaL_Reg* functions);

} // namespace QZRM

#endif
