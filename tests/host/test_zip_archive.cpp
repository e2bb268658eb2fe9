// The zip reader: sound archives unpack whole; hostile ones (made by fixtures/zip/make-archives
// with Python's zipfile) never write outside their folder, never replace protected files, and
// report what they refused while the sound entries beside them are still written.
#include "host/foundation/Settings.h"
#include "host/support/HostTestSupport.h"
#include "host/zip/ZipArchive.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kArchives = std::string(GC_FIXTURES_DIR) + "/zip/";

// Counts the progress calls, sums their sizes and keeps the error texts. One object serves a whole
// test, so several unpack() calls add up in it.
class RecordingDelegate : public host::ZipArchiveDelegate
{
public:
    void unZipProcess(long long compressedBytes) override
    {
        ++entries;
        bytes += compressedBytes;
    }
    void errorMessage(const std::string& message) override { messages.push_back(message); }

    int entries = 0;
    long long bytes = 0;
    std::vector<std::string> messages;
};

// Every path below `root`, relative to it.
std::set<std::string> everythingBelow(const std::string& root)
{
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    {
        found.insert(fs::relative(entry.path(), root).generic_string());
    }
    return found;
}

class ZipArchiveTest : public ::testing::Test
{
protected:
    // The archive unpacks into <scratch>/outer/inner; outer holds nothing else unless
    // something escaped.
    bool unpack(const std::string& archive, bool overwrite = true)
    {
        host::ZipArchive zip;
        zip.setDelegate(&m_delegate);
        zip.setProtectedPaths(m_protected);
        EXPECT_TRUE(zip.unzipOpenFile(kArchives + archive)) << archive;
        bool unpacked = zip.unzipFileTo(inner(), overwrite);
        // Copied out because the reader is gone when unpack() returns.
        m_report = zip.report();
        EXPECT_TRUE(zip.unzipCloseFile());
        return unpacked;
    }
    std::string outer() const { return m_folder.path() + "/outer"; }
    std::string inner() const { return outer() + "/inner"; }

    gctest::ScratchFolder m_folder{"zip"};
    RecordingDelegate m_delegate;
    host::ZipArchive::Report m_report;
    std::vector<std::string> m_protected;
};

TEST_F(ZipArchiveTest, SoundArchiveUnpacksEveryEntryAndFolder)
{
    ASSERT_TRUE(unpack("good.zip"));
    EXPECT_EQ("first file\n", gctest::readFile(inner() + "/assets/a.txt"));
    std::string second;
    // 50 lines of 12 bytes make 600 bytes, the size that the limit test below relies on.
    for (int i = 0; i < 50; ++i)
    {
        second += "second file\n";
    }
    EXPECT_EQ(second, gctest::readFile(inner() + "/assets/sub/b.txt"));
    EXPECT_EQ("kept without compression\n", gctest::readFile(inner() + "/stored.txt"));
    EXPECT_TRUE(fs::is_directory(inner() + "/assets/empty"));
    // Three files are counted as written while five entries are reported below, so folder entries
    // do not count here.
    EXPECT_EQ(3, m_report.written);
    EXPECT_TRUE(m_report.problems.empty());
    // One report per entry, before it is written, with its compressed size.
    EXPECT_EQ(5, m_delegate.entries);
    EXPECT_GT(m_delegate.bytes, 0);
    // Listing outer and not inner would also show something written beside the target folder.
    EXPECT_EQ(
        (std::set<std::string>{"inner", "inner/assets", "inner/assets/a.txt", "inner/assets/sub",
                               "inner/assets/sub/b.txt", "inner/assets/empty", "inner/stored.txt"}),
        everythingBelow(outer()));
}

// Runs one archive per case. Each must be refused with the reason given for it, while the sound
// entry ok.txt still lands in the folder and nothing appears outside it or stays behind
// half-written.
TEST_F(ZipArchiveTest, HostileEntriesAreRefusedAndNothingLeavesTheFolder)
{
    struct Case
    {
        const char* archive;
        const char* reason;
    };
    const Case cases[] = {
        {"parent.zip", "climbs out of its folder"},
        {"nested-parent.zip", "climbs out of its folder"},
        {"absolute.zip", "absolute path"},
        {"backslash.zip", "backslash"},
        {"drive.zip", "drive"},
        {"link.zip", "is a link"},
        {"device.zip", "not a file or a folder"},
        {"huge.zip", "more than the limit"},
        {"lying-size.zip", "checksum does not match"}, // read no further than it declares
        {"damaged.zip", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.archive);
        // Starts each case with no target folder, so ok.txt and possible leftovers come from this
        // archive.
        fs::remove_all(outer());
        EXPECT_FALSE(unpack(c.archive)) << "a refused entry makes the whole unpacking fail";
        ASSERT_FALSE(m_report.problems.empty());
        EXPECT_NE(std::string::npos, m_report.problems[0].find(c.reason)) << m_report.problems[0];
        EXPECT_EQ("a harmless entry\n", gctest::readFile(inner() + "/ok.txt"));
        // Looks through the whole scratch folder, since a path that climbs out of inner by a step
        // or two would still land somewhere in it.
        for (const std::string& path : everythingBelow(m_folder.path()))
        {
            // rfind with position 0 can match at the start alone, so this is a prefix test.
            EXPECT_TRUE(path == "outer" || path.rfind("outer/inner", 0) == 0) << path << " escaped";
        }
        for (const std::string& path : everythingBelow(inner()))
        {
            struct stat info
            {};
            // lstat describes the link itself, where stat would follow it and hide it.
            ASSERT_EQ(0, ::lstat((inner() + "/" + path).c_str(), &info));
            EXPECT_FALSE(S_ISLNK(info.st_mode)) << path;
            EXPECT_EQ(std::string::npos, path.find(".unzip-"))
                << "a half-written entry stayed: " << path;
        }
        EXPECT_FALSE(fs::exists(inner() + "/huge.bin"));
        EXPECT_FALSE(fs::exists(inner() + "/lying.bin"));
        EXPECT_FALSE(fs::exists(inner() + "/damaged.txt"));
        EXPECT_FALSE(m_delegate.messages.empty());
    }
}

TEST_F(ZipArchiveTest, EntryNamesAreJudgedByTheirComponents)
{
    const std::pair<const char*, bool> names[] = {
        {"a/b/c.txt", true}, {"./a.txt", true}, {"a//b.txt", true}, {"a..b/c", true},
        {"..", false},       {"a/../b", false}, {"a/..", false},    {"/a", false},
        {"a\\b", false},     {"c:a", false},    {"", false},        {"./", false},
    };
    for (const auto& name : names)
    {
        EXPECT_EQ(name.second, host::ZipArchive::refusalOfEntryName(name.first).empty())
            << name.first;
    }
}

TEST_F(ZipArchiveTest, ProtectedFilesAreNeverReplaced)
{
    const std::string persistent = inner() + "/PERSISTENT";
    const std::string defaults = inner() + "/UserDefaults.json";
    ASSERT_TRUE(gctest::writeFile(persistent, "{\"username\":\"kept\"}"));
    // One protected path exists already, one does not, and keyring is a folder whose protection
    // must cover what lies below it. Each costs one problem, which makes the three counted at the
    // end.
    m_protected = {persistent, defaults, inner() + "/keyring"};
    EXPECT_FALSE(unpack("store-files.zip"));
    EXPECT_EQ("{\"username\":\"kept\"}", gctest::readFile(persistent));
    EXPECT_FALSE(fs::exists(defaults));
    EXPECT_FALSE(fs::exists(inner() + "/keyring/credentials.json"));
    EXPECT_EQ(3u, m_report.problems.size());
    EXPECT_EQ("a harmless entry\n", gctest::readFile(inner() + "/ok.txt"));
}

TEST_F(ZipArchiveTest, ALinkAlreadyInTheFolderIsNotFollowed)
{
    ASSERT_TRUE(fs::create_directories(inner()));
    // Points assets back at the scratch folder. If the link were followed, assets/a.txt would be
    // written as a.txt in the scratch folder itself, outside inner.
    fs::create_directory_symlink(m_folder.path(), inner() + "/assets");
    EXPECT_FALSE(unpack("good.zip"));
    EXPECT_FALSE(fs::exists(m_folder.path() + "/a.txt"));
    EXPECT_FALSE(fs::exists(m_folder.path() + "/sub"));
    // stored.txt does not pass through the link, so it is still written.
    EXPECT_EQ("kept without compression\n", gctest::readFile(inner() + "/stored.txt"));
}

TEST_F(ZipArchiveTest, OverwritingIsAChoice)
{
    ASSERT_TRUE(gctest::writeFile(inner() + "/assets/a.txt", "mine"));
    // Keeping an existing file counts as success, unlike a refusal, and is told by the kept count.
    EXPECT_TRUE(unpack("good.zip", false));
    EXPECT_EQ("mine", gctest::readFile(inner() + "/assets/a.txt"));
    EXPECT_EQ(1, m_report.kept);
    EXPECT_TRUE(unpack("good.zip", true));
    EXPECT_EQ("first file\n", gctest::readFile(inner() + "/assets/a.txt"));
}

TEST_F(ZipArchiveTest, TheSizeLimitIsAHostSetting)
{
    // Set first, because the reader made below is expected to start with this limit.
    host::Settings::hostSettings()->setValue(host::Settings::kZipMaxEntryBytes, 100);
    host::ZipArchive zip;
    EXPECT_EQ(100, zip.maximumEntrySize());
    ASSERT_TRUE(zip.unzipOpenFile(kArchives + "good.zip"));
    EXPECT_FALSE(zip.unzipFileTo(inner(), true));
    EXPECT_FALSE(fs::exists(inner() + "/assets/sub/b.txt")) << "600 bytes, over the limit of 100";
    // 11 bytes, under the limit: the refusal of one entry does not stop the others.
    EXPECT_TRUE(fs::exists(inner() + "/assets/a.txt"));
    // The settings object is shared, so the value would carry over into later tests.
    host::Settings::hostSettings()->removeValue(host::Settings::kZipMaxEntryBytes);
}

TEST_F(ZipArchiveTest, WhatIsNoArchiveDoesNotOpen)
{
    host::ZipArchive zip;
    // A file of another kind and a file that does not exist fail alike, and the reader stays
    // closed.
    EXPECT_FALSE(zip.unzipOpenFile(kArchives + "not-a-zip.zip"));
    EXPECT_FALSE(zip.unzipOpenFile(kArchives + "missing.zip"));
    EXPECT_FALSE(zip.isOpen());
    // Without an open archive, both unpacking and closing answer false.
    EXPECT_FALSE(zip.unzipFileTo(inner(), true));
    EXPECT_FALSE(zip.unzipCloseFile());
}

} // namespace
