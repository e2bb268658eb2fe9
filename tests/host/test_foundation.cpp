/*
 * Tests the host's versions of the platform's foundation services: property lists, JSON, bundle,
 * files, notifications, text and settings. Readers are given good, damaged and hostile input, and
 * they must report failure through their result rather than leave half-read values. The bundle,
 * file manager and notification center are shared objects. The bundle test therefore points the
 * main bundle at a fixture package, the file tests write into scratch folders, and the
 * notification fixture takes its observers out again.
 */
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/foundation/NSPropertyListSerialization.h"
#include "host/foundation/NSString.h"
#include "host/foundation/NSStringEncoding.h"
#include "host/foundation/Settings.h"
#include "host/support/HostTestSupport.h"

#include "common/ScratchFolder.h"
#include "common/Files.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The folder comes from a macro defined by the build. The tests here read from the package and
// write elsewhere.
const std::string kPackage = std::string(GC_FIXTURES_DIR) + "/package";

TEST(PropertyListTest, ReadsEveryKindOfValue)
{
    Json::Value config =
        host::NSPropertyListSerialization::dictionaryWithContentsOfFile(kPackage + "/config.plist");
    ASSERT_TRUE(config.isObject());
    EXPECT_EQ("http://127.0.0.1:8080/update/", config["updateUrl"].asString());
    // A bare ampersand is not allowed in XML, so this value also checks that escapes are resolved.
    EXPECT_EQ("渠道&1", config["channelId"].asString());
    EXPECT_TRUE(config["isNewResClient"].asBool());
    EXPECT_EQ(12, config["gameId"].asInt64());
    EXPECT_DOUBLE_EQ(0.75, config["ratio"].asDouble());
    ASSERT_TRUE(config["servers"].isArray());
    EXPECT_EQ("a", config["servers"][0].asString());
    // Reaches through an array into a dictionary inside it, and the number is negative.
    EXPECT_EQ(-4003, config["servers"][1]["port"].asInt());
    // JSON values have no type for raw bytes, so data stays as its Base64 text ("hello" here).
    EXPECT_EQ("aGVsbG8=", config["blob"].asString());
    EXPECT_EQ("", config["empty"].asString());
    EXPECT_TRUE(config.isMember("empty"));
}

TEST(PropertyListTest, DamagedOrForeignInputIsRefusedWithAReason)
{
    // The second text is a fragment that the error message must contain, which leaves the rest of
    // the wording free. "12x" must be refused as a whole and not read as 12, and "bplist00" is the
    // signature of the platform's binary format.
    const std::pair<const char*, const char*> cases[] = {
        {"<plist><dict><key>a</key></dict></plist>", "no value"},
        {"<plist><dict><string>x</string></dict></plist>", "without <key>"},
        {"<plist><integer>12x</integer></plist>", "integer"},
        {"<plist><dict><key>a</key><string>b</string>", "not XML"},
        {"<html/>", "no <plist>"},
        {"bplist00\x01\x02", "binary"},
        {"<plist><thing/></plist>", "unknown"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        Json::Value out;
        std::string error;
        EXPECT_FALSE(host::NSPropertyListSerialization::propertyListWithData(c.first, out, &error));
        EXPECT_NE(std::string::npos, error.find(c.second)) << error;
        // The caller's value stays null on failure, so a partly read list cannot be taken for a
        // whole one.
        EXPECT_TRUE(out.isNull());
    }
}

TEST(PropertyListTest, EntitiesAreNotExpandedAndNothingIsFetched)
{
    // Declares an entity that stands for a local file. A parser that expanded it would put the
    // file's text into the value.
    const char* hostile =
        "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>"
        "<plist><dict><key>a</key><string>&secret;</string></dict></plist>";
    Json::Value out;
    // The result is not checked: refusing the list and leaving the text empty are both acceptable,
    // as long as the file's text does not appear.
    host::NSPropertyListSerialization::propertyListWithData(hostile, out);
    EXPECT_EQ("", out["a"].asString());
}

TEST(PropertyListTest, WrittenListsReadBackTheSame)
{
    Json::Value value(Json::objectValue);
    // These characters are markup in XML and have to be escaped on writing.
    value["noticeUrl"] = "http://example.org/notice?a=1&b=<2>";
    // An XML parser turns a carriage return, alone or before a line feed, into a line feed. To
    // survive the round trip it must be written as a character reference, and the next entry asks
    // the same for keys.
    value["lines"] = "one\rtwo\r\nthree\n";
    value["key\rwith a return"] = "\r";
    value["count"] = Json::Int64(3);
    value["on"] = false;
    value["list"].append("x");
    value["list"].append(1.5);
    Json::Value back;
    ASSERT_TRUE(host::NSPropertyListSerialization::propertyListWithData(
        host::NSPropertyListSerialization::dataWithPropertyList(value), back));
    // The comparison includes the types, so 3 has to come back as an integer and 1.5 as a real
    // number.
    EXPECT_EQ(value, back);
}

TEST(JSONTest, CompactAndPrettyWriting)
{
    Json::Value value(Json::objectValue);
    value["msg"] = "登录成功";
    value["type"] = 5;
    // Members come out sorted by name, which makes the text predictable, and Chinese characters
    // are written as they are instead of as escapes.
    EXPECT_EQ("{\"msg\":\"登录成功\",\"type\":5}",
              host::NSJSONSerialization::dataWithJSONObject(value));
    EXPECT_EQ("{\n  \"msg\" : \"登录成功\",\n  \"type\" : 5\n}",
              host::NSJSONSerialization::dataWithJSONObject(
                  value, host::NSJSONSerialization::kWritingPrettyPrinted));
}

TEST(JSONTest, ReadingIsStrict)
{
    Json::Value out;
    std::string error;
    EXPECT_TRUE(host::NSJSONSerialization::JSONObjectWithData(
        "{\"status\":\"VXDL_000\",\"sid\":\"s1\"}", out));
    EXPECT_EQ("VXDL_000", out["status"].asString());
    // Covers an empty reply, a server's error page, text after a complete value, single quotes,
    // and nesting deep enough to exhaust a recursive parser without a limit.
    for (const std::string& bad :
         {std::string(), std::string("<html>500</html>"), std::string("{\"a\":1} trailing"),
          std::string("{'a':1}"), std::string(100000, '[')})
    {
        // Shortened because the last text is 100000 characters long.
        SCOPED_TRACE(bad.substr(0, 20));
        EXPECT_FALSE(host::NSJSONSerialization::JSONObjectWithData(bad, out, &error));
        // The first good parse left a value in it, so this also shows that a failure clears the
        // old result.
        EXPECT_TRUE(out.isNull());
        EXPECT_FALSE(error.empty());
    }
}

TEST(BundleTest, InfoValuesAndResourceLookup)
{
    host::NSBundle::setMainBundlePath(kPackage);
    host::NSBundle* bundle = host::NSBundle::mainBundle();
    EXPECT_EQ(kPackage, bundle->bundlePath());
    EXPECT_EQ("游戏", bundle->objectForInfoDictionaryKey("CFBundleName"));
    EXPECT_EQ("1.1.0", bundle->objectForInfoDictionaryKey("CFBundleVersion"));
    EXPECT_EQ("com.example.game", bundle->bundleIdentifier());
    EXPECT_EQ("", bundle->objectForInfoDictionaryKey("NoSuchKey"));

    EXPECT_EQ(kPackage + "/config.plist", bundle->pathForResource("config", "plist"));
    // The third argument names a folder inside the bundle to search instead of its top.
    EXPECT_EQ(kPackage + "/vxsdk.bundle/ruleContent.txt",
              bundle->pathForResource("ruleContent", "txt", "vxsdk.bundle"));
    EXPECT_EQ("", bundle->pathForResource("missing", "plist"));
    EXPECT_EQ("", bundle->pathForResource("vxsdk", "bundle")); // a folder is not a resource file
    // The path would lead back to an existing file, so the empty answer shows that climbing out of
    // the bundle is refused, not that the file is missing.
    EXPECT_EQ("", bundle->pathForResource("../package/config", "plist"));
    // The paths are expected in the order of their names, whatever order the file system lists
    // them in.
    EXPECT_EQ((std::vector<std::string>{kPackage + "/res1.zip", kPackage + "/res2.zip"}),
              bundle->pathsForResourcesOfType("zip"));
    // Without a translation the key itself is the text to show.
    EXPECT_EQ("亲，正在玩命解压中", bundle->localizedStringForKey("亲，正在玩命解压中"));
}

TEST(FileManagerTest, FoldersFilesAndSizes)
{
    gctest::ScratchFolder folder;
    host::NSFileManager* files = host::NSFileManager::defaultManager();
    std::string assets = folder.file("Documents/assets/script");
    // Three levels are missing, and without permission to create the ones between the call fails.
    EXPECT_FALSE(files->createDirectoryAtPath(assets, false));
    EXPECT_TRUE(files->createDirectoryAtPath(assets, true));
    EXPECT_TRUE(files->isDirectoryAtPath(assets));
    ASSERT_TRUE(gctest::writeFile(assets + "/10.dt", "12345"));
    // Starts as true, so the check below fails unless the call really writes the answer.
    bool isDirectory = true;
    EXPECT_TRUE(files->fileExistsAtPath(assets + "/10.dt", &isDirectory));
    EXPECT_FALSE(isDirectory);
    EXPECT_EQ(5, files->fileSizeAtPath(assets + "/10.dt"));
    // A folder has no file size; -1 keeps it apart from an empty file, whose size is 0.
    EXPECT_EQ(-1, files->fileSizeAtPath(assets));
    EXPECT_EQ((std::vector<std::string>{"10.dt"}), files->contentsOfDirectoryAtPath(assets));

    // Removes the folder with all it contains but leaves its parent.
    EXPECT_TRUE(files->removeItemAtPath(folder.file("Documents/assets")));
    EXPECT_FALSE(files->fileExistsAtPath(folder.file("Documents/assets")));
    EXPECT_TRUE(files->isDirectoryAtPath(folder.file("Documents")));
    std::string error;
    // Removing what is no longer there is a failure with a reason, not a silent success.
    EXPECT_FALSE(files->removeItemAtPath(folder.file("Documents/assets"), &error));
    EXPECT_FALSE(error.empty());
}

TEST(FileManagerTest, AtomicWriteReplacesWholeAndLeavesNoTemporary)
{
    gctest::ScratchFolder folder;
    host::NSFileManager* files = host::NSFileManager::defaultManager();
    // Longer than the text that replaces it: writing over it in place without truncating would
    // leave its tail behind "new".
    ASSERT_TRUE(
        files->writeFileAtomically(folder.file("PERSISTENT"), "old content that is longer"));
    ASSERT_TRUE(files->writeFileAtomically(folder.file("PERSISTENT"), "new", 0600));
    EXPECT_EQ("new", gctest::readFile(folder.file("PERSISTENT")));
    // The target is the sole entry left, so whatever file the new content was first written to is
    // gone.
    EXPECT_EQ((std::vector<std::string>{"PERSISTENT"}),
              files->contentsOfDirectoryAtPath(folder.path()));
    // The folders on the way must exist already; they are not created.
    EXPECT_FALSE(files->writeFileAtomically(folder.file("no/such/folder/file"), "x"));
}

TEST(FileManagerTest, PathHelpers)
{
    // One slash joins the parts, whether the first brings it or the second does.
    EXPECT_EQ("/a/b", host::NSFileManager::joinPath("/a/", "b"));
    EXPECT_EQ("/a/b", host::NSFileManager::joinPath("/a", "/b"));
    EXPECT_EQ("a.zip", host::NSFileManager::lastPathComponent("http://h/res/a.zip"));
    // A slash at the end is ignored rather than giving an empty name.
    EXPECT_EQ("res", host::NSFileManager::lastPathComponent("/x/res/"));
}

// The center is shared by the whole process, while the callbacks write into m_heard of one fixture
// object. They must be removed before that object is destroyed, or a later notification would call
// into freed memory.
class NotificationTest : public ::testing::Test
{
protected:
    host::NSNotificationCenter* center() { return host::NSNotificationCenter::defaultCenter(); }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i)
        {
            // Done for all three, including those a test never added, so removing an unknown
            // observer has to be harmless.
            center()->removeObserver(&m_observers[i]);
        }
    }
    // Only the addresses are used, as identities for adding and removing; the values are never
    // read.
    int m_observers[3] = {0, 0, 0};
    std::vector<std::string> m_heard;
};

struct Result
{
    bool isSuccess;
    std::string msg;
};

TEST_F(NotificationTest, ObserversHearTheirNameWithObjectAndUserInfo)
{
    center()->addObserver(
        &m_observers[0], "vxsdk_login_result_notification", [&](const host::NSNotification& n) {
            // Names the very type that is posted below, a shared pointer and not the structure
            // itself.
            const auto* result = n.objectAs<std::shared_ptr<Result>>();
            // A failure here leaves the callback, not the test; the comparison at the end then
            // fails as well, because nothing was recorded.
            ASSERT_NE(nullptr, result);
            m_heard.push_back("login " + (*result)->msg + " " + n.userInfo["sid"].asString());
        });
    center()->addObserver(&m_observers[1], "vxsdk_init_result_notification",
                          [&](const host::NSNotification&) { m_heard.push_back("init"); });
    Json::Value info;
    info["sid"] = "s1";
    center()->postNotificationName("vxsdk_login_result_notification",
                                   std::make_shared<Result>(Result{true, "ok"}), info);
    // A notification without observers has no effect.
    center()->postNotificationName("unheard");
    EXPECT_EQ((std::vector<std::string>{"login ok s1"}), m_heard);
}

TEST_F(NotificationTest, RemovalFromEveryNameAndFromOne)
{
    for (const char* name : {"a", "b"})
    {
        // The name is captured by value because the loop variable is gone by the time the callback
        // runs.
        center()->addObserver(&m_observers[0], name,
                              [&, name](const host::NSNotification&) { m_heard.push_back(name); });
    }
    // Removes the observer from one name, so "a" stays silent while "b" is still heard; the
    // removal without a name further down ends that too.
    center()->removeObserver(&m_observers[0], "a");
    center()->postNotificationName("a");
    center()->postNotificationName("b");
    center()->removeObserver(&m_observers[0]);
    center()->postNotificationName("b");
    EXPECT_EQ((std::vector<std::string>{"b"}), m_heard);
    EXPECT_EQ(0u, center()->observerCount("b"));
}

TEST_F(NotificationTest, ObserverRemovingItselfOrOthersWhileNotified)
{
    // The list of observers changes while it is being served. One removed during a notification is
    // not called, even though its turn was still to come, and one added during it waits for the
    // next.
    center()->addObserver(&m_observers[0], "n", [&](const host::NSNotification&) {
        m_heard.push_back("first");
        // The callback removes itself and goes on using its captures, so the center has to keep it
        // alive until it returns.
        center()->removeObserver(&m_observers[0]);
        center()->removeObserver(&m_observers[1]);
        center()->addObserver(&m_observers[2], "n",
                              [&](const host::NSNotification&) { m_heard.push_back("added"); });
    });
    center()->addObserver(&m_observers[1], "n",
                          [&](const host::NSNotification&) { m_heard.push_back("second"); });
    center()->postNotificationName("n");
    EXPECT_EQ((std::vector<std::string>{"first"}), m_heard);
    center()->postNotificationName("n");
    // The second round reaches just the observer that the first one added.
    EXPECT_EQ((std::vector<std::string>{"first", "added"}), m_heard);
}

TEST(StringEncodingTest, NoticeTextInGB18030)
{
    // Made with: printf '公告<;>欢迎' | iconv -f UTF-8 -t GB18030
    const std::string gb18030 = "\xb9\xab\xb8\xe6<;>\xbb\xb6\xd3\xad";
    // The same text takes 11 bytes in GB18030, two for a Chinese character, and 15 in UTF-8. The
    // replacement "?" turns a failed conversion into a plain mismatch.
    EXPECT_EQ(
        "公告<;>欢迎",
        host::NSStringEncoding::decode(gb18030, host::NSStringEncoding::kGB18030).value_or("?"));
    EXPECT_EQ(gb18030,
              host::NSStringEncoding::encode("公告<;>欢迎", host::NSStringEncoding::kGB18030)
                  .value_or("?"));
    // 0x81 begins a character of several bytes, so alone it is cut off and must be refused.
    EXPECT_FALSE(host::NSStringEncoding::decode("\x81", host::NSStringEncoding::kGB18030));
}

TEST(StringEncodingTest, UTF8IsValidatedNotTrusted)
{
    for (const char* good : {"", "v=1.0.2;", "登录", "\xF0\x9F\x98\x80"})
    {
        EXPECT_TRUE(host::NSStringEncoding::decode(good, host::NSStringEncoding::kUTF8)) << good;
    }
    // In turn: a first byte without its second, a slash written in two bytes instead of one, a
    // surrogate (U+D800), a three-byte character cut short, and a byte that never occurs in UTF-8.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xE6\x97", "\xFF"})
    {
        EXPECT_FALSE(host::NSStringEncoding::decode(bad, host::NSStringEncoding::kUTF8));
    }
}

TEST(StringTest, ComponentsKeepEmptyPartsAsThePlatformDoes)
{
    using host::NSString;
    using Parts = std::vector<std::string>;
    // There is one part more than there are separators, so a separator at the end adds an empty
    // part and an empty text still gives one.
    EXPECT_EQ((Parts{"a", "b", ""}), NSString::componentsSeparatedByString("a;b;", ";"));
    EXPECT_EQ((Parts{""}), NSString::componentsSeparatedByString("", ";"));
    EXPECT_EQ((Parts{"", "", ""}), NSString::componentsSeparatedByString("<;><;>", "<;>"));
    // An empty separator splits nothing; searching for it would match everywhere without moving
    // on.
    EXPECT_EQ((Parts{"whole"}), NSString::componentsSeparatedByString("whole", ""));
    EXPECT_EQ("a b", NSString::stringByTrimmingWhitespaceAndNewlines(" \r\n\ta b\n "));
    EXPECT_EQ("", NSString::stringByTrimmingWhitespaceAndNewlines(" \n"));
    EXPECT_EQ("x\ny\n", NSString::stringByReplacingOccurrencesOfString("x<t>y<t>", "<t>", "\n"));
    EXPECT_EQ("aaa", NSString::stringByReplacingOccurrencesOfString("a", "a", "aaa"))
        << "replacements are not read again";
}

TEST(StringTest, PercentEncodingKeepsOnlyTheUnreservedCharacters)
{
    using host::NSString;
    // A blank becomes %20 and not a plus sign.
    EXPECT_EQ("a-Z_0.~%20%7B%22%3A%26%3D%2F%3F%25",
              NSString::stringByAddingPercentEncoding("a-Z_0.~ {\":&=/?%"));
    // The escapes stand for UTF-8 bytes, so one Chinese character gives three.
    EXPECT_EQ("%E6%94%AF", NSString::stringByAddingPercentEncoding("支"));
    std::string decoded;
    // Hex digits are accepted in either case. The x directly after %af is a letter of its own,
    // since an escape takes exactly two digits.
    ASSERT_TRUE(NSString::stringByRemovingPercentEncoding("%E6%94%afx%7b", &decoded));
    EXPECT_EQ("支x{", decoded);
    // An escape cut off at the end or without hex digits fails the whole text instead of being
    // passed through.
    for (const char* bad : {"%", "%4", "%G0", "a%2"})
    {
        EXPECT_FALSE(NSString::stringByRemovingPercentEncoding(bad, &decoded)) << bad;
    }
}

TEST(SettingsTest, FileValuesCodeOverridesAndLists)
{
    // An object of its own, so the shared host settings are not touched.
    host::Settings settings;
    EXPECT_TRUE(
        settings.loadText("{\"hosts\":[\"a.example\",\"b.example\"],\"x\":\"1, 2 ,3\",\"n\":4}"));
    EXPECT_EQ((std::vector<std::string>{"a.example", "b.example"}),
              settings.stringListForKey("hosts"));
    // A text with commas works as a list too, with the blanks around its parts removed.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), settings.stringListForKey("x"));
    EXPECT_EQ(4, settings.numberForKey("n"));
    // The value set in code takes the place of the 4 that was loaded, and with another type.
    settings.setValue("n", "five");
    EXPECT_EQ("five", settings.stringForKey("n"));
    // The top level has to be an object. After this failed load and the next one, the earlier
    // values still stand.
    EXPECT_FALSE(settings.loadText("[1,2]"));
    EXPECT_FALSE(settings.loadText("{\"n\": " + std::string(100000, '[')));
    EXPECT_EQ("five", settings.stringForKey("n"));
    EXPECT_EQ("fallback", settings.stringForKey("missing", "fallback"));
}

} // namespace
