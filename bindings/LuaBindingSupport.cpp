/*
 * Carries out the checks, error raising, number conversion and class registration that the
 * wrappers are built on. LuaArgs works as a chain: a check tests the stack slot at m_index and
 * moves on by one, and after the first failure the later calls do nothing. m_error therefore still
 * describes that failure when luaArgumentError hands it to tolua.
 */
#include "bindings/LuaBindingSupport.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace QZRM {

// After self and one number have passed, m_index is 3, the slot where end() expects nothing.
LuaArgs& LuaArgs::check(bool passed)
{
    m_ok = passed;
    ++m_index;
    return *this;
}

LuaArgs& LuaArgs::self(const char* type)
{
    return m_ok ? check(tolua_isusertype(m_L, m_index, type, 0, &m_error)) : *this;
}

LuaArgs& LuaArgs::classTable(const char* type)
{
    return m_ok ? check(tolua_isusertable(m_L, m_index, type, 0, &m_error)) : *this;
}

LuaArgs& LuaArgs::object(const char* type)
{
    return m_ok ? check(tolua_isusertype(m_L, m_index, type, 0, &m_error)) : *this;
}

LuaArgs& LuaArgs::value(const char* type)
{
    if (!m_ok)
        return *this;
    // tolua_isusertype accepts nil, so nil is ruled out first; otherwise luaValueArg would quietly
    // supply a default value.
    return check(!tolua_isvaluenil(m_L, m_index, &m_error) &&
                 tolua_isusertype(m_L, m_index, type, 0, &m_error));
}

LuaArgs& LuaArgs::number()
{
    return m_ok ? check(tolua_isnumber(m_L, m_index, 0, &m_error)) : *this;
}

LuaArgs& LuaArgs::text()
{
    return m_ok ? check(tolua_isstring(m_L, m_index, 0, &m_error)) : *this;
}

LuaArgs& LuaArgs::ownedText()
{
    if (!m_ok)
        return *this;
    // tolua_isstring lets nil through, and tolua_tostring would then give a null pointer, from
    // which a std::string must not be built.
    return check(!tolua_isvaluenil(m_L, m_index, &m_error) &&
                 tolua_isstring(m_L, m_index, 0, &m_error));
}

LuaArgs& LuaArgs::boolean()
{
    return m_ok ? check(tolua_isboolean(m_L, m_index, 0, &m_error)) : *this;
}

LuaArgs& LuaArgs::function()
{
    if (!m_ok)
        return *this;
    return check(!tolua_isvaluenil(m_L, m_index, &m_error) &&
                 toluafix_isfunction(m_L, m_index, "LUA_FUNCTION", 0, &m_error));
}

LuaArgs& LuaArgs::end()
{
    return m_ok ? check(tolua_isnoobj(m_L, m_index, &m_error)) : *this;
}

// The texts are built in fixed buffers: tolua_error leaves by a longjmp, which would skip the
// destructor of a std::string.
int luaArgumentError(lua_State* L, const char* functionName, LuaArgs& args)
{
    char message[256];
    snprintf(message, sizeof(message), "#ferror in function '%s'.", functionName);
    tolua_error(L, message, args.error());
    return 0;
}

int luaSelfError(lua_State* L, const char* functionName, const char* what)
{
    char message[256];
    snprintf(message, sizeof(message), "invalid '%s' in function '%s'", what, functionName);
    tolua_error(L, message, NULL);
    return 0;
}

template <class T>
static T saturatingCast(lua_Number value)
{
    // NaN fails both range comparisons below and would reach the final cast, where its conversion
    // is undefined.
    if (std::isnan(value))
    {
        return 0;
    }
    const lua_Number truncated = std::trunc(value);
    // the bounds as doubles: the maximum of a 64-bit type rounds up to 2^63 (2^64), which no
    // in-range value reaches
    const lua_Number lowest = (lua_Number)std::numeric_limits<T>::lowest();
    const lua_Number highest = (lua_Number)std::numeric_limits<T>::max();
    if (truncated <= lowest)
    {
        return std::numeric_limits<T>::lowest();
    }
    // For int64_t the bound is 2^63, one above the real maximum, so equality must saturate too.
    // With a 32-bit int, 3e9 gives 2147483647 and -7.9 gives -7.
    if (truncated >= highest)
    {
        return std::numeric_limits<T>::max();
    }
    return (T)truncated;
}

int luaToInt(lua_Number value)
{
    return saturatingCast<int>(value);
}

unsigned int luaToUnsigned(lua_Number value)
{
    return saturatingCast<unsigned int>(value);
}

int64_t luaToInt64(lua_Number value)
{
    return saturatingCast<int64_t>(value);
}

float luaToFloat(lua_Number value)
{
    if (std::isnan(value) || std::isinf(value))
    {
        return (float)value;
    }
    // Casting a finite double outside the float range is undefined, so 1e39 becomes the largest
    // float, about 3.4e38.
    const lua_Number highest = std::numeric_limits<float>::max();
    if (value > highest)
        return std::numeric_limits<float>::max();
    if (value < -highest)
        return -std::numeric_limits<float>::max();
    return (float)value;
}

int luaPushPlain(lua_State* L, void* object, const char* type)
{
    tolua_pushusertype(L, object, type);
    return 1;
}

int luaPushText(lua_State* L, const char* text)
{
    if (text)
    {
        tolua_pushstring(L, text);
    }
    else
    {
        lua_pushnil(L);
    }
    return 1;
}

void luaRegisterClass(lua_State* L, const char* name, const char* base, const luaL_Reg* functions)
{
    // The name serves both as the table's key in Lua and as the tolua type name.
    tolua_cclass(L, name, name, base, NULL);
    // Puts the class table on the Lua stack, where tolua_function adds its entries;
    // tolua_endmodule must take it off again.
    tolua_beginmodule(L, name);
    for (const luaL_Reg* entry = functions; entry && entry->name; ++entry)
    {
        tolua_function(L, entry->name, entry->func);
    }
    tolua_endmodule(L);
}

} // namespace QZRM
