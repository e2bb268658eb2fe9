#ifndef __LUACOCOS2D_H_
#define __LUACOCOS2D_H_

#include "tolua++.h"

/** Registers the engine's script API (classes, functions, constants) in the global module
 *  of the Lua state. Generated from engine/script/pkg by generate.sh. Returns 1. */
TOLUA_API int tolua_Cocos2d_open(lua_State* tolua_S);

#endif // __LUACOCOS2D_H_
