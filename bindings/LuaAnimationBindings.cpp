// The scripts' reach into frame animation: animations read from files, the shared animation
// cache, the action that plays an animation on a sprite, and the world's two small actions.
#include "CCArray.h"
#include "CCPointArray.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "world/actions/QZActionRemove.h"
#include "world/actions/QZCameraMoveByZ.h"
#include "world/animation/CFAnimate.h"
#include "world/animation/CFAnimation.h"
#include "world/animation/CFAnimationCache.h"

// Turns script calls into calls on frame animations, their shared cache, the animate action and
// two world actions. A wrapper checks the Lua stack from index 1 up, converts the arguments, calls
// the C++ class and returns the number of results it pushed. A failed check raises a Lua error and
// does not come back, so the code after it can rely on checked arguments. Methods of an animation
// or an animate action go through luaMethod; static functions and cache methods run their own
// LuaArgs chain. The register functions at the end put the wrappers into class tables, and must
// run before scripts can reach them.
USING_NS_CC;

namespace QZRM {

namespace {

// -- CFAnimation

int CFAnimation_create(lua_State* L)
{
    // The class table takes index 1, so the text is at index 2. A nil text passes the check and
    // reaches CFAnimation::create as a null pointer.
    LuaArgs args(L);
    if (!args.classTable("CFAnimation").text().end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    return luaPushObject(L, CFAnimation::create(tolua_tostring(L, 2, 0)), "CFAnimation");
}

int CFAnimation_getDelayPerUnit(lua_State* L)
{
    // luaMethod refuses anything after self and enters the lambda only with a non-null object. The
    // lambda's return value is the count of results left on the Lua stack, here 1.
    return luaMethod<CFAnimation>(
        L, "CFAnimation", "getDelayPerUnit",
        [](lua_State* L, CFAnimation* self) { return luaPushNumber(L, self->getDelayPerUnit()); });
}

int CFAnimation_setDelayPerUnit(lua_State* L)
{
    return luaMethod<CFAnimation>(
        L, "CFAnimation", "setDelayPerUnit", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, CFAnimation* self) {
            // Self holds index 1, so the script's first argument is at 2. luaFloatArg clamps a
            // finite number beyond the float range, while NaN and infinity reach the setter
            // unchanged.
            self->setDelayPerUnit(luaFloatArg(L, 2));
            return 0;
        });
}

int CFAnimation_setDelayUnit(lua_State* L)
{
    return luaMethod<CFAnimation>(
        L, "CFAnimation", "setDelayUnit", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, CFAnimation* self) {
            self->setDelayUnit(luaFloatArg(L, 2));
            return 0;
        });
}

int CFAnimation_setLoops(lua_State* L)
{
    // The count goes through luaIntArg and only then through the unsigned cast, so -1 arrives as
    // 4294967295 with a 32-bit unsigned int. luaUnsignedArg would saturate it to 0 instead, and
    // the scripts would lose their way of asking for endless play.
    return luaMethod<CFAnimation>(
        L, "CFAnimation", "setLoops", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, CFAnimation* self) {
            // a negative count becomes a very large one, as the scripts use it for "forever"
            self->setLoops((unsigned int)luaIntArg(L, 2));
            return 0;
        });
}

int CFAnimation_getFrames(lua_State* L)
{
    return luaMethod<CFAnimation>(L, "CFAnimation", "getFrames",
                                  [](lua_State* L, CFAnimation* self) {
                                      // Lua receives the pointer that getFrames returned, not a
                                      // copy of the array, so a change made by a script acts on
                                      // that same CCArray. A null result arrives as nil.
                                      return luaPushObject(L, self->getFrames(), "CCArray");
                                  });
}

int CFAnimation_getHitBox(lua_State* L)
{
    return luaMethod<CFAnimation>(L, "CFAnimation", "getHitBox",
                                  [](lua_State* L, CFAnimation* self) {
                                      // A rectangle is a value, so the script gets its own heap
                                      // copy: changing its fields does not touch the animation,
                                      // and Lua's collector deletes it.
                                      return luaPushValue(L, self->getHitBox(), "CCRect");
                                  });
}

// Any index stays inside the frames: one outside them gives the zero rectangle.
int CFAnimation_getFrameRect(lua_State* L)
{
    return luaMethod<CFAnimation>(
        L, "CFAnimation", "getFrameRect", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, CFAnimation* self) {
            // The index is truncated toward zero before the lookup: 1.9 asks for frame 1, and -0.5
            // for frame 0.
            return luaPushValue(L, self->getFrameRect(luaIntArg(L, 2)), "CCRect");
        });
}

int CFAnimation_getCutAnimation(lua_State* L)
{
    return luaMethod<CFAnimation>(
        L, "CFAnimation", "getCutAnimation", [](LuaArgs& args) { args.number().number(); },
        [](lua_State* L, CFAnimation* self) {
            // Both numbers are passed in the script's order. They saturate rather than wrap, so
            // 1e12 arrives as 2147483647 with a 32-bit int.
            return luaPushObject(L, self->getCutAnimation(luaIntArg(L, 2), luaIntArg(L, 3)),
                                 "CFAnimation");
        });
}

int CFAnimation_getOffPoints(lua_State* L)
{
    return luaMethod<CFAnimation>(L, "CFAnimation", "getOffPoints",
                                  [](lua_State* L, CFAnimation* self) {
                                      return luaPushObject(L, self->getOffPoints(), "CCPointArray");
                                  });
}

int CFAnimation_getDuration(lua_State* L)
{
    return luaMethod<CFAnimation>(
        L, "CFAnimation", "getDuration",
        [](lua_State* L, CFAnimation* self) { return luaPushNumber(L, self->getDuration()); });
}

// -- CFAnimationCache

int CFAnimationCache_sharedAnimationCache(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("CFAnimationCache").end().ok())
    {
        return luaArgumentError(L, "sharedAnimationCache", args);
    }
    // The push is tracked, so a box that a script still holds is cleared once the cache is
    // destroyed. A later method call on that box then raises the self error instead of using a
    // dead pointer.
    return luaPushObject(L, CFAnimationCache::sharedAnimationCache(), "CFAnimationCache");
}

int CFAnimationCache_sharedNullFrameAnimation(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("CFAnimationCache").end().ok())
    {
        return luaArgumentError(L, "sharedNullFrameAnimation", args);
    }
    return luaPushObject(L, CFAnimationCache::sharedNullFrameAnimation(), "CFAnimation");
}

// The same object typed as an animation; nothing for nil or anything else.
int CFAnimationCache_toAnimation(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("CFAnimationCache").object("CCObject").end().ok())
    {
        return luaArgumentError(L, "toAnimation", args);
    }
    // luaObjectArg casts from void* without looking at the object, so it may name only the type
    // the check has established, CCObject. The dynamic_cast then tests the real class, and gives
    // null for a null object too.
    CFAnimation* animation = dynamic_cast<CFAnimation*>(luaObjectArg<CCObject>(L, 2));
    return animation ? luaPushObject(L, animation, "CFAnimation") : 0;
}

int CFAnimationCache_animationNullFrame(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("CFAnimationCache").object("CFAnimation").end().ok())
    {
        return luaArgumentError(L, "animationNullFrame", args);
    }
    // the question needs the null-frame animation, which comes with the cache
    CFAnimationCache::sharedAnimationCache();
    // A nil argument passes the object check above, so this call can be handed a null animation.
    return luaPushBoolean(L, CFAnimationCache::animationNullFrame(luaObjectArg<CFAnimation>(L, 2)));
}

int CFAnimationCache_purgeSharedAnimationCache(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("CFAnimationCache").end().ok())
    {
        return luaArgumentError(L, "purgeSharedAnimationCache", args);
    }
    CFAnimationCache::purgeSharedAnimationCache();
    return 0;
}

// The common body of animationForKey and animationForKeyForever, which differ only in the keep
// flag and in the function name shown in error texts. The script passes the key at index 2 and the
// load flag at index 3; keep is fixed by the wrapper and cannot be set from Lua.
int animationForKey(lua_State* L, const char* functionName, bool keep)
{
    LuaArgs args(L);
    if (!args.self("CFAnimationCache").ownedText().boolean().end().ok())
    {
        return luaArgumentError(L, functionName, args);
    }
    // Self is resolved before the key is copied. luaSelfArg leaves by a longjmp when the object is
    // gone, which would skip the destructor of a std::string already built.
    CFAnimationCache* self = luaSelfArg<CFAnimationCache>(L, functionName);
    const std::string key = tolua_tostring(L, 2, 0);
    const bool load = tolua_toboolean(L, 3, 0) != 0;
    // A null result is pushed as one nil here, unlike in keyShare and merge, which return no value
    // at all.
    return luaPushObject(L, self->animationForKey(key.c_str(), load, keep), "CFAnimation");
}

int CFAnimationCache_animationForKey(lua_State* L)
{
    return animationForKey(L, "animationForKey", false);
}

int CFAnimationCache_animationForKeyForever(lua_State* L)
{
    return animationForKey(L, "animationForKeyForever", true);
}

int CFAnimationCache_keyShare(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self("CFAnimationCache").ownedText().ownedText().end().ok())
    {
        return luaArgumentError(L, "keyShare", args);
    }
    // Self comes before the two strings for the same reason as in animationForKey: no std::string
    // may be alive when an error is raised.
    CFAnimationCache* self = luaSelfArg<CFAnimationCache>(L, "keyShare");
    const std::string key = tolua_tostring(L, 2, 0);
    const std::string otherKey = tolua_tostring(L, 3, 0);
    CFAnimation* shared = self->keyShare(key.c_str(), otherKey.c_str());
    // Failure returns zero values rather than a nil. A script that assigns the result sees nil
    // either way, but a call written as the last argument of another call then adds no argument
    // there.
    return shared ? luaPushObject(L, shared, "CFAnimation") : 0;
}

int CFAnimationCache_merge(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("CFAnimationCache")
             .object("CFAnimation")
             .object("CFAnimation")
             .ownedText()
             .end()
             .ok())
    {
        return luaArgumentError(L, "CFAnimationCache_merge", args);
    }
    CFAnimation* a = luaObjectArg<CFAnimation>(L, 2);
    CFAnimation* b = luaObjectArg<CFAnimation>(L, 3);
    // The object checks let nil through as null, so both animations are tested again here, before
    // the key is copied into a std::string.
    if (!a || !b)
    {
        // luaSelfError puts its own quotes around the last text, which is why this one has only
        // the inner pair: the message reads "invalid 'a_0' or 'a_1' in function
        // 'CFAnimationCache_merge'".
        return luaSelfError(L, "CFAnimationCache_merge", "a_0' or 'a_1");
    }
    const std::string key = tolua_tostring(L, 4, 0);
    CFAnimation* merged = CFAnimationCache::merge(a, b, key.c_str());
    return merged ? luaPushObject(L, merged, "CFAnimation") : 0;
}

// The cache of a method that takes nothing but self, with the method's own two texts.
CFAnimationCache* cacheSelf(lua_State* L, const char* argumentErrorName, const char* selfErrorName)
{
    // The two names end up in different messages. For removeAllAnimations, a wrong argument is
    // reported under 'CFAnimationCache_remove', while a destroyed cache gives "invalid 'cache' in
    // function 'removeAllAnimations'".
    LuaArgs args(L);
    if (!args.self("CFAnimationCache").end().ok())
    {
        luaArgumentError(L, argumentErrorName, args);
        // Not reached, as luaArgumentError does not return. The callers depend on that: they use
        // the result of cacheSelf without a null test.
        return NULL;
    }
    return luaSelfArg<CFAnimationCache>(L, selfErrorName, "cache");
}

int CFAnimationCache_removeAllAnimations(lua_State* L)
{
    cacheSelf(L, "CFAnimationCache_remove", "removeAllAnimations")->removeAllAnimations(false);
    return 0;
}

int CFAnimationCache_removeAllAnimationsForever(lua_State* L)
{
    cacheSelf(L, "CFAnimationCache_remove_forever", "removeAllAnimationsForever")
        ->removeAllAnimations(true);
    return 0;
}

int CFAnimationCache_removeUnusedAnimation(lua_State* L)
{
    cacheSelf(L, "CFAnimationCache_removeUnuse", "removeUnusedAnimation")->removeUnusedAnimation();
    return 0;
}

int CFAnimationCache_removeAnimationForKey(lua_State* L)
{
    // cacheSelf does not fit here, because it refuses anything after self and this method takes a
    // key. The steps are therefore written out, with "cache" again as the word for a missing
    // object.
    LuaArgs args(L);
    if (!args.self("CFAnimationCache").ownedText().end().ok())
    {
        return luaArgumentError(L, "CFAnimationCache_removeAnimationForKey", args);
    }
    CFAnimationCache* self = luaSelfArg<CFAnimationCache>(L, "removeAnimationForKey", "cache");
    const std::string key = tolua_tostring(L, 2, 0);
    self->removeAnimationForKey(key.c_str());
    return 0;
}

// -- CFAnimate

int CFAnimate_create(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("CFAnimate").object("CFAnimation").end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    // A nil animation passes the check, so CFAnimate::create can receive null; a null result goes
    // back to the script as nil.
    return luaPushObject(L, CFAnimate::create(luaObjectArg<CFAnimation>(L, 2)), "CFAnimate");
}

int CFAnimate_reverse(lua_State* L)
{
    return luaMethod<CFAnimate>(L, "CFAnimate", "reverse", [](lua_State* L, CFAnimate* self) {
        // The cast tests the run-time class of the reversed action. A result that is not a
        // CFAnimate becomes null and is pushed as nil, so the script does not get an object under
        // a wrong type name.
        return luaPushObject(L, dynamic_cast<CFAnimate*>(self->reverse()), "CFAnimate");
    });
}

int CFAnimate_registerScriptFrameEventHandler(lua_State* L)
{
    return luaMethod<CFAnimate>(
        L, "CFAnimate", "registerScriptFrameEventHandler", [](LuaArgs& args) { args.function(); },
        [](lua_State* L, CFAnimate* self) {
            // The function itself stays in Lua: toluafix_ref_function stores a reference to it,
            // which keeps it from being collected, and returns the integer id that the action
            // receives. The check has already refused nil, so index 2 holds a function here.
            self->registerScriptFrameEventHandler(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

// -- the world's actions

int QZActionRemove_create(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("QZActionRemove").end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    return luaPushObject(L, QZActionRemove::create(), "QZActionRemove");
}

int QZCameraMoveByZ_create(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("QZCameraMoveByZ").number().number().end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    // Both numbers are required and keep the script's order, each narrowed to float by
    // luaFloatArg.
    return luaPushObject(L, QZCameraMoveByZ::create(luaFloatArg(L, 2), luaFloatArg(L, 3)),
                         "QZCameraMoveByZ");
}

} // namespace

void registerCFAnimationBindings(lua_State* L)
{
    // The entry with a null name ends the list. luaRegisterClass takes no length, so without it
    // the loop would run past the array.
    static const luaL_Reg functions[] = {
        {"create", CFAnimation_create},
        {"getDelayPerUnit", CFAnimation_getDelayPerUnit},
        {"setDelayPerUnit", CFAnimation_setDelayPerUnit},
        {"setDelayUnit", CFAnimation_setDelayUnit},
        {"setLoops", CFAnimation_setLoops},
        {"getFrames", CFAnimation_getFrames},
        {"getHitBox", CFAnimation_getHitBox},
        {"getFrameRect", CFAnimation_getFrameRect},
        {"getCutAnimation", CFAnimation_getCutAnimation},
        {"getOffPoints", CFAnimation_getOffPoints},
        {"getDuration", CFAnimation_getDuration},
        {NULL, NULL},
    };
    // The class name must match the one used in the pushes and the self checks, since tolua finds
    // a type by that name. The base name lets scripts call CCNode's functions on an animation.
    luaRegisterClass(L, "CFAnimation", "CCNode", functions);
}

void registerCFAnimationCacheBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"sharedAnimationCache", CFAnimationCache_sharedAnimationCache},
        {"sharedNullFrameAnimation", CFAnimationCache_sharedNullFrameAnimation},
        {"toAnimation", CFAnimationCache_toAnimation},
        {"animationNullFrame", CFAnimationCache_animationNullFrame},
        {"purgeSharedAnimationCache", CFAnimationCache_purgeSharedAnimationCache},
        {"animationForKey", CFAnimationCache_animationForKey},
        {"animationForKeyForever", CFAnimationCache_animationForKeyForever},
        {"keyShare", CFAnimationCache_keyShare},
        {"merge", CFAnimationCache_merge},
        {"removeAllAnimations", CFAnimationCache_removeAllAnimations},
        {"removeAllAnimationsForever", CFAnimationCache_removeAllAnimationsForever},
        {"removeUnusedAnimation", CFAnimationCache_removeUnusedAnimation},
        {"removeAnimationForKey", CFAnimationCache_removeAnimationForKey},
        {NULL, NULL},
    };
    // Static functions and instance methods share this one table; what tells them apart is the
    // check each wrapper makes on argument 1, classTable or self.
    luaRegisterClass(L, "CFAnimationCache", "CCObject", functions);
}

void registerCFAnimateBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"create", CFAnimate_create},
        {"reverse", CFAnimate_reverse},
        {"registerScriptFrameEventHandler", CFAnimate_registerScriptFrameEventHandler},
        {NULL, NULL},
    };
    luaRegisterClass(L, "CFAnimate", "CCActionInterval", functions);
}

void registerWorldActionBindings(lua_State* L)
{
    static const luaL_Reg removeFunctions[] = {
        {"create", QZActionRemove_create},
        {NULL, NULL},
    };
    // With CCActionInterval as the base, scripts can use these actions wherever a binding asks for
    // an interval action.
    luaRegisterClass(L, "QZActionRemove", "CCActionInterval", removeFunctions);
    static const luaL_Reg cameraFunctions[] = {
        {"create", QZCameraMoveByZ_create},
        {NULL, NULL},
    };
    luaRegisterClass(L, "QZCameraMoveByZ", "CCActionInterval", cameraFunctions);
}

} // namespace QZRM
