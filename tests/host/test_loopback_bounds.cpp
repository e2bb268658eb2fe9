// The loopback HTTP server's bounds: a request body or headers past their bound are refused
// before any route sees them, a request that does not arrive whole in time closes its
// connection, one connection too many closes the one waiting longest for a request, and the
// log of requests keeps only the most recent ones.
#include "host/net/NSURLConnection.h"
#include "host/support/HostTestSupport.h"
#include "loopback/HTTPServer.h"
#include "loopback/RecentRequests.h"

#include "common/LoopbackClient.h"
#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using loopback::HTTPServer;
using loopback::RecentRequests;

TEST(RecentRequests, KeepsTheNewestWithinTheCountAndTheBytes)
{
    const struct
    {
        const char* what;
        std::size_t count;
        std::size_t bytes;
        std::vector<std::size_t> sizes;
        std::vector<int> kept;
    } cases[] = {
        {"within both bounds", 3, 100, {10, 10, 10}, {0, 1, 2}},
        {"past the count", 2, 100, {10, 10, 10}, {1, 2}},
        {"past the bytes", 5, 25, {10, 10, 10}, {1, 2}},
        {"one larger than the bytes is still kept", 5, 25, {10, 40}, {1}},
        {"a small one after a large one", 5, 25, {40, 5}, {1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RecentRequests<int> log(c.count, c.bytes);
        for (std::size_t i = 0; i < c.sizes.size(); ++i)
        {
            log.add(static_cast<int>(i), c.sizes[i]);
        }
        EXPECT_EQ(c.kept, log.all());
    }
}

class LoopbackBoundsTest : public ::testing::Test
{
protected:
    void SetUp() override { hosttest::isolateHostServices(m_folder.path()); }
    void TearDown() override
    {
        m_server.stop();
        hosttest::restoreHostServices();
    }

    int post(const std::string& path, const std::string& body)
    {
        host::NSURLRequest request(m_server.url(path), 10);
        request.httpMethod = "POST";
        request.httpBody = body;
        host::NSHTTPURLResponse response;
        host::NSErrorPtr error;
        host::NSURLConnection::sendSynchronousRequest(request, &response, &error);
        EXPECT_FALSE(error) << (error ? error->localizedDescription() : "");
        return response.statusCode;
    }

    gctest::ScratchFolder m_folder;
    HTTPServer m_server;
};

TEST_F(LoopbackBoundsTest, ABodyPastTheBoundIsRefusedBeforeAnyRouteSeesIt)
{
    EXPECT_EQ(1u << 20, HTTPServer::kDefaultMaximumBodyBytes);
    m_server.setMaximumBodyBytes(1000);
    ASSERT_TRUE(m_server.start());
    m_server.route("/form", 200, "taken");
    EXPECT_EQ(200, post("/form", std::string(1000, 'a')));
    EXPECT_EQ(413, post("/form", std::string(1001, 'b')));
    EXPECT_EQ(413, post("/form", std::string(3 << 20, 'c')));
    EXPECT_EQ(1, m_server.hitCount("/form"));
    ASSERT_EQ(1u, m_server.requests().size());
    EXPECT_EQ(std::string(1000, 'a'), m_server.requests()[0].body);
}

TEST_F(LoopbackBoundsTest, OnlyTheMostRecentRequestsAreKept)
{
    ASSERT_TRUE(m_server.start());
    m_server.route("/form", 200, "taken");
    const int sent = static_cast<int>(RecentRequests<int>::kDefaultCount) + 3;
    for (int i = 0; i < sent; ++i)
    {
        ASSERT_EQ(200, post("/form", std::to_string(i)));
    }
    const std::vector<HTTPServer::RecordedRequest> kept = m_server.requests();
    ASSERT_EQ(RecentRequests<int>::kDefaultCount, kept.size());
    EXPECT_EQ("3", kept.front().body);
    EXPECT_EQ(std::to_string(sent - 1), kept.back().body);
    // the counts of hits are not a log: every request counts
    EXPECT_EQ(sent, m_server.hitCount("/form"));
}

// Headers without end, in one line or in many, and a request line without end: the server
// answers 400 and ends the connection once they pass the bound, and serves the next peer. Each
// peer sends a little more than the bound in one piece: a server that ends a connection with
// bytes still unread resets it, and a reset can take the answer with it before the peer reads.
TEST_F(LoopbackBoundsTest, HeadersPastTheBoundAreRefused)
{
    m_server.setMaximumHeaderBytes(1024);
    ASSERT_TRUE(m_server.start());
    m_server.route("/ok", 200, "taken");
    std::string manyLines;
    for (int i = 0; i < 150; ++i)
    {
        manyLines += "X-Line-" + std::to_string(i) + ": a\r\n";
    }
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"one endless header", "GET /ok HTTP/1.1\r\nHost: a\r\nX-Long: " + std::string(2000, 'a')},
        {"endless header lines", "GET /ok HTTP/1.1\r\nHost: a\r\n" + manyLines},
        {"an endless request line", "GET /" + std::string(2000, 'a')},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        gctest::LoopbackClient client(m_server.port());
        ASSERT_TRUE(client.connected());
        client.send(c.bytes);
        EXPECT_TRUE(client.endedWithin());
        EXPECT_EQ(client.received().rfind("HTTP/1.1 400", 0), 0u) << client.received();
    }
    host::NSURLRequest request(m_server.url("/ok"), 10);
    host::NSHTTPURLResponse response;
    host::NSErrorPtr error;
    EXPECT_EQ("taken", host::NSURLConnection::sendSynchronousRequest(request, &response, &error));
    EXPECT_EQ(1, m_server.hitCount("/ok"));
}

// A peer that sends its request a byte at a time, never idle for long, is dropped when the
// request has not arrived whole in time.
TEST_F(LoopbackBoundsTest, ARequestThatDoesNotArriveWholeInTimeEndsItsConnection)
{
    m_server.setRequestSeconds(0.3);
    ASSERT_TRUE(m_server.start());
    m_server.route("/ok", 200, "taken");
    gctest::LoopbackClient trickling(m_server.port());
    const std::string start = "GET /ok HTTP/1.1\r\nHost: a\r\nX-Slow: ";
    ASSERT_EQ(trickling.send(start), start.size());
    // a byte every 20 ms, far inside any idle time-out, for at most 10 s
    bool ended = false;
    for (int i = 0; i < 500 && !ended; ++i)
    {
        trickling.send("a", 1);
        ended = trickling.endedWithin(0.02);
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(trickling.received(), "");
    EXPECT_EQ(0, m_server.hitCount("/ok"));
}

// Idle connections are kept up to the bound: one more closes the one that has waited longest
// for a request, and those kept still answer.
TEST_F(LoopbackBoundsTest, OneConnectionTooManyClosesTheOneWaitingLongest)
{
    m_server.setMaximumConnections(4);
    m_server.setRequestSeconds(60);
    ASSERT_TRUE(m_server.start());
    m_server.route("/ok", 200, "taken");
    std::vector<std::unique_ptr<gctest::LoopbackClient>> clients;
    for (int i = 0; i < 6; ++i)
    {
        clients.emplace_back(new gctest::LoopbackClient(m_server.port()));
        ASSERT_TRUE(clients.back()->connected());
    }
    EXPECT_TRUE(clients[0]->endedWithin());
    EXPECT_TRUE(clients[1]->endedWithin());
    const std::string request = "GET /ok HTTP/1.1\r\nHost: a\r\n\r\n";
    for (int i = 2; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_EQ(clients[i]->send(request), request.size());
        ASSERT_TRUE(clients[i]->receive(12));
        EXPECT_EQ(clients[i]->received().rfind("HTTP/1.1 200", 0), 0u);
        EXPECT_FALSE(clients[i]->ended());
    }
    EXPECT_EQ(4, m_server.hitCount("/ok"));
}

} // namespace
