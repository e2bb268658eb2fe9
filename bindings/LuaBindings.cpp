#include "bindings/LuaBindings.h"

#include "LuaCocos2d.h"
#include "bindings/LuaRegistrations.h"
#include "tolua++.h"

namespace {

// Every type name a framework binding uses, declared before any class is registered. Some
// names are only declared: no binding takes or returns them.
const char* const kFrameworkUsertypes[] = {
    "Persistent",
    "PlatformInvoke",
    "FightControl",
    "MD5FileUtil",
    "TransPoint",
    "MapLayer",
    "MapObject",
    "SearchPath",
    "ShortestPathStep",
    "ChartletEffect",
    "UIWindow",
    "UILayer",
    "UISkin",
    "GameUI",
    "GameTouchLabel",
    "GameAdjustPanel",
    "GameRadioPanel",
    "GameButton",
    "GameLabel",
    "GamePanel",
    "GameScrollView",
    "GameTextBox",
    "GameTextField",
    "GameElasticPanel",
    "GameScrollStrip",
    "GameSlidePanel",
    "GameGraySprite",
    "TypesetUI",
    "DynamicLayer",
    "CFAnimation",
    "CFAnimationFactory",
    "CFAnimationCache",
    "CFAnimate",
    "CFSprite",
    "CFNode",
    "QZActionRemove",
    "QZCameraMoveByZ",
    "ConnectionManager",
    "CoverView",
    "MySprite",
};

void declareFrameworkUsertypes(lua_State* L)
{
    for (const char* name : kFrameworkUsertypes)
    {
        tolua_usertype(L, name);
    }
}

} // namespace

int openLuaBindings(lua_State* L)
{
    // The engine's API: its own types, classes, functions and constants.
    tolua_Cocos2d_open(L);

    tolua_open(L);
    declareFrameworkUsertypes(L);
    tolua_module(L, NULL, 0);
    tolua_beginmodule(L, NULL);
    QZRM::registerCutFrameBindings(L);
    QZRM::registerGlobalFunctions(L);
    // The framework's classes, in the order the scripts were written against; each class
    // joins this list when it is built.
    QZRM::registerMapLayerBindings(L);
    QZRM::registerCFSpriteBindings(L);
    QZRM::registerCFNodeBindings(L);
    QZRM::registerMapObjectBindings(L);
    QZRM::registerSearchPathBindings(L);
    QZRM::registerShortestPathStepBindings(L);
    QZRM::registerUILayerBindings(L);
    QZRM::registerDynamicLayerBindings(L);
    QZRM::registerWidgetBindings(L);
    QZRM::registerCFAnimationBindings(L);
    QZRM::registerCFAnimationCacheBindings(L);
    QZRM::registerTypesetUIBindings(L);
    QZRM::registerCFAnimateBindings(L);
    QZRM::registerWorldActionBindings(L);
    QZRM::registerChartletEffectBindings(L);
    QZRM::registerConnectionManagerBindings(L);
    QZRM::registerPersistentBindings(L);
    QZRM::registerPlatformInvokeBindings(L);
    QZRM::registerMD5FileUtilBindings(L);
    QZRM::registerLoadLuaFileFunction(L);
    QZRM::registerTextureLoadingFunctions(L);
    QZRM::registerMathBitOprFunction(L);
    QZRM::registerConnectionStateConstants(L);
    QZRM::registerCoverViewBindings(L);
    tolua_endmodule(L);
    return 1;
}
