// The game's additions to the file layer: the override directory in front of the package,
// paths that climb out of the resource folders, the scramble and the installed decoder.
#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/support/AppTestSupport.h"
#include "CCFileUtils.h"
#include "engine_changes/resource/ResourceFormat.h"
#include "engine_changes/resource/ResourceScramble.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "common/LogCapture.h"

// Checks CCFileUtils against real files written to a scratch folder. Each test gets a package
// folder and a documents folder, and a relative path is looked up in the assets folder under the
// documents before the package. The scramble flag and the decoder belong to the one shared
// CCFileUtils, so the fixture clears both before and after each test. Tests of decoding route the
// file's bytes through a recording decoder, which leaves what it was given in file-level variables
// for the test to compare.
USING_NS_CC;

namespace {

class FileLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_package = m_scratch.folder("package");
        m_documents = m_scratch.folder("documents");
        m_assets = m_documents + "/assets";
        apptest::useFolders(m_package, m_documents);
        m_files = CCFileUtils::sharedFileUtils();
        m_files->setResourcesScrambled(0);
        m_files->setDataDecoder(NULL);
    }

    void TearDown() override
    {
        m_files->setResourcesScrambled(0);
        m_files->setDataDecoder(NULL);
    }

    gctest::ScratchFolder m_scratch{"file-layer"};
    std::string m_package, m_documents, m_assets;
    CCFileUtils* m_files = nullptr;
};

// The decoder tests install: records what it was given and hands back a copy.
std::string s_decoderInput;
int s_decoderCalls = 0;

// Owns the buffer it is given: the bytes are copied out first, then the buffer is freed with
// delete[]. The result is a new[] buffer that the caller must release with delete[].
unsigned char* recordingDecoder(unsigned char* data, int size, int* outSize)
{
    ++s_decoderCalls;
    // A null buffer is recorded as an empty string, because std::string must not be given a null
    // pointer.
    s_decoderInput.assign(data ? (const char*)data : "", data ? size : 0);
    delete[] data;
    // The spare byte keeps the allocation from being empty when there is no input. It is neither
    // set nor counted in outSize, so callers must go by the size and not look for a terminator.
    unsigned char* copy = new unsigned char[s_decoderInput.size() + 1];
    memcpy(copy, s_decoderInput.data(), s_decoderInput.size());
    *outSize = (int)s_decoderInput.size();
    return copy;
}

} // namespace

TEST_F(FileLayerTest, OverrideCopyWinsAndThePackageCopyComesBackWhenItGoes)
{
    gctest::writeFile(m_package + "/ui/main.json", "package");
    gctest::writeFile(m_assets + "/ui/main.json", "override");
    EXPECT_EQ(std::string(m_files->fullPathFromRelativePath("ui/main.json")),
              m_assets + "/ui/main.json");

    // Looking the same path up again after the removal shows that the earlier answer is not simply
    // repeated.
    std::remove((m_assets + "/ui/main.json").c_str());
    EXPECT_EQ(std::string(m_files->fullPathFromRelativePath("ui/main.json")),
              m_package + "/ui/main.json");
}

TEST_F(FileLayerTest, PathFoundNowhereComesBackUnchanged)
{
    EXPECT_STREQ(m_files->fullPathFromRelativePath("nothing/here.png"), "nothing/here.png");
    EXPECT_FALSE(m_files->isFileExist("nothing/here.png"));
}

TEST_F(FileLayerTest, IsFileExistSeesFilesAndFolders)
{
    gctest::writeFile(m_package + "/map/1.map", "m");
    gctest::writeFile(m_assets + "/anim/a.amj", "{}");
    // The map folder exists only in the package and the anim folder only in the override
    // directory, so both places are searched for folders too.
    EXPECT_TRUE(m_files->isFileExist("map/1.map"));
    EXPECT_TRUE(m_files->isFileExist("map"));
    EXPECT_TRUE(m_files->isFileExist("anim"));
    EXPECT_FALSE(m_files->isFileExist(""));
    EXPECT_FALSE(m_files->isFileExist(NULL));
}

TEST_F(FileLayerTest, AssetsPathIsAssetsInTheDocumentsFolder)
{
    EXPECT_EQ(std::string(m_files->getAssetsPath()), m_documents + "/assets");
}

TEST_F(FileLayerTest, DotDotStaysInsideTheResourceFolders)
{
    // a secret beside the documents folder and one beside the package
    gctest::writeFile(m_documents + "/secret.txt", "documents secret");
    gctest::writeFile(m_package + "/../outside.txt", "outside");
    gctest::writeFile(m_package + "/script/10.dt", "print(1)");

    const char* escaping[] = {"../secret.txt", "../outside.txt", "script/../../outside.txt",
                              "a/../../secret.txt", ".."};
    for (const char* path : escaping)
    {
        // An escaping path gives an empty string, unlike a path that is merely missing, which
        // comes back unchanged.
        EXPECT_STREQ(m_files->fullPathFromRelativePath(path), "") << path;
        EXPECT_FALSE(m_files->isFileExist(path)) << path;
        unsigned long size = 7;
        // The read is meant to fail, so the popup for a failed read is switched off around it. The
        // setting is on the shared object and has to be switched on again for later code.
        m_files->setPopupNotify(false);
        EXPECT_EQ(m_files->getFileData(path, "rb", &size), nullptr) << path;
        m_files->setPopupNotify(true);
    }
    // ".." that stays inside resolves like the path it stands for
    EXPECT_EQ(std::string(m_files->fullPathFromRelativePath("ui/../script/10.dt")),
              m_package + "/script/10.dt");
    EXPECT_EQ(std::string(m_files->fullPathFromRelativePath("./script/10.dt")),
              m_package + "/script/10.dt");
}

TEST_F(FileLayerTest, UnscrambleOfOneByteRotatesItWithinItselfAndComplementsIt)
{
    const unsigned r = ResourceFormat::kScrambleRotation;
    unsigned char byte = 0x81;
    int outSize = 0;
    // The work is done in place: the pointer returned is the one passed in.
    EXPECT_EQ(m_files->unscrambleResourceData(&byte, 1, &outSize), &byte);
    EXPECT_EQ(outSize, 1);
    // Bits pushed out at the top come back at the bottom. Were r 3, 0x81 would become 0x08 | 0x04
    // = 0x0C, and its complement 0xF3 would be the result.
    unsigned char rotated = (unsigned char)((0x81 << r) | (0x81 >> (8 - r)));
    EXPECT_EQ(byte, (unsigned char)~rotated);
}

TEST_F(FileLayerTest, UnscrambleUndoesTheScrambleForEveryLength)
{
    for (int length = 1; length <= 40; ++length)
    {
        std::vector<unsigned char> plain(length);
        for (int i = 0; i < length; ++i)
            plain[i] = (unsigned char)(i * 37 + 11);
        // The scramble also works in place, so it gets a copy and the plain bytes stay available
        // for comparison.
        std::vector<unsigned char> stored = plain;
        ResourceScramble::scramble(stored.data(), stored.size());
        int outSize = 0;
        ASSERT_NE(m_files->unscrambleResourceData(stored.data(), length, &outSize), nullptr);
        EXPECT_EQ(outSize, length);
        EXPECT_EQ(stored, plain) << "length " << length;
    }
}

TEST_F(FileLayerTest, UnscrambleOfNothingGivesNullAndLeavesTheSize)
{
    unsigned char byte = 1;
    int outSize = 99;
    EXPECT_EQ(m_files->unscrambleResourceData(NULL, 4, &outSize), nullptr);
    EXPECT_EQ(m_files->unscrambleResourceData(&byte, 0, &outSize), nullptr);
    // With nothing to unscramble the size is not written, so a caller must test the pointer before
    // using it.
    EXPECT_EQ(outSize, 99);
}

TEST_F(FileLayerTest, ScrambleFlagIsKept)
{
    EXPECT_EQ(m_files->isResourcesScrambled(), 0);
    m_files->setResourcesScrambled(1);
    EXPECT_EQ(m_files->isResourcesScrambled(), 1);
}

TEST_F(FileLayerTest, DecodedFileDataBeforeADecoderIsInstalledFailsCleanly)
{
    gctest::writeFile(m_package + "/pack/a.7z", "packed bytes");
    gctest::LogCapture log;
    int outSize = 42;
    EXPECT_EQ(m_files->getDecodedFileData(m_files->fullPathFromRelativePath("pack/a.7z"), &outSize),
              nullptr);
    // Here the failure does write the size: 42 becomes 0. The call below shows that a null size
    // pointer is accepted as well.
    EXPECT_EQ(outSize, 0);
    EXPECT_TRUE(log.contains("no decoder installed"));
    EXPECT_EQ(m_files->getDecodedFileData(m_files->fullPathFromRelativePath("pack/a.7z"), NULL),
              nullptr);
}

TEST_F(FileLayerTest, DecoderGetsTheBytesAsReadWhileTheFlagIsOff)
{
    gctest::writeFile(m_package + "/pack/a.7z", "packed bytes");
    m_files->setDataDecoder(recordingDecoder);
    // The counter outlives a single test, so it has to start from zero here.
    s_decoderCalls = 0;
    int outSize = 0;
    unsigned char* data =
        m_files->getDecodedFileData(m_files->fullPathFromRelativePath("pack/a.7z"), &outSize);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(s_decoderCalls, 1);
    EXPECT_EQ(s_decoderInput, "packed bytes");
    EXPECT_EQ(std::string((const char*)data, outSize), "packed bytes");
    delete[] data;
}

TEST_F(FileLayerTest, DecoderGetsUnscrambledBytesWhileTheFlagIsOn)
{
    std::string plain = "the plain resource";
    std::string stored = plain;
    ResourceScramble::scramble((unsigned char*)&stored[0], stored.size());
    gctest::writeFile(m_assets + "/pack/b.7z", stored);
    m_files->setDataDecoder(recordingDecoder);
    m_files->setResourcesScrambled(1);
    int outSize = 0;
    // Deleting a null result is harmless, and the input left by another test differs from this
    // text, so a decoder that was never called still fails the comparison.
    delete[] m_files->getDecodedFileData(m_files->fullPathFromRelativePath("pack/b.7z"), &outSize);
    EXPECT_EQ(s_decoderInput, plain);
}

TEST_F(FileLayerTest, SubpathsListTheResolvedFolderAtEveryDepth)
{
    gctest::writeFile(m_package + "/script/10.dt", "a");
    gctest::writeFile(m_package + "/script/ui/main.dt", "b");

    std::vector<std::string> entries;
    EXPECT_TRUE(m_files->getSubpathsAtPath("script", &entries));
    // The order of a directory listing is not fixed, so both sides are compared sorted.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries,
              (std::vector<std::string>{m_package + "/script/10.dt", m_package + "/script/ui",
                                        m_package + "/script/ui/main.dt"}));

    // once the folder is in the override directory, that copy is the one listed
    gctest::writeFile(m_assets + "/script/ui/main.dt", "c");
    // Entries are appended to the vector, so the first listing must be dropped.
    entries.clear();
    EXPECT_TRUE(m_files->getSubpathsAtPath("script", &entries));
    std::sort(entries.begin(), entries.end());
    // The two folders are not merged: 10.dt exists only in the package's script folder and is gone
    // from the list.
    EXPECT_EQ(entries,
              (std::vector<std::string>{m_assets + "/script/ui", m_assets + "/script/ui/main.dt"}));
}

TEST_F(FileLayerTest, SubpathsOfAMissingFolderAppendNothing)
{
    std::vector<std::string> entries = {"kept"};
    // A missing folder still counts as success and adds nothing; a null path is what returns
    // false.
    EXPECT_TRUE(m_files->getSubpathsAtPath("no-such-folder", &entries));
    EXPECT_EQ(entries, std::vector<std::string>{"kept"});
    EXPECT_FALSE(m_files->getSubpathsAtPath(NULL, &entries));
}
