/*
 * Lets Lua scripts create and control CFSprite and CFNode objects. Apart from the two create
 * functions, which are called on the class table, each binding goes through spriteWith or
 * nodeWith: a small check function adds the tests for its own arguments, the helper finishes the
 * check and returns self, and the binding then reads the remaining stack slots and calls the
 * method. The register functions at the end list both classes with CCNode as their Lua base.
 */
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "CCGLProgram.h"
#include "world/animation/CFNode.h"
#include "world/animation/CFSprite.h"

USING_NS_CC;

namespace QZRM {

namespace {

// -- CFSprite

int CFSprite_create(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("CFSprite").end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    return luaPushObject(L, CFSprite::create(), "CFSprite");
}

// The sprite of argument 1 after checking it and whatever the check adds.
template <class Check>
CFSprite* spriteWith(lua_State* L, const char* functionName, Check check, const char* what = "self")
{
    LuaArgs args(L);
    // The check gets the builder after self has been tested, so whatever it chains on applies from
    // argument 2 onwards. end() is added here once for all callers, so a check must not call it
    // itself.
    if (!check(args.self("CFSprite")).end().ok())
    {
        // No return follows because the raise leaves the function; self is read only after a check
        // that passed.
        luaArgumentError(L, functionName, args);
    }
    // The last parameter is passed on for the self error: setHeight and getHeight give "cfsprite",
    // the other methods leave it at "self".
    return luaSelfArg<CFSprite>(L, functionName, what);
}

// The check for methods without arguments. It adds no test, so end() follows self directly and an
// extra argument is an error. nodeWith's callers use it too.
LuaArgs& nothingMore(LuaArgs& args)
{
    return args;
}

int CFSprite_setColor(lua_State* L)
{
    // The lambda spells out its reference return type because a deduced one would be a copy. Tests
    // chained after it would then mark that copy, and args, which the error is built from, would
    // not know of the failure.
    CFSprite* self =
        spriteWith(L, "setColor", [](LuaArgs& a) -> LuaArgs& { return a.value("ccColor3B"); });
    self->setColor(luaValueArg<ccColor3B>(L, 2));
    return 0;
}

int CFSprite_setOpacity(lua_State* L)
{
    CFSprite* self = spriteWith(L, "setOpacity", [](LuaArgs& a) -> LuaArgs& { return a.number(); });
    // Only the low eight bits are kept: 255 stays 255, 256 becomes 0 and -1 becomes 255.
    self->setOpacity(static_cast<GLubyte>(luaIntArg(L, 2) & 0xFF));
    return 0;
}

int CFSprite_setTurnOver(lua_State* L)
{
    CFSprite* self =
        spriteWith(L, "setTurnOver", [](LuaArgs& a) -> LuaArgs& { return a.boolean(); });
    self->setTurnOver(tolua_toboolean(L, 2, 0) != 0);
    return 0;
}

int CFSprite_isContainerPoint(lua_State* L)
{
    CFSprite* self = spriteWith(L, "isContainerPoint",
                                [](LuaArgs& a) -> LuaArgs& { return a.value("CCPoint"); });
    return luaPushBoolean(L, self->isContainerPoint(luaValueArg<CCPoint>(L, 2)));
}

int CFSprite_registerScriptFrameChangeHandler(lua_State* L)
{
    CFSprite* self = spriteWith(L, "registerScriptFrameChangeHandler",
                                [](LuaArgs& a) -> LuaArgs& { return a.function(); });
    // The sprite gets an integer that stands for the function in the registry, not the function
    // itself.
    self->registerScriptFrameChangeHandler(toluafix_ref_function(L, 2, 0));
    return 0;
}

int CFSprite_unregisterScriptFrameChangeHandler(lua_State* L)
{
    spriteWith(L, "unregisterScriptFrameChangeHandler", nothingMore)
        ->unregisterScriptFrameChangeHandler();
    return 0;
}

int CFSprite_setBlendFunc(lua_State* L)
{
    CFSprite* self = spriteWith(L, "setBlendFunc",
                                [](LuaArgs& a) -> LuaArgs& { return a.value("ccBlendFunc"); });
    // The method is called with two separate factors, so the pair is read once from the script's
    // ccBlendFunc and then taken apart.
    const ccBlendFunc blend = luaValueArg<ccBlendFunc>(L, 2);
    self->setBlendFunc(blend.src, blend.dst);
    return 0;
}

int CFSprite_getFrameHeight(lua_State* L)
{
    return luaPushNumber(L, spriteWith(L, "getFrameHeight", nothingMore)->getFrameHeight());
}

int CFSprite_setHeight(lua_State* L)
{
    CFSprite* self = spriteWith(
        L, "setHeight", [](LuaArgs& a) -> LuaArgs& { return a.number(); }, "cfsprite");
    self->setHeight(luaFloatArg(L, 2));
    return 0;
}

int CFSprite_getHeight(lua_State* L)
{
    return luaPushNumber(L, spriteWith(L, "getHeight", nothingMore, "cfsprite")->getHeight());
}

int CFSprite_getShaderProgram(lua_State* L)
{
    // The type name given here is the one setShaderProgram tests for, so a program read from one
    // sprite can be set on another.
    return luaPushPlain(L, spriteWith(L, "getShaderProgram", nothingMore)->getShaderProgram(),
                        "CCGLProgram");
}

int CFSprite_setShaderProgram(lua_State* L)
{
    CFSprite* self = spriteWith(L, "setShaderProgram",
                                [](LuaArgs& a) -> LuaArgs& { return a.object("CCGLProgram"); });
    self->setShaderProgram(luaObjectArg<CCGLProgram>(L, 2));
    return 0;
}

// -- CFNode

int CFNode_create(lua_State* L)
{
    LuaArgs args(L);
    // create has no self, so it runs its own check instead of using nodeWith: the class table is
    // at slot 1, the point at 2 and the node at 3.
    if (!args.classTable("CFNode").value("CCPoint").object("CCNode").end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    return luaPushObject(L, CFNode::create(luaValueArg<CCPoint>(L, 2), luaObjectArg<CCNode>(L, 3)),
                         "CFNode");
}

// The CFNode counterpart of spriteWith, under the same rules: the check adds tests after self,
// end() is called here, and a failed check leaves through the error. It has no parameter for the
// wording of the self error.
template <class Check>
CFNode* nodeWith(lua_State* L, const char* functionName, Check check)
{
    LuaArgs args(L);
    if (!check(args.self("CFNode")).end().ok())
    {
        luaArgumentError(L, functionName, args);
    }
    return luaSelfArg<CFNode>(L, functionName);
}

int CFNode_setFAnchor(lua_State* L)
{
    CFNode* self =
        nodeWith(L, "setFAnchor", [](LuaArgs& a) -> LuaArgs& { return a.value("CCPoint"); });
    self->setFAnchor(luaValueArg<CCPoint>(L, 2));
    return 0;
}

int CFNode_getFAnchor(lua_State* L)
{
    return luaPushValue(L, nodeWith(L, "getFAnchor", nothingMore)->getFAnchor(), "CCPoint");
}

int CFNode_setFNode(lua_State* L)
{
    CFNode* self =
        nodeWith(L, "setFNode", [](LuaArgs& a) -> LuaArgs& { return a.object("CCNode"); });
    self->setFNode(luaObjectArg<CCNode>(L, 2));
    return 0;
}

int CFNode_getFNode(lua_State* L)
{
    // The node goes out as a CCNode whatever its real class is, which is also the type setFNode
    // accepts.
    return luaPushPlain(L, nodeWith(L, "getFNode", nothingMore)->getFNode(), "CCNode");
}

} // namespace

void registerCFSpriteBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"create", CFSprite_create},
        {"setColor", CFSprite_setColor},
        {"setOpacity", CFSprite_setOpacity},
        {"setTurnOver", CFSprite_setTurnOver},
        {"isContainerPoint", CFSprite_isContainerPoint},
        {"registerScriptFrameChangeHandler", CFSprite_registerScriptFrameChangeHandler},
        {"unregisterScriptFrameChangeHandler", CFSprite_unregisterScriptFrameChangeHandler},
        {"setBlendFunc", CFSprite_setBlendFunc},
        {"getFrameHeight", CFSprite_getFrameHeight},
        {"setHeight", CFSprite_setHeight},
        {"getHeight", CFSprite_getHeight},
        {"getShaderProgram", CFSprite_getShaderProgram},
        {"setShaderProgram", CFSprite_setShaderProgram},
        {NULL, NULL},
    };
    // With CCNode as base, the engine's node methods work on a sprite without being listed here.
    // The base has to be registered already, which holds as the engine's classes come first.
    luaRegisterClass(L, "CFSprite", "CCNode", functions);
}

void registerCFNodeBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"create", CFNode_create},         {"setFAnchor", CFNode_setFAnchor},
        {"getFAnchor", CFNode_getFAnchor}, {"setFNode", CFNode_setFNode},
        {"getFNode", CFNode_getFNode},     {NULL, NULL},
    };
    luaRegisterClass(L, "CFNode", "CCNode", functions);
}

} // namespace QZRM
