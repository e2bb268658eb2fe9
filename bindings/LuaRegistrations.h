#ifndef BINDINGS_LUAREGISTRATIONS_H
#define BINDINGS_LUAREGISTRATIONS_H

struct lua_State;

// One function per class of the game's own that the scripts see (the engine's classes come
// from LuaCocos2d). openLuaBindings calls them inside the global module, after the engine's
// classes, in the order the game's scripts were written against.
namespace QZRM {

// Inside the engine's classes: CCFileUtils.setCutFrameConfigValue, CCSprite.setCutFrame and
// CCSprite.isCutFrame.
void registerCutFrameBindings(lua_State* L);
// Before the classes: mcMoveWin, pointLimitByCircle, startGameClock, gameClock,
// transformToCCC3, captureScreen.
void registerGlobalFunctions(lua_State* L);

void registerMapLayerBindings(lua_State* L);
void registerCFSpriteBindings(lua_State* L);
void registerCFNodeBindings(lua_State* L);
void registerMapObjectBindings(lua_State* L);
void registerSearchPathBindings(lua_State* L);
void registerShortestPathStepBindings(lua_State* L);
// UIWindow and UILayer.
void registerUILayerBindings(lua_State* L);
void registerDynamicLayerBindings(lua_State* L);
// UISkin, GameUI and the widgets, from GameTouchLabel to GameElasticPanel.
void registerWidgetBindings(lua_State* L);
void registerCFAnimationBindings(lua_State* L);
void registerCFAnimationCacheBindings(lua_State* L);
void registerTypesetUIBindings(lua_State* L);
void registerCFAnimateBindings(lua_State* L);
// QZActionRemove and QZCameraMoveByZ.
void registerWorldActionBindings(lua_State* L);
void registerChartletEffectBindings(lua_State* L);
void registerConnectionManagerBindings(lua_State* L);
void registerPersistentBindings(lua_State* L);
void registerPlatformInvokeBindings(lua_State* L);
void registerMD5FileUtilBindings(lua_State* L);

// After the classes, in this order: loadLuaFile, the texture loading functions, MathBitOpr.
void registerLoadLuaFileFunction(lua_State* L);
// GetTexturesTotalBytes, addImageByMutiThread, registerMutiThreadAddTextureScriptHandler.
void registerTextureLoadingFunctions(lua_State* L);
void registerMathBitOprFunction(lua_State* L);
// The connection-state codes as global constants, after the classes and global functions.
void registerConnectionStateConstants(lua_State* L);
// CoverView, the last class.
void registerCoverViewBindings(lua_State* L);

} // namespace QZRM

#endif
