/*
 * Tests the stored user defaults through their JSON file in a scratch folder. A test sets values,
 * saves them by synchronize() or by a pump of the main queue, and then calls restart(), which
 * drops the shared object so that the next defaults() call has to read the file again. What is
 * found after that came from disk and not from memory. Other tests look at the file itself: its
 * mode, the copies kept of damaged ones and a path that cannot be written.
 */
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/support/HostTestSupport.h"

#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "common/LogCapture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using host::NSUserDefaults;

namespace {

class UserDefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override { hosttest::isolateHostServices(m_folder.path()); }
    void TearDown() override { hosttest::restoreHostServices(); }

    NSUserDefaults* defaults() { return NSUserDefaults::standardUserDefaults(); }
    std::string file() const { return m_folder.path() + "/Documents/UserDefaults.json"; }
    void restart() { NSUserDefaults::resetStandardUserDefaults(); }

    gctest::ScratchFolder m_folder;
    gctest::LogCapture m_log;
};

TEST_F(UserDefaultsTest, ValuesSurviveARestart)
{
    defaults()->setString("appVersion", "1.0.9");
    defaults()->setInteger("count", 42);
    defaults()->setBool("flag", true);
    // The commas in sid and the empty value check that neither is lost or split when the
    // dictionary is stored.
    defaults()->setDictionary("loginInfo", {{"uid", "uid"}, {"sid", "s,,,2"}, {"3rdSDKInfo", ""}});
    EXPECT_TRUE(defaults()->synchronize());
    restart();

    EXPECT_EQ("1.0.9", defaults()->stringForKey("appVersion").value_or("absent"));
    EXPECT_EQ(42, defaults()->integerForKey("count"));
    EXPECT_EQ("42", defaults()->stringForKey("count").value_or("absent"));
    EXPECT_TRUE(defaults()->boolForKey("flag"));
    auto login = defaults()->dictionaryForKey("loginInfo");
    ASSERT_TRUE(login);
    EXPECT_EQ("s,,,2", login->at("sid"));
    EXPECT_EQ("", login->at("3rdSDKInfo"));
    // A key holds one kind of value here, so asking for a dictionary as text, or the reverse,
    // gives nothing.
    EXPECT_FALSE(defaults()->stringForKey("loginInfo"));
    EXPECT_FALSE(defaults()->dictionaryForKey("appVersion"));
}

TEST_F(UserDefaultsTest, ChangesWithoutSynchronizeAreWrittenByTheRunLoop)
{
    defaults()->setString("appVersion", "1.1.0");
    // The change is held in memory until the queue is pumped, so no file may exist yet.
    EXPECT_FALSE(host::NSFileManager::defaultManager()->fileExistsAtPath(file()));
    host::MainQueue::shared()->pump();
    EXPECT_TRUE(host::NSFileManager::defaultManager()->fileExistsAtPath(file()));
    host::MainQueue::purge(); // a restart without any further pump or synchronize
    host::MainQueue::shared()->bindToCurrentThread();
    restart();
    EXPECT_EQ("1.1.0", defaults()->stringForKey("appVersion").value_or("absent"));
}

TEST_F(UserDefaultsTest, RemovalSurvivesARestart)
{
    defaults()->setString("NONET", "NONET");
    defaults()->setString("newVersion", "1.2");
    defaults()->synchronize();
    defaults()->removeObjectForKey("NONET");
    defaults()->synchronize();
    restart();
    EXPECT_FALSE(defaults()->hasKey("NONET"));
    EXPECT_TRUE(defaults()->hasKey("newVersion"));
}

TEST_F(UserDefaultsTest, FileIsPrivateAndReplacedWhole)
{
    defaults()->setString("vxLoginImei", "id");
    ASSERT_TRUE(defaults()->synchronize());
    struct stat info
    {};
    ASSERT_EQ(0, stat(file().c_str(), &info));
    // Mode 0600 lets the owner alone read and write; the mask 0777 drops the file-type bits of
    // st_mode.
    EXPECT_EQ(0600u, info.st_mode & 0777);
    // One name in the folder means that saving left no temporary file beside it.
    EXPECT_EQ((std::vector<std::string>{"UserDefaults.json"}),
              host::NSFileManager::defaultManager()->contentsOfDirectoryAtPath(m_folder.path() +
                                                                               "/Documents"));
}

TEST_F(UserDefaultsTest, DamagedFileIsKeptAsideAndReported)
{
    // Cut off inside a string, so neither the string nor the object is closed.
    const std::string damaged = "{\"appVersion\":\"1.0";
    ASSERT_TRUE(gctest::writeFile(file(), damaged));
    EXPECT_FALSE(defaults()->hasKey("appVersion"));
    EXPECT_EQ(damaged, gctest::readFile(file() + ".damaged"));
    ASSERT_FALSE(m_log.lines().empty());
    EXPECT_NE(std::string::npos, m_log.lines().back().find("damaged"));

    // Saving afterwards leaves the kept copy alone; a second damaged file is numbered.
    defaults()->setString("appVersion", "1.1.0");
    defaults()->synchronize();
    restart();
    EXPECT_EQ("1.1.0", defaults()->stringForKey("appVersion").value_or("absent"));
    ASSERT_TRUE(gctest::writeFile(file(), "[\"not an object\"]"));
    restart();
    // Called for its effect: fetching the object after a restart reads the file and moves the
    // damaged one aside.
    defaults();
    EXPECT_EQ(damaged, gctest::readFile(file() + ".damaged"));
    EXPECT_EQ("[\"not an object\"]", gctest::readFile(file() + ".damaged.1"));

    // nested past the depth the reader goes into
    const std::string deep = "{\"appVersion\": " + std::string(100000, '[');
    // 100000 open brackets could exhaust the stack of a reader that recurses without a bound. The
    // file has to count as damaged instead and, with .damaged and .damaged.1 taken, goes to
    // .damaged.2.
    ASSERT_TRUE(gctest::writeFile(file(), deep));
    restart();
    EXPECT_FALSE(defaults()->hasKey("appVersion"));
    EXPECT_EQ(deep, gctest::readFile(file() + ".damaged.2"));
}

TEST_F(UserDefaultsTest, UnwritableFolderIsReportedAndChangesStayPending)
{
    NSUserDefaults::resetStandardUserDefaults();
    // A regular file cannot have children, so saving below it fails whatever rights the user
    // running the tests has.
    ASSERT_TRUE(gctest::writeFile(m_folder.file("blocker"), "a file where a folder should be"));
    NSUserDefaults::setStoragePath(m_folder.file("blocker/UserDefaults.json"));
    defaults()->setString("a", "b");
    EXPECT_FALSE(defaults()->synchronize());
    EXPECT_EQ("b", defaults()->stringForKey("a").value_or("absent"));
    // The path is set for the class and not for one object, so it is taken back before the next
    // test.
    NSUserDefaults::setStoragePath("");
}

} // namespace
