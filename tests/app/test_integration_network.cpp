// The game connection as the running client uses it: the application launched headless with
// MainGame as its scene, frames run by CCApplication (the director's scheduler calls
// MainGame::update, which pumps the connection), script events raised through the real Lua
// engine into Lua handler functions, and a loopback game server that answers or misbehaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "app/MainGame.h"
#include "app/support/AppTestSupport.h"
#include "base/Clock.h"
#include "CCDirector.h"
#include "CCImage.h"
#include "CCLuaEngine.h"
#include "net/ConnectionManager.h"
#include "net/EventThread.h"
#include "loopback/GamePeer.h"
#include "common/ScratchFolder.h"
#include "common/AddressSpaceLimit.h"
#include "common/Files.h"
#include "common/HostilePictures.h"
#include "common/LogCapture.h"
#include "common/RefusingPort.h"
#include "common/Wait.h"
#include "engine/support/HeadlessGL.h"
#include "engine/support/LuaScript.h"

using loopback::GamePeer;
using loopback::ServerPacket;

USING_NS_CC;

namespace {

using Strings = std::vector<std::string>;

// The game script's side: every state code and packet goes to netLog, in arrival order. A
// packet of the ping family carries a byte, a short, an int, a long and a text, read inside
// the handler while the packet is current through the connection's bindings. The manager is
// asked for each time: a test purges it, and a box kept from before would outlive it.
const char* const kScript =
    "netLog = {}\n"
    "failNext = false\n"
    "function manager() return ConnectionManager:sharedConnectionManager() end\n"
    "function onConnState(code)\n"
    "  netLog[#netLog + 1] = 'state ' .. code\n"
    "end\n"
    "function onNetPacket(id)\n"
    "  if failNext then\n"
    "    failNext = false\n"
    "    error('handler broke on packet ' .. id)\n"
    "  end\n"
    "  local cm = manager()\n"
    "  if id == 101 then\n"
    "    local b, s, i, l = cm:UnpackByte(), cm:UnpackShort(), cm:UnpackInt(), cm:UnpackLong()\n"
    "    local text = cm:UnpackString()\n"
    "    netLog[#netLog + 1] = string.format('packet %d %d %d %d %s %s', id, b, s, i, tostring(l), "
    "text)\n"
    "  elseif id == 201 then\n"
    "    netLog[#netLog + 1] = string.format('packet %d %d %d', id, cm:UnpackByte(), "
    "cm:UnpackNumber(1))\n"
    "  elseif id == 301 then\n"
    "    netLog[#netLog + 1] = 'packet 301 ' .. (cm:UnpackImage() and 'texture' or 'nil')\n"
    "  else\n"
    "    netLog[#netLog + 1] = 'packet ' .. id\n"
    "  end\n"
    "end\n"
    // What a game script does to reach its server and to send the ping, all through the bindings.
    "function connectFromLua(port, mode)\n"
    "  local cm = manager()\n"
    "  cm:registerConnStateHandler(onConnState)\n"
    "  cm:registerScriptExecHandler(onNetPacket)\n"
    "  return cm:ConnectToHost('127.0.0.1', port, mode)\n"
    "end\n"
    "function sendPingFromLua()\n"
    "  local cm = manager()\n"
    "  cm:PacketPrepare(100)\n"
    "  cm:PacketAddNum(-3, 1)\n"
    "  cm:PacketAddNum(-1234, 2)\n"
    "  cm:PacketAddNum(123456789, 4)\n"
    "  cm:PacketAddNum(-9876543210, 8)\n"
    "  cm:PacketAddString('hello')\n"
    "  cm:SendPacket()\n"
    "end\n";

const char* const kPingReply = "packet 101 -3 -1234 123456789 -9876543210 hello";

class NetworkIntegrationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // No first script in the package: MainGame runs without game logic, and each test
        // plays the game script's part itself.
        s_scratch = new gctest::ScratchFolder("network");
        const std::string package = s_scratch->folder("package");
        const std::string documents = s_scratch->folder("documents");
        gctest::writeFile(package + "/config.plist", "<plist version=\"1.0\"><dict/></plist>\n");
        apptest::useFolders(package, documents);
        ASSERT_NE(enginetest::headlessView(96, 64), nullptr);
        base::Clock::drive();
        s_app = new AppDelegate();
        s_app->setFrameLimit(1);
        ASSERT_EQ(s_app->run(), 0);
    }

    static void TearDownTestSuite()
    {
        ConnectionManager::purgeConnectionManager();
        delete s_app;
        s_app = nullptr;
        delete s_scratch;
        s_scratch = nullptr;
        base::Clock::useRealTime();
    }

    void SetUp() override
    {
        ASSERT_NE(s_app, nullptr);
        ASSERT_EQ(CCDirector::sharedDirector()->getRunningScene(),
                  QZRM::MainGame::sharedMainGame());
        m_engine =
            dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
        ASSERT_NE(m_engine, nullptr) << "MainGame makes the Lua engine the script engine";
        L = m_engine->getLuaState();
        ASSERT_EQ(m_engine->executeString(kScript), 0);

        ASSERT_TRUE(m_peer.start());
        // What the game script does at start-up.
        m_manager = ConnectionManager::sharedConnectionManager();
        ASSERT_EQ(m_manager->StartNet(), 1);
        m_manager->registerScriptExecHandler(handlerFor("onNetPacket"));
        m_manager->registerConnStateHandler(handlerFor("onConnState"));
    }

    void TearDown() override
    {
        // releases the handlers through the Lua engine and stops the network thread
        ConnectionManager::purgeConnectionManager();
        m_peer.stop();
    }

    int handlerFor(const char* globalName)
    {
        lua_getglobal(L, globalName);
        int handler = toluafix_ref_function(L, lua_gettop(L), 0);
        lua_settop(L, 0);
        return handler;
    }

    Strings scriptLog()
    {
        Strings lines;
        lua_getglobal(L, "netLog");
        int count = (int)lua_objlen(L, -1);
        for (int i = 1; i <= count; ++i)
        {
            lua_rawgeti(L, -1, i);
            lines.push_back(lua_tostring(L, -1) ? lua_tostring(L, -1) : "?");
            lua_pop(L, 1);
        }
        lua_settop(L, 0);
        return lines;
    }

    void clearScriptLog() { ASSERT_EQ(m_engine->executeString("netLog = {}"), 0); }

    // Runs script text; a Lua error fails the test (the engine has logged it).
    void lua(const std::string& code)
    {
        ASSERT_EQ(m_engine->executeString(code.c_str()), 0) << code;
    }

    std::string luaValue(const std::string& expression)
    {
        return enginetest::luaValueOf(L, expression);
    }

    // The script connects through the bindings and sees the accept.
    void connectFromLua(const char* mode)
    {
        clearScriptLog();
        EXPECT_EQ(luaValue("connectFromLua(" + std::to_string(m_peer.port()) + ", '" + mode + "')"),
                  "1");
        ASSERT_TRUE(framesUntilLog({"state 3"})) << logText();
        ++m_connections;
        ASSERT_TRUE(gctest::waitUntil([&] { return m_peer.connectionCount() >= m_connections; }));
    }

    // One frame of the running client: clock, director, MainGame::update, the connection.
    void frame()
    {
        s_app->setFrameLimit(1);
        s_app->runFrames();
    }

    // Frames until ready(). The network thread works in real time, so between frames with
    // nothing to hand over the test sleeps a little; the number of rounds is bounded.
    bool framesUntil(const std::function<bool()>& ready)
    {
        for (int round = 0; round < 10000; ++round)
        {
            frame();
            if (ready())
            {
                return true;
            }
            if (m_manager->pendingPacketCount() == 0)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return false;
    }

    bool framesUntilLog(const Strings& expected)
    {
        return framesUntil([&] { return scriptLog() == expected; });
    }

    void connect(const char* mode = "GAME_DECODER")
    {
        clearScriptLog();
        ASSERT_EQ(m_manager->ConnectToHost("127.0.0.1", m_peer.port(), mode), 1);
        ASSERT_TRUE(framesUntilLog({"state 3"})) << logText();
        ++m_connections;
        ASSERT_TRUE(gctest::waitUntil([&] { return m_peer.connectionCount() >= m_connections; }));
    }

    // The ping packet, built field by field as a script appends them.
    void sendPing()
    {
        m_manager->PacketPrepare(100);
        m_manager->PacketAddNum(-3, 1);
        m_manager->PacketAddNum(-1234, 2);
        m_manager->PacketAddNum(123456789, 4);
        m_manager->PacketAddNum(-9876543210LL, 8);
        m_manager->PacketAddString("hello", 5);
        m_manager->SendPacket();
    }

    static std::string pingRequest()
    {
        return ServerPacket(100)
            .number(-3, 1)
            .number(-1234, 2)
            .number(123456789, 4)
            .number(-9876543210LL, 8)
            .text("hello")
            .bytes();
    }

    // A full round trip on a fresh connection, then the script closes it.
    void roundTripOnANewConnection(const std::string& why)
    {
        m_peer.setReply(GamePeer::Reply::Echo);
        connect();
        sendPing();
        EXPECT_TRUE(framesUntilLog({"state 3", kPingReply})) << why << "\n" << logText();
        m_manager->closeSession();
        EXPECT_TRUE(framesUntilLog({"state 3", kPingReply, "state 2"})) << why << "\n" << logText();
    }

    std::string logText()
    {
        std::string text = "script log:";
        for (const std::string& line : scriptLog())
        {
            text += " [" + line + "]";
        }
        return text;
    }

    static AppDelegate* s_app;
    static gctest::ScratchFolder* s_scratch;
    CCLuaEngine* m_engine = nullptr;
    lua_State* L = nullptr;
    GamePeer m_peer;
    ConnectionManager* m_manager = nullptr;
    int m_connections = 0;
};

AppDelegate* NetworkIntegrationTest::s_app = nullptr;
gctest::ScratchFolder* NetworkIntegrationTest::s_scratch = nullptr;

} // namespace

TEST_F(NetworkIntegrationTest, RoundTripWithFieldsReadInsideTheLuaHandler)
{
    for (GamePeer::Packing packing :
         {GamePeer::Packing::Plain, GamePeer::Packing::Zlib, GamePeer::Packing::Gzip})
    {
        SCOPED_TRACE(static_cast<int>(packing));
        m_peer.setPacking(packing);
        connect();
        sendPing();
        ASSERT_TRUE(framesUntilLog({"state 3", kPingReply})) << logText();
        EXPECT_EQ(m_peer.requests().back(), pingRequest())
            << "the server reads the fields as they were added";
        EXPECT_EQ(m_manager->UnpackNumber(4), 0)
            << "after the handler the packet can no longer be read";
        m_manager->closeSession();
        ASSERT_TRUE(framesUntilLog({"state 3", kPingReply, "state 2"})) << logText();
    }
}

TEST_F(NetworkIntegrationTest, StateCodesInOrder)
{
    connect();
    m_manager->closeSession();
    ASSERT_TRUE(framesUntilLog({"state 3", "state 2"})) << "the script closes; " << logText();

    connect();
    m_peer.closeConnections();
    ASSERT_TRUE(framesUntilLog({"state 3", "state 1", "state 2"}))
        << "the server closes; " << logText();

    clearScriptLog();
    {
        gctest::RefusingPort refusing;
        ASSERT_EQ(m_manager->ConnectToHost("127.0.0.1", refusing.port(), "GAME_DECODER"), 1);
        EXPECT_TRUE(framesUntilLog({"state 1", "state 2"})) << "a refused connect; " << logText();
    }

    clearScriptLog();
    ASSERT_EQ(m_manager->ConnectToHost("127.0.0.1", 70000, "GAME_DECODER"), 1);
    EXPECT_TRUE(framesUntilLog({"state 4"})) << "a connect the runtime cannot start; " << logText();

    clearScriptLog();
    m_manager->PacketPrepare(7);
    m_manager->SendPacket();
    EXPECT_TRUE(framesUntilLog({"state 1"})) << "a packet with no connection; " << logText();

    // The waiting packet goes out in the first frame that finds the session connected, which
    // may come before the accept's state code reaches the script, so the server's answer may
    // be handled first.
    clearScriptLog();
    ASSERT_EQ(m_manager->ConnectToHost("127.0.0.1", m_peer.port(), "GAME_DECODER"), 1);
    EXPECT_TRUE(framesUntil([&] {
        const Strings log = scriptLog();
        return m_peer.requests().size() == 1 &&
               std::find(log.begin(), log.end(), "state 3") != log.end();
    })) << "the waiting packet goes out; "
        << logText();
    EXPECT_EQ(m_peer.requests().back(), std::string("\x00\x07", 2));
}

TEST_F(NetworkIntegrationTest, EveryMisbehaviourOfTheServerEndsInItsStateCodes)
{
    struct Case
    {
        const char* name;
        GamePeer::Reply reply;
        Strings after; // what the script sees after the accept
    };
    const Case cases[] = {
        {"wrong head byte", GamePeer::Reply::BadHead, {"state 2"}},
        {"wrong tail byte", GamePeer::Reply::BadTail, {"state 2"}},
        {"declared length beyond the limit", GamePeer::Reply::TooLong, {"state 2"}},
        {"closed in the middle of a frame", GamePeer::Reply::CloseMidFrame, {"state 1", "state 2"}},
        {"a frame cut over two reads", GamePeer::Reply::SplitFrame, {kPingReply}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_peer.setReply(c.reply);
        connect();
        sendPing();
        Strings expected = {"state 3"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        ASSERT_TRUE(framesUntilLog(expected)) << logText();
        // a few more frames bring nothing else
        for (int i = 0; i < 5; ++i)
        {
            frame();
        }
        EXPECT_EQ(scriptLog(), expected) << logText();
        if (m_manager->isConnected())
        {
            m_manager->closeSession();
            expected.push_back("state 2");
            ASSERT_TRUE(framesUntilLog(expected)) << logText();
        }
        roundTripOnANewConnection(c.name);
    }
}

TEST_F(NetworkIntegrationTest, ManyFramesInOneReadReachTheScriptOnePerFrame)
{
    const int count = 40;
    m_peer.setReply(GamePeer::Reply::ManyFrames);
    m_peer.setManyFrameCount(count);
    connect();
    sendPing();
    // the whole burst is queued before the next frame runs
    ASSERT_TRUE(
        gctest::waitUntil([&] { return m_manager->pendingPacketCount() == (size_t)count; }));
    for (int i = 1; i <= count; ++i)
    {
        frame();
        Strings log = scriptLog();
        ASSERT_EQ(log.size(), (size_t)(1 + i));
        EXPECT_EQ(log.back(), kPingReply);
    }
    frame();
    EXPECT_EQ(scriptLog().size(), (size_t)(1 + count));
    EXPECT_TRUE(m_manager->isConnected());
    m_manager->closeSession();
    ASSERT_TRUE(framesUntil([&] { return scriptLog().back() == "state 2"; })) << logText();
    roundTripOnANewConnection("after the burst");
}

TEST_F(NetworkIntegrationTest, AServerThatNeverAnswersLeavesTheConnectionOpen)
{
    // The client's read time-out (EventThread::kTimeoutSeconds) is far beyond any test, so a
    // silent server shows as nothing at all: no packet, no state code, still connected, until
    // the script gives up and closes.
    m_peer.setReply(GamePeer::Reply::Silent);
    connect();
    sendPing();
    ASSERT_TRUE(gctest::waitUntil([&] { return m_peer.requests().size() == 1; }));
    for (int i = 0; i < 120; ++i)
    {
        frame();
    }
    EXPECT_EQ(scriptLog(), Strings({"state 3"}));
    EXPECT_TRUE(m_manager->isConnected());
    EXPECT_GE(EventThread::kTimeoutSeconds, 60);
    m_manager->closeSession();
    ASSERT_TRUE(framesUntilLog({"state 3", "state 2"})) << logText();
    roundTripOnANewConnection("after the silent server");
}

TEST_F(NetworkIntegrationTest, AnErrorInThePacketHandlerIsLoggedAndTheConnectionGoesOn)
{
    connect();
    gctest::LogCapture log;
    ASSERT_EQ(m_engine->executeString("failNext = true"), 0);
    sendPing();
    ASSERT_TRUE(gctest::waitUntil([&] {
        frame();
        return m_manager->pendingPacketCount() == 0 && log.contains("[LUA ERROR]");
    }));
    EXPECT_TRUE(log.contains("handler broke on packet 101"));
    EXPECT_EQ(lua_gettop(L), 0) << "nothing is left on the Lua stack";
    EXPECT_EQ(scriptLog(), Strings({"state 3"}));
    EXPECT_TRUE(m_manager->isConnected());

    sendPing();
    EXPECT_TRUE(framesUntilLog({"state 3", kPingReply})) << logText();
}

TEST_F(NetworkIntegrationTest, AnImageFieldClaimingAHugePictureGivesNilAndTheConnectionGoesOn)
{
    // a few hundred bytes claiming 65500 x 65500 pixels, between two pictures of one pixel
    const gctest::Bytes good = gctest::progressiveJpegClaiming(1, 1);
    const gctest::Bytes huge = gctest::progressiveJpegClaiming(65500, 65500);
    std::atomic<const gctest::Bytes*> next(&good); // read by the server's thread
    m_peer.setBuilder([&next](const std::string&) {
        const gctest::Bytes& picture = *next.load();
        return ServerPacket(301)
            .image(CCImage::kFmtJpg, std::string(picture.begin(), picture.end()))
            .bytes();
    });
    connectFromLua("GAME_DECODER");
    lua("sendPingFromLua()");
    ASSERT_TRUE(framesUntilLog({"state 3", "packet 301 texture"})) << logText();

    gctest::LogCapture log;
    next = &huge;
    {
        // should the header be believed, the allocation fails instead of taking the machine
        gctest::AddressSpaceLimit limit(512u << 20);
        ASSERT_TRUE(limit.isActive());
        lua("sendPingFromLua()");
        ASSERT_TRUE(framesUntilLog({"state 3", "packet 301 texture", "packet 301 nil"}))
            << logText();
    }
    EXPECT_TRUE(log.hasLine("image: jpeg size out of range: 65500 x 65500")) << log.text();

    next = &good;
    lua("sendPingFromLua()");
    EXPECT_TRUE(
        framesUntilLog({"state 3", "packet 301 texture", "packet 301 nil", "packet 301 texture"}))
        << logText();
    EXPECT_TRUE(m_manager->isConnected());
}

TEST_F(NetworkIntegrationTest, FieldsBuiltInLuaReachTheServerAsTheScriptMeantThem)
{
    connectFromLua("GAME_DECODER");
    lua("local cm = manager()\n"
        "cm:PacketPrepare(200)\n"
        "cm:PacketAddNum(3.9, 2)\n"                        // truncated toward zero: 00 03
        "cm:PacketAddNum(-1, 4)\n"                         // ff ff ff ff
        "cm:PacketAddNum(7, 3)\n"                          // no such size: nothing
        "cm:PacketAddString('ab\\0cd')\n"                  // cut at the first NUL
        "cm:PacketAddString(string.rep('x', 40000))\n"     // beyond the length field: refused
        "cm:PacketAddString(string.rep('y', 65536 + 2))\n" // would wrap to 2: refused, not cut
        "cm:PacketAddString(nil)\n"
        "cm:PacketAddString('')\n"
        "cm:SendPacket()\n");
    ASSERT_TRUE(gctest::waitUntil([&] { return m_peer.requests().size() == 1; }));
    EXPECT_EQ(m_peer.requests().back(),
              ServerPacket(200).number(3, 2).number(-1, 4).text("ab").text("").bytes());
    EXPECT_EQ(m_peer.requests().back().substr(2, 6), std::string("\x00\x03\xff\xff\xff\xff", 6));
}

TEST_F(NetworkIntegrationTest, ByteFieldsReadInLuaAreSigned)
{
    m_peer.setBuilder(
        [](const std::string&) { return ServerPacket(201).number(255, 1).number(255, 1).bytes(); });
    connectFromLua("GAME_DECODER");
    lua("sendPingFromLua()");
    EXPECT_TRUE(framesUntilLog({"state 3", "packet 201 -1 -1"})) << logText();
}

TEST_F(NetworkIntegrationTest, TheProxyTextGoesFirstInTheProxyMode)
{
    lua("manager():setProxyStr('ab')");
    connectFromLua("DECODER_TX_PROXY");
    lua("sendPingFromLua()");
    ASSERT_TRUE(framesUntilLog({"state 3", kPingReply})) << logText();
    const int connection = m_connections - 1;
    EXPECT_EQ(m_peer.proxyReceived(connection), "ab");
    const std::string raw = m_peer.rawReceived(connection);
    ASSERT_GE(raw.size(), 3u);
    EXPECT_EQ(raw.substr(0, 3), "ab\xAE") << "the proxy text, then the first frame";
}

TEST_F(NetworkIntegrationTest, ACompressedReplyReachesTheLuaHandlerOnce)
{
    for (GamePeer::Packing packing : {GamePeer::Packing::Zlib, GamePeer::Packing::Gzip})
    {
        SCOPED_TRACE(static_cast<int>(packing));
        m_peer.setPacking(packing);
        connectFromLua("GAME_DECODER");
        lua("sendPingFromLua()");
        ASSERT_TRUE(framesUntilLog({"state 3", kPingReply})) << logText();
        for (int i = 0; i < 10; ++i)
        {
            frame();
        }
        EXPECT_EQ(scriptLog(), Strings({"state 3", kPingReply})) << "handled once";
        lua("manager():closeSession()");
        ASSERT_TRUE(framesUntilLog({"state 3", kPingReply, "state 2"})) << logText();
    }
}

TEST_F(NetworkIntegrationTest, AnOversizedFrameHeaderEndsInState2AndTheClientRunsOn)
{
    m_peer.setReply(GamePeer::Reply::TooLong);
    connectFromLua("GAME_DECODER");
    lua("sendPingFromLua()");
    ASSERT_TRUE(framesUntilLog({"state 3", "state 2"})) << logText();
    for (int i = 0; i < 5; ++i)
    {
        frame();
    }
    EXPECT_EQ(scriptLog(), Strings({"state 3", "state 2"}));

    m_peer.setReply(GamePeer::Reply::Echo);
    connectFromLua("GAME_DECODER");
    lua("sendPingFromLua()");
    EXPECT_TRUE(framesUntilLog({"state 3", kPingReply}))
        << "the next connection works; " << logText();
}

TEST_F(NetworkIntegrationTest, OnlyTheLastConnectionStateHandlerHearsTheStates)
{
    lua("firstHandlerCalls = 0\n"
        "manager():registerConnStateHandler(function() firstHandlerCalls = firstHandlerCalls + 1 "
        "end)\n");
    connectFromLua("GAME_DECODER");
    EXPECT_EQ(luaValue("firstHandlerCalls"), "0");
}

TEST_F(NetworkIntegrationTest, HostLookupFromLuaGivesTheAddressOrNil)
{
    EXPECT_EQ(luaValue("manager():GetHostIP('127.0.0.1')"), "127.0.0.1");
    // resolved without asking any name server
    EXPECT_EQ(luaValue("manager():GetHostIP('')"), "nil");
    EXPECT_EQ(luaValue("manager():GetHostIP(nil)"), "nil");
}
