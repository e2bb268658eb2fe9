#ifndef BINDINGS_LUABINDINGS_H
#define BINDINGS_LUABINDINGS_H

struct lua_State;

// Fills a freshly opened Lua state with every script binding: the engine's API first, then
// the game's classes, global functions and constants. The Lua engine calls it once per state
// it creates (installed through CCLuaEngine::setBindingsOpener). Returns 1.
int openLuaBindings(lua_State* L);

#endif
