// The staging of archives beside the override directory: staged files move in only together,
// and what an interrupted unpacking left in the staging area goes at the next start.
#include "updater/ArchiveStaging.h"
#include "updater/support/UpdaterTestSupport.h"
#include "common/Files.h"
#include "common/FolderListing.h"

#include "config/Constants.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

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
};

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

TEST_F(ArchiveStagingTest, WhatAnInterruptedUnpackingLeftGoesAtTheNextStart)
{
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/one.txt", "installed"));
    const gctest::FolderListing before = gctest::listFolder(overridePath());
    const std::string area = ArchiveStaging::stagingAreaPath();
    ASSERT_TRUE(gctest::writeFile(area + "/update/assets/one.txt", "staged"));
    ASSERT_TRUE(gctest::writeFile(area + "/update/assets/.two.txt.unzip-a1b2c3", "half"));
    ASSERT_TRUE(gctest::writeFile(area + "/journal.tmp-123", "{\"staging\":"));
    {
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

} // namespace
