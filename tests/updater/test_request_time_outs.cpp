// Requests whose peer never answers: a download and the check each give up after the
// updater's time-out and go on with the backup address. The time-out measures the peer on the
// wire, in real time, so each test waits for it.
#include "updater/ArchiveDownloader.h"
#include "updater/UpdateCheck.h"
#include "updater/UpdaterSettings.h"
#include "updater/support/UpdaterTestSupport.h"
#include "common/Files.h"
#include "common/PeerTimeOut.h"

namespace {

using loopback::UpdateService;
using Address = UpdateService::Address;
using Fault = UpdateService::Fault;

class RequestTimeOutTest : public updatertest::UpdaterTest, public ArchiveDownloaderDelegate
{
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        UpdaterSettings::shared()->setValue(UpdaterSettings::kRequestTimeout,
                                            gctest::kPeerTimeOutSeconds);
    }

    void downloaderDidFinish() override { m_finished = true; }
    void downloaderNeedsRestart(const std::string& reason) override { m_restart = reason; }

    bool m_finished = false;
    std::string m_restart;
};

TEST_F(RequestTimeOutTest, AHangingDownloadTimesOutAndTheBackupServes)
{
    m_service.addArchive("a.zip", updatertest::archiveOf({{"assets/one.txt", "first"}}));
    m_service.setFault("a.zip", Address::Main, Fault::Hang);
    std::shared_ptr<ArchiveDownloader> downloader = ArchiveDownloader::create(this);
    downloader->addArchives({{m_service.archiveURL("a.zip", Address::Main),
                              m_service.archiveURL("a.zip", Address::Backup)}});
    downloader->downLoadResource(false);
    ASSERT_TRUE(runFramesUntil([this]() { return m_finished || !m_restart.empty(); }));
    downloader->detach();
    EXPECT_TRUE(m_finished) << m_restart;
    EXPECT_EQ("first", gctest::readFile(overridePath() + "/one.txt"));
}

TEST_F(RequestTimeOutTest, AHangingServiceCostsOneTimeOutPerTry)
{
    m_service.setNotice("title<;>body");
    m_service.setConfiguration(m_service.configurationFor("1.0.1", "1", {"a.zip"}));
    m_service.setFault(UpdateService::kConfiguration, Address::Main, Fault::Hang);
    UpdateCheck::Result result = UpdateCheck::run();
    EXPECT_EQ(UpdateCheck::Outcome::NewVersion, result.outcome);
    EXPECT_EQ(1, m_service.hits(UpdateService::kConfiguration, Address::Backup));
}

} // namespace
