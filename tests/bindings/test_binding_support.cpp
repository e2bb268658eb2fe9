// The conventions the wrappers share: number conversions, argument and self errors with
// their texts, tracked and plain pushes, value copies; and the classes registered so far.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "bindings/LuaBindingSupport.h"
#include "bindings/support/LuaBindingTest.h"
#include "CCGeometry.h"
#include "CCLuaEngine.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "CCTextureCache.h"

USING_NS_CC;
using namespace QZRM;

namespace {

// Wrappers written the way the bindings are, to exercise the shared pieces.
int probeSelf(lua_State* L)
{
    // The chain checks the arguments in stack order: self is 1, the number is 2, and end() refuses
    // a third. The first one that does not fit is named in the error.
    LuaArgs args(L);
    if (!args.self("CCNode").number().end().ok())
    {
        return luaArgumentError(L, "probeSelf", args);
    }
    // A destroyed object still passes the type check, since its box keeps the type, but its
    // pointer is null. That is why self needs this second test and an error of its own.
    CCNode* self = luaObjectArg<CCNode>(L, 1);
    if (!self)
    {
        return luaSelfError(L, "probeSelf");
    }
    self->setTag(luaIntArg(L, 2));
    // A Lua C function returns how many results it pushed, and the push helpers hand back that
    // count.
    return luaPushNumber(L, self->getTag());
}

int probeValue(lua_State* L)
{
    LuaArgs args(L);
    if (!args.value("CCPoint").ownedText().end().ok())
    {
        return luaArgumentError(L, "probeValue", args);
    }
    // The point is copied out of the Lua box, so the change to x below shows in the pushed result
    // and not in the script's original.
    CCPoint point = luaValueArg<CCPoint>(L, 1);
    point.x += 1;
    return luaPushValue(L, point, "CCPoint");
}

int probeFunction(lua_State* L)
{
    LuaArgs args(L);
    if (!args.function().end().ok())
    {
        return luaArgumentError(L, "probeFunction", args);
    }
    // The reference id is returned to the script so that a test can compare the ids of two
    // registrations.
    return luaPushNumber(L, toluafix_ref_function(L, 1, 0));
}

int probeOverloadFirst(lua_State* L)
{
    LuaArgs args(L);
    if (!args.number().end().ok())
    {
        // This is the end of the overload chain, so arguments that fit neither form are reported
        // here, under the name both forms share.
        return luaArgumentError(L, "probeOverload", args);
    }
    return luaPushText(L, "number");
}

int probeOverloadSecond(lua_State* L)
{
    LuaArgs args(L);
    if (!args.boolean().end().ok())
    {
        // Checking leaves the Lua stack as it was, so the earlier overload can read the same
        // arguments from the start.
        return luaOverloadFallBack(L, probeOverloadFirst);
    }
    return luaPushText(L, "boolean");
}

class BindingTest : public bindingstest::LuaBindingTest
{
protected:
    // L is ready here because the base class is built first. The functions stay in the shared
    // state, and registering them again for the next test just replaces the globals.
    BindingTest()
    {
        lua_register(L, "probeSelf", probeSelf);
        lua_register(L, "probeValue", probeValue);
        lua_register(L, "probeFunction", probeFunction);
        // Just the second form is registered; the first is reached through its fallback.
        lua_register(L, "probeOverload", probeOverloadSecond);
    }
};

using bindingstest::contains;

} // namespace

// A plain TEST, because the conversions take a double and need no Lua state.
TEST(BindingNumbers, ConvertByTruncationAndSaturate)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct IntCase
    {
        double in;
        int out;
    };
    // Fractions are cut toward zero, so -2.9 gives -2 and not -3. Values out of range stop at the
    // nearest limit, and NaN becomes 0. The lowest int is written as -2147483647 - 1 because
    // 2147483648 does not fit an int literal.
    const IntCase ints[] = {
        {0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, 2147483647},
        {3e9, 2147483647},
        {-3e9, -2147483647 - 1},
        {inf, 2147483647},
        {-inf, -2147483647 - 1},
        {nan, 0},
    };
    for (const IntCase& c : ints)
    {
        EXPECT_EQ(luaToInt(c.in), c.out) << c.in;
    }
    struct UnsignedCase
    {
        double in;
        unsigned int out;
    };
    // Negative numbers stop at 0 instead of wrapping around, so -1 does not turn into 4294967295.
    const UnsignedCase unsigneds[] = {
        {-1, 0u}, {-0.5, 0u}, {4294967295.0, 4294967295u}, {1e10, 4294967295u}, {7.7, 7u}};
    for (const UnsignedCase& c : unsigneds)
    {
        EXPECT_EQ(luaToUnsigned(c.in), c.out) << c.in;
    }
    struct Int64Case
    {
        double in;
        int64_t out;
    };
    // A double cannot hold 9007199254740993, which is 2^53 + 1. The literal itself already rounds
    // to 9007199254740992, so that is the exact result. The first two cases lie beyond the int64
    // range of about 9.22e18.
    const Int64Case int64s[] = {
        {1e19, std::numeric_limits<int64_t>::max()},
        {-1e19, std::numeric_limits<int64_t>::min()},
        {9007199254740993.0, 9007199254740992LL},
        {-12.5, -12},
    };
    for (const Int64Case& c : int64s)
    {
        EXPECT_EQ(luaToInt64(c.in), c.out) << c.in;
    }
    // A finite number too large for a float becomes the largest finite float, not infinity.
    EXPECT_EQ(luaToFloat(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(luaToFloat(-1e300), -std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(luaToFloat(0.25), 0.25f);
}

TEST_F(BindingTest, ArgumentErrorNamesTheFunctionAndTheArgument)
{
    // The node is a valid first argument, so the check gets as far as the text in second place.
    std::string message = errorOf("probeSelf(CCNode:create(), 'not a number')");
    EXPECT_TRUE(contains(message, "error in function 'probeSelf'.")) << message;
    EXPECT_TRUE(contains(message, "argument #2")) << message;

    message = errorOf("probeSelf(CCNode:create(), 1, 'one too many')");
    EXPECT_TRUE(contains(message, "error in function 'probeSelf'.")) << message;
    EXPECT_TRUE(contains(message, "argument #3")) << message;
}

TEST_F(BindingTest, DestroyedSelfRaisesTheSelfError)
{
    // The test owns the single reference from new. Pushing must not add another, or the release
    // below would not destroy the node.
    CCNode* node = new CCNode();
    luaPushObject(L, node, "CCNode");
    lua_setglobal(L, "victim");
    // Shows that the box works while the node lives, so the later error can come from nothing but
    // its destruction.
    EXPECT_EQ(valueOf("probeSelf(victim, 4)"), "4");
    node->release(); // the engine clears the tracked box
    const std::string message = errorOf("probeSelf(victim, 4)");
    const std::string text = "invalid 'self' in function 'probeSelf'";
    // after Lua's location prefix
    ASSERT_GE(message.size(), text.size());
    // The text must stand at the very end. The size check above keeps this subtraction from
    // wrapping around, which would make substr() throw.
    EXPECT_EQ(message.substr(message.size() - text.size()), text);
}

TEST_F(BindingTest, NilIsRefusedForValuesOwnedTextsAndFunctions)
{
    // In each of the two calls to probeValue the other argument is valid, so the nil alone causes
    // the error.
    EXPECT_TRUE(contains(errorOf("probeValue(nil, 'x')"), "error in function 'probeValue'."));
    EXPECT_TRUE(contains(errorOf("probeValue(ccp(1, 2), nil)"), "error in function 'probeValue'."));
    EXPECT_TRUE(contains(errorOf("probeFunction(nil)"), "error in function 'probeFunction'."));
    EXPECT_TRUE(contains(errorOf("probeFunction(42)"), "error in function 'probeFunction'."));
}

TEST_F(BindingTest, ValueResultsAreCopies)
{
    // Traced through probeValue: (1, 2) is copied, x grows to 2, and (2, 2) comes back while the
    // original keeps x = 1.
    EXPECT_EQ(errorOf("original = ccp(1, 2); moved = probeValue(original, 'x')"), "");
    EXPECT_EQ(valueOf("original.x"), "1");
    EXPECT_EQ(valueOf("moved.x"), "2");
    EXPECT_EQ(valueOf("moved.y"), "2");
}

TEST_F(BindingTest, HandlersGetDistinctIds)
{
    // The same function is registered twice on purpose: an id stands for a registration and not
    // for the function.
    EXPECT_EQ(errorOf("f = function() end; first = probeFunction(f); second = probeFunction(f)"),
              "");
    EXPECT_NE(valueOf("first"), valueOf("second"));
    EXPECT_NE(valueOf("first"), "0");
}

TEST_F(BindingTest, OverloadFallsBackToTheOneRegisteredBefore)
{
    EXPECT_EQ(valueOf("probeOverload(true)"), "boolean");
    EXPECT_EQ(valueOf("probeOverload(3)"), "number");
    // A text fits neither form. It passes through the boolean check and then fails in the number
    // form, which raises the error.
    EXPECT_TRUE(contains(errorOf("probeOverload('text')"), "error in function 'probeOverload'."));
}

TEST_F(BindingTest, FrameworkClassesHaveTheirLuaBases)
{
    EXPECT_EQ(valueOf("type(MapLayer)"), "table");
    EXPECT_EQ(valueOf("type(UILayer)"), "table");
    EXPECT_EQ(valueOf("type(DynamicLayer)"), "table");
    EXPECT_EQ(valueOf("type(PlatformInvoke)"), "table");
    // instances reach the engine's layer methods through their base
    EXPECT_EQ(valueOf("MapLayer:sharedMapLayer().addChild == CCNode.addChild"), "true");
    // Comparing the functions shows that the method is inherited from the engine's table and not
    // registered anew for the class.
    EXPECT_EQ(valueOf("UILayer:sharedUILayer().setTouchEnabled == CCLayer.setTouchEnabled"),
              "true");
    EXPECT_EQ(
        valueOf("DynamicLayer:sharedDynamicLayer().setTouchEnabled == CCLayer.setTouchEnabled"),
        "true");
    // the platform bridge, a node to the engine, has no Lua base
    EXPECT_EQ(valueOf("PlatformInvoke:sharedPlatformInvoke().addChild"), "nil");
    // declared-only type names are no globals
    EXPECT_EQ(valueOf("FightControl"), "nil");
    EXPECT_EQ(valueOf("MySprite"), "nil");
}

TEST_F(BindingTest, SharedAccessorsCheckTheirClassTableAndArguments)
{
    struct ErrorCase
    {
        const char* code;
        const char* text;
    };
    // The names follow the wrappers' own texts: the map and dynamic layers report the class name,
    // the other two the method name. The dot call passes UILayer where MapLayer is expected, which
    // the class table check must refuse.
    const ErrorCase cases[] = {
        {"MapLayer:sharedMapLayer(1)", "error in function 'MapLayer'."},
        {"MapLayer.sharedMapLayer(UILayer)", "error in function 'MapLayer'."},
        {"DynamicLayer:sharedDynamicLayer(1)", "error in function 'DynamicLayer'."},
        {"UILayer:sharedUILayer(1)", "error in function 'sharedUILayer'."},
        {"PlatformInvoke:sharedPlatformInvoke(1)", "error in function 'sharedPlatformInvoke'."},
    };
    for (const ErrorCase& c : cases)
    {
        std::string message = errorOf(c.code);
        EXPECT_TRUE(contains(message, c.text)) << c.code << ": " << message;
    }
}

TEST_F(BindingTest, SharedAccessorsGiveTheSingletons)
{
    EXPECT_EQ(valueOf("PlatformInvoke:sharedPlatformInvoke() ~= nil"), "true");
    EXPECT_EQ(valueOf("tolua.type(PlatformInvoke:sharedPlatformInvoke())"), "PlatformInvoke");
    EXPECT_EQ(valueOf("tolua.type(DynamicLayer:sharedDynamicLayer())"), "DynamicLayer");
}

TEST_F(BindingTest, ConnectionStateCodesAreGlobalConstants)
{
    struct ConstantCase
    {
        const char* name;
        const char* value;
    };
    // The values are written as text because valueOf() returns its result as a string.
    const ConstantCase cases[] = {
        {"CONN_STATE_EXCEPTION", "1"},
        {"CONN_STATE_SESSION_CLOSE", "2"},
        {"CONN_STATE_SESSION_ACCEPT", "3"},
    };
    for (const ConstantCase& c : cases)
    {
        EXPECT_EQ(valueOf(c.name), c.value) << c.name;
    }
    // the code of a connect that never started is the connection's own, not the scripts'
    EXPECT_EQ(valueOf("CONN_STATE_CONNECT_NOT_STARTED"), "nil");
}

TEST_F(BindingTest, TextureFunctionsCheckTheirArgumentsWithTheirOwnTexts)
{
    // The texts are compared as the wrappers give them, including the 00 at the end of the handler
    // registration's name, which is not part of the global's name.
    struct Case
    {
        const char* code;
        const char* text;
    } cases[] = {
        {"GetTexturesTotalBytes(1)", "error in function 'getTexturesTotalBytes'."},
        {"addImageByMutiThread({})", "error in function 'addImageByMutiThread'."},
        {"registerMutiThreadAddTextureScriptHandler(5)",
         "error in function 'registerMutiThreadAddTextureScriptHandler00'."},
        {"registerMutiThreadAddTextureScriptHandler(nil)",
         "error in function 'registerMutiThreadAddTextureScriptHandler00'."},
        {"CCFileUtils:sharedFileUtils():setCutFrameConfigValue('x')",
         "error in function 'setCutFrameConfigValue'."},
        {"CCFileUtils:sharedFileUtils():setCutFrameConfigValue(1, 2)",
         "error in function 'setCutFrameConfigValue'."},
        {"CCSprite:create():setCutFrame(1)", "error in function 'setCutFrame'."},
    };
    for (const Case& c : cases)
    {
        std::string message = errorOf(c.code);
        EXPECT_TRUE(contains(message, c.text)) << c.code << ": " << message;
    }
    EXPECT_EQ(valueOf("type(GetTexturesTotalBytes())"), "number");
    // no extra-argument check on these two
    EXPECT_EQ(errorOf("addImageByMutiThread(nil, 1, 2)"), "");
    EXPECT_EQ(errorOf("registerMutiThreadAddTextureScriptHandler(function() end, 1)"), "");
    // The handler would otherwise stay registered in the shared texture cache and be there for
    // later tests.
    CCTextureCache::sharedTextureCache()->unregisterMutiThreadAddTextureScriptHandler();
}

TEST_F(BindingTest, TheCutFrameSettingReachesTheSprites)
{
    EXPECT_EQ(errorOf("CCFileUtils:sharedFileUtils():setCutFrameConfigValue(2.5)"), "");
    EXPECT_FLOAT_EQ(CCSprite::getCutFrameConfigValue(), 2.5f);
    // The setting is static and shared by the sprites, so it is set to 1 here to keep 2.5 from
    // reaching later tests.
    CCSprite::setCutFrameConfigValue(1.0f);
    // The check needs a local and several statements, while valueOf() takes one expression, so
    // they are wrapped in a function that is called at once.
    EXPECT_EQ(valueOf("(function() local s = CCSprite:create() s:setCutFrame(true) return "
                      "s:isCutFrame() end)()"),
              "true");
}
