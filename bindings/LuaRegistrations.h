#ifndef BINDINGS_LUAREGISTRATIONS_H
#define BINDINGS_LUAREGISTRATIONS_H

struct lua_State;

// One function per bound class, called by openLuaBindings inside the global module in the
// registration order of the framework part.
namespace QZRM {

void registerMapLayerBindings(lua_State* L);
void registerUILayerBindings(lua_State* L);
void registerDynamicLayerBindings(lua_State* L);
void registerConnectionManagerBindings(lua_State* L);
void registerPersistentBindings(lua_State* L);
void registerPlatformInvokeBindings(lua_State* L);
void registerMD5FileUtilBindings(lua_State* L);
// The connection-state codes as global constants, after the classes and global functions.
void registerConnectionStateConstants(lua_State* L);

} // namespace QZRM

#endif
