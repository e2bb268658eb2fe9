// The sample package's tour, run by the program headless against the sample game server: the
// script connects, is greeted, sends packets built field by field, reads the replies in its
// handler, asks which map to enter and hears its chat echoed; it keeps a setting in the
// persistent store that the next run reads back and shows the digest of its script folder. A
// downloaded "config.plist" (the override directory's) points the tour at the test's server
// and lets the client end once the tour is over.
#include <gtest/gtest.h>

#include <string>

#include "services/MD5FileUtil.h"
#include "CCFileUtils.h"
#include "loopback/GamePeer.h"
#include "tools/SampleGameServer.h"
#include "tools/SampleProtocol.h"
#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

USING_NS_CC;
using loopback::ServerPacket;

namespace {

const std::string kSample = GC_SOURCE_DIR "/sample";

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The sample's configuration with the game server moved to the test's port and the end of the
// tour ending the client.
std::string tourConfiguration(int port)
{
    std::string plist = gctest::readFile(kSample + "/config.plist");
    const std::string samplePort = "<key>gameServerPort</key>\n\t<string>7100</string>";
    const size_t at = plist.find(samplePort);
    if (at == std::string::npos)
    {
        return std::string();
    }
    plist.replace(at, samplePort.size(),
                  "<key>gameServerPort</key>\n\t<string>" + std::to_string(port) +
                      "</string>\n"
                      "\t<key>tourEndsWhenDone</key>\n\t<string>1</string>");
    return plist;
}

class SampleTourTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(tools::SampleProtocol::read(kSample + "/" + tools::SampleProtocol::kModulePath,
                                                m_protocol, error))
            << error;
        m_server.reset(new tools::SampleGameServer(m_protocol, tools::SampleGameServer::World()));
        ASSERT_TRUE(m_server->start());
        m_documents = m_scratch.file("Documents");
        const std::string configuration = tourConfiguration(m_server->port());
        ASSERT_FALSE(configuration.empty())
            << "the sample's config.plist names no game server port";
        ASSERT_TRUE(gctest::writeFile(m_documents + "/assets/config.plist", configuration));
    }

    void TearDown() override { m_server->stop(); }

    // A run bounded by frames and time, never paced by them: the tour ends the client itself.
    gctest::ProgramRun runTour()
    {
        return gctest::runGameclient("--headless --game-only --frames 100000 --package " +
                                     gctest::shellQuoted(kSample) + " --documents " +
                                     gctest::shellQuoted(m_documents));
    }

    // The digest the tour shows: the sample's script folder, through the file layer.
    std::string scriptFolderDigest()
    {
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        files->setResourceRootPath(kSample);
        files->setWriteablePath(m_documents);
        files->purgeCachedEntries();
        return QZRM::MD5FileUtil::getClientScriptMD5("", QZRM::MD5FileUtil::kPathFolder, "script");
    }

    gctest::ScratchFolder m_scratch{"tour"};
    std::string m_documents;
    tools::SampleProtocol m_protocol;
    std::unique_ptr<tools::SampleGameServer> m_server;
};

} // namespace

TEST_F(SampleTourTest, TheTourTalksToTheGameServerAndRemembersItsRuns)
{
    const tools::SampleGameServer::World& world = m_server->world();
    gctest::ProgramRun first = runTour();
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string port = std::to_string(m_server->port());
    EXPECT_TRUE(contains(first.output, "tour: game server: connected to 127.0.0.1:" + port))
        << first.output;
    EXPECT_TRUE(
        contains(first.output, "tour: greeting from " + world.serverName + ": " + world.welcome))
        << first.output;
    EXPECT_TRUE(contains(first.output, "tour: reply 101: 1 -1234 123456789 -9876543210 你好 1"))
        << first.output;
    EXPECT_TRUE(contains(first.output, "tour: reply 101: 2 -1234 123456789 -9876543210 你好 2"))
        << first.output;
    EXPECT_TRUE(contains(first.output, "tour: map to enter for 旅行者: " + world.mapPath + " at " +
                                           std::to_string(world.x) + "," + std::to_string(world.y)))
        << first.output;
    EXPECT_TRUE(contains(first.output, "tour: chat echo: 旅行者: 你好，示例世界")) << first.output;
    EXPECT_TRUE(contains(first.output, "tour: game server " + world.serverName +
                                           ": 2 round trips, map " + world.mapPath +
                                           ", chat echoed"))
        << first.output;
    EXPECT_TRUE(contains(first.output, "tour: settings: first run")) << first.output;
    EXPECT_FALSE(contains(first.output, "[LUA ERROR]")) << first.output;
    const std::string digest = scriptFolderDigest();
    ASSERT_EQ(digest.size(), 32u);
    EXPECT_TRUE(contains(first.output, "scripts digest: " + digest)) << first.output;

    // the server read the fields as the script added them, in the protocol's order
    const std::vector<std::string> requests = m_server->peer().requests();
    ASSERT_EQ(requests.size(), 4u);
    for (int round = 1; round <= 2; ++round)
    {
        EXPECT_EQ(requests[round - 1], ServerPacket(m_protocol.ping)
                                           .number(round, 1)
                                           .number(-1234, 2)
                                           .number(123456789, 4)
                                           .number(-9876543210LL, 8)
                                           .text("你好 " + std::to_string(round))
                                           .bytes());
    }
    EXPECT_EQ(requests[2], ServerPacket(m_protocol.enterMap).text("旅行者").bytes());
    EXPECT_EQ(requests[3],
              ServerPacket(m_protocol.chat).text("旅行者").text("你好，示例世界").bytes());

    gctest::ProgramRun second = runTour();
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(contains(second.output, "tour: settings: run 2, 1 read back · scripts digest: "))
        << second.output;
    EXPECT_EQ(gctest::readFile(m_documents + "/PERSISTENT"), "{\"tourRuns\":\"2\"}\n");
}

TEST_F(SampleTourTest, WithoutAGameServerTheTourSaysSo)
{
    const int port = m_server->port();
    m_server->stop(); // nothing listens there now
    gctest::ProgramRun run = runTour();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        contains(run.output, "tour: game server: none at 127.0.0.1:" + std::to_string(port)))
        << run.output;
    EXPECT_TRUE(contains(run.output, "tour: settings: first run"))
        << "the other modules ran; " << run.output;
}
