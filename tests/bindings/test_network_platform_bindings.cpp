// The script interface of the connection, the store, the platform bridge and the digests:
// every method answers from Lua, refuses wrong arguments with the error that names it, and
// raises the self error on an instance that is gone.
#include <gtest/gtest.h>

#include <string>

#include "bindings/support/LuaBindingTest.h"
#include "CCLuaEngine.h"

// Calls the bound methods of four classes from Lua and checks the answers and the error texts.
// SetUpTestSuite prepares the Lua globals once: cm, store and bridge are the shared instances, and
// the three names beginning with gone are boxes whose object pointer is cleared. The two large
// tables go through the two checks a method makes, first with arguments of the wrong kind and then
// with good arguments on a cleared box. The remaining tests look at what the methods answer with
// no connection made, no value stored or no file to read.
USING_NS_CC;

namespace {

class NetworkPlatformBindingTest : public bindingstest::LuaBindingTest
{
protected:
    // GoogleTest calls this once, before the first test of the suite. The tests use these globals
    // through valueOf and errorOf, so the state filled here has to be the one those helpers run
    // on.
    static void SetUpTestSuite()
    {
        lua_State* L = bindingstest::LuaScripts().L;
        pushGoneInstance(L, "ConnectionManager", "goneConnection");
        pushGoneInstance(L, "Persistent", "goneStore");
        pushGoneInstance(L, "PlatformInvoke", "goneBridge");
        luaL_dostring(L, "cm = ConnectionManager:sharedConnectionManager()\n"
                         "store = Persistent:sharedPersistent()\n"
                         "bridge = PlatformInvoke:sharedPlatformInvoke()\n");
    }

    // A box of the class whose object the engine has cleared, as it does for a destroyed one.
    static void pushGoneInstance(lua_State* L, const char* type, const char* global)
    {
        // Each box needs an address of its own, because tolua++ keeps one box for an address and
        // would hand out the earlier box again. There is room for exactly the three calls in
        // SetUpTestSuite, so a fourth needs a larger array.
        static int stand_ins[3];
        static int next = 0;
        // A real address has to be pushed first and cleared afterwards: for a null pointer tolua++
        // pushes nil, which has no class and would fail the argument check instead of the self
        // check.
        tolua_pushusertype(L, &stand_ins[next++], type);
        *static_cast<void**>(lua_touserdata(L, -1)) = NULL;
        lua_setglobal(L, global);
    }
};

using bindingstest::contains;

bool endsWith(const std::string& text, const std::string& end)
{
    // The length is compared first because the subtraction is unsigned. With a text of 5
    // characters and an ending of 9 it would wrap to a huge position, and compare would throw.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The expected name stands beside the code because the two can differ: PacketAddNum reports its
// errors as PacketAddI.
struct Call
{
    const char* code;
    const char* function; // the name the error text carries
};

} // namespace

TEST_F(NetworkPlatformBindingTest, TheFourClassesHaveNoLuaBase)
{
    for (const char* name : {"ConnectionManager", "Persistent", "PlatformInvoke", "MD5FileUtil"})
    {
        EXPECT_EQ(valueOf(std::string("type(") + name + ")"), "table") << name;
    }
    // retain and addChild are methods scripts know from CCObject and CCNode. A class bound with
    // such a base would find them through its metatable, so nil shows that there is none. Reading
    // a missing field gives nil and does not raise.
    EXPECT_EQ(valueOf("cm.retain"), "nil");
    EXPECT_EQ(valueOf("store.retain"), "nil");
    EXPECT_EQ(valueOf("bridge.addChild"), "nil");
    EXPECT_EQ(valueOf("tolua.type(cm)"), "ConnectionManager");
    EXPECT_EQ(valueOf("tolua.type(store)"), "Persistent");
}

TEST_F(NetworkPlatformBindingTest, WrongArgumentsRaiseTheErrorThatNamesTheFunction)
{
    // Wrong numbers are written as words such as 'port' and 'one', because Lua converts a text
    // like '1' to a number by itself and the call would pass. The calls written with a dot hand
    // over the self by hand, which lets a table or an instance of another class stand in its
    // place.
    const Call calls[] = {
        {"ConnectionManager:sharedConnectionManager(1)", "sharedConnectionManager"},
        {"ConnectionManager.sharedConnectionManager(Persistent)", "sharedConnectionManager"},
        {"cm:registerScriptExecHandler(1)", "registerScriptExecHandler"},
        {"cm:unregisterScriptExecHandler(1)", "unregisterScriptExecHandler"},
        {"cm:registerScriptPacketIdHandler(nil)", "registerScriptPacketIdHandler"},
        {"cm:unregisterScriptPacketIdHandler(1)", "unregisterScriptPacketIdHandler"},
        {"cm:registerConnStateHandler('f')", "registerConnStateHandler"},
        {"cm:StartNet(1)", "StartNet"},
        {"cm:ExitNet(1)", "ExitNet"},
        {"cm:SendPacket(1)", "SendPacket"},
        {"cm:PacketPrepare('x')", "PacketPrepare"},
        {"cm:PacketPrepare()", "PacketPrepare"},
        {"cm:UnpackNumber()", "UnpackNumber"},
        {"cm:UnpackByte(1)", "UnpackByte"},
        {"cm:getCurFlux(1)", "getCurFlux"},
        {"cm:UnpackShort(1)", "UnpackShort"},
        {"cm:UnpackInt(1)", "UnpackInt"},
        {"cm:UnpackLong(1)", "UnpackLong"},
        {"cm:UnpackString(1)", "UnpackString"},
        {"cm:UnpackImage(1)", "UnpackImage"},
        {"cm:PacketAddNum(1)", "PacketAddI"},
        {"cm:PacketAddNum('a', 2)", "PacketAddI"},
        {"cm:PacketAddString({})", "PacketAddString"},
        {"cm:PacketAddString('a', 'b')", "PacketAddString"},
        {"cm:ConnectToHost('127.0.0.1', 'port', 'GAME_DECODER')", "ConnectToHost"},
        {"cm:ConnectToHost('127.0.0.1', 1, 'GAME_DECODER', 1)", "ConnectToHost"},
        {"cm:closeSession(1)", "closeSession"},
        {"cm:GetHostIP({})", "GetHostIP"},
        {"cm:setProxyStr({})", "setProxyStr"},
        {"ConnectionManager.StartNet(store)", "StartNet"},
        {"Persistent:sharedPersistent(1)", "sharedPersistent"},
        {"store:loadPersistentData(1)", "loadPersistentData"},
        {"store:persistendData(1)", "persistendData"},
        {"store:writeExtraData('key')", "writeExtraData"},
        {"store:writeExtraData('key', {})", "writeExtraData"},
        {"store:getExtraData({})", "getExtraData"},
        {"store:getExtraData('key', 'more')", "getExtraData"},
        {"PlatformInvoke:sharedPlatformInvoke(1)", "sharedPlatformInvoke"},
        {"bridge:scriptInvokePlatform('one', 'a', 'b')", "scriptInvokePlatform"},
        {"bridge:scriptInvokePlatform(1, 'a')", "scriptInvokePlatform"},
        {"bridge:registerPlatformInvokeScriptHandler(1)", "registerPlatformInvokeScriptHandler"},
        {"bridge:getPlatformInfo(1)", "getPlatformInfo"},
        {"bridge:getSDKInfo(1)", "getSDKInfo"},
        {"MD5FileUtil:getClientScriptMD5(nil, 1, 'script')", "getClientScriptMD5"},
        {"MD5FileUtil:getClientScriptMD5('', 1, nil)", "getClientScriptMD5"},
        {"MD5FileUtil:getClientScriptMD5('', 'one', 'script')", "getClientScriptMD5"},
        {"MD5FileUtil:getClientScriptMD5('', 1, 'script', 1)", "getClientScriptMD5"},
        {"MD5FileUtil.getClientScriptMD5(Persistent, '', 1, 'script')", "getClientScriptMD5"},
    };
    for (const Call& call : calls)
    {
        const std::string message = errorOf(call.code);
        // The closing quote and the full stop belong to the text looked for, so a longer function
        // name that merely starts the same does not match.
        EXPECT_TRUE(contains(message, std::string("error in function '") + call.function + "'."))
            << call.code << ": " << message;
    }
}

TEST_F(NetworkPlatformBindingTest, AGoneInstanceRaisesTheSelfErrorThatNamesTheFunction)
{
    // The arguments are good ones here, since the argument check comes first and its error would
    // hide the self error. A cleared box still carries its class and passes that check, and the
    // method then finds the null pointer. The functions called on a class table are left out,
    // having no instance to lose.
    const Call calls[] = {
        {"goneConnection:registerScriptExecHandler(function() end)", "registerScriptExecHandler"},
        {"goneConnection:unregisterScriptExecHandler()", "unregisterScriptExecHandler"},
        {"goneConnection:registerScriptPacketIdHandler(function() end)",
         "registerScriptPacketIdHandler"},
        {"goneConnection:unregisterScriptPacketIdHandler()", "unregisterScriptPacketIdHandler"},
        {"goneConnection:registerConnStateHandler(function() end)", "registerConnStateHandler"},
        {"goneConnection:StartNet()", "StartNet"},
        {"goneConnection:ExitNet()", "ExitNet"},
        {"goneConnection:SendPacket()", "SendPacket"},
        {"goneConnection:PacketPrepare(1)", "PacketPrepare"},
        {"goneConnection:UnpackNumber(1)", "UnpackNumber"},
        {"goneConnection:UnpackByte()", "UnpackByte"},
        {"goneConnection:getCurFlux()", "getCurFlux"},
        {"goneConnection:UnpackShort()", "UnpackShort"},
        {"goneConnection:UnpackInt()", "UnpackInt"},
        {"goneConnection:UnpackLong()", "UnpackLong"},
        {"goneConnection:UnpackString()", "UnpackString"},
        {"goneConnection:UnpackImage()", "UnpackImage"},
        {"goneConnection:PacketAddNum(1, 2)", "PacketAddI"},
        {"goneConnection:PacketAddString('a')", "PacketAddString"},
        {"goneConnection:ConnectToHost('127.0.0.1', 1, 'GAME_DECODER')", "ConnectToHost"},
        {"goneConnection:closeSession()", "closeSession"},
        {"goneConnection:GetHostIP('127.0.0.1')", "GetHostIP"},
        {"goneConnection:setProxyStr('a')", "setProxyStr"},
        {"goneStore:loadPersistentData()", "loadPersistentData"},
        {"goneStore:persistendData()", "persistendData"},
        {"goneStore:writeExtraData('a', 'b')", "writeExtraData"},
        {"goneStore:getExtraData('a')", "getExtraData"},
        {"goneBridge:scriptInvokePlatform(1, 'a', 'b')", "scriptInvokePlatform"},
        {"goneBridge:registerPlatformInvokeScriptHandler(function() end)",
         "registerPlatformInvokeScriptHandler"},
        {"goneBridge:getPlatformInfo()", "getPlatformInfo"},
        {"goneBridge:getSDKInfo()", "getSDKInfo"},
    };
    for (const Call& call : calls)
    {
        const std::string message = errorOf(call.code);
        EXPECT_TRUE(
            endsWith(message, std::string("invalid 'self' in function '") + call.function + "'"))
            << call.code << ": " << message;
    }
}

TEST_F(NetworkPlatformBindingTest, TheHostLookupAndTheProxyTextIgnoreSurplusArguments)
{
    // Other methods such as closeSession raise on a surplus argument. A numeric address comes back
    // as it is, so the answer does not hang on a name server.
    EXPECT_EQ(valueOf("cm:GetHostIP('127.0.0.1', 'surplus')"), "127.0.0.1");
    EXPECT_EQ(errorOf("cm:setProxyStr('ab', 1, 2)"), "");
}

TEST_F(NetworkPlatformBindingTest, AnswersBeforeAnyConnection)
{
    // nothing was ever received: numbers are 0, texts empty, images nil
    EXPECT_EQ(valueOf("cm:UnpackNumber(4)"), "0");
    EXPECT_EQ(valueOf("cm:UnpackByte()"), "0");
    EXPECT_EQ(valueOf("cm:UnpackString()"), "");
    EXPECT_EQ(valueOf("cm:UnpackImage()"), "nil");
    // Port 0 and a nil host are answered with 0 and raise nothing, while the word 'port' in the
    // table above is an argument error.
    EXPECT_EQ(valueOf("cm:ConnectToHost('127.0.0.1', 0, 'GAME_DECODER')"), "0");
    EXPECT_EQ(valueOf("cm:ConnectToHost(nil, 7100, 'GAME_DECODER')"), "0");
    // The four calls run as one chunk, so an error in one of them would show in the result. They
    // also fix that a nil text is accepted and that sending without a connection raises nothing.
    EXPECT_EQ(
        errorOf(
            "cm:PacketPrepare(1); cm:PacketAddNum(1, 2); cm:PacketAddString(nil); cm:SendPacket()"),
        "");
}

TEST_F(NetworkPlatformBindingTest, TheStoreAnswersInMemory)
{
    EXPECT_EQ(valueOf("store:getExtraData('never written')"), "nil");
    EXPECT_EQ(errorOf("store:writeExtraData('level', '12')"), "");
    EXPECT_EQ(valueOf("store:getExtraData('level')"), "12");
    // A nil passed openly is accepted, although leaving the value out is an argument error.
    // Writing nil is therefore no way to remove a key: the 12 from before is still there.
    EXPECT_EQ(errorOf("store:writeExtraData('level', nil)"), "");
    EXPECT_EQ(valueOf("store:getExtraData('level')"), "12") << "a nil value changes nothing";
}

TEST_F(NetworkPlatformBindingTest, TheDigestOfAMissingPathIsTheEmptyText)
{
    // The arguments have the right types, so a path that cannot be read raises nothing. The answer
    // is a text and not nil, which valueOf would show as the word nil.
    EXPECT_EQ(valueOf("MD5FileUtil:getClientScriptMD5('text', 2, 'no/such/file.dt')"), "");
    EXPECT_EQ(valueOf("MD5FileUtil:getClientScriptMD5('text', 7, 'script')"), "");
}
