// The package's own archives: unpacked into the override directory on parallel jobs on the
// first start and after a package change, with their markers; progress summed from the jobs.
#include "updater/ArchiveStaging.h"
#include "updater/PackagedArchiveUnpacker.h"
#include "updater/UpdateFlow.h"
#include "updater/support/TracedFileManager.h"
#include "updater/support/UpdaterTestSupport.h"
#include "common/Files.h"
#include "common/LogCapture.h"

#include "config/Constants.h"
#include "host/foundation/NSFileManager.h"

#include "base/Clock.h"
#include "host/crypto/MD5.h"
#include "host/foundation/NSUserDefaults.h"

#include <cerrno>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Keeps what the unpacker reports so that a test can check it after the frames have run. An entry
// in reportedAfter belongs to the entry of the same index in reports, so the two vectors must grow
// together.
class RecordingUnpackerDelegate : public PackagedArchiveUnpackerDelegate
{
public:
    void unpackerWillUnpack() override
    {
        began = true;
        // Report times are counted from here, so two unpackings started at different clock times
        // can be compared with each other.
        beganAt = base::Clock::now();
    }
    void unpackerProgress(long long process, long long totalSize) override
    {
        reports.emplace_back(process, totalSize);
        reportedAfter.push_back(base::Clock::now() - beganAt);
    }
    void unpackerDidFinish(bool allUnpacked) override
    {
        finished = true;
        whole = allUnpacked;
    }

    bool began = false;
    double beganAt = 0;
    bool finished = false;
    // Means something only once finished is true; until then false says nothing about the
    // archives.
    bool whole = false;
    // First is the bytes done so far, second the size they are measured against.
    std::vector<std::pair<long long, long long>> reports;
    // base::Clock seconds from the beginning to each report
    std::vector<double> reportedAfter;
};

// An archive of `count` text files, "<name>/file0.txt", "<name>/file1.txt", ...
std::string sampleArchive(const std::string& name, int count)
{
    std::vector<tools::ZipWriter::Entry> entries;
    for (int i = 0; i < count; ++i)
    {
        std::string bytes;
        // The line numbers come from j * 7919 % 1000, giving 0, 919, 838 and so on. 7919 shares no
        // factor with 1000, so none repeats within the 400 lines and the text does not shrink to
        // almost nothing when it is compressed.
        for (int j = 0; j < 400; ++j)
        {
            bytes += name + " file " + std::to_string(i) + " line " +
                     std::to_string(j * 7919 % 1000) + "\n";
        }
        entries.push_back({name + "/file" + std::to_string(i) + ".txt", bytes});
    }
    return updatertest::archiveOf(entries);
}

// Runs one unpacker per test against the package and override directory of UpdaterTest. The
// unpacker is given the address of m_delegate once, in SetUp, so that object has to stay in place
// for the whole test.
class PackagedUnpackingTest : public updatertest::UpdaterTest
{
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        m_unpacker = PackagedArchiveUnpacker::create(&m_delegate);
    }
    void TearDown() override
    {
        // The unpacker is shared and others may hold it longer than the fixture does, so it is cut
        // off while m_delegate still exists and before the base class tears down.
        m_unpacker->detach();
        UpdaterTest::TearDown();
    }

    // Unpacks as the road does; false when nothing had to be unpacked.
    bool unpack()
    {
        // Assigning in place clears the old record but keeps the address the unpacker holds. It
        // has to come before unZipAssets: a finished flag left from an earlier unpacking would end
        // the wait below at once, and a later reset could lose callbacks.
        m_delegate = RecordingUnpackerDelegate();
        if (!m_unpacker->unZipAssets())
        {
            return false;
        }
        // EXPECT and not ASSERT, because ASSERT can only return from a void function. A wait that
        // runs out is recorded as a failure and true is still returned: the result says that
        // unpacking was started, and m_delegate.whole says how it ended.
        EXPECT_TRUE(runFramesUntil([this]() { return m_delegate.finished; }));
        return true;
    }
    host::NSUserDefaults* defaults() { return host::NSUserDefaults::standardUserDefaults(); }

    // Declared before m_unpacker, so it is destroyed after it.
    RecordingUnpackerDelegate m_delegate;
    std::shared_ptr<PackagedArchiveUnpacker> m_unpacker;
};

TEST_F(PackagedUnpackingTest, SeveralArchivesUnpackTogetherAndAreMarked)
{
    writePackage("1.0.0", {{"res_a.zip", sampleArchive("a", 40)},
                           {"res_b.zip", sampleArchive("b", 40)},
                           {"res_c.zip", sampleArchive("c", 40)}});
    // Values of an earlier installation. Unpacking a new package must clear all three, or the old
    // version and login would be used with the new files.
    defaults()->setString("appVersion", "0.9");
    defaults()->setString("newVersion", "1.1");
    defaults()->setString("loginInfo", "old");
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/stale.txt", "from an older package"));

    ASSERT_TRUE(unpack());
    EXPECT_TRUE(m_delegate.began);
    EXPECT_TRUE(m_delegate.whole);
    for (const char* name : {"a", "b", "c"})
    {
        // The first and the last of the 40 files stand for the whole archive.
        for (int i : {0, 39})
        {
            EXPECT_TRUE(fs::is_regular_file(overridePath() + "/" + name + "/file" +
                                            std::to_string(i) + ".txt"));
        }
    }
    EXPECT_FALSE(fs::exists(overridePath() + "/stale.txt"))
        << "the override directory starts afresh";
    EXPECT_FALSE(defaults()->hasKey("appVersion"));
    EXPECT_FALSE(defaults()->hasKey("newVersion"));
    EXPECT_FALSE(defaults()->hasKey("loginInfo"));
    EXPECT_EQ("YES", defaults()->stringForKey("HAS_NEED_UNZIP_ASSETS").value_or(""));
    std::string digest;
    // The marker is the MD5 of the package's own config.plist, which is how a later start notices
    // that the package has changed.
    ASSERT_TRUE(host::MD5::hexDigestOfFile(packagePath() + "/config.plist", digest));
    EXPECT_EQ(digest, defaults()->stringForKey("CONFIG_PLIST_MDF").value_or(""));
    EXPECT_EQ(PackagedArchiveUnpacker::md5WithData("abc"), "900150983cd24fb0d6963f7d28e17f72");

    // The sums only grow, end a little below the archives' sizes (headers and directories),
    // and are summed over all three archives.
    ASSERT_FALSE(m_delegate.reports.empty());
    // Sizes of the archive files themselves, so progress counts compressed bytes and not the bytes
    // written out.
    const long long total = fs::file_size(packagePath() + "/res_a.zip") +
                            fs::file_size(packagePath() + "/res_b.zip") +
                            fs::file_size(packagePath() + "/res_c.zip");
    for (std::size_t i = 0; i < m_delegate.reports.size(); ++i)
    {
        // The total is already complete in the first report. If it grew as jobs started, the
        // percentage could fall back.
        EXPECT_EQ(total, m_delegate.reports[i].second);
        if (i > 0)
        {
            EXPECT_GE(m_delegate.reports[i].first, m_delegate.reports[i - 1].first);
        }
    }
    EXPECT_LT(m_delegate.reports.back().first, total);
    // With archives of 100000 bytes together, the last report has to lie above 80000 and below
    // 100000.
    EXPECT_GT(m_delegate.reports.back().first, total * 8 / 10);
    // Both counters are back at zero once the unpacking is over, so the next one does not start
    // from old sums.
    EXPECT_EQ(0, m_unpacker->process());
    EXPECT_EQ(0, m_unpacker->totalSize());
}

// A headless run's clock is driven: what its frames show of the unpacking must not depend on
// how fast the jobs' threads ran. Each frame shows the bytes its clock allows (16 MiB a
// second), the last one every byte, and a second unpacking of the same package shows the
// same frames.
TEST_F(PackagedUnpackingTest, OnADrivenClockEachFrameShowsWhatItsClockAllows)
{
    // Data that does not compress keeps the archives about as large as their content: 2 times 8
    // times 256 KiB is 4 MiB, about a quarter of a second at 16 MiB a second, which is enough for
    // several frames.
    writePackage("1.0.0",
                 {{"res_a.zip", updatertest::incompressibleArchiveOf("a", 8, 256 * 1024)},
                  {"res_b.zip", updatertest::incompressibleArchiveOf("b", 8, 256 * 1024)}});
    const double bytesPerSecond = 16.0 * 1024 * 1024;
    std::vector<std::pair<double, long long>> firstRun;
    for (int run = 0; run < 2; ++run)
    {
        // Without this the second round would find the package already marked and unpack nothing.
        defaults()->removeObjectForKey("HAS_NEED_UNZIP_ASSETS");
        ASSERT_TRUE(unpack());
        ASSERT_GT(m_delegate.reports.size(), 4u) << "the bar rises over several frames";
        std::vector<std::pair<double, long long>> shown;
        for (std::size_t i = 0; i < m_delegate.reports.size(); ++i)
        {
            // Cut down to whole bytes: after 0.1 seconds 1677721.6 bytes are allowed and 1677721
            // are expected. The comparison below is exact, so the unpacker has to round the same
            // way.
            const long long allowed =
                static_cast<long long>(m_delegate.reportedAfter[i] * bytesPerSecond);
            if (i + 1 < m_delegate.reports.size())
            {
                EXPECT_EQ(allowed, m_delegate.reports[i].first) << "frame " << i;
            }
            else
            {
                // By the last frame the clock may allow more than is left, so the bytes shown may
                // be fewer than allowed but not more.
                EXPECT_LE(m_delegate.reports[i].first, allowed) << "the last frame shows the rest";
            }
            shown.emplace_back(m_delegate.reportedAfter[i], m_delegate.reports[i].first);
        }
        if (run == 0)
        {
            firstRun = shown;
        }
        else
        {
            // Times and byte counts are both compared exactly, which works because the clock is
            // driven and not read from the machine.
            EXPECT_EQ(firstRun, shown) << "the same frames every run";
        }
    }
}

// Unpacking empties the override directory, so a needless second one would throw away what has
// been downloaded since. The extra file shows that the directory was not touched.
TEST_F(PackagedUnpackingTest, AnUnchangedPackageIsNotUnpackedAgain)
{
    writePackage("1.0.0", {{"res_a.zip", sampleArchive("a", 2)}});
    ASSERT_TRUE(unpack());
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/downloaded.txt", "kept"));
    EXPECT_FALSE(unpack());
    EXPECT_EQ("kept", gctest::readFile(overridePath() + "/downloaded.txt"));
}

TEST_F(PackagedUnpackingTest, AChangedConfigurationOrAMissingOverrideDirectoryUnpacksAgain)
{
    writePackage("1.0.0", {{"res_a.zip", sampleArchive("a", 2)}});
    ASSERT_TRUE(unpack());

    // Only config.plist changes while the archive stays the same, so the digest alone has to
    // trigger the unpacking.
    ASSERT_TRUE(gctest::writeFile(packagePath() + "/config.plist", configPlist("1.0.1")));
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/downloaded.txt", "from the old package"));
    defaults()->setString("appVersion", "1.0.5");
    ASSERT_TRUE(unpack());
    EXPECT_FALSE(fs::exists(overridePath() + "/downloaded.txt"));
    EXPECT_FALSE(defaults()->hasKey("appVersion"));
    EXPECT_EQ("1.0.0", Constants::getAppVersion()) << "back to the package's own version";

    // The markers are still set and the package is unchanged here; the missing directory is reason
    // enough to unpack.
    fs::remove_all(overridePath());
    ASSERT_TRUE(unpack());
    EXPECT_TRUE(fs::is_regular_file(overridePath() + "/a/file1.txt"));
}

TEST_F(PackagedUnpackingTest, TheDownloadedConfigurationDoesNotHideAPackageChange)
{
    writePackage("1.0.0", {{"res_a.zip", sampleArchive("a", 1)}});
    ASSERT_TRUE(unpack());
    // An update may put its own config.plist into the override directory. If that copy were
    // compared with the marker, every start after such an update would unpack again and wipe the
    // download.
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/config.plist", configPlist("9.9.9")));
    EXPECT_FALSE(unpack()) << "only the package's own config.plist counts";
}

// No archives are added to the package here. The call still counts as an unpacking: it finishes as
// whole without any progress report, creates the override directory and sets the marker.
TEST_F(PackagedUnpackingTest, APackageWithoutArchivesIsMarkedAtOnce)
{
    ASSERT_TRUE(unpack());
    EXPECT_TRUE(m_delegate.whole);
    EXPECT_TRUE(m_delegate.reports.empty());
    EXPECT_EQ("YES", defaults()->stringForKey("HAS_NEED_UNZIP_ASSETS").value_or(""));
    EXPECT_TRUE(fs::is_directory(overridePath()));
}

// A refused archive is the package's fault and trying again cannot help, so the markers are
// written although the unpacking was not whole. A failing disk is handled the other way round, see
// DiskFault.
TEST_F(PackagedUnpackingTest, ARefusedArchiveLeavesNothingBehindAndTheMarkersAreWritten)
{
    // One input is no archive at all, the other a real archive that was damaged; both have to end
    // the same way.
    for (const std::string& bad :
         {std::string("not an archive"), loopback::UpdateService::damaged(sampleArchive("d", 3))})
    {
        writePackage("1.0.0", {{"res_a.zip", sampleArchive("a", 3)}, {"res_bad.zip", bad}});
        // The first round has set the marker, and the second package has the same version, so the
        // marker is removed to force another unpacking.
        defaults()->removeObjectForKey("HAS_NEED_UNZIP_ASSETS");
        gctest::LogCapture log;
        ASSERT_TRUE(unpack());
        EXPECT_FALSE(m_delegate.whole);
        EXPECT_TRUE(fs::is_regular_file(overridePath() + "/a/file2.txt"))
            << "the sound archive is unpacked";
        EXPECT_FALSE(fs::exists(overridePath() + "/d")) << "nothing of the refused one";
        EXPECT_FALSE(fs::exists(ArchiveStaging::stagingAreaPath()));
        EXPECT_TRUE(log.contains("res_bad.zip is refused"));
        EXPECT_EQ("YES", defaults()->stringForKey("HAS_NEED_UNZIP_ASSETS").value_or(""));
        EXPECT_FALSE(defaults()->stringForKey("CONFIG_PLIST_MDF").value_or("").empty());
        // Has to stay last in the round, because unpack() clears the delegate's record.
        EXPECT_FALSE(unpack()) << "the same package would refuse the same archive again";
    }
}

TEST_F(PackagedUnpackingTest, ARefusedArchiveDoesNotWipeTheDownloadsOfTheFirstStart)
{
    writePackage("1.0.0",
                 {{"res_a.zip", sampleArchive("a", 2)},
                  {"res_bad.zip", loopback::UpdateService::damaged(sampleArchive("d", 2))}});
    ASSERT_TRUE(unpack());
    // what the first start's update brought
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/downloaded.txt", "from the update"));
    // The version and the login are among the values an unpacking clears, so their survival shows
    // that the second start did not unpack.
    Constants::setAppVersion("1.0.1");
    defaults()->setString(Constants::kLoginInfoKey, "the player's login");

    EXPECT_FALSE(unpack()) << "the second start goes straight to the check";
    EXPECT_EQ("from the update", gctest::readFile(overridePath() + "/downloaded.txt"));
    EXPECT_EQ("1.0.1", Constants::getAppVersion());
    EXPECT_EQ("the player's login",
              defaults()->stringForKey(Constants::kLoginInfoKey).value_or(""));
}

// A full or failing disk on the first start is not the package's fault: the markers stay
// unset, the log says it was the disk, and the next start unpacks the package again.
struct DiskFault
{
    // Used as the suffix of the test's name, so it may hold only letters and digits and has to be
    // unique in the list.
    const char* name;
    const char* op;
    const char* pathPart;
    // An errno value, such as ENOSPC for a full disk.
    int error;
};

class PackagedUnpackingOnAFailingDiskTest : public PackagedUnpackingTest,
                                            public ::testing::WithParamInterface<DiskFault>
{};

// GoogleTest finds this overload by the argument's type and prints the fault's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const DiskFault& fault, std::ostream* out)
{
    *out << fault.name;
}

TEST_P(PackagedUnpackingOnAFailingDiskTest, LeavesTheMarkersUnsetAndTheNextStartTriesAgain)
{
    const DiskFault fault = GetParam();
    writePackage("1.0.0",
                 {{"res_a.zip", sampleArchive("a", 3)}, {"res_b.zip", sampleArchive("b", 3)}});
    {
        // Lives only in this block, so the second unpacking below meets a disk that works again.
        updatertest::TracedFileManager trace;
        trace.fail(fault.op, fault.pathPart, fault.error);
        gctest::LogCapture log;
        ASSERT_TRUE(unpack());
        EXPECT_FALSE(m_delegate.whole);
        EXPECT_TRUE(log.contains("res_b.zip could not be unpacked, the disk failed")) << log.text();
        EXPECT_TRUE(log.contains("the next start unpacks the package again")) << log.text();
        // The two log texts must not be mixed up: a refusal blames the package and is final, a
        // disk fault is tried again.
        EXPECT_FALSE(log.contains("is refused")) << log.text();
        EXPECT_FALSE(defaults()->hasKey("HAS_NEED_UNZIP_ASSETS"));
        EXPECT_FALSE(defaults()->hasKey("CONFIG_PLIST_MDF"));
        EXPECT_FALSE(fs::exists(ArchiveStaging::stagingAreaPath()));
    }
    // No marker is removed by hand here, unlike in the tests of refused archives; the failed
    // unpacking must have left them unset by itself.
    ASSERT_TRUE(unpack()) << "the next start unpacks again";
    EXPECT_TRUE(m_delegate.whole);
    EXPECT_TRUE(fs::is_regular_file(overridePath() + "/a/file2.txt"));
    EXPECT_TRUE(fs::is_regular_file(overridePath() + "/b/file2.txt"));
    EXPECT_EQ("YES", defaults()->stringForKey("HAS_NEED_UNZIP_ASSETS").value_or(""));
}

// The faults strike the second archive, res_b.zip, at different stages: making its folder,
// creating a file, writing it, and moving the finished folder into the override directory. A
// rename is matched by its source and target together.
INSTANTIATE_TEST_SUITE_P(
    Faults, PackagedUnpackingOnAFailingDiskTest,
    ::testing::Values(DiskFault{"NoSpaceForAFile", "write", "packaged-2/b/.file1.txt", ENOSPC},
                      DiskFault{"AFolderThatCannotBeMade", "mkdir", "packaged-2/b", EIO},
                      DiskFault{"AFileThatCannotBeCreated", "mkstemp", "packaged-2/b/.file0",
                                ENOSPC},
                      DiskFault{"AMoveThatFails", "rename", "packaged-2/b -> assets/b", EIO}),
    [](const ::testing::TestParamInfo<DiskFault>& info) { return info.param.name; });

// An entry whose path climbs out with ".." must not reach the files beside the override directory.
// The harmless ok.txt shows that such an archive is dropped as a whole and not just the one entry.
TEST_F(PackagedUnpackingTest, PackagedArchivesCannotReplaceTheStoreFiles)
{
    ASSERT_TRUE(
        gctest::writeFile(Constants::getDocumentPath() + "/PERSISTENT", "{\"username\":\"kept\"}"));
    writePackage("1.0.0", {{"res_a.zip",
                            updatertest::archiveOf({{"../PERSISTENT", "{}"}, {"ok.txt", "ok"}})}});
    ASSERT_TRUE(unpack());
    EXPECT_FALSE(m_delegate.whole);
    EXPECT_EQ("{\"username\":\"kept\"}",
              gctest::readFile(Constants::getDocumentPath() + "/PERSISTENT"));
    EXPECT_FALSE(fs::exists(overridePath() + "/ok.txt")) << "the archive is refused whole";
}

// The archives are unpacked in parallel, so the winner has to follow from the order in the list
// and not from which job ends first.
TEST_F(PackagedUnpackingTest, OfTwoArchivesHoldingOneFileTheLaterInTheListWins)
{
    writePackage("1.0.0", {{"res_a.zip", updatertest::archiveOf({{"same.txt", "from a"}})},
                           {"res_b.zip", updatertest::archiveOf({{"same.txt", "from b"}})}});
    ASSERT_TRUE(unpack());
    EXPECT_EQ("from b", gctest::readFile(overridePath() + "/same.txt"));
}

// Covers rounding to two decimals, as in 1 of 3 giving 33.33, and the limits at both ends: 2000 of
// 1000 would be 200 percent and shows as 100.00.
TEST(UnpackingText, ShowsThePercentageOfTheCompressedBytes)
{
    EXPECT_EQ("亲，正在玩命解压中，不消耗流量噢，么么哒 (50.00%)",
              UpdateFlow::unpackingText(500, 1000));
    EXPECT_EQ("亲，正在玩命解压中，不消耗流量噢，么么哒 (33.33%)", UpdateFlow::unpackingText(1, 3));
    EXPECT_EQ("亲，正在玩命解压中，不消耗流量噢，么么哒 (0.00%)", UpdateFlow::unpackingText(0, 1));
    // Clamped: never above 100, never below 0; totals above 32 bits.
    EXPECT_EQ("亲，正在玩命解压中，不消耗流量噢，么么哒 (100.00%)",
              UpdateFlow::unpackingText(2000, 1000));
    EXPECT_EQ("亲，正在玩命解压中，不消耗流量噢，么么哒 (0.00%)",
              UpdateFlow::unpackingText(-5, 1000));
    // 3 shifted by 32 is 12884901888. Cut to 32 bits, both numbers would become 0 and the half
    // would be lost.
    EXPECT_EQ("亲，正在玩命解压中，不消耗流量噢，么么哒 (50.00%)",
              UpdateFlow::unpackingText(3LL << 32, 6LL << 32));
}

} // namespace
