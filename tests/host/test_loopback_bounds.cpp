// The loopback HTTP server's bounds: a request body past its bound is refused before any
// route sees it, and the log of requests keeps only the most recent ones.
#include "host/net/NSURLConnection.h"
#include "host/support/HostTestSupport.h"
#include "loopback/HTTPServer.h"
#include "loopback/RecentRequests.h"

#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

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

} // namespace
