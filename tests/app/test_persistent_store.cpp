// The persistent store: its file format, the merge of a load into what is in memory, the
// password kept in the credential store (and moved out of older files at once), atomic saves
// and damaged files kept aside.
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "services/Persistent.h"
#include "CCFileUtils.h"
#include "host/device/CredentialStore.h"
#include "host/foundation/NSFileManager.h"
#include "host/support/HostTestSupport.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"

// Checks a key and text store from both ends: tests write entries or prepare a file by hand, load
// or save, then compare the values in memory and the exact text on disk. The store is shared by
// the whole process, so the fixture points it at a scratch folder and purges it around each test.
// A purge followed by a load plays the part of a new program run. The credential store is checked
// next to the file, because the password belongs there and not in the saved text.
USING_NS_CC;
using QZRM::Persistent;

namespace {

class PersistentStoreTest : public ::testing::Test
{
protected:
    // The writable path is set before the purge, so the store a test then asks for works in the
    // scratch Documents folder and carries over no entries from an earlier test.
    void SetUp() override
    {
        hosttest::isolateHostServices(m_root.path());
        m_documents = m_root.file("Documents");
        CCFileUtils::sharedFileUtils()->setWriteablePath(m_documents);
        Persistent::purge();
    }

    // The purge comes first, while the isolated services are still in place; after it no store
    // from this test meets the restored ones.
    void TearDown() override
    {
        Persistent::purge();
        hosttest::restoreHostServices();
    }

    // Asked for at each use instead of being kept, because tests purge midway and an older pointer
    // could refer to the discarded store.
    Persistent* store() { return QZRM::sharedPersistent(); }
    std::string file() const { return m_documents + "/PERSISTENT"; }
    std::string fileText() const { return gctest::readFile(file()); }
    void writeFileText(const std::string& text) { ASSERT_TRUE(gctest::writeFile(file(), text)); }
    bool exists(const std::string& path) const
    {
        return host::NSFileManager::defaultManager()->fileExistsAtPath(path);
    }

    // Turns a null result into "(none)", since a std::string must not be built from null. This
    // also keeps a missing entry apart from one that holds an empty text.
    std::string value(const char* key)
    {
        const char* text = store()->getExtraData(key);
        return text ? text : "(none)";
    }

    // A new run of the program: the store starts empty and reads its file.
    void restart()
    {
        Persistent::purge();
        store()->loadPersistentData();
    }

    gctest::ScratchFolder m_root{"store"};
    std::string m_documents;
};

} // namespace

TEST_F(PersistentStoreTest, AnEmptyStoreIsSavedAsNullAndLoadsBackEmpty)
{
    store()->persistendData();
    EXPECT_EQ(fileText(), "null\n");
    restart();
    EXPECT_EQ(value("anything"), "(none)");
}

TEST_F(PersistentStoreTest, EntriesAreSavedCompactInKeyOrder)
{
    // "b" goes in before "a", and "a" is written twice, so the expected text proves two rules at
    // once: keys are sorted on saving, and the last value written for a key wins.
    store()->writeExtraData("b", "2");
    store()->writeExtraData("a", "声音");
    store()->writeExtraData("a", "1");
    store()->persistendData();
    EXPECT_EQ(fileText(), "{\"a\":\"1\",\"b\":\"2\"}\n");
    restart();
    EXPECT_EQ(value("a"), "1");
    EXPECT_EQ(value("b"), "2");
}

TEST_F(PersistentStoreTest, ChineseTextsAreSavedAsTheyAre)
{
    store()->writeExtraData("name", "玩家一");
    store()->persistendData();
    EXPECT_EQ(fileText(), "{\"name\":\"玩家一\"}\n");
    restart();
    EXPECT_EQ(value("name"), "玩家一");
}

TEST_F(PersistentStoreTest, LoadingMergesTheFileIntoWhatIsInMemory)
{
    writeFileText("{\"a\":\"from file\",\"b\":\"from file\"}");
    store()->loadPersistentData();
    store()->writeExtraData("b", "changed");
    store()->writeExtraData("c", "written in between");
    // At this point "b" is "changed" and "c" exists in memory alone. The second load puts "b" back
    // to the file's text, so loading discards an unsaved change to a key that the file names.
    store()->loadPersistentData();
    EXPECT_EQ(value("a"), "from file");
    EXPECT_EQ(value("b"), "from file") << "the file's member replaces the entry";
    EXPECT_EQ(value("c"), "written in between") << "entries the file does not name stay";
}

TEST_F(PersistentStoreTest, MembersThatAreNoTextsAreSkipped)
{
    // The line comment and the block comment are not strict JSON; the reader has to accept both,
    // or none of the members below would arrive.
    writeFileText("// written by hand\n"
                  "{\"text\":\"t\", \"empty\":null, \"yes\":true, \"no\":false,\n"
                  " \"number\":3, \"list\":[1], \"object\":{\"x\":\"y\"} /* the rest */}");
    store()->loadPersistentData();
    EXPECT_EQ(value("text"), "t");
    // Null becomes an empty text and the booleans become words, while the number 3 is dropped and
    // not turned into "3".
    EXPECT_EQ(value("empty"), "");
    EXPECT_EQ(value("yes"), "true");
    EXPECT_EQ(value("no"), "false");
    EXPECT_EQ(value("number"), "(none)");
    EXPECT_EQ(value("list"), "(none)");
    EXPECT_EQ(value("object"), "(none)");
}

TEST_F(PersistentStoreTest, NullKeysAndValuesChangeNothing)
{
    store()->writeExtraData("kept", "1");
    // A null value is no way to delete an entry: the earlier "1" stays.
    store()->writeExtraData("kept", NULL);
    store()->writeExtraData(NULL, "x");
    EXPECT_EQ(value("kept"), "1");
    EXPECT_EQ(store()->getExtraData(NULL), nullptr);
    EXPECT_EQ(store()->getExtraData("never written"), nullptr);
}

TEST_F(PersistentStoreTest, AMissingFileIsLoggedAndChangesNothing)
{
    store()->writeExtraData("a", "1");
    gctest::LogCapture log;
    store()->loadPersistentData();
    EXPECT_TRUE(log.contains("no found Persistent file"));
    EXPECT_EQ(value("a"), "1");
}

TEST_F(PersistentStoreTest, ADamagedFileIsKeptAsideAndNeverOverwritten)
{
    // the last one nests past what the reader goes into
    const std::string damaged[] = {"{\"a\":\"1\"", "[\"a\", \"b\"]", "\"only a text\"", "12",
                                   std::string(100000, '[')};
    // Files set aside in earlier rounds stay in the folder, so the expected name counts up:
    // ".damaged" in round 0, ".damaged.1" in round 1, up to ".damaged.4" for the fifth text.
    int round = 0;
    for (const std::string& text : damaged)
    {
        SCOPED_TRACE(text.substr(0, 20));
        Persistent::purge();
        writeFileText(text);
        // Written before the load, so the test can see that a failed load leaves the entries in
        // memory alone.
        store()->writeExtraData("mine", "kept");
        gctest::LogCapture log;
        store()->loadPersistentData();
        EXPECT_TRUE(log.contains("Persistent file is damaged"));
        EXPECT_EQ(value("mine"), "kept");
        const std::string aside =
            file() + ".damaged" + (round == 0 ? "" : "." + std::to_string(round));
        EXPECT_EQ(gctest::readFile(aside), text) << "kept as it was";
        EXPECT_FALSE(exists(file()));
        store()->persistendData();
        EXPECT_EQ(fileText(), "{\"mine\":\"kept\"}\n");
        EXPECT_EQ(gctest::readFile(aside), text) << "the save wrote a new file beside it";
        ++round;
    }
}

TEST_F(PersistentStoreTest, AFailingSaveLeavesTheOldFile)
{
    store()->writeExtraData("a", "old");
    store()->persistendData();
    const std::string old = fileText();

    // The old file is 12 bytes long, {"a":"old"} and a newline, and fits under the limit of 64;
    // the new text of more than 4096 bytes cannot.
    store()->writeExtraData("a", std::string(4096, 'n').c_str());
    // a full disk: no write may grow a file beyond 64 bytes
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that the store can handle.
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    // Lowering just the soft limit lets the process raise it again afterwards without special
    // rights.
    tight.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    gctest::LogCapture log;
    store()->persistendData();
    // The limit holds for the whole process, so it is lifted before the checks, and before the
    // signal gets its old action back.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_TRUE(log.contains("Persistent file could not be written"));
    EXPECT_EQ(fileText(), old);
    EXPECT_EQ(host::NSFileManager::defaultManager()->contentsOfDirectoryAtPath(m_documents),
              std::vector<std::string>({"PERSISTENT"}))
        << "no half-written file is left beside it";
}

TEST_F(PersistentStoreTest, ThePasswordLivesInTheCredentialStoreNeverInTheFile)
{
    store()->writeExtraData(Persistent::kUsernameKey, "player");
    store()->writeExtraData(Persistent::kPasswordKey, "pw-secret");
    store()->persistendData();
    EXPECT_EQ(fileText(), "{\"username\":\"player\"}\n");
    // The credential is filed under the default service, with the path of the store's file as the
    // account.
    EXPECT_EQ(
        host::CredentialStore::shared()->password(host::CredentialStore::defaultService(), file()),
        std::optional<std::string>("pw-secret"));
    restart();
    EXPECT_EQ(value(Persistent::kPasswordKey), "pw-secret");
}

TEST_F(PersistentStoreTest, AnOlderFilesPasswordMovesToTheCredentialStoreAtOnce)
{
    writeFileText("{\"password\":\"old-secret\",\"username\":\"player\"}\n");
    // Loading also writes here: the password moves to the credential store and the file is
    // rewritten without it, with no call to persistendData.
    store()->loadPersistentData();
    EXPECT_EQ(value(Persistent::kPasswordKey), "old-secret");
    EXPECT_EQ(fileText(), "{\"username\":\"player\"}\n")
        << "gone from the file without waiting for a save";
    restart();
    EXPECT_EQ(value(Persistent::kPasswordKey), "old-secret");
    EXPECT_EQ(value(Persistent::kUsernameKey), "player");
}

TEST_F(PersistentStoreTest, APasswordTheCredentialStoreRefusesIsNotLost)
{
    // a credential file below a plain file can never be written
    ASSERT_TRUE(gctest::writeFile(m_root.file("blocker"), "x"));
    host::CredentialStore::purge();
    host::CredentialStore::usePrivateFile(m_root.file("blocker/credentials.json"));

    writeFileText("{\"password\":\"old-secret\"}");
    store()->loadPersistentData();
    EXPECT_EQ(value(Persistent::kPasswordKey), "old-secret");
    store()->persistendData();
    EXPECT_EQ(fileText(), "{\"password\":\"old-secret\"}\n")
        << "the older file keeps it until it can move";

    // The exception for an old password ends once it is replaced. The new one can be read from
    // memory, but the save leaves it out, and as it was the sole entry the file becomes "null".
    store()->writeExtraData(Persistent::kPasswordKey, "new-secret");
    EXPECT_EQ(value(Persistent::kPasswordKey), "new-secret");
    store()->persistendData();
    EXPECT_EQ(fileText(), "null\n") << "a new password is never written in the clear";
}

TEST_F(PersistentStoreTest, TheSoundSwitch)
{
    EXPECT_TRUE(store()->isSoundOn()) << "no entry";
    const struct
    {
        const char* value;
        // The whole text decides: "2" turns the sound off, while "22", which merely begins with
        // it, leaves it on, as do an empty text and a missing entry.
        bool on;
    } cases[] = {{"2", false}, {"1", true}, {"", true}, {"22", true}};
    for (const auto& c : cases)
    {
        store()->writeExtraData(Persistent::kSoundTypeKey, c.value);
        EXPECT_EQ(store()->isSoundOn(), c.on) << c.value;
    }
}
