/*
 * Gives Lua scripts the card view CoverView as a class derived from CCNode: making one, adding
 * cards, reading or changing the current card, and setting its layout and callback. The methods
 * check the types on the Lua stack, read their arguments from index 2 on, since index 1 holds the
 * class table or the view, and forward to C++. An overloaded name has one function for each form;
 * the one registered last is the entry and hands a mismatch to the one registered before it.
 * Registration relies on the engine's API, and so CCNode, being open already.
 */
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "ui/CoverView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace QZRM {

namespace {

// The registration, the argument checks and the push in create all use this one name. If they
// differed, a view made by create would not be accepted as self.
const char* const kCoverView = "CoverView";
const char* const kScrollViewDelegate = "CCScrollViewDelegate";

int CoverView_create(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable(kCoverView).value("CCRect").value("CCSize").number().number().end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    CoverView* view = CoverView::create(luaValueArg<CCRect>(L, 2), luaValueArg<CCSize>(L, 3),
                                        luaFloatArg(L, 4), luaFloatArg(L, 5));
    // tracked, unlike the other shared-nothing pushes: a script holding a destroyed view gets
    // the self error, not a dangling object
    return luaPushObject(L, view, kCoverView);
}

int CoverView_init(lua_State* L)
{
    return luaMethod<CoverView>(
        L, kCoverView, "init",
        [](LuaArgs& args) { args.value("CCRect").value("CCSize").number().number(); },
        [](lua_State* L, CoverView* self) {
            return luaPushBoolean(L,
                                  self->init(luaValueArg<CCRect>(L, 2), luaValueArg<CCSize>(L, 3),
                                             luaFloatArg(L, 4), luaFloatArg(L, 5)));
        });
}

// The first registration of getCurCardIndex: the one that raises the argument error.
int CoverView_getCurCardIndex00(lua_State* L)
{
    return luaMethod<CoverView>(
        L, kCoverView, "getCurCardIndex",
        [](lua_State* L, CoverView* self) { return luaPushNumber(L, self->getCurCardIndex()); });
}

// The entry for getCurCardIndex. Both registrations accept the same call, a view and nothing more,
// so the fallback is reached only by a bad call and serves to raise its error.
int CoverView_getCurCardIndex01(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kCoverView).end().ok())
    {
        return luaOverloadFallBack(L, CoverView_getCurCardIndex00);
    }
    return luaPushNumber(L, luaSelfArg<CoverView>(L, "getCurCardIndex")->getCurCardIndex());
}

// addCard(card): the last of the overloads to try, which raises the argument error.
int CoverView_addCard00(lua_State* L)
{
    return luaMethod<CoverView>(
        L, kCoverView, "addCard", [](LuaArgs& args) { args.object("CCNode"); },
        [](lua_State* L, CoverView* self) {
            self->addCard(luaObjectArg<CCNode>(L, 2));
            return 0;
        });
}

// addCard(card, z order)
int CoverView_addCard01(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self(kCoverView).object("CCNode").number().end().ok())
    {
        return luaOverloadFallBack(L, CoverView_addCard00);
    }
    luaSelfArg<CoverView>(L, "addCard")->addCard(luaObjectArg<CCNode>(L, 2), luaIntArg(L, 3));
    return 0;
}

// addCard(card, z order, tag): the entry
int CoverView_addCard02(lua_State* L)
{
    LuaArgs args(L);
    // The end() makes the argument count exact. view:addCard(card, 5) lacks the second number and
    // fails here, then addCard01 accepts it with z order 5; view:addCard(card) fails in both and
    // ends in addCard00.
    if (!args.self(kCoverView).object("CCNode").number().number().end().ok())
    {
        return luaOverloadFallBack(L, CoverView_addCard01);
    }
    luaSelfArg<CoverView>(L, "addCard")
        ->addCard(luaObjectArg<CCNode>(L, 2), luaIntArg(L, 3), luaIntArg(L, 4));
    return 0;
}

int CoverView_setCurCardIndex(lua_State* L)
{
    return luaMethod<CoverView>(
        L, kCoverView, "setCurCardIndex", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, CoverView* self) {
            self->setCurCardIndex(luaIntArg(L, 2));
            return 0;
        });
}

int CoverView_setOffsetPosition(lua_State* L)
{
    return luaMethod<CoverView>(
        L, kCoverView, "setOffsetPosition", [](LuaArgs& args) { args.value("CCPoint"); },
        [](lua_State* L, CoverView* self) {
            self->setOffsetPosition(luaValueArg<CCPoint>(L, 2));
            return 0;
        });
}

int CoverView_setDisDistance(lua_State* L)
{
    return luaMethod<CoverView>(
        L, kCoverView, "setDisDistance", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, CoverView* self) {
            self->setDisDistance(luaFloatArg(L, 2));
            return 0;
        });
}

int CoverView_setDisScale(lua_State* L)
{
    return luaMethod<CoverView>(
        L, kCoverView, "setDisScale", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, CoverView* self) {
            self->setDisScale(luaFloatArg(L, 2));
            return 0;
        });
}

int CoverView_scrollToIndex(lua_State* L)
{
    return luaMethod<CoverView>(
        L, kCoverView, "scrollToIndex", [](LuaArgs& args) { args.number(); },
        [](lua_State* L, CoverView* self) {
            self->scrollToIndex(luaIntArg(L, 2));
            return 0;
        });
}

int CoverView_setCallBack(lua_State* L)
{
    return luaMethod<CoverView>(
        L, kCoverView, "setCallBack", [](LuaArgs& args) { args.function(); },
        [](lua_State* L, CoverView* self) {
            // The view receives an integer id, not the function itself. The reference behind the
            // id keeps the function from being garbage collected, even when the script holds no
            // other reference to it.
            self->setCallBack(toluafix_ref_function(L, 2, 0));
            return 0;
        });
}

int CoverView_getScrollViewDelegate(lua_State* L)
{
    CoverView* self = luaObjectArg<CoverView>(L, 1);
    if (!self)
    {
        // tolua_error does not come back, so the return below only satisfies the compiler.
        tolua_error(L, "invalid 'self' in accessing variable '__CCScrollViewDelegate__'", NULL);
        return 0;
    }
    // The cast must come before the push. A base class part can lie at another address than the
    // whole view, and the pointer stored in Lua has to match the type name it is pushed under.
    return luaPushPlain(L, static_cast<CCScrollViewDelegate*>(self), kScrollViewDelegate);
}

} // namespace

void registerCoverViewBindings(lua_State* L)
{
    // the type of the view's delegate part, which the scripts can hold but not call
    tolua_usertype(L, kScrollViewDelegate);
    // With no collector given, Lua deletes nothing when it drops its last handle; the view lives
    // by its reference count.
    tolua_cclass(L, kCoverView, kCoverView, "CCNode", NULL);
    tolua_beginmodule(L, kCoverView);
    tolua_function(L, "create", CoverView_create);
    tolua_function(L, "init", CoverView_init);
    // A later tolua_function under the same name replaces the earlier one in the class table, so
    // getCurCardIndex01 and addCard02 must stay last of their names. With addCard00 last, scripts
    // could no longer pass a z order or a tag.
    tolua_function(L, "getCurCardIndex", CoverView_getCurCardIndex00);
    tolua_function(L, "addCard", CoverView_addCard00);
    tolua_function(L, "addCard", CoverView_addCard01);
    tolua_function(L, "addCard", CoverView_addCard02);
    tolua_function(L, "getCurCardIndex", CoverView_getCurCardIndex01);
    tolua_function(L, "setCurCardIndex", CoverView_setCurCardIndex);
    tolua_function(L, "setOffsetPosition", CoverView_setOffsetPosition);
    tolua_function(L, "setDisDistance", CoverView_setDisDistance);
    tolua_function(L, "setDisScale", CoverView_setDisScale);
    tolua_function(L, "scrollToIndex", CoverView_scrollToIndex);
    tolua_function(L, "setCallBack", CoverView_setCallBack);
    tolua_variable(L, "__CCScrollViewDelegate__", CoverView_getScrollViewDelegate, NULL);
    tolua_endmodule(L);
}

} // namespace QZRM
