// The staging of archives beside the override directory: staged files move in only together,
// what an interrupted unpacking left in the staging area goes at the next start, a version
// reaches the disk in the order that survives a power cut, a failing disk stops the moves
// and keeps the journal, and a journal that asks for more than an update does is discarded.
#include "updater/ArchiveStaging.h"
#include "updater/support/TracedFileManager.h"
#include "updater/support/UpdaterTestSupport.h"
#include "common/Files.h"
#include "common/FolderListing.h"
#include "common/LogCapture.h"

#include "config/Constants.h"
#include "host/foundation/NSUserDefaults.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The tests set one of two scenes: archives written with writeArchive() for a live ArchiveStaging,
// or the leftovers of a killed process planted by hand for recoverInterruptedUpdate(). Recovery
// does its work only while no ArchiveStaging lives in the process, so a test has to end one before
// it recovers.
class ArchiveStagingTest : public updatertest::UpdaterTest
{
protected:
    std::string writeArchive(const std::string& name,
                             const std::vector<tools::ZipWriter::Entry>& entries)
    {
        const std::string path = documentsPath() + "/" + name;
        EXPECT_TRUE(gctest::writeFile(path, updatertest::archiveOf(entries)));
        return path;
    }
    std::string installedVersion() const
    {
        return host::NSUserDefaults::standardUserDefaults()
            ->stringForKey(Constants::kAppVersionKey)
            .value_or("");
    }
    std::string journal() const { return ArchiveStaging::stagingAreaPath() + "/journal"; }
    // What a kill in the middle of a version's moves leaves: its journal, and its staging
    // with the files that had not moved yet ("assets/b.txt", "image/new.png").
    void plantInterruptedVersion(const std::string& target = "")
    {
        // The old b.txt is still installed, and the journal's "staging" names the folder with the
        // files yet to move. With the default empty target they go to the documents folder itself:
        // "assets/b.txt" replaces overridePath() + "/b.txt", and "image/new.png" brings a new
        // folder.
        ASSERT_TRUE(gctest::writeFile(overridePath() + "/b.txt", "old b"));
        const std::string staged = ArchiveStaging::stagingAreaPath() + "/update";
        ASSERT_TRUE(gctest::writeFile(staged + "/assets/b.txt", "new b"));
        ASSERT_TRUE(gctest::writeFile(staged + "/image/new.png", "new picture"));
        plantJournal("{\"staging\":\"update\",\"target\":\"" + target +
                     "\",\"version\":\"1.0.1\"}");
    }
    void plantJournal(const std::string& text) { ASSERT_TRUE(gctest::writeFile(journal(), text)); }
};

// The target here is the override directory, so the entries carry no "assets/" prefix. Both
// archives hold one.txt, and the one staged later wins, giving "second". Moving in merges with
// what is installed, so kept.txt stays, and the empty folder "dir/" arrives as well.
TEST_F(ArchiveStagingTest, StagedArchivesMoveInTogetherOverWhatWasThere)
{
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/one.txt", "old"));
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/kept.txt", "kept"));
    const std::string first = writeArchive("first.zip", {{"one.txt", "first"}, {"dir/", ""}});
    const std::string second =
        writeArchive("second.zip", {{"one.txt", "second"}, {"two.txt", "2"}});
    ArchiveStaging staging("test", "test", overridePath());
    std::string problem;
    ASSERT_TRUE(staging.stage(first, nullptr, problem)) << problem;
    ASSERT_TRUE(staging.stage(second, nullptr, problem)) << problem;
    EXPECT_EQ("old", gctest::readFile(overridePath() + "/one.txt")) << "nothing moved in yet";

    ASSERT_TRUE(staging.moveIn(problem)) << problem;
    EXPECT_EQ("second", gctest::readFile(overridePath() + "/one.txt"));
    EXPECT_EQ("2", gctest::readFile(overridePath() + "/two.txt"));
    EXPECT_EQ("kept", gctest::readFile(overridePath() + "/kept.txt"));
    EXPECT_TRUE(fs::is_directory(overridePath() + "/dir"));
    EXPECT_FALSE(fs::exists(ArchiveStaging::stagingAreaPath()));
}

// No file named journal is planted, so no moves were under way and recovery may drop the whole
// area. The journal.tmp-123 with its torn text is what a kill before the rename to the final name
// leaves; it does not count as a journal.
TEST_F(ArchiveStagingTest, WhatAnInterruptedUnpackingLeftGoesAtTheNextStart)
{
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/one.txt", "installed"));
    const gctest::FolderListing before = gctest::listFolder(overridePath());
    const std::string area = ArchiveStaging::stagingAreaPath();
    ASSERT_TRUE(gctest::writeFile(area + "/update/assets/one.txt", "staged"));
    ASSERT_TRUE(gctest::writeFile(area + "/update/assets/.two.txt.unzip-a1b2c3", "half"));
    ASSERT_TRUE(gctest::writeFile(area + "/journal.tmp-123", "{\"staging\":"));
    {
        // While this object lives, recovery has to leave the area alone, or it could pull staged
        // files from under a running unpacking. The block ends its life, so that the second
        // recovery can clear the area.
        ArchiveStaging living("test", "test", overridePath());
        ArchiveStaging::recoverInterruptedUpdate();
        EXPECT_TRUE(fs::exists(area)) << "never beside a staging of this process";
    }
    ArchiveStaging::recoverInterruptedUpdate();
    EXPECT_FALSE(fs::exists(area));
    EXPECT_EQ("", gctest::firstDifference(before, gctest::listFolder(overridePath())));
}

TEST_F(ArchiveStagingTest, AFreshPackageDiscardsAStagedVersion)
{
    ASSERT_TRUE(gctest::writeFile(ArchiveStaging::stagingAreaPath() + "/update/assets/x", "x"));
    Constants::resetDownloadedResources();
    EXPECT_FALSE(fs::exists(ArchiveStaging::stagingAreaPath()));
}

// A power cut cannot be staged; the order of the calls shows what one would keep. The staged
// bytes are on disk before the journal names the moves, the journal before the first move,
// the folders that received moves before the version is recorded, and the record before the
// journal goes.
TEST_F(ArchiveStagingTest, AVersionReachesTheDiskInTheOrderThatSurvivesAPowerCut)
{
    // This file makes the override directory exist already, which decides how the archive moves
    // in: assets/old.txt on its own over the old file, but assets/fresh and image, which have no
    // counterpart, as whole folders with one rename each. The rename calls looked up below follow
    // from that.
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/old.txt", "old"));
    const std::string archive = writeArchive(
        "res.zip",
        {{"assets/old.txt", "new"}, {"assets/fresh/a.txt", "a"}, {"image/new.png", "picture"}});
    updatertest::TracedFileManager trace;
    ArchiveStaging staging("update", "update", documentsPath());
    std::string problem;
    ASSERT_TRUE(staging.stage(archive, nullptr, problem)) << problem;
    ASSERT_TRUE(staging.moveInVersion(std::string("1.0.1"), problem)) << problem;
    EXPECT_EQ("new", gctest::readFile(overridePath() + "/old.txt"));
    EXPECT_EQ("1.0.1", installedVersion());

    std::string calls;
    for (const std::string& call : trace.calls())
    {
        calls += call + "\n";
    }
    const int lastStagedWrite = trace.last("write .update-staging/update/");
    const int flush = trace.position("syncfs .");
    const int journalWritten = trace.first("open .update-staging/journal.tmp");
    const int journalSynced = trace.first("fsync .update-staging/journal.tmp");
    const int journalRenamed = trace.first("rename .update-staging/journal.tmp");
    const int journalFolderSynced = trace.position("syncdir .update-staging");
    const int firstMove = trace.first("rename .update-staging/update/assets/old.txt -> assets");
    const int lastMove =
        std::max({trace.first("rename .update-staging/update/assets/fresh -> "),
                  trace.first("rename .update-staging/update/image -> image"), firstMove});
    const int assetsSynced = trace.position("syncdir assets");
    const int documentsSynced = trace.position("syncdir .");
    // The user defaults are written to a temporary file and then renamed; the rename is the moment
    // the new version is on record.
    const int recorded = trace.first("rename UserDefaults.json.tmp");
    const int journalRemoved = trace.first("unlink .update-staging/journal");
    // A call that was not made has a negative position, which would pass as earlier than the
    // others in the comparisons below, so each step has to be found first.
    for (int step : {lastStagedWrite, flush, journalWritten, journalSynced, journalRenamed,
                     journalFolderSynced, firstMove, lastMove, assetsSynced, documentsSynced,
                     recorded, journalRemoved})
    {
        ASSERT_GE(step, 0) << calls;
    }
    EXPECT_LT(lastStagedWrite, flush) << calls;
    EXPECT_LT(flush, journalWritten) << calls;
    // Were the journal renamed before its bytes are synced, a power cut could leave a file of the
    // final name with torn or empty content. The rename in turn is sure to last only once the
    // folder is synced, which therefore has to come before the first move.
    EXPECT_LT(journalSynced, journalRenamed) << calls;
    EXPECT_LT(journalFolderSynced, firstMove) << calls;
    EXPECT_LT(lastMove, assetsSynced) << calls;
    EXPECT_LT(lastMove, documentsSynced) << calls;
    EXPECT_LT(std::max(assetsSynced, documentsSynced), recorded) << calls;
    // A cut between the two leaves a recorded version and a journal whose moves are done, which
    // the next start can finish. The other order could leave new files under the old version
    // number with nothing to say so.
    EXPECT_LT(recorded, journalRemoved) << calls;
    // The record's rename is a change of the documents folder: flushed before the journal goes.
    const std::vector<std::string> all = trace.calls();
    // std::find answers the end of its range, the place of the journal's removal, when no flush of
    // the documents folder lies between; being unequal means that one was found.
    EXPECT_NE(all.begin() + journalRemoved,
              std::find(all.begin() + recorded, all.begin() + journalRemoved, "syncdir ."))
        << calls;
}

// The disk fails while the moves are listed or made: nothing more moves, the version is not
// recorded, and a journal that names the moves stays for the next start, which finishes them
// once the disk works.
struct DiskFault
{
    // The three fields are the arguments of TracedFileManager::fail(): the call as the trace names
    // it, the path it concerns, relative to the documents folder, and the errno value to fail
    // with.
    const char* op;
    const char* pathPart;
    int error;
};

// ArchiveStagingTest already is a ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base. A plain TEST_F may use the
// fixture too, provided it leaves GetParam() alone.
class FailingDiskTest : public ArchiveStagingTest, public ::testing::WithParamInterface<DiskFault>
{
protected:
    // Stages the archive and moves it in as a version, with the fault in place for the moves.
    bool installWithFault(const DiskFault& fault, updatertest::TracedFileManager& trace)
    {
        // Local, so that it is gone when the test calls recoverInterruptedUpdate(), which keeps
        // off the area while a staging lives.
        ArchiveStaging staging("update", "update", documentsPath());
        std::string problem;
        EXPECT_TRUE(staging.stage(
            writeArchive("res.zip", {{"assets/b.txt", "new b"}, {"image/new.png", "new picture"}}),
            nullptr, problem))
            << problem;
        // Set only now, so that stage() works undisturbed and the fault meets the flushes, the
        // journal or the moves.
        trace.fail(fault.op, fault.pathPart, fault.error);
        const bool moved = staging.moveInVersion(std::string("1.0.1"), problem);
        // A refusal has to be put down to the disk; one blamed on the archive would not be the
        // failure under test.
        EXPECT_TRUE(moved || staging.diskFailed()) << problem;
        return moved;
    }
    void expectTheNewVersion()
    {
        EXPECT_EQ("new b", gctest::readFile(overridePath() + "/b.txt"));
        EXPECT_EQ("new picture", gctest::readFile(documentsPath() + "/image/new.png"));
        EXPECT_EQ("1.0.1", installedVersion());
        EXPECT_FALSE(fs::exists(ArchiveStaging::stagingAreaPath()));
    }
};

void PrintTo(const DiskFault& fault, std::ostream* out)
{
    *out << fault.op << " " << fault.pathPart;
}

TEST_P(FailingDiskTest, AFreshVersionMovesNothingMoreAndIsNotRecorded)
{
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/b.txt", "old b"));
    updatertest::TracedFileManager trace;
    EXPECT_FALSE(installWithFault(GetParam(), trace));
    EXPECT_EQ("1.0.0", Constants::getAppVersion());
    EXPECT_EQ("old b", gctest::readFile(overridePath() + "/b.txt")) << "nothing more moved";
    EXPECT_FALSE(fs::exists(documentsPath() + "/image")) << "nothing more moved";
    // The rename to the final name is what makes the journal count. If the fault came before it,
    // no journal may be there and recovery only clears the staging; if it came later, the journal
    // has to remain and recovery completes the version. Hence the new version is expected below
    // only in the second case.
    const bool journaled = trace.first("rename .update-staging/journal.tmp") >= 0;
    EXPECT_EQ(journaled, fs::exists(journal()));

    trace.stopFailing();
    ArchiveStaging::recoverInterruptedUpdate();
    EXPECT_FALSE(fs::exists(ArchiveStaging::stagingAreaPath()));
    if (journaled)
    {
        expectTheNewVersion();
    }
}

TEST_P(FailingDiskTest, AnInterruptedVersionKeepsItsJournalUntilItsMovesAreDone)
{
    plantInterruptedVersion();
    {
        // The trace and its fault live in this block only, so the second recovery finds a working
        // disk.
        updatertest::TracedFileManager trace;
        trace.fail(GetParam().op, GetParam().pathPart, GetParam().error);
        gctest::LogCapture log;
        ArchiveStaging::recoverInterruptedUpdate();
        EXPECT_TRUE(log.contains("the interrupted moves cannot be finished")) << log.text();
        EXPECT_TRUE(fs::exists(journal()));
        EXPECT_EQ("1.0.0", Constants::getAppVersion());
        EXPECT_EQ("old b", gctest::readFile(overridePath() + "/b.txt")) << "nothing more moved";
        EXPECT_FALSE(fs::exists(documentsPath() + "/image")) << "nothing more moved";
    }
    gctest::LogCapture log;
    ArchiveStaging::recoverInterruptedUpdate();
    EXPECT_TRUE(log.contains("the interrupted moves of version 1.0.1 are finished")) << log.text();
    expectTheNewVersion();
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingDiskTest,
                         ::testing::Values(DiskFault{"list", ".update-staging/update/image", EIO},
                                           DiskFault{"list", ".update-staging/update/assets", EIO},
                                           DiskFault{"rename",
                                                     ".update-staging/update/assets/b.txt", EIO}),
                         [](const ::testing::TestParamInfo<DiskFault>& info) {
                             // Test names may hold only letters, digits and underscores: "list"
                             // with ".update-staging/update/image" becomes
                             // "list__update_staging_update_image". The cast is needed because
                             // isalnum() is undefined for a negative char.
                             std::string name =
                                 std::string(info.param.op) + "_" + info.param.pathPart;
                             for (char& c : name)
                             {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// A flush that fails: before the journal, the version goes no further; after the moves, the
// journal stays and the version waits for the next start, which flushes and records it.
TEST_F(FailingDiskTest, AFailedFlushRecordsNoVersion)
{
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/b.txt", "old b"));
    {
        updatertest::TracedFileManager trace;
        // This flush comes after the staged files are written and before the journal, so its
        // failure leaves no journal and the installed file untouched.
        EXPECT_FALSE(installWithFault({"syncfs", ".", EIO}, trace));
        EXPECT_EQ("old b", gctest::readFile(overridePath() + "/b.txt"));
        EXPECT_FALSE(fs::exists(journal()));
    }
    {
        updatertest::TracedFileManager trace;
        // The folder is flushed after its moves, so here the new files are already in place, yet
        // the version stays 1.0.0 and the journal remains.
        EXPECT_FALSE(installWithFault({"syncdir", "assets", EIO}, trace));
        EXPECT_EQ("1.0.0", Constants::getAppVersion());
        EXPECT_TRUE(fs::exists(journal()));
        // Recovery cannot know whether the moves of the last run reached the disk, so it has to
        // flush even with nothing left to move; when that fails too, the journal is kept for yet
        // another start.
        trace.fail("syncfs", ".", EIO);
        ArchiveStaging::recoverInterruptedUpdate();
        EXPECT_EQ("1.0.0", Constants::getAppVersion());
        EXPECT_TRUE(fs::exists(journal()));
    }
    ArchiveStaging::recoverInterruptedUpdate();
    expectTheNewVersion();
}

// A journal is outside input: a torn write, a damaged disk, a hand. Only a target inside the
// documents folder is taken, only plain files and folders move, never over the store files;
// otherwise the journal goes with its staging, and the log says why.
struct PlantedJournal
{
    const char* name;
    // sets the scene; answers the journal's target
    std::string (*plant)(ArchiveStagingTest& test, const std::string& outside);
    // Looked for in the log, so that a case refused on some other ground does not count.
    const char* reason;
};

class PlantedJournalTest : public ArchiveStagingTest,
                           public ::testing::WithParamInterface<PlantedJournal>
{};

void PrintTo(const PlantedJournal& planted, std::ostream* out)
{
    *out << planted.name;
}

// A free function, because the lambdas that plant the cases stand outside the fixture and cannot
// reach its protected members.
std::string stagedPath(const std::string& relative)
{
    return ArchiveStaging::stagingAreaPath() + "/update/" + relative;
}

TEST_P(PlantedJournalTest, IsDiscardedWithItsStagingAndNothingMoves)
{
    const PlantedJournal planted = GetParam();
    const std::string outside = m_root.folder("outside");
    ASSERT_TRUE(gctest::writeFile(outside + "/kept.txt", "kept"));
    // A plain file that would move to the documents folder if the target were empty and the rest
    // in order. Where another staged entry is the bad one, its absence afterwards shows that the
    // good entries stay out too.
    ASSERT_TRUE(gctest::writeFile(stagedPath("planted.txt"), "planted"));
    const std::string defaults = gctest::readFile(host::NSUserDefaults::storagePath());
    // The scene is set before the journal is written, since the target goes into its text; some
    // cases also change the staging planted above.
    const std::string target = planted.plant(*this, outside);
    plantJournal("{\"staging\":\"update\",\"target\":\"" + target + "\",\"version\":\"9.9.9\"}");
    const gctest::FolderListing documentsBefore = gctest::listFolder(documentsPath() + "/assets");

    gctest::LogCapture log;
    ArchiveStaging::recoverInterruptedUpdate();
    EXPECT_TRUE(log.contains("the journal of an interrupted update is discarded")) << log.text();
    EXPECT_TRUE(log.contains(planted.reason)) << log.text();
    EXPECT_FALSE(log.contains("are finished")) << log.text();
    EXPECT_FALSE(fs::exists(ArchiveStaging::stagingAreaPath()));
    EXPECT_EQ((gctest::FolderListing{{"kept.txt", gctest::listFolder(outside)["kept.txt"]}}),
              gctest::listFolder(outside))
        << "nothing written outside the documents folder";
    EXPECT_FALSE(fs::exists(documentsPath() + "/planted.txt"));
    EXPECT_EQ("", gctest::firstDifference(documentsBefore,
                                          gctest::listFolder(documentsPath() + "/assets")));
    EXPECT_NE("9.9.9", Constants::getAppVersion());
    EXPECT_EQ(defaults, gctest::readFile(host::NSUserDefaults::storagePath()));
}

INSTANTIATE_TEST_SUITE_P(
    Journals, PlantedJournalTest,
    ::testing::Values(
        PlantedJournal{"AnAbsoluteTarget",
                       [](ArchiveStagingTest&, const std::string& outside) { return outside; },
                       "is not a folder inside the documents folder"},
        PlantedJournal{"ATargetThatClimbsOut",
                       [](ArchiveStagingTest&, const std::string&) {
                           // Begins inside the documents folder, but "assets/.." is that folder
                           // again and the next ".." is above it.
                           return std::string("assets/../../outside");
                       },
                       "is not a folder inside the documents folder"},
        PlantedJournal{"ATargetThroughALink",
                       [](ArchiveStagingTest& test, const std::string& outside) {
                           // The name alone looks like a folder inside the documents folder; only
                           // following the link shows that it leads outside, hence a reason of its
                           // own.
                           fs::create_directory_symlink(outside,
                                                        test.documentsPath() + "/elsewhere");
                           return std::string("elsewhere");
                       },
                       "leads out of the documents folder"},
        PlantedJournal{"AStagingThatIsALink",
                       [](ArchiveStagingTest&, const std::string& outside) {
                           const std::string staging =
                               ArchiveStaging::stagingAreaPath() + "/update";
                           // The test has already made this folder with planted.txt in it, and a
                           // link cannot be made where the name exists. The empty target is
                           // acceptable, so the refusal is due to the staging alone.
                           fs::remove_all(staging);
                           fs::create_directory_symlink(outside, staging);
                           return std::string("");
                       },
                       "is not a folder"},
        PlantedJournal{"AStagedLink",
                       [](ArchiveStagingTest&, const std::string& outside) {
                           fs::create_directories(stagedPath("assets"));
                           fs::create_symlink(outside + "/kept.txt", stagedPath("assets/passwd"));
                           return std::string("");
                       },
                       "assets/passwd is a link"},
        PlantedJournal{"AStagedSpecialFile",
                       [](ArchiveStagingTest&, const std::string&) {
                           fs::create_directories(stagedPath("assets"));
                           ::mkfifo(stagedPath("assets/pipe").c_str(), 0644);
                           return std::string("");
                       },
                       "assets/pipe is a special file"},
        PlantedJournal{"AStagedStoreFile",
                       [](ArchiveStagingTest&, const std::string&) {
                           // With the empty target this would land on the user defaults file in
                           // the documents folder.
                           gctest::writeFile(stagedPath("UserDefaults.json"), "{}");
                           return std::string("");
                       },
                       "UserDefaults.json would replace"}),
    [](const ::testing::TestParamInfo<PlantedJournal>& info) { return info.param.name; });

} // namespace
