// The check against the loopback update service: the network test, the notice and the
// configuration with their backup addresses, the comparison and what the check stores.
#include "updater/UpdateCheck.h"
#include "updater/support/UpdaterTestSupport.h"
#include "common/Files.h"

#include "config/Constants.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/net/Reachability.h"

namespace {

using loopback::UpdateService;
using Address = UpdateService::Address;
using Fault = UpdateService::Fault;

// Each test starts with 1.0.1 announced, force flag "1" and two archives, against an installed
// 1.0.0. A test that changes nothing therefore ends in NewVersion, and the others replace only the
// reply or fault they are about.
class UpdateCheckTest : public updatertest::UpdaterTest
{
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        // The "<;>" parts the title from the body. A notice without it is refused, so the default
        // has to carry it for hasUsableNotice() to hold.
        m_service.setNotice("title<;>body");
        m_service.setConfiguration(m_service.configurationFor("1.0.1", "1", {"a.zip", "b.zip"}));
    }
    host::NSUserDefaults* defaults() { return host::NSUserDefaults::standardUserDefaults(); }
};

TEST_F(UpdateCheckTest, NewerVersionGivesItsArchivesAndIsStored)
{
    UpdateCheck::Result result = UpdateCheck::run();
    EXPECT_EQ(UpdateCheck::Outcome::NewVersion, result.outcome);
    EXPECT_EQ("1.0.0", result.installedVersion);
    EXPECT_EQ("1.0.1", result.announcedVersion);
    EXPECT_EQ("1", result.forceFlag.value_or(""));
    // This has to stop the test on a wrong count, because the next lines index archives[0], which
    // is undefined on an empty vector.
    ASSERT_EQ(2u, result.archives.size());
    EXPECT_EQ(m_service.archiveURL("a.zip", Address::Main), result.archives[0].mainURL);
    EXPECT_EQ(m_service.archiveURL("a.zip", Address::Backup), result.archives[0].backupURL);
    EXPECT_EQ("1.0.1", defaults()->stringForKey("newVersion").value_or(""));
    EXPECT_TRUE(result.hasUsableNotice());
    EXPECT_EQ("title<;>body", result.noticeText.value_or(""));
    // The configuration is asked for under the installed version, at the main address only.
    EXPECT_EQ((std::vector<std::string>{"1.0.0"}), m_service.configurationVersions());
    // The backup is a fallback only: a good reply from the main address must leave it untouched.
    EXPECT_EQ(0, m_service.hits(UpdateService::kConfiguration, Address::Backup));
}

TEST_F(UpdateCheckTest, InstalledVersionComesFromTheUserDefaultsOnceStored)
{
    // The service still announces 1.0.1, so both sides compare as 101, and an equal version is not
    // newer.
    Constants::setAppVersion("1.0.1");
    UpdateCheck::Result result = UpdateCheck::run();
    EXPECT_EQ(UpdateCheck::Outcome::UpToDate, result.outcome);
    EXPECT_EQ("1", result.forceFlag.value_or("")) << "read before the comparison";
    // The key must stay absent here: "newVersion" is expected after a NewVersion outcome, not
    // after UpToDate or a refused configuration.
    EXPECT_FALSE(defaults()->hasKey("newVersion"));
    EXPECT_EQ((std::vector<std::string>{"1.0.1"}), m_service.configurationVersions());
}

TEST_F(UpdateCheckTest, AFailingMainAddressGetsExactlyThreeBackupTries)
{
    const Fault faults[] = {Fault::NotFound, Fault::ServerError, Fault::Drop, Fault::Empty};
    for (Fault fault : faults)
    {
        m_service.clearFaults();
        m_service.setFault(UpdateService::kConfiguration, Address::Main, fault);
        m_service.setFault(UpdateService::kConfiguration, Address::Backup, fault);
        // One service instance serves all four rounds, so the test compares differences. Each
        // round must add exactly 1 main hit and 3 backup hits, whatever the earlier rounds left in
        // the counters.
        const int mainBefore = m_service.hits(UpdateService::kConfiguration, Address::Main);
        const int backupBefore = m_service.hits(UpdateService::kConfiguration, Address::Backup);
        UpdateCheck::Result result = UpdateCheck::run();
        EXPECT_EQ(1, m_service.hits(UpdateService::kConfiguration, Address::Main) - mainBefore);
        EXPECT_EQ(3, m_service.hits(UpdateService::kConfiguration, Address::Backup) - backupBefore);
        if (fault == Fault::Empty)
        {
            // After the last try an empty 200 reply counts, and reads as too few items.
            EXPECT_EQ(UpdateCheck::Outcome::ConfigurationRefused, result.outcome);
        }
        else
        {
            EXPECT_EQ(UpdateCheck::Outcome::NoConfiguration, result.outcome);
            // These three faults yield no configuration at all, so resData stays unset. The empty
            // 200 reply above does reach the parser and fails there instead.
            EXPECT_FALSE(result.resData);
        }
    }
}

TEST_F(UpdateCheckTest, TheBackupServesWhenTheMainAddressFails)
{
    m_service.setFault(UpdateService::kConfiguration, Address::Main, Fault::ServerError);
    // The last argument limits the fault to one request: the first backup try gets NotFound and
    // the second is served, which makes the 2 backup hits expected below.
    m_service.setFault(UpdateService::kConfiguration, Address::Backup, Fault::NotFound, 1);
    // Without a count the fault stays. The notice falls back on its own, apart from the
    // configuration, and its first backup try succeeds.
    m_service.setFault(UpdateService::kNotice, Address::Main, Fault::Drop);
    UpdateCheck::Result result = UpdateCheck::run();
    EXPECT_EQ(UpdateCheck::Outcome::NewVersion, result.outcome);
    EXPECT_EQ(2, m_service.hits(UpdateService::kConfiguration, Address::Backup));
    EXPECT_EQ(1, m_service.hits(UpdateService::kNotice, Address::Backup));
    EXPECT_TRUE(result.hasUsableNotice());
}

TEST_F(UpdateCheckTest, AMissingNoticeLeavesTheCheckGoing)
{
    m_service.removeNotice();
    UpdateCheck::Result result = UpdateCheck::run();
    EXPECT_EQ(UpdateCheck::Outcome::NewVersion, result.outcome);
    EXPECT_FALSE(result.noticeData);
    EXPECT_FALSE(result.hasUsableNotice());
    EXPECT_FALSE(result.noticeRefused());
    // One main try and three backup tries make 4, the same pattern as for the configuration. The
    // sum does not check how the tries are split.
    EXPECT_EQ(4, m_service.hits(UpdateService::kNotice, Address::Main) +
                     m_service.hits(UpdateService::kNotice, Address::Backup));
}

TEST_F(UpdateCheckTest, NoticesWithoutTitleAndBodyOrNotInGB18030AreNotShown)
{
    // Without "<;>" there is no title and body, so the notice is refused, yet the outcome is still
    // NewVersion: a bad notice never blocks the update here.
    m_service.setNotice("just one section");
    UpdateCheck::Result result = UpdateCheck::run();
    EXPECT_TRUE(result.noticeRefused());
    EXPECT_FALSE(result.hasUsableNotice());
    EXPECT_EQ(UpdateCheck::Outcome::NewVersion, result.outcome);

    m_service.setNotice(std::string("\x81\x20<;>body", 8)); // a lead byte without its trail
    result = UpdateCheck::run();
    EXPECT_TRUE(result.noticeData);
    // In GB18030 a space cannot follow the lead byte 0x81, so decoding fails. The raw bytes stay
    // in noticeData while noticeText is empty, and the separator in the text does not help.
    EXPECT_FALSE(result.noticeText);
    EXPECT_FALSE(result.hasUsableNotice());

    m_service.setNotice(gctest::readFile(std::string(GC_FIXTURES_DIR) + "/notice.gb18030.txt"));
    result = UpdateCheck::run();
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(result.hasUsableNotice());
    EXPECT_EQ(gctest::readFile(std::string(GC_FIXTURES_DIR) + "/notice.utf8.txt"),
              *result.noticeText);
}

TEST_F(UpdateCheckTest, UnreadableConfigurationsAreRefused)
{
    // The first text has too few items. The second has enough, but its first item lacks "=" and so
    // gives no version. The third holds no ";" and is a single item, as an error page sent with
    // status 200 would be.
    for (const char* text : {"v=1.0.1;x", "1.0.1;x;f=1;", "<html>error page</html>"})
    {
        m_service.setConfiguration(text);
        UpdateCheck::Result result = UpdateCheck::run();
        EXPECT_EQ(UpdateCheck::Outcome::ConfigurationRefused, result.outcome) << text;
        EXPECT_FALSE(result.problem.empty());
        EXPECT_FALSE(defaults()->hasKey("newVersion"));
    }
    // The byte 0xFF cannot occur in UTF-8, so the text is refused although its version and flag
    // items are well formed.
    m_service.setConfiguration(std::string("v=1.0.1;x;f=1;\xff;", 15));
    EXPECT_EQ(UpdateCheck::Outcome::ConfigurationRefused, UpdateCheck::run().outcome)
        << "not UTF-8";
}

TEST_F(UpdateCheckTest, NoNetworkStoresNONETAndFetchesNothing)
{
    std::string asked;
    // Replaces the network test. The host it receives is kept for the check below, and its answer
    // has to end the run before a request is made.
    host::Reachability::setProbe([&asked](const std::string& host) {
        asked = host;
        return host::Reachability::NotReachable;
    });
    UpdateCheck::Result result = UpdateCheck::run();
    EXPECT_EQ(UpdateCheck::Outcome::NoNetwork, result.outcome);
    EXPECT_EQ("probe.test", asked) << "the probe host is a setting";
    // The key and the stored value are the same word.
    EXPECT_EQ("NONET", defaults()->stringForKey("NONET").value_or(""));
    EXPECT_EQ(0, m_service.hits(UpdateService::kNotice, Address::Main));
    EXPECT_EQ(0, m_service.hits(UpdateService::kConfiguration, Address::Main));
}

} // namespace
