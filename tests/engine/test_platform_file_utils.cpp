/*
 * Checks how the shared CCFileUtils finds files, reads them and turns property lists into engine
 * containers. The fixture writes a small tree into a scratch folder and points the shared object
 * at it, so lookups, reads and plist parsing run against real files. The object outlives each
 * test, so setup and teardown both write the search settings instead of relying on what an earlier
 * test left.
 */
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCPlistReader.h"
#include "CCString.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"

using namespace cocos2d;

namespace {

using gctest::writeFile;

class FileUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Names are appended to root directly, so it has to end with a slash.
        root = folder.path() + "/";
        // The same relative name exists in two places with different contents, so the text read
        // back tells which place the lookup picked.
        writeFile(root + "ui/panel.json", "{\"package\":true}");
        writeFile(root + "hd/ui/panel.json", "{\"hd\":true}");
        writeFile(root + "ui/empty.txt", "");
        utils = CCFileUtils::sharedFileUtils();
        utils->setResourceRootPath(root);
        utils->setResourceDirectory("");
    }
    void TearDown() override
    {
        // The root, the directory and the popup flag live in the shared object, so they are put
        // back here or they would leak into the next test.
        utils->setResourceRootPath("");
        utils->setResourceDirectory("");
        utils->setPopupNotify(true);
    }

    // Gives the content as a string, or the text "<null>" for a null buffer, so that a failed read
    // differs from an empty file. The buffer belongs to the caller and is freed with delete[] once
    // copied.
    std::string read(const char* name, unsigned long* size = nullptr)
    {
        unsigned long got = 0;
        unsigned char* data = utils->getFileData(name, "rb", &got);
        if (size)
            *size = got;
        std::string text = data ? std::string((const char*)data, got) : std::string("<null>");
        delete[] data;
        return text;
    }

    gctest::ScratchFolder folder{"file-utils"};
    std::string root;
    CCFileUtils* utils = nullptr;
};

} // namespace

TEST_F(FileUtilsTest, RelativePathsResolveInTheResourceRoot)
{
    EXPECT_EQ(std::string(utils->fullPathFromRelativePath("ui/panel.json")),
              root + "ui/panel.json");
    EXPECT_EQ(read("ui/panel.json"), "{\"package\":true}");
    // absolute paths are taken as they are
    EXPECT_EQ(std::string(utils->fullPathFromRelativePath((root + "ui/panel.json").c_str())),
              root + "ui/panel.json");
}

TEST_F(FileUtilsTest, ResourceDirectoryIsSearchedFirst)
{
    utils->setResourceDirectory("hd");
    // The directory was set without a slash and comes back with one, ready to stand between the
    // root and a relative name.
    EXPECT_EQ(std::string(utils->getResourceDirectory()), "hd/");
    EXPECT_EQ(read("ui/panel.json"), "{\"hd\":true}");
    // The same name must now give other content, so a lookup result from before the change may not
    // be reused.
    utils->setResourceDirectory("");
    EXPECT_EQ(read("ui/panel.json"), "{\"package\":true}");
}

TEST_F(FileUtilsTest, PathFoundNowhereComesBackUnchanged)
{
    EXPECT_STREQ(utils->fullPathFromRelativePath("ui/missing.png"), "ui/missing.png");
    // EXPECT_STREQ tells a null pointer from an empty string, so both calls must return a real,
    // empty string.
    EXPECT_STREQ(utils->fullPathFromRelativePath(""), "");
    EXPECT_STREQ(utils->fullPathFromRelativePath(nullptr), "");
}

TEST_F(FileUtilsTest, ReturnedPathsStayValidAcrossLaterCalls)
{
    // The raw pointer is held over a hundred lookups of different names; one shared result buffer
    // would have been overwritten by then.
    const char* first = utils->fullPathFromRelativePath("ui/panel.json");
    for (int i = 0; i < 100; ++i)
    {
        utils->fullPathFromRelativePath(("ui/other" + std::to_string(i)).c_str());
    }
    EXPECT_EQ(std::string(first), root + "ui/panel.json");
}

TEST_F(FileUtilsTest, UnreadableFilesGiveNullAndSizeZero)
{
    utils->setPopupNotify(false);
    unsigned long size = 99;
    // read() stores its own counter in size, which replaces the 99; zero shows that the failed
    // call reported no bytes.
    EXPECT_EQ(read("ui/missing.png", &size), "<null>");
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(read("ui", &size), "<null>") << "a folder is not a file";
    EXPECT_EQ(read(nullptr, &size), "<null>");
    // an empty file is read, as an empty buffer
    EXPECT_EQ(read("ui/empty.txt", &size), "");
    // The size is 0 as for the failures above; only the text, "" against "<null>", tells an empty
    // file from an unreadable one.
    EXPECT_EQ(size, 0u);
}

TEST_F(FileUtilsTest, FileNextToAnotherFile)
{
    // The result is the folder part of the second argument plus the first. Neither file exists and
    // no root is put in front; "sheet.plist" has no folder part, so the name comes back alone.
    EXPECT_STREQ(utils->fullPathFromRelativeFile("sheet.png", "ui/sheet.plist"), "ui/sheet.png");
    EXPECT_STREQ(utils->fullPathFromRelativeFile("sheet.png", "sheet.plist"), "sheet.png");
}

TEST_F(FileUtilsTest, WriteablePathIsCreatedAndEndsWithASlash)
{
    // The fixture creates neither "documents" nor "deeper", so both levels have to be made.
    const std::string documents = root + "documents/deeper";
    utils->setWriteablePath(documents);
    EXPECT_EQ(utils->getWriteablePath(), documents + "/");
    struct stat info;
    ASSERT_EQ(stat(documents.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(FileUtilsTest, PropertyListsBecomeEngineContainers)
{
    writeFile(root + "config.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                     "<plist version=\"1.0\"><dict>\n"
                                     "  <key>channelId</key><string>A&amp;B &#x9ED1;</string>\n"
                                     "  <key>count</key><integer>42</integer>\n"
                                     "  <key>ratio</key><real>0.5</real>\n"
                                     "  <key>on</key><true/>\n"
                                     "  <key>off</key><false/>\n"
                                     "  "
                                     "<key>list</key><array><string>a</string><dict><key>k</"
                                     "key><string>v</string></dict></array>\n"
                                     "</dict></plist>\n");
    CCDictionary* dict = utils->createCCDictionaryWithContentsOfFile("config.plist");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->count(), 6u);
    // The entity becomes a plain &, and the character reference 9ED1 becomes its three UTF-8 bytes
    // E9 BB 91.
    EXPECT_STREQ(dict->valueForKey("channelId")->getCString(), "A&B \xE9\xBB\x91");
    // Scalars are stored as strings: numbers keep their spelling, while true and false become "1"
    // and "0".
    EXPECT_STREQ(dict->valueForKey("count")->getCString(), "42");
    EXPECT_STREQ(dict->valueForKey("ratio")->getCString(), "0.5");
    EXPECT_STREQ(dict->valueForKey("on")->getCString(), "1");
    EXPECT_STREQ(dict->valueForKey("off")->getCString(), "0");
    CCArray* list = dynamic_cast<CCArray*>(dict->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2u);
    CCDictionary* inner = dynamic_cast<CCDictionary*>(list->objectAtIndex(1));
    ASSERT_NE(inner, nullptr);
    EXPECT_STREQ(inner->valueForKey("k")->getCString(), "v");

    // the thread-safe reader hands over its one reference
    CCDictionary* owned =
        ccFileUtils_dictionaryWithContentsOfFileThreadSafe((root + "config.plist").c_str());
    ASSERT_NE(owned, nullptr);
    // With a count of exactly 1, the single release() below is what frees the dictionary.
    EXPECT_EQ(owned->retainCount(), 1u);
    owned->release();
}

TEST_F(FileUtilsTest, BrokenPropertyListsGiveNull)
{
    // The tags are balanced, so the text stands out by its 1000 nested levels; the call must
    // return null instead of running out of stack.
    std::string deep = "<plist>";
    for (int i = 0; i < 1000; ++i)
        deep += "<array>";
    for (int i = 0; i < 1000; ++i)
        deep += "</array>";
    deep += "</plist>";
    const std::string broken[] = {
        "<plist><dict><key>a</key><string>unclosed</dict></plist>",
        "<plist><dict><key>a</key><string>cut off",
        "<plist><dict/></plist><plist/>", // two roots
        "<plist><array/></plist>",        // an array where a dict is wanted
        "<plist><dict><key>a</key><string>&#0;</string></dict></plist>",
        deep, // nesting deeper than any real file
        "not xml at all",
        "",
    };
    for (const std::string& text : broken)
    {
        // The nested case is 15015 characters long, so only the start of each text goes into the
        // trace.
        SCOPED_TRACE(text.substr(0, 60));
        writeFile(root + "broken.plist", text);
        utils->setPopupNotify(false);
        EXPECT_EQ(utils->createCCDictionaryWithContentsOfFile("broken.plist"), nullptr);
    }
    EXPECT_EQ(utils->createCCArrayWithContentsOfFile("missing.plist"), nullptr);
    // This text has no XML declaration or DOCTYPE either and still loads, so leaving those out is
    // not what makes the cases above fail.
    writeFile(root + "list.plist",
              "<plist><array><integer>1</integer><integer>2</integer></array></plist>");
    CCArray* array = utils->createCCArrayWithContentsOfFile("list.plist");
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->count(), 2u);
}

TEST_F(FileUtilsTest, DictionaryOfAnUnreadableFileIsEmpty)
{
    utils->setPopupNotify(false);
    writeFile(root + "broken.plist", "<plist><dict><key>a</key>");
    const char* names[] = {"missing.plist", "broken.plist"};
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        CCDictionary* dict =
            CCDictionary::createWithContentsOfFile(utils->fullPathFromRelativePath(name));
        // Unlike createCCDictionaryWithContentsOfFile, which gives null for such files, this call
        // gives an empty dictionary; only a null path gives null.
        ASSERT_NE(dict, nullptr);
        EXPECT_EQ(dict->count(), 0u);
    }
    EXPECT_EQ(CCDictionary::createWithContentsOfFile(NULL), nullptr);
}
