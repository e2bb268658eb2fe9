// The shell's Constants: the configuration with the override directory's copy first, the
// installed version, the update addresses, the login information and the store files.
#include "config/Constants.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"

#include "host/device/CredentialStore.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSPropertyListSerialization.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/support/HostTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks how the configuration, version, login and store file lookups behave against a made-up
// package and isolated host services. The setup writes an Info.plist and a config.plist into a
// scratch package folder and then points the main bundle at it, so the static Constants calls read
// these values. The tests change stored defaults or add an override copy and call the same
// functions again to see which source is used. The bundle path and host services are shared by the
// whole process, so teardown restores both.
class ConstantsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hosttest::isolateHostServices(m_root.path());
        Json::Value info(Json::objectValue);
        info["CFBundleVersion"] = "1.2.0";
        ASSERT_TRUE(gctest::writeFile(
            package("Info.plist"), host::NSPropertyListSerialization::dataWithPropertyList(info)));
        Json::Value config(Json::objectValue);
        // Both base addresses end in a slash, as the expected addresses show one slash before the
        // release version. No backup notice address is set, which a later test relies on to see an
        // empty result.
        config["updateUrl"] = "http://127.0.0.1/update/";
        config["backupUrl"] = "http://127.0.0.1/backup/";
        config["releaseVersion"] = "3.1";
        config["subChannel"] = "ios";
        config["noticeUrl"] = "http://127.0.0.1/notice.txt";
        config["channelId"] = "12";
        config["sdkId"] = "1";
        config["cpId"] = "2";
        config["gameId"] = "3";
        config["isNewResClient"] = "1";
        ASSERT_TRUE(
            gctest::writeFile(package("config.plist"),
                              host::NSPropertyListSerialization::dataWithPropertyList(config)));
        host::NSBundle::setMainBundlePath(m_root.path() + "/package");
    }
    void TearDown() override
    {
        host::NSBundle::setMainBundlePath("");
        hosttest::restoreHostServices();
    }
    std::string package(const std::string& name) const
    {
        return m_root.path() + "/package/" + name;
    }
    // Fetched anew on each call, so a test that resets the shared defaults does not go on using
    // the object it had before.
    host::NSUserDefaults* defaults() { return host::NSUserDefaults::standardUserDefaults(); }

    gctest::ScratchFolder m_root{"constants"};
};

TEST_F(ConstantsTest, InstalledVersionFallsBackToThePackagesAndIsThenStored)
{
    EXPECT_FALSE(defaults()->hasKey("appVersion"));
    // This read has a side effect: with no appVersion stored, it returns the package's 1.2.0 and
    // stores it, which the next line confirms. From then on the stored value decides, so setting
    // 1.2.5 changes the installed version but not the packet version.
    EXPECT_EQ("1.2.0", Constants::getAppVersion());
    EXPECT_EQ("1.2.0", defaults()->stringForKey("appVersion").value_or(""));
    Constants::setAppVersion("1.2.5");
    EXPECT_EQ("1.2.5", Constants::getAppVersion());
    EXPECT_EQ("1.2.0", Constants::getPacketVersion());
    // Drops the shared defaults object, so the following read has to get 1.2.5 from what was saved
    // and not from memory.
    host::NSUserDefaults::resetStandardUserDefaults();
    EXPECT_EQ("1.2.5", Constants::getAppVersion()) << "written at once";
}

TEST_F(ConstantsTest, AddressesComeFromTheConfigurationOverrideCopyFirst)
{
    // The address is the base, release version, subchannel and given version joined by slashes,
    // followed by the file name: update/ + 3.1 + ios + 1.2.0 + NewVersion.conf.
    EXPECT_EQ("http://127.0.0.1/update/3.1/ios/1.2.0/NewVersion.conf",
              Constants::getUpdateUrl("1.2.0"));
    EXPECT_EQ("http://127.0.0.1/backup/3.1/ios/1.2.0/NewVersion.conf",
              Constants::getBackUpdateUrl("1.2.0"));
    EXPECT_EQ("http://127.0.0.1/notice.txt", Constants::getNoticeUrl().value_or(""));
    EXPECT_FALSE(Constants::getBackupNoticeUrl());
    EXPECT_EQ(package("config.plist"), Constants::getRightFullpath("config.plist"));
    EXPECT_FALSE(Constants::isExistUpdatePath("config.plist"));

    // The copy holds a single key on purpose. It replaces the package's configuration as a whole
    // and is not merged with it, so the update address is empty afterwards although the package
    // still has one. It also takes effect without a restart, as the notice address changes on the
    // next call.
    Json::Value downloaded(Json::objectValue);
    downloaded["noticeUrl"] = "http://127.0.0.1/other.txt";
    const std::string copy = Constants::getOverridePath() + "/config.plist";
    ASSERT_TRUE(gctest::writeFile(
        copy, host::NSPropertyListSerialization::dataWithPropertyList(downloaded)));
    EXPECT_EQ(copy, Constants::isExistUpdatePath("config.plist").value_or(""));
    EXPECT_EQ(copy, Constants::getRightFullpath("config.plist"));
    EXPECT_EQ("http://127.0.0.1/other.txt", Constants::getNoticeUrl().value_or(""));
    EXPECT_EQ("", Constants::getUpdateUrl("1.2.0")) << "no update address, no address";
    // A file found in neither place still yields its package path, so a returned path does not
    // prove that the file exists.
    EXPECT_EQ(package("missing.png"), Constants::getRightFullpath("missing.png"));
}

TEST_F(ConstantsTest, LoginInformationCarriesTheChannelValues)
{
    // The session text contains commas and must be stored whole, not split at them.
    Constants::saveLoginInfo("uid", "s123,,,2");
    std::optional<host::NSUserDefaults::Dictionary> info =
        defaults()->dictionaryForKey("loginInfo");
    ASSERT_TRUE(info);
    const host::NSUserDefaults::Dictionary expected = {
        {"uid", "uid"},     {"sid", "s123,,,2"},     {"sdkid", "1"},           {"cpid", "2"},
        {"gameid", "3"},    {"isNewResClient", "1"}, {"channelid_sub", "ios"}, {"channelid", "12"},
        {"3rdSDKInfo", ""},
    };
    // Comparing whole dictionaries also catches extra keys, not just missing or wrong ones.
    EXPECT_EQ(expected, *info);
}

TEST_F(ConstantsTest, StoreFilesAreThePersistentStoreTheDefaultsAndTheCredentials)
{
    const std::vector<std::string> paths = Constants::storeFilePaths();
    // Captures the list by reference, so paths must outlive the lambda, as it does in this test.
    auto has = [&paths](const std::string& path) {
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    };
    EXPECT_TRUE(has(Constants::getDocumentPath() + "/PERSISTENT"));
    EXPECT_TRUE(has(Constants::getDocumentPath() + "/UserDefaults.json"));
    EXPECT_TRUE(has(m_root.path() + "/keyring/credentials.json"));
    // Names are matched without a folder: credentials.json counts although its full path lies
    // under keyring/.
    EXPECT_TRUE(Constants::isStoreFileName("PERSISTENT"));
    EXPECT_TRUE(Constants::isStoreFileName("credentials.json"));
    EXPECT_FALSE(Constants::isStoreFileName("res1.zip"));
}

TEST_F(ConstantsTest, ACredentialFileKeptInTheDocumentsFolderIsAStoreFileToo)
{
    // what a run with its own documents folder does
    host::CredentialStore::keepFileInFolder(Constants::getDocumentPath());
    const std::vector<std::string> paths = Constants::storeFilePaths();
    // Called before the check, once the paths have been copied, so the folder chosen above does
    // not carry over into later tests even if the expectation fails.
    host::CredentialStore::keepFileInFolder("");
    EXPECT_NE(std::find(paths.begin(), paths.end(),
                        Constants::getDocumentPath() + "/keyring/credentials.json"),
              paths.end());
}

} // namespace
