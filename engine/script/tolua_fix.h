#ifndef __TOLUA_FIX_H_
#define __TOLUA_FIX_H_

#include "tolua++.h"

#ifdef __cplusplus
extern "C" {
#endif

// A Lua function handed to the engine is kept by the glue and named by an int id (0: none).
typedef int LUA_FUNCTION;

#define TOLUA_REFID_PTR_MAPPING "toluafix_refid_ptr_mapping"
#define TOLUA_REFID_TYPE_MAPPING "toluafix_refid_type_mapping"

// Creates the registry tables the glue keeps its object references in.
TOLUA_API void toluafix_open(lua_State* L);

// Pushes a reference-counted engine object. On its first push the object's id (uid) becomes
// its Lua id (*p_refid), so that its box can be cleared when the object is destroyed.
// A null ptr pushes nil.
TOLUA_API int toluafix_pushusertype_ccobject(lua_State* L, int uid, int* p_refid, void* ptr,
                                             const char* type);

// Called when the object with that Lua id is destroyed: its box (if Lua still holds one)
// is emptied, so that a later call through it fails the 'self' check instead of crashing.
TOLUA_API int toluafix_remove_ccobject_by_refid(lua_State* L, int refid);

// Pushes the table that holds the boxes of the given class: a class shares its root class's
// table, and classes without one fall back to the registry's.
TOLUA_API void toluafix_push_ubox_table(lua_State* L, const char* type);

// Keeps the function at index lo and returns its new handler id; 0 when lo holds no function.
TOLUA_API int toluafix_ref_function(lua_State* L, int lo, int def);
// A kept function lives in the registry under its negated handler id: the registry's own
// references (luaL_ref) are positive and its free list sits at 0, so the two never meet, and
// a handler call finds its function with one lookup.
static inline int toluafix_function_key(int refid)
{
    return -refid;
}

// Pushes the function kept under refid, or nil. In line: every handler call starts here.
static inline void toluafix_get_function_by_refid(lua_State* L, int refid)
{
    if (refid <= 0)
    {
        lua_pushnil(L);
        return;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, toluafix_function_key(refid));
}
TOLUA_API void toluafix_remove_function_by_refid(lua_State* L, int refid);

// Argument check in tolua++'s style for the pseudo type "LUA_FUNCTION".
TOLUA_API int toluafix_isfunction(lua_State* L, int lo, const char* type, int def,
                                  tolua_Error* err);

// Logs the stack's values, one line each (for debugging bindings).
TOLUA_API void toluafix_stack_dump(lua_State* L, const char* label);

#ifdef __cplusplus
}

#include <type_traits>
#include "CCObject.h"

// The bindings push every object result through this: engine objects get a tracked push,
// anything else (plain structs, objects Lua must not outlive) a plain tolua++ push. The box
// holds the pointer as its own static type, which is what tolua++ casts it back to.
template <class T>
inline int toluafix_pushusertype_object(lua_State* L, T* value, const char* type)
{
    void* box = const_cast<void*>(static_cast<const void*>(value));
    if constexpr (std::is_base_of<cocos2d::CCObject, typename std::remove_cv<T>::type>::value)
    {
        cocos2d::CCObject* object =
            const_cast<cocos2d::CCObject*>(static_cast<const cocos2d::CCObject*>(value));
        if (!object)
        {
            lua_pushnil(L);
            return -1;
        }
        return toluafix_pushusertype_ccobject(L, (int)object->uniqueID(), &object->m_nLuaID, box,
                                              type);
    }
    else
    {
        tolua_pushusertype(L, box, type);
        return 0;
    }
}
#endif

#endif // __TOLUA_FIX_H_
