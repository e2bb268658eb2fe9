/*
 * Runs the connection manager against a real loopback peer, with a C++ struct in the place of the
 * script engine. Network events and received packets wait in queues inside the manager until
 * updateConnection() is called, which passes on at most one packet and one state code; the tests
 * call it through frame(). The usual path is StartNet(), registering handlers, ConnectToHost(),
 * PacketPrepare() with its fields, SendPacket(), then frames until the reply reaches the packet
 * handler, where the Unpack calls read it. Waits have a time bound, since peer and manager do not
 * run in step.
 */
#include "net/ConnectionManager.h"
#include "net/CyclePool.h"
#include "net/WireSettings.h"
#include "loopback/GamePeer.h"

#include "base/Clock.h"
#include "common/LogCapture.h"
#include "common/RefusingPort.h"
#include "common/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

using loopback::GamePeer;
using loopback::ServerPacket;

namespace {

using Strings = std::vector<std::string>;

// Three different ids, so that a call made with the wrong handler fails the checks in the bridge.
const int kExecHandler = 11;
const int kStateHandler = 12;
const int kPacketIdHandler = 13;

// Plays the script engine: records every game-event operation that reaches it and runs
// the "script" of the packet handler.
struct ScriptEngine
{
    // Holds packets, state codes and sends in one list, which shows their order across kinds; the
    // members below split them up.
    Strings calls;
    std::vector<int> states;
    std::vector<int> packets;
    std::vector<int> removed;
    int sends = 0;
    // Runs inside the packet handler, the one place where the Unpack calls still see the packet.
    std::function<void(int packetId)> packetScript;

    // The functions capture this, so the engine must stay in place as long as the bridge is
    // installed. Assigning a new ScriptEngine to the same object keeps them valid and clears what
    // was recorded.
    ConnectionManager::ScriptBridge bridge()
    {
        ConnectionManager::ScriptBridge bridge;
        bridge.executeNetPacketHandler = [this](int handler, int packetId) {
            EXPECT_EQ(kExecHandler, handler);
            calls.push_back("packet " + std::to_string(packetId));
            packets.push_back(packetId);
            if (packetScript)
            {
                packetScript(packetId);
            }
            return 0;
        };
        bridge.executeConnStateHandler = [this](int handler, int code) {
            EXPECT_EQ(kStateHandler, handler);
            calls.push_back("state " + std::to_string(code));
            states.push_back(code);
            return 0;
        };
        bridge.executePacketIdHandler = [this](int handler) {
            EXPECT_EQ(kPacketIdHandler, handler);
            calls.push_back("send");
            ++sends;
            return 0;
        };
        bridge.removeScriptHandler = [this](int handler) { removed.push_back(handler); };
        return bridge;
    }
};

class ConnectionManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ConnectionManager::setScriptBridge(script.bridge());
        ASSERT_TRUE(peer.start());
        manager = ConnectionManager::sharedConnectionManager();
    }

    void TearDown() override
    {
        // Purging releases the handlers still registered through removeScriptHandler, so the
        // bridge must be in place until this is done; the empty bridge then drops the functions
        // that point into this fixture.
        ConnectionManager::purgeConnectionManager();
        ConnectionManager::setScriptBridge(ConnectionManager::ScriptBridge());
        // Undoes base::Clock::drive(), so that a clock driven by one test does not reach the next.
        base::Clock::useRealTime();
    }

    // What the scripts do at start-up.
    void startScripts()
    {
        ASSERT_EQ(1, manager->StartNet());
        manager->registerScriptExecHandler(kExecHandler);
        manager->registerConnStateHandler(kStateHandler);
        manager->registerScriptPacketIdHandler(kPacketIdHandler);
    }

    // One frame of MainGame's update.
    void frame() { manager->updateConnection(); }

    // Frames until ready(); each frame pumps the connection once.
    // Frames until ready(), within a bound; a frame follows at once while packets wait.
    bool framesUntil(const std::function<bool()>& ready)
    {
        // Uses steady_clock and not base::Clock, so the bound of 10 seconds still runs out in a
        // test that drives the latter.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline)
        {
            frame();
            if (ready())
            {
                return true;
            }
            // Sleeping gives the network side time when nothing waits. With packets waiting it
            // would cost a millisecond per packet, at least 3 seconds for the test with 3000.
            if (manager->pendingPacketCount() == 0)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return false;
    }

    // Frames until one more state code has arrived and it is code.
    bool framesUntilState(int code)
    {
        // Remembers how many codes came earlier, so an old code is not taken for the new one. With
        // {3, 1, 2} recorded, waiting for 2 needs a fourth code.
        size_t before = script.states.size();
        return framesUntil(
            [&]() { return script.states.size() > before && script.states.back() == code; });
    }

    void connect(const char* mode = "GAME_DECODER")
    {
        // A result of 1 says that the attempt has begun; whether it succeeds arrives later as a
        // state code.
        ASSERT_EQ(1, manager->ConnectToHost("127.0.0.1", peer.port(), mode));
        ASSERT_TRUE(framesUntilState(CONN_STATE_SESSION_ACCEPT));
        // The peer may see the connection a little after the client does.
        ++connections;
        ASSERT_TRUE(gctest::waitUntil([&]() { return peer.connectionCount() >= connections; }));
    }

    // Counts over the whole test and does not go down when a connection closes, so connect() waits
    // for the peer's total to reach it and is not satisfied by an older connection.
    int connections = 0;
    GamePeer peer;
    ScriptEngine script;
    ConnectionManager* manager = nullptr;
};

}

TEST_F(ConnectionManagerTest, ConnectArgumentsAndStartAreChecked)
{
    EXPECT_EQ(0, manager->ConnectToHost("127.0.0.1", peer.port(), "GAME_DECODER"))
        << "before StartNet";
    startScripts();
    EXPECT_EQ(0, manager->ConnectToHost("", 0, "GAME_DECODER"));
    EXPECT_EQ(0, manager->ConnectToHost(nullptr, peer.port(), "GAME_DECODER"));
    EXPECT_EQ(0u, manager->pendingStateCount());
}

TEST_F(ConnectionManagerTest, PacketsBeforeStartNetDoNothing)
{
    // None of these calls may queue a state code, although a send without a connection does so
    // once StartNet() has run.
    manager->PacketPrepare(1);
    manager->PacketAddNum(5, 4);
    manager->PacketAddString("x", 1);
    manager->SendPacket();
    EXPECT_EQ(0u, manager->pendingStateCount());
    EXPECT_EQ(0, script.sends);
}

TEST_F(ConnectionManagerTest, AGameSessionAsTheScriptsRunIt)
{
    for (GamePeer::Packing packing :
         {GamePeer::Packing::Plain, GamePeer::Packing::Zlib, GamePeer::Packing::Gzip})
    {
        peer.setPacking(packing);
        // Clears the record of the previous packing, so that the wait for a first packet below
        // cannot be met by an old one.
        script = ScriptEngine();
        ConnectionManager::setScriptBridge(script.bridge());
        startScripts();
        connect();

        struct Fields
        {
            int64_t byte, shortValue, intValue, longValue;
            std::string text;
        } read = {};
        // Fields carry no type on the wire, so they must be read in the order and widths they were
        // added: 1 + 2 + 4 + 8 bytes, then the text with its length.
        script.packetScript = [&](int packetId) {
            read.byte = manager->UnpackNumber(1);
            read.shortValue = manager->UnpackNumber(2);
            read.intValue = manager->UnpackNumber(4);
            read.longValue = manager->UnpackNumber(8);
            read.text = manager->UnpackString();
        };
        manager->PacketPrepare(100);
        manager->PacketAddNum(-3, 1);
        manager->PacketAddNum(-1234, 2);
        manager->PacketAddNum(123456789, 4);
        manager->PacketAddNum(-9876543210LL, 8);
        manager->PacketAddString("hello", 5);
        manager->SendPacket();
        EXPECT_EQ(1, script.sends) << "the packet-id handler runs at each send";

        ASSERT_TRUE(framesUntil([&]() { return !script.packets.empty(); }));
        EXPECT_EQ(101, script.packets.back()) << "the reply to packet 100";
        EXPECT_EQ(-3, read.byte);
        EXPECT_EQ(-1234, read.shortValue);
        EXPECT_EQ(123456789, read.intValue);
        EXPECT_EQ(-9876543210LL, read.longValue);
        EXPECT_EQ("hello", read.text);
        // The answers without a packet are those of an input stream at its end: 0 for 2 bytes, -1
        // for 1 and 8.
        EXPECT_EQ(0, manager->UnpackNumber(2)) << "outside the handler the packet is gone";
        EXPECT_EQ(-1, manager->UnpackNumber(1));
        EXPECT_EQ(-1, manager->UnpackNumber(8));
        EXPECT_EQ("", manager->UnpackString());

        ConnectionManager::purgeConnectionManager();
        manager = ConnectionManager::sharedConnectionManager();
    }
}

TEST_F(ConnectionManagerTest, OnePacketAndOneStateCodePerFrame)
{
    peer.setReply(GamePeer::Reply::ManyFrames);
    peer.setManyFrameCount(3);
    startScripts();
    ASSERT_EQ(1, manager->ConnectToHost("127.0.0.1", peer.port(), "GAME_DECODER"));
    // No frame runs during the waits here, so everything piles up first: the accept, three packets
    // and the close.
    ASSERT_TRUE(gctest::waitUntil([&]() { return manager->pendingStateCount() == 1; }));
    manager->PacketPrepare(5);
    manager->SendPacket();
    ASSERT_TRUE(gctest::waitUntil([&]() { return manager->pendingPacketCount() == 3; }));
    manager->closeSession();
    ASSERT_TRUE(gctest::waitUntil([&]() { return manager->pendingStateCount() == 2; }));

    frame();
    // The id handler ran inside SendPacket(), before the first frame. That frame handles its
    // packet before its state code.
    EXPECT_EQ((Strings{"send", "packet 6", "state 3"}), script.calls);
    frame();
    frame();
    // Three packets and two codes take three frames; the third finds a packet but no code. Packets
    // that came before the close are still handled after it is reported.
    EXPECT_EQ((Strings{"send", "packet 6", "state 3", "packet 6", "state 2", "packet 6"}),
              script.calls);
    frame();
    EXPECT_EQ(6u, script.calls.size()) << "nothing is left";
}

TEST_F(ConnectionManagerTest, APacketSentWithoutConnectionWaitsForTheNextSession)
{
    startScripts();
    manager->PacketPrepare(40);
    manager->PacketAddNum(7, 4);
    // Each send without a connection is queued and also reports an exception code, hence the two
    // codes after two frames.
    manager->SendPacket();
    std::string big(5000, 'z'); // larger than a send-pool buffer, still kept
    manager->PacketPrepare(41);
    manager->PacketAddString(big.c_str(), static_cast<int>(big.size()));
    manager->SendPacket();
    EXPECT_EQ(2u, manager->queuedSendCount());
    frame();
    frame();
    EXPECT_EQ((std::vector<int>{CONN_STATE_EXCEPTION, CONN_STATE_EXCEPTION}), script.states);

    connect();
    ASSERT_TRUE(framesUntil([&]() { return peer.requests().size() == 2; }));
    EXPECT_EQ(std::string("\x00\x28\x00\x00\x00\x07", 6), peer.requests()[0]);
    // 0x0029 is packet 41 and 0x1388 the length 5000; the order of sending is kept.
    EXPECT_EQ(std::string("\x00\x29\x13\x88", 4) + big, peer.requests()[1]);
    EXPECT_EQ(0u, manager->queuedSendCount());
}

TEST_F(ConnectionManagerTest, SendingTwiceSendsTheSameFrameFinishedOnce)
{
    startScripts();
    connect();
    manager->PacketPrepare(1);
    manager->PacketAddNum(0x0102, 2);
    manager->SendPacket();
    // Sends the current packet again without a new PacketPrepare(). Equal requests show that the
    // second send neither changes nor extends the frame.
    manager->SendPacket();
    ASSERT_TRUE(framesUntil([&]() { return peer.requests().size() == 2; }));
    EXPECT_EQ(std::string("\x00\x01\x01\x02", 4), peer.requests()[0]);
    EXPECT_EQ(peer.requests()[0], peer.requests()[1]);
}

TEST_F(ConnectionManagerTest, TextFields)
{
    startScripts();
    connect();
    // The largest signed 16-bit length is 32767: 30000 fits and 40000 does not. 65541 has 5 in its
    // low 16 bits, so a cut length would look valid.
    std::string large(30000, 'L');
    std::string tooLong(40000, 'T');
    std::string wrapping(65536 + 5, 'W');
    manager->PacketPrepare(2);
    // Lengths the signed 16-bit field cannot carry are refused whole, never cut to what fits.
    gctest::LogCapture log;
    manager->PacketAddString(tooLong.c_str(), static_cast<int>(tooLong.size()));
    manager->PacketAddString(wrapping.c_str(), static_cast<int>(wrapping.size()));
    manager->PacketAddString(large.c_str(), -1);
    EXPECT_TRUE(log.contains("ConnectionManager::PacketAddString refused 40000 bytes"));
    manager->PacketAddString(large.c_str(), static_cast<int>(large.size()));
    // These two calls together add a single empty text, two zero bytes, as the expected request
    // shows.
    manager->PacketAddString(nullptr, 0);
    manager->PacketAddString("", 0);
    manager->SendPacket();
    ASSERT_TRUE(framesUntil([&]() { return peer.requests().size() == 1; }));
    // 0x7530 is 30000. The refused texts left nothing behind, not even a length.
    EXPECT_EQ(std::string("\x00\x02\x75\x30", 4) + large + std::string(2, '\0'),
              peer.requests()[0]);
}

TEST_F(ConnectionManagerTest, FramesOnTheWireByMode)
{
    struct Case
    {
        const char* mode;
        const char* proxy;
        std::string expectedStart;
    };
    // Head byte, then the body length as four bytes: 2, as the body is just the packet id.
    const std::string framed = std::string("\xAE\x00\x00\x00\x02", 5);
    // DECODER_TX_PROXY puts the proxy text in front of the frame. DECODER_VX_PROXY sends no proxy
    // text, and its frame goes out with length 0, the id 1 in the clear and no tail, 7 bytes in
    // all.
    const std::vector<Case> cases = {
        {"GAME_DECODER", "ab", framed},
        {"DECODER_TX_PROXY", "ab", "ab" + framed},
        {"DECODER_TX_PROXY", "", framed},
        {"DECODER_VX_PROXY", "ab", std::string("\xAE\x00\x00\x00\x00\x00\x01", 7)},
    };
    int connection = 0;
    startScripts();
    for (const Case& c : cases)
    {
        manager->setProxyStr(c.proxy);
        connect(c.mode);
        manager->PacketPrepare(1);
        manager->SendPacket();
        ASSERT_TRUE(gctest::waitUntil([&]() {
            return peer.rawReceived(connection).size() >= c.expectedStart.size();
        })) << c.mode;
        std::string raw = peer.rawReceived(connection);
        EXPECT_EQ(c.expectedStart, raw.substr(0, c.expectedStart.size()))
            << c.mode << " proxy '" << c.proxy << "'";
        if (std::string(c.mode) != "DECODER_VX_PROXY")
        {
            // Behind the expected start come 2 bytes of packet id and 1 of tail: 8 bytes for the
            // plain frame, 10 with ab in front.
            EXPECT_EQ(c.expectedStart.size() + 3, raw.size()) << c.mode;
        }
        else
        {
            EXPECT_EQ(7u, raw.size());
        }
        manager->closeSession();
        ASSERT_TRUE(framesUntilState(CONN_STATE_SESSION_CLOSE));
        ++connection;
    }
}

TEST_F(ConnectionManagerTest, AnUnknownModeClosesWithoutAccepting)
{
    startScripts();
    // The mode is not judged by this call, which answers 1; the sign of a wrong mode is the close
    // code, with no accept before it.
    ASSERT_EQ(1, manager->ConnectToHost("127.0.0.1", peer.port(), "NO_SUCH_DECODER"));
    ASSERT_TRUE(framesUntilState(CONN_STATE_SESSION_CLOSE));
    EXPECT_EQ((std::vector<int>{CONN_STATE_SESSION_CLOSE}), script.states);
    EXPECT_FALSE(manager->isConnected());
}

TEST_F(ConnectionManagerTest, StateCodesInOrder)
{
    // Codes here are 3 for accept, 1 for exception and 2 for close. Loss of the connection or a
    // failed attempt gives 1 and then 2, while a close asked for by the client gives 2 alone.
    startScripts();
    connect();
    EXPECT_EQ((std::vector<int>{3}), script.states) << "connect";

    peer.closeConnections();
    ASSERT_TRUE(framesUntilState(CONN_STATE_SESSION_CLOSE));
    EXPECT_EQ((std::vector<int>{3, 1, 2}), script.states) << "the server ends the connection";

    connect();
    manager->closeSession();
    ASSERT_TRUE(framesUntilState(CONN_STATE_SESSION_CLOSE));
    EXPECT_EQ((std::vector<int>{3, 1, 2, 3, 2}), script.states) << "the script closes";

    {
        // The block keeps the refusing port alive until both codes have arrived.
        gctest::RefusingPort refusing;
        ASSERT_EQ(1, manager->ConnectToHost("127.0.0.1", refusing.port(), "GAME_DECODER"));
        ASSERT_TRUE(framesUntilState(CONN_STATE_SESSION_CLOSE));
    }
    EXPECT_EQ((std::vector<int>{3, 1, 2, 3, 2, 1, 2}), script.states) << "a refused port";

    connect();
    script.states.clear();
    // Reconnecting while connected: the old session's close never follows the new accept.
    ASSERT_EQ(1, manager->ConnectToHost("127.0.0.1", peer.port(), "GAME_DECODER"));
    ASSERT_TRUE(framesUntilState(CONN_STATE_SESSION_ACCEPT));
    // Extra frames give a late close of the old session the chance to show itself.
    for (int i = 0; i < 20; ++i)
    {
        frame();
    }
    EXPECT_EQ(CONN_STATE_SESSION_ACCEPT, script.states.back());
    // Two codes at most: possibly the close of the old session, then the accept of the new one.
    EXPECT_LE(script.states.size(), 2u);
    EXPECT_TRUE(manager->isConnected());
    EXPECT_TRUE(gctest::waitUntil([&]() { return peer.openConnectionCount() == 1; }));
}

TEST_F(ConnectionManagerTest, AConnectTheRuntimeCannotStartIsStateFour)
{
    startScripts();
    // 70000 is above 65535, the highest port. The call still answers 1, and code 4 comes alone,
    // with no close after it.
    ASSERT_EQ(1, manager->ConnectToHost("127.0.0.1", 70000, "GAME_DECODER"));
    ASSERT_TRUE(framesUntilState(CONN_STATE_CONNECT_NOT_STARTED));
    EXPECT_EQ((std::vector<int>{CONN_STATE_CONNECT_NOT_STARTED}), script.states);
    connect();
}

TEST_F(ConnectionManagerTest, EveryMisbehaviourEndsInItsStateCodesAndTheClientGoesOn)
{
    struct Case
    {
        const char* name;
        GamePeer::Reply reply;
        std::vector<int> states; // after the accept
        int packets;
    };
    // An empty state list means the session survives. A malformed frame gives the close code
    // alone, while the peer ending the connection inside a frame gives an exception first. A frame
    // in two reads must be joined, and frames in one read must be split.
    const std::vector<Case> cases = {
        {"wrong head", GamePeer::Reply::BadHead, {2}, 0},
        {"wrong tail", GamePeer::Reply::BadTail, {2}, 0},
        {"declared too long", GamePeer::Reply::TooLong, {2}, 0},
        {"closed inside a frame", GamePeer::Reply::CloseMidFrame, {1, 2}, 0},
        {"a frame in two reads", GamePeer::Reply::SplitFrame, {}, 1},
        {"many frames in one read", GamePeer::Reply::ManyFrames, {}, 3000},
    };
    startScripts();
    peer.setManyFrameCount(3000);
    for (const Case& c : cases)
    {
        peer.setReply(c.reply);
        script.states.clear();
        script.packets.clear();
        connect();
        manager->PacketPrepare(8);
        manager->PacketAddString("ping", 4);
        manager->SendPacket();
        std::vector<int> expected = {3};
        expected.insert(expected.end(), c.states.begin(), c.states.end());
        // Both full lists are compared, so a code or packet too many makes the wait fail as well.
        ASSERT_TRUE(framesUntil([&]() {
            return script.states == expected &&
                   static_cast<int>(script.packets.size()) == c.packets;
        })) << c.name;
        for (int packet : script.packets)
        {
            // The peer answers packet 8 with 9, its id plus one.
            ASSERT_EQ(9, packet) << c.name;
        }
        if (c.states.empty())
        {
            manager->closeSession();
            ASSERT_TRUE(framesUntilState(CONN_STATE_SESSION_CLOSE)) << c.name;
        }
    }

    // A server that never answers: the connection just stays.
    peer.setReply(GamePeer::Reply::Silent);
    script.states.clear();
    connect();
    manager->PacketPrepare(8);
    manager->SendPacket();
    ASSERT_TRUE(gctest::waitUntil(
        [&]() { return peer.requests().size() > 0 && manager->pendingPacketCount() == 0; }));
    for (int i = 0; i < 20; ++i)
    {
        frame();
    }
    EXPECT_EQ((std::vector<int>{3}), script.states);
    EXPECT_TRUE(manager->isConnected());

    // And the client still works.
    peer.setReply(GamePeer::Reply::Echo);
    manager->PacketPrepare(20);
    manager->SendPacket();
    ASSERT_TRUE(
        framesUntil([&]() { return !script.packets.empty() && script.packets.back() == 21; }));
}

TEST_F(ConnectionManagerTest, AFloodingServerEndsItsSessionAndEveryPacketBeforeIsHandled)
{
    startScripts();
    connect();
    peer.setReply(GamePeer::Reply::Flood);
    std::vector<int64_t> counts;
    // The peer numbers its flood packets from 0 in a four-byte field, so the list shows losses and
    // swaps.
    script.packetScript = [&](int) { counts.push_back(manager->UnpackNumber(4)); };
    gctest::LogCapture log;
    manager->PacketPrepare(8);
    manager->SendPacket();

    // No frame runs meanwhile, as when the scripts are busy: only the bound stops the queue.
    ASSERT_TRUE(gctest::waitUntil([&]() { return manager->pendingStateCount() == 2; }, 30.0));
    // The packet that crosses the limit is still queued, so the waiting bytes may exceed the
    // limit, but by no more than one body with its overhead.
    const uint64_t bodyCost = WireSettings::kMaxBodyLength + WireSettings::kQueuedBodyOverhead;
    EXPECT_GT(manager->pendingPacketBytes(), WireSettings::kMaxQueuedReceiveBytes);
    EXPECT_LE(manager->pendingPacketBytes(), WireSettings::kMaxQueuedReceiveBytes + bodyCost);
    EXPECT_TRUE(log.contains("received packets past " +
                             std::to_string(WireSettings::kMaxQueuedReceiveBytes) +
                             " bytes wait unhandled, session ended:127.0.0.1:"))
        << log.text();
    EXPECT_TRUE(gctest::waitUntil([&]() { return peer.openConnectionCount() == 0; }));

    // Taken before the frames run, as the number of packets that the script must see.
    const size_t queued = manager->pendingPacketCount();
    ASSERT_TRUE(framesUntil(
        [&]() { return manager->pendingPacketCount() == 0 && manager->pendingStateCount() == 0; }));
    EXPECT_EQ((std::vector<int>{CONN_STATE_SESSION_ACCEPT, CONN_STATE_EXCEPTION,
                                CONN_STATE_SESSION_CLOSE}),
              script.states);
    ASSERT_EQ(queued, counts.size());
    for (size_t i = 0; i < counts.size(); ++i)
    {
        ASSERT_EQ(static_cast<int64_t>(i), counts[i]) << "every flood packet in order, none lost";
    }
    EXPECT_EQ(0u, manager->pendingPacketBytes());

    // The next session works as before.
    peer.setReply(GamePeer::Reply::Echo);
    script.packets.clear();
    script.packetScript = nullptr;
    connect();
    manager->PacketPrepare(20);
    manager->SendPacket();
    ASSERT_TRUE(framesUntil([&]() { return !script.packets.empty(); }));
    EXPECT_EQ(21, script.packets.back());
}

TEST_F(ConnectionManagerTest, AGreetingSentWithTheAcceptIsKept)
{
    peer.setGreeting(
        GamePeer::replyFrame(ServerPacket(500).text("welcome").bytes(), GamePeer::Packing::Zlib));
    startScripts();
    std::string read;
    // In place before connect(), which runs frames itself and may already handle the greeting.
    script.packetScript = [&](int) { read = manager->UnpackString(); };
    connect();
    ASSERT_TRUE(framesUntil([&]() { return !script.packets.empty(); }));
    EXPECT_EQ(500, script.packets[0]);
    EXPECT_EQ("welcome", read);
}

TEST_F(ConnectionManagerTest, BodiesLargerThanAPoolBufferArriveWhole)
{
    std::string large(20000, 'w');
    // The builder replaces the echo, so the reply is packet 77 and not 2.
    peer.setBuilder([&](const std::string&) { return ServerPacket(77).text(large).bytes(); });
    startScripts();
    connect();
    std::string read;
    script.packetScript = [&](int) { read = manager->UnpackString(); };
    manager->PacketPrepare(1);
    manager->SendPacket();
    ASSERT_TRUE(framesUntil([&]() { return !script.packets.empty(); }));
    EXPECT_EQ(77, script.packets[0]);
    EXPECT_EQ(large, read);
}

TEST_F(ConnectionManagerTest, BodiesWithoutAPacketAreHandledAsPacketZero)
{
    startScripts();
    connect();
    const std::vector<std::string> bodies = {
        std::string("\x01garbage", 8), // does not inflate
        std::string("\x01", 1),        // compressed, nothing behind the flag
        std::string("\x02", 1),        // plain, nothing behind the flag
    };
    for (const std::string& body : bodies)
    {
        // Sent by the peer without a request, and framed but not packed, so the broken bodies
        // arrive as written.
        peer.push(GamePeer::frame(body));
    }
    ASSERT_TRUE(framesUntil([&]() { return script.packets.size() == bodies.size(); }));
    // Each broken body still reaches the handler, as packet 0, and does not end the session.
    EXPECT_EQ((std::vector<int>{0, 0, 0}), script.packets);
    EXPECT_TRUE(manager->isConnected());
}

TEST_F(ConnectionManagerTest, UnpackingTextsAndImages)
{
    struct Case
    {
        const char* name;
        std::string packet;
        std::function<std::string(ConnectionManager*)> unpack;
        std::string expected;
        const char* logged;
    };
    auto text = [](ConnectionManager* m) { return m->UnpackString(); };
    // Puts format and bytes into one string, such as 1:PNGDATA, so that texts and images share one
    // table.
    auto image = [](ConnectionManager* m) {
        int format = -1;
        std::vector<unsigned char> bytes;
        if (!m->UnpackImage(&format, &bytes))
        {
            return std::string("null");
        }
        return std::to_string(format) + ":" + std::string(bytes.begin(), bytes.end());
    };
    // 0x8000 is negative as a signed length and gives no text; 0x7FFF with three bytes behind it
    // gives those three. An image is stricter: one declared longer than the packet is refused
    // whole. Literals are split because a and b are hex digits and would be read as part of the
    // escape before them.
    const std::vector<Case> cases = {
        {"negative text length", std::string("\x00\x01\x80\x00", 4), text, "",
         "ConnectionManager::UnpackString fail"},
        {"text up to its first NUL",
         std::string("\x00\x01\x00\x04"
                     "ab\0c",
                     8),
         text, "ab", nullptr},
        {"text longer than the packet",
         std::string("\x00\x01\x7F\xFF"
                     "abc",
                     7),
         text, "abc", nullptr},
        {"image format 2", std::string("\x00\x01\x02", 3), image, "null",
         "ConnectionManager::UnpackImage eof"},
        {"image at the end", std::string("\x00\x01", 2), image, "null",
         "ConnectionManager::UnpackImage eof"},
        {"image length 0", ServerPacket(1).image(1, "").bytes(), image, "null",
         "ConnectionManager::UnpackImage data error"},
        {"image longer than the packet",
         std::string("\x00\x01\x01\x7F\xFF\xFF\xFF"
                     "png",
                     10),
         image, "null", "ConnectionManager::UnpackImage data error"},
        {"image", ServerPacket(1).image(1, "PNGDATA").bytes(), image, "1:PNGDATA", nullptr},
    };
    startScripts();
    connect();
    for (const Case& c : cases)
    {
        gctest::LogCapture log;
        std::string result = "not handled";
        script.packetScript = [&](int) { result = c.unpack(manager); };
        script.packets.clear();
        peer.push(GamePeer::replyFrame(c.packet, GamePeer::Packing::Plain));
        ASSERT_TRUE(framesUntil([&]() { return !script.packets.empty(); })) << c.name;
        EXPECT_EQ(c.expected, result) << c.name;
        if (c.logged)
        {
            EXPECT_TRUE(log.hasLine(c.logged)) << c.name;
        }
    }
}

TEST_F(ConnectionManagerTest, TrafficCounter)
{
    peer.setBuilder([](const std::string&) { return std::string("123456789", 9); });
    startScripts();
    // Drops whatever was counted before, as the counter is cleared by reading it.
    manager->getCurFlux();
    connect();
    manager->PacketPrepare(3);
    manager->PacketAddNum(0, 4); // 5 + 2 + 4 + 1 = 12 bytes on the wire
    manager->SendPacket();
    ASSERT_TRUE(framesUntil([&]() { return !script.packets.empty(); }));
    EXPECT_EQ(12u + 10u + 5u, manager->getCurFlux());
    EXPECT_EQ(0u, manager->getCurFlux());
}

TEST_F(ConnectionManagerTest, ASlowPacketHandlerIsLogged)
{
    // With the clock driven by the test, a handler takes exactly as long as the script advances
    // it.
    base::Clock::drive();
    startScripts();
    connect();
    gctest::LogCapture log;
    script.packetScript = [](int) { base::Clock::advance(0.031); };
    manager->PacketPrepare(41);
    manager->SendPacket();
    ASSERT_TRUE(framesUntil([&]() { return !script.packets.empty(); }));
    EXPECT_TRUE(log.hasLine("connect manager exe pack const time: 31 milliSecond,packet=42"));

    gctest::LogCapture quiet;
    // 30 milliseconds is still within the bound, 31 was past it.
    script.packetScript = [](int) { base::Clock::advance(0.030); };
    manager->PacketPrepare(41);
    manager->SendPacket();
    ASSERT_TRUE(framesUntil([&]() { return script.packets.size() == 2; }));
    EXPECT_FALSE(quiet.hasLine("connect manager exe pack const time: 30 milliSecond,packet=42"));
}

TEST_F(ConnectionManagerTest, HandlersAreReleasedWhenReplaced)
{
    startScripts();
    manager->registerScriptExecHandler(21);
    manager->registerConnStateHandler(22);
    manager->unregisterScriptPacketIdHandler();
    // Replacing a handler releases the old id at once, and so does unregistering; purging later
    // releases the two that are left.
    EXPECT_EQ((std::vector<int>{kExecHandler, kStateHandler, kPacketIdHandler}), script.removed);
    EXPECT_EQ(21, manager->getScriptExecHandler());
    manager->PacketPrepare(1);
    manager->SendPacket();
    EXPECT_EQ(0, script.sends) << "no packet-id handler any more";
    ConnectionManager::purgeConnectionManager();
    manager = ConnectionManager::sharedConnectionManager();
    EXPECT_EQ((std::vector<int>{kExecHandler, kStateHandler, kPacketIdHandler, 21, 22}),
              script.removed);
}

TEST_F(ConnectionManagerTest, StartingTwiceMakesNoNewPools)
{
    startScripts();
    int pools = CyclePool::poolCount();
    EXPECT_EQ(1, manager->StartNet());
    EXPECT_EQ(pools, CyclePool::poolCount());
    connect();
}

TEST_F(ConnectionManagerTest, PurgingWithALiveConnectionClosesIt)
{
    startScripts();
    connect();
    manager->PacketPrepare(1);
    manager->SendPacket();
    // The purge comes while the request or its reply may still be under way; the peer must see the
    // connection end all the same.
    ConnectionManager::purgeConnectionManager();
    manager = ConnectionManager::sharedConnectionManager();
    EXPECT_TRUE(gctest::waitUntil([&]() { return peer.openConnectionCount() == 0; }));
}

TEST_F(ConnectionManagerTest, HostAddressesAreLookedUpLocally)
{
    gctest::LogCapture log;
    EXPECT_EQ("127.0.0.1", manager->GetHostIP("localhost"));
    EXPECT_TRUE(log.hasLine("host ip is 127.0.0.1"));
    // A numeric address comes back unchanged, and a null name gives an empty text.
    EXPECT_EQ("127.0.0.1", manager->GetHostIP("127.0.0.1"));
    EXPECT_EQ("", manager->GetHostIP(nullptr));
}
