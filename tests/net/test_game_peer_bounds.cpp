// The loopback game server's bounds: it keeps only the first bytes of what a connection sends
// and the most recent requests, it never waits for a client that does not read, and such a
// client loses its connection once its replies pass the queue bound.
#include "net/WireSettings.h"
#include "loopback/GamePeer.h"
#include "net/support/RequestFrames.h"
#include "common/LoopbackClient.h"
#include "common/Wait.h"

#include <gtest/gtest.h>

#include <string>

using gctest::LoopbackClient;
using loopback::GamePeer;
using nettest::requestFrame;

namespace {

class GamePeerBoundsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(peer.start()); }
    void TearDown() override { peer.stop(); }

    GamePeer peer;
};

// A client that sent a flood for itself and stopped reading holds its own replies only: the
// next client is greeted and answered all the same.
TEST_F(GamePeerBoundsTest, AClientThatNeverReadsStallsNoOther)
{
    peer.setReply(GamePeer::Reply::Flood);
    LoopbackClient stalled(peer.port(), 4096);
    ASSERT_TRUE(stalled.connected());
    ASSERT_GT(stalled.send(requestFrame(7)), 0u);
    ASSERT_TRUE(stalled.receive(1)); // the flood is under way, and no longer read
    const size_t fullFrame = WireSettings::kMaxBodyLength + WireSettings::kFrameOverhead;

    LoopbackClient next(peer.port());
    ASSERT_TRUE(next.connected());
    ASSERT_GT(next.send(requestFrame(9)), 0u);
    ASSERT_TRUE(next.receive(fullFrame));
    EXPECT_EQ(next.received().substr(0, fullFrame),
              GamePeer::replyFrame(GamePeer::floodPacket(10, 0), GamePeer::Packing::Plain));
    EXPECT_EQ(2, peer.openConnectionCount());
}

// Replies that wait past the queue bound for a client that sends and never reads end its
// connection, where they would otherwise grow without end.
TEST_F(GamePeerBoundsTest, AClientThatDoesNotReadLosesItsConnectionPastTheQueueBound)
{
    peer.setMaximumQueuedBytes(64u << 10);
    LoopbackClient deaf(peer.port(), 4096);
    ASSERT_TRUE(deaf.connected());
    ASSERT_TRUE(gctest::waitUntil([&] { return peer.openConnectionCount() == 1; }));
    const std::string request = requestFrame(5, std::string(30000, 'r'));
    // at most 64 MiB of requests, each echoed whole; the server reads them all
    for (int i = 0; i < 2200 && !deaf.ended(); ++i)
    {
        if (deaf.send(request) < request.size())
        {
            break;
        }
    }
    deaf.send(request, 1);
    ASSERT_TRUE(deaf.ended());
    EXPECT_TRUE(gctest::waitUntil([&] { return peer.openConnectionCount() == 0; }));
}

// 64 KiB before the first frame, then a frame: the proxy text and the raw bytes keep their
// first 4 KiB, and the frame is still read and answered. 64 KiB after a broken frame head:
// the raw bytes keep their first 4 KiB, nothing more.
TEST_F(GamePeerBoundsTest, AConnectionKeepsTheFirstBytesOfWhatItSent)
{
    peer.setMaximumKeptBytes(4096);
    const std::string reply = GamePeer::replyFrame(
        GamePeer::echoReply(std::string("\x00\x03", 2) + "ab"), GamePeer::Packing::Plain);
    {
        LoopbackClient chatty(peer.port());
        ASSERT_EQ(chatty.send(std::string(64u << 10, 'p')), 64u << 10);
        ASSERT_GT(chatty.send(requestFrame(3, "ab")), 0u);
        ASSERT_TRUE(chatty.receive(reply.size()));
        EXPECT_EQ(chatty.received(), reply);
    }
    EXPECT_TRUE(peer.proxyReceived(0) == std::string(4096, 'p')) << peer.proxyReceived(0).size();
    EXPECT_TRUE(peer.rawReceived(0) == std::string(4096, 'p')) << peer.rawReceived(0).size();
    const std::string broken = std::string(1, static_cast<char>(WireSettings::kFrameHead)) +
                               std::string(4, '\xFF') + std::string(64u << 10, 'x');
    {
        LoopbackClient client(peer.port());
        ASSERT_EQ(client.send(broken), broken.size());
    }
    // the server has read all of it when it has read the end
    ASSERT_TRUE(gctest::waitUntil(
        [&] { return peer.connectionCount() == 2 && peer.openConnectionCount() == 0; }));
    const std::string raw = peer.rawReceived(1);
    EXPECT_TRUE(raw == broken.substr(0, 4096)) << raw.size() << " bytes kept";
    EXPECT_EQ(peer.proxyReceived(1), "");
}

// The requests are remembered as the HTTP services remember theirs: the most recent ones.
TEST_F(GamePeerBoundsTest, OnlyTheMostRecentRequestsAreKept)
{
    peer.setReply(GamePeer::Reply::Silent);
    LoopbackClient client(peer.port());
    const int sent = static_cast<int>(loopback::RecentRequests<std::string>::kDefaultCount) + 3;
    std::string frames;
    for (int i = 0; i < sent; ++i)
    {
        frames += requestFrame(i);
    }
    ASSERT_EQ(client.send(frames), frames.size());
    ASSERT_TRUE(gctest::waitUntil([&] {
        const std::vector<std::string> kept = peer.requests();
        return !kept.empty() && kept.back() == std::string("\x02\x02", 2);
    }));
    const std::vector<std::string> kept = peer.requests();
    ASSERT_EQ(kept.size(), loopback::RecentRequests<std::string>::kDefaultCount);
    EXPECT_EQ(kept.front(), std::string("\x00\x03", 2));
}

} // namespace
