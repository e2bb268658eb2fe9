#include "tolua_fix.h"

#include <stdlib.h>
#include <string>

#include "CCCommon.h"

// Handler ids are unique across the process, so an id kept by an object can never name a
// function registered later by someone else.
static int s_functionRefId = 0;

static void pushRegistryTable(lua_State* L, const char* name)
{
    lua_pushstring(L, name);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

static void createRegistryTable(lua_State* L, const char* name)
{
    lua_pushstring(L, name);
    lua_newtable(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

TOLUA_API void toluafix_open(lua_State* L)
{
    createRegistryTable(L, TOLUA_REFID_PTR_MAPPING);
    createRegistryTable(L, TOLUA_REFID_TYPE_MAPPING);
}

TOLUA_API int toluafix_pushusertype_ccobject(lua_State* L, int uid, int* p_refid, void* ptr,
                                             const char* type)
{
    if (ptr == NULL || p_refid == NULL)
    {
        lua_pushnil(L);
        return -1;
    }

    if (*p_refid == 0)
    {
        *p_refid = uid;
    }
    // Recorded per state: an object that a closed state saw first must be known to this one
    // as well, or its box here would outlive it.
    pushRegistryTable(L, TOLUA_REFID_PTR_MAPPING);
    if (lua_istable(L, -1))
    {
        lua_pushinteger(L, *p_refid);
        lua_rawget(L, -2);
        bool known = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (!known)
        {
            lua_pushinteger(L, *p_refid);
            lua_pushlightuserdata(L, ptr);
            lua_rawset(L, -3);

            pushRegistryTable(L, TOLUA_REFID_TYPE_MAPPING);
            if (lua_istable(L, -1))
            {
                lua_pushinteger(L, *p_refid);
                lua_pushstring(L, type);
                lua_rawset(L, -3);
            }
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);

    tolua_pushusertype(L, ptr, type);
    return 0;
}

TOLUA_API void toluafix_push_ubox_table(lua_State* L, const char* type)
{
    luaL_getmetatable(L, type);
    if (lua_istable(L, -1))
    {
        lua_pushstring(L, "tolua_ubox");
        lua_rawget(L, -2);
        lua_remove(L, -2);
    }
    else
    {
        lua_pop(L, 1);
        lua_pushnil(L);
    }
    if (lua_isnil(L, -1))
    {
        lua_pop(L, 1);
        pushRegistryTable(L, "tolua_ubox");
    }
}

// With a mapping table on top of the stack: clears its entry for refid and pushes what it held.
static void takeEntry(lua_State* L, int refid)
{
    lua_pushinteger(L, refid);
    lua_rawget(L, -2);
    lua_pushinteger(L, refid);
    lua_pushnil(L);
    lua_rawset(L, -4);
}

TOLUA_API int toluafix_remove_ccobject_by_refid(lua_State* L, int refid)
{
    if (refid == 0)
        return -1;
    int top = lua_gettop(L);

    pushRegistryTable(L, TOLUA_REFID_PTR_MAPPING);
    if (!lua_istable(L, -1))
    {
        lua_settop(L, top);
        return -1;
    }
    takeEntry(L, refid);
    void* ptr = lua_touserdata(L, -1);
    lua_pop(L, 2);
    if (ptr == NULL)
    {
        lua_settop(L, top);
        return -1;
    }

    pushRegistryTable(L, TOLUA_REFID_TYPE_MAPPING);
    if (!lua_istable(L, -1))
    {
        lua_settop(L, top);
        return -2;
    }
    takeEntry(L, refid);
    std::string type = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 2);
    if (type.empty())
    {
        lua_settop(L, top);
        return -2;
    }

    toluafix_push_ubox_table(L, type.c_str());
    if (!lua_istable(L, -1))
    {
        lua_settop(L, top);
        return -3;
    }
    lua_pushlightuserdata(L, ptr);
    lua_rawget(L, -2);
    if (lua_isuserdata(L, -1))
    {
        // Empty the box and drop its Lua-side fields; the box itself lives on until Lua lets
        // go of it, but every method call through it now fails its 'self' check.
        void** box = (void**)lua_touserdata(L, -1);
        *box = NULL;
        lua_pushvalue(L, TOLUA_NOPEER);
        lua_setfenv(L, -2);
    }
    lua_pop(L, 1);
    // The address may be reused by a new object, which must get a box of its own.
    lua_pushlightuserdata(L, ptr);
    lua_pushnil(L);
    lua_rawset(L, -3);

    lua_settop(L, top);
    return 0;
}

static int functionKey(int refid)
{
    return toluafix_function_key(refid);
}

TOLUA_API int toluafix_ref_function(lua_State* L, int lo, int def)
{
    if (!lua_isfunction(L, lo))
        return 0;

    int refid = ++s_functionRefId;
    lua_pushvalue(L, lo);
    lua_rawseti(L, LUA_REGISTRYINDEX, functionKey(refid));
    return refid;
}

TOLUA_API void toluafix_remove_function_by_refid(lua_State* L, int refid)
{
    if (refid <= 0)
        return;
    lua_pushnil(L);
    lua_rawseti(L, LUA_REGISTRYINDEX, functionKey(refid));
}

TOLUA_API int toluafix_isfunction(lua_State* L, int lo, const char* type, int def, tolua_Error* err)
{
    if (def && lua_gettop(L) < abs(lo))
        return 1;
    if (lua_isfunction(L, lo))
        return 1;
    err->index = lo;
    err->array = 0;
    err->type = type;
    return 0;
}

static std::string describeValue(lua_State* L, int index)
{
    int type = lua_type(L, index);
    switch (type)
    {
    case LUA_TSTRING:
        return std::string("string: \"") + lua_tostring(L, index) + "\"";
    case LUA_TBOOLEAN:
        return lua_toboolean(L, index) ? "boolean: true" : "boolean: false";
    case LUA_TNUMBER:
    {
        char text[64];
        snprintf(text, sizeof(text), "number: %g", lua_tonumber(L, index));
        return text;
    }
    default:
        return lua_typename(L, type);
    }
}

TOLUA_API void toluafix_stack_dump(lua_State* L, const char* label)
{
    int top = lua_gettop(L);
    cocos2d::CCLog("Lua stack dump [%s], top = %d", label ? label : "", top);
    for (int i = 1; i <= top; ++i)
    {
        cocos2d::CCLog("  [%d] %s", i, describeValue(L, i).c_str());
    }
}
