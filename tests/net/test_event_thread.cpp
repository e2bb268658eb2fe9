/*
 * Runs the client's network runtime against a peer on the loopback address and checks the events,
 * bodies and connection states that result. The fixture starts the peer first and then the runtime
 * with one thread; a test connects, makes the peer answer or misbehave, and reads what the shared
 * handler recorded. Sockets are served on another thread, so a test waits for a number of events
 * or bodies before comparing them. Event lists are compared whole, which also catches an event too
 * many.
 */
#include "net/EventThread.h"
#include "net/NetRuntime.h"
#include "net/RCSession.h"
#include "net/SocketSession.h"
#include "net/WireSettings.h"
#include "loopback/GamePeer.h"
#include "net/support/RecordingHandler.h"
#include "net/support/RequestFrames.h"
#include "common/RefusingPort.h"
#include "common/Wait.h"

#include <gtest/gtest.h>

using loopback::GamePeer;
using nettest::RecordingHandler;
using nettest::requestFrame;

namespace {

using Events = std::vector<std::string>;

// The length is passed explicitly, so zero bytes inside a frame are sent like the others. It must
// fit in an int.
void send(const Session& session, const std::string& bytes)
{
    session->send(reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
}

using gctest::RefusingPort;

class EventThreadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The port is known only once the peer runs, and a fatal failure here keeps the test body
        // from running.
        ASSERT_TRUE(peer.start());
        ASSERT_EQ(1, initNet(&handler, 1));
    }
    // Also runs after a test that has shut the runtime down itself, so a second shutdownNet must
    // do no harm.
    void TearDown() override { shutdownNet(); }

    // Returns the session once both ends have seen the connection. The accept must be the next
    // event recorded, so no earlier session may still have one on its way. The checks are EXPECT
    // because gtest's ASSERT macros need a function returning void.
    Session connectToPeer(const char* host = "127.0.0.1")
    {
        // Both counts are taken before connecting; taken later, they could already include the new
        // connection and the waits would never end well.
        size_t before = handler.events().size();
        int peerBefore = peer.connectionCount();
        EXPECT_EQ(1, connectRemote(host, peer.port()));
        EXPECT_TRUE(handler.waitForEvents(before + 1));
        EXPECT_EQ("accept", handler.events().back());
        // The peer may see the connection a little after the client does.
        EXPECT_TRUE(gctest::waitUntil([&]() { return peer.connectionCount() > peerBefore; }));
        return handler.lastAccepted();
    }

    GamePeer peer;
    // Outlives TearDown, so the runtime is stopped while the handler it was given still exists.
    RecordingHandler handler;
};

}

TEST(NetRuntime, ConnectBeforeStartIsRefusedAndStartingTwiceStartsNothing)
{
    RecordingHandler handler;
    EXPECT_EQ(0, connectRemote("127.0.0.1", 1));
    ASSERT_EQ(1, initNet(&handler, 1));
    EXPECT_TRUE(NetRuntime::isStarted());
    EXPECT_EQ(0, initNet(&handler, 1));
    // The thread may come up after initNet has returned, hence the wait. The zero after
    // shutdownNet is checked without one, so the threads must have ended by the time that call
    // returns.
    EXPECT_TRUE(gctest::waitUntil([]() { return NetRuntime::runningThreadCount() == 1; }));
    shutdownNet();
    EXPECT_FALSE(NetRuntime::isStarted());
    EXPECT_EQ(0, NetRuntime::runningThreadCount());
    EXPECT_EQ(0, connectRemote("127.0.0.1", 1));
    ASSERT_EQ(1, initNet(&handler, 1)) << "a stopped runtime starts again";
    shutdownNet();
}

TEST_F(EventThreadTest, ConnectsAndNamesTheSessionAfterTheHost)
{
    Session session = connectToPeer();
    ASSERT_TRUE(session);
    EXPECT_EQ("127.0.0.1:" + std::to_string(peer.port()), session->getName());
    EXPECT_EQ(1, session->isConnected());
    EXPECT_TRUE(gctest::waitUntil([this]() { return peer.connectionCount() == 1; }));
}

TEST_F(EventThreadTest, HostNamesAreResolvedLocally)
{
    for (const char* host : {"localhost", "127.0.0.00000001"})
    { // the second is longer than 15 characters
        Session session = connectToPeer(host);
        ASSERT_TRUE(session) << host;
        // The name keeps the host as it was given: localhost yields "localhost:" and the port, not
        // the address it resolves to.
        EXPECT_EQ(std::string(host) + ":" + std::to_string(peer.port()), session->getName());
    }
}

TEST_F(EventThreadTest, ARefusedConnectIsAnExceptionThenAClose)
{
    RefusingPort refusing;
    // The 1 says only that the connect was taken on. Its failure arrives later as events, with no
    // accept before them.
    ASSERT_EQ(1, connectRemote("127.0.0.1", refusing.port()));
    ASSERT_TRUE(handler.waitForEvents(2));
    EXPECT_EQ((Events{"exception", "close"}), handler.events());
}

TEST_F(EventThreadTest, SendsFromAnotherThreadArriveInOrderAndOversizedOnesAreDropped)
{
    Session session = connectToPeer();
    std::string expected;
    // Bodies grow from 0 to 199 bytes, so a lost, swapped or merged frame changes the received
    // stream.
    for (int i = 0; i < 200; ++i)
    {
        std::string frame = requestFrame(i, std::string(static_cast<size_t>(i), 'f'));
        send(session, frame);
        expected += frame;
    }
    // One byte over the limit is left out of the expected bytes. The largest allowed send follows
    // it, so an oversized one that slipped through would put x where the first y belongs.
    send(session, std::string(WireSettings::kMaxBodyLength + 1, 'x'));
    std::string largest(WireSettings::kMaxBodyLength, 'y');
    send(session, largest);
    expected += largest;
    ASSERT_TRUE(gctest::waitUntil([&]() { return peer.rawReceived(0).size() >= expected.size(); }));
    // A plain comparison keeps gtest from printing both long strings on a mismatch.
    EXPECT_TRUE(peer.rawReceived(0) == expected);
    EXPECT_EQ(200u, peer.requests().size());
}

TEST_F(EventThreadTest, FramesAreCutFromTheStream)
{
    struct Case
    {
        const char* name;
        GamePeer::Reply reply;
        Events events; // after the accept
        size_t bodies;
    };
    const std::vector<Case> cases = {
        {"one reply", GamePeer::Reply::Echo, {"packet"}, 1},
        {"a reply in two parts", GamePeer::Reply::SplitFrame, {"packet"}, 1},
        {"wrong head", GamePeer::Reply::BadHead, {"close"}, 0},
        {"wrong tail", GamePeer::Reply::BadTail, {"close"}, 0},
        {"declared too long", GamePeer::Reply::TooLong, {"close"}, 0},
        {"closed inside a frame", GamePeer::Reply::CloseMidFrame, {"exception", "close"}, 0},
    };
    for (const Case& c : cases)
    {
        peer.setReply(c.reply);
        // Events pile up across the cases. The first starts at 0, has its accept at index 0 and
        // its packet at index 1, and ends with a close, so the second starts at 3.
        size_t before = handler.events().size();
        Session session = connectToPeer();
        send(session, requestFrame(7, "abc"));
        ASSERT_TRUE(handler.waitForEvents(before + 1 + c.events.size())) << c.name;
        Events events = handler.events();
        EXPECT_EQ(c.events, Events(events.begin() + static_cast<long>(before) + 1, events.end()))
            << c.name;
        if (c.bodies > 0)
        {
            // The literal is split because "\x07abc" would read a, b and c as further hex digits.
            // The length 5 is given because the leading zero byte would otherwise end the string.
            EXPECT_EQ(GamePeer::serverBody(GamePeer::echoReply(std::string("\x00\x07"
                                                                           "abc",
                                                                           5)),
                                           GamePeer::Packing::Plain),
                      handler.bodies().back())
                << c.name;
        }
        bool stillOpen = c.events.back() != "close";
        EXPECT_EQ(stillOpen ? 1 : 0, session->isConnected()) << c.name;
        // On a session that is already closed this must add no event, or the next case would find
        // a close where it expects its accept.
        session->close();
        if (stillOpen)
        {
            ASSERT_TRUE(handler.waitForEvents(before + 2 + c.events.size())) << c.name;
            EXPECT_EQ("close", handler.events().back()) << c.name;
        }
    }
}

TEST_F(EventThreadTest, ABurstLargerThanTheReceiveBufferIsDecodedWhole)
{
    const int count = 3000;
    peer.setReply(GamePeer::Reply::ManyFrames);
    peer.setManyFrameCount(count);
    Session session = connectToPeer();
    send(session, requestFrame(9, std::string(20, 'b')));
    ASSERT_TRUE(handler.waitForBodies(count));
    std::vector<std::string> bodies = handler.bodies();
    std::string expected =
        GamePeer::serverBody(GamePeer::echoReply(std::string("\x00\x09", 2) + std::string(20, 'b')),
                             GamePeer::Packing::Plain);
    // Guards the premise of the test: the frames together must exceed the buffer. The 6 is what a
    // frame adds to its body: five bytes in front and one behind.
    ASSERT_GT(count * (expected.size() + 6), SocketSession::kReceiveBufferSize);
    EXPECT_EQ(static_cast<size_t>(count), bodies.size());
    for (const std::string& body : bodies)
    {
        // ASSERT stops at the first wrong body instead of reporting up to 3000 of them.
        ASSERT_EQ(expected, body);
    }
    EXPECT_EQ(1, session->isConnected());
}

TEST_F(EventThreadTest, ASilentPeerLeavesTheSessionOpenUntilClosed)
{
    peer.setReply(GamePeer::Reply::Silent);
    Session session = connectToPeer();
    send(session, requestFrame(1));
    // Once the peer has the request, an unchanged event list shows that sending alone reports
    // nothing to the handler.
    ASSERT_TRUE(gctest::waitUntil([this]() { return peer.requests().size() == 1; }));
    EXPECT_EQ((Events{"accept"}), handler.events());
    session->close(); // from this thread: carried out on the event thread
    // Checked without a wait: the session counts as disconnected as soon as close returns, even if
    // the close event is still to come.
    EXPECT_EQ(0, session->isConnected());
    ASSERT_TRUE(handler.waitForEvents(2));
    EXPECT_EQ((Events{"accept", "close"}), handler.events());
    EXPECT_TRUE(gctest::waitUntil([this]() { return peer.openConnectionCount() == 0; }));
}

TEST_F(EventThreadTest, ACloseAskedForBeforeAConnectIsCarriedOutFirst)
{
    Session first = connectToPeer();
    first->close();
    // There is deliberately no wait after the close, so the two requests can be pending together
    // and their order is what gets tested.
    ASSERT_EQ(1, connectRemote("127.0.0.1", peer.port()));
    ASSERT_TRUE(handler.waitForEvents(3));
    EXPECT_EQ((Events{"accept", "close", "accept"}), handler.events());
}

TEST_F(EventThreadTest, ThePeerEndingTheConnectionIsAnExceptionThenAClose)
{
    Session session = connectToPeer();
    peer.closeConnections();
    ASSERT_TRUE(handler.waitForEvents(3));
    EXPECT_EQ((Events{"accept", "exception", "close"}), handler.events());
    EXPECT_EQ(0, session->isConnected());
    session->close(); // a second close changes nothing
    send(session, requestFrame(1));
    ASSERT_EQ(1, connectRemote("127.0.0.1", peer.port()));
    // The fourth event being the accept shows that neither the repeated close nor the send on the
    // dead session recorded one.
    ASSERT_TRUE(handler.waitForEvents(4));
    EXPECT_EQ("accept", handler.events().back());
}

TEST_F(EventThreadTest, ShutdownWithLiveSessionsClosesTheirSockets)
{
    Session session = connectToPeer();
    // Without first seeing one open connection, the later wait for zero could succeed before the
    // peer had registered it.
    ASSERT_TRUE(gctest::waitUntil([this]() { return peer.openConnectionCount() == 1; }));
    shutdownNet();
    EXPECT_TRUE(gctest::waitUntil([this]() { return peer.openConnectionCount() == 0; }));
    send(session, requestFrame(1)); // a handle outliving the runtime is harmless
    session->close();
}

TEST_F(EventThreadTest, APartFrameBehindWholeOnesWaitsAtTheFrontForItsRest)
{
    // A silent peer sends no replies of its own, so the handler gets just the pushed bytes.
    peer.setReply(GamePeer::Reply::Silent);
    Session session = connectToPeer();
    const std::vector<std::string> bodies = {
        GamePeer::serverBody(std::string("\x00\x01"
                                         "first",
                                         7),
                             GamePeer::Packing::Plain),
        GamePeer::serverBody(std::string("\x00\x02"
                                         "second",
                                         8),
                             GamePeer::Packing::Plain),
        GamePeer::serverBody(std::string("\x00\x03"
                                         "third",
                                         7),
                             GamePeer::Packing::Plain),
    };
    const std::string third = GamePeer::frame(bodies[2]);
    const size_t half = third.size() / 2;
    // Two whole frames and half of the third go out in one push; the decoder must hand over two
    // bodies and keep the remainder.
    peer.push(GamePeer::frame(bodies[0]) + GamePeer::frame(bodies[1]) + third.substr(0, half));
    ASSERT_TRUE(handler.waitForBodies(2));
    EXPECT_EQ((std::vector<std::string>{bodies[0], bodies[1]}), handler.bodies())
        << "whole frames in order";
    EXPECT_EQ(1, session->isConnected()) << "half a frame is no error";

    peer.push(third.substr(half));
    ASSERT_TRUE(handler.waitForBodies(3));
    EXPECT_EQ(bodies, handler.bodies()) << "the kept half joins its rest";
    // Three packets and no close: the cut frame was neither reported early nor taken for an error.
    EXPECT_EQ((Events{"accept", "packet", "packet", "packet"}), handler.events());
}
