// Resource digests: MD5 itself against RFC 1321's vectors (and against the host's crypto
// library for every block boundary), file and folder digests through the file layer with the
// override directory, and the script-facing combination with a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "services/MD5Context.h"
#include "services/MD5FileUtil.h"
#include "CCFileUtils.h"
#include "host/crypto/MD5.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"

// Checks MD5Context against known digests and a second implementation, then MD5FileUtil against
// values composed from it. The fixture points the shared CCFileUtils at a package and a documents
// folder inside a scratch folder; a test writes its files there and asks for digests by relative
// name. Expected file and folder values are built with md5(), so they mean something only while
// the MD5Digest tests pass.
USING_NS_CC;
using QZRM::MD5Context;
using QZRM::MD5FileUtil;

namespace {

std::string md5(const std::string& bytes)
{
    return MD5Context::hexDigest(bytes);
}

// The digest of zero bytes, which an empty file and a subfolder's own entry each add to a folder's
// digest.
const std::string kEmptyDigest = "d41d8cd98f00b204e9800998ecf8427e";

// A package and a documents folder (whose "assets" is the override directory) for the file
// layer.
class ResourceDigestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_package = m_root.file("package");
        m_documents = m_root.file("documents");
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        files->setResourceRootPath(m_package);
        files->setWriteablePath(m_documents);
        // The file layer is one object for the whole process and remembers the paths it has found;
        // without this, a name used by an earlier test could still lead to that test's folder.
        files->purgeCachedEntries();
    }

    void TearDown() override { CCFileUtils::sharedFileUtils()->purgeCachedEntries(); }

    // A failed write ends only this helper, not the test that called it.
    void packageFile(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(gctest::writeFile(m_package + "/" + name, bytes));
    }

    // The name is relative, as for packageFile, so the same name given to both makes the override
    // copy hide the packaged one.
    void overrideFile(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(gctest::writeFile(m_documents + "/assets/" + name, bytes));
    }

    gctest::ScratchFolder m_root{"digests"};
    std::string m_package;
    std::string m_documents;
};

} // namespace

TEST(MD5Digest, RFC1321TestSuite)
{
    // The two longest inputs need a second 64-byte block: 62 bytes leave no room for the padding
    // byte and the 8-byte length (71 in all), and 80 bytes overrun a block by themselves.
    const struct
    {
        const char* input;
        const char* digest;
    } vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& v : vectors)
    {
        EXPECT_EQ(md5(v.input), v.digest) << '"' << v.input << '"';
    }
}

TEST(MD5Digest, FedInPiecesOrWholeAtEveryLengthAroundTheBlockBoundaries)
{
    std::string bytes;
    // As 37 is odd, the first 256 bytes take every value once, zero and those above 127 included,
    // so code that stops at a zero byte would be caught.
    for (int i = 0; i < 300; ++i)
    {
        bytes += static_cast<char>((i * 37 + 11) & 0xFF);
    }
    for (size_t length = 0; length <= bytes.size(); ++length)
    {
        const std::string input = bytes.substr(0, length);
        MD5Context pieces;
        // Seven does not divide 64, so blocks fill up across calls: nine pieces make 63 bytes, and
        // the tenth completes the block with one byte and carries six over. At length 0 nothing is
        // fed, and the digest must still be that of empty input.
        for (size_t at = 0; at < length; at += 7)
        {
            pieces.update(input.data() + at, std::min<size_t>(7, length - at));
        }
        const std::string expected = host::MD5::hexDigest(input);
        EXPECT_EQ(pieces.hexFinal(), expected) << length;
        EXPECT_EQ(md5(input), expected) << length;
    }
}

TEST(MD5Digest, ResetStartsANewDigest)
{
    MD5Context context;
    context.update("something else");
    // Finishing before the reset matters here: reset() has to clear a completed digest, not just
    // pending input.
    context.hexFinal();
    context.reset();
    context.update("abc");
    EXPECT_EQ(context.hexFinal(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(ResourceDigestTest, AFileDigest)
{
    packageFile("script/10.dt", "abc");
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFile, "script/10.dt"), md5("abc"));
    // The text is appended to the 32 hex characters of the file's digest, not to its raw bytes,
    // and the whole is digested again. An empty text does not skip this second round, so the
    // result still differs from getPathMD5's.
    EXPECT_EQ(MD5FileUtil::getClientScriptMD5("salt", MD5FileUtil::kPathFile, "script/10.dt"),
              md5(md5("abc") + "salt"));
    EXPECT_EQ(MD5FileUtil::getClientScriptMD5("", MD5FileUtil::kPathFile, "script/10.dt"),
              md5(md5("abc")));
}

TEST_F(ResourceDigestTest, UnreadablePathsAndOtherTypesGiveTheEmptyText)
{
    packageFile("script/10.dt", "abc");
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFile, "script/missing.dt"), "");
    // A failed path digest must not be combined with the text: md5("any text") would look like a
    // valid digest.
    EXPECT_EQ(
        MD5FileUtil::getClientScriptMD5("any text", MD5FileUtil::kPathFile, "script/missing.dt"),
        "");
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFile, "script"), "")
        << "a folder is no file";
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFolder, "missing"), "");
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFolder, "script/10.dt"), "")
        << "a file lists nothing";
    // The path names an existing file in the first check and an existing folder in the second, so
    // the type alone causes the empty result.
    for (int type : {0, 3, -1})
    {
        EXPECT_EQ(MD5FileUtil::getPathMD5(type, "script/10.dt"), "") << type;
        EXPECT_EQ(MD5FileUtil::getClientScriptMD5("x", type, "script"), "") << type;
    }
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFile, NULL), "");
}

TEST_F(ResourceDigestTest, AFolderWithOneEmptyFile)
{
    packageFile("only/empty.txt", "");
    // An empty file can be told from an unreadable path: it gives a full digest, not the empty
    // text.
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFolder, "only"), md5(kEmptyDigest));
}

TEST_F(ResourceDigestTest, AFolderIsDigestedEntryByEntryInNameOrder)
{
    // written out of order: the listing must not follow the directory's own order
    packageFile("script/zeta.dt", "z");
    packageFile("script/b/inner.dt", "inner");
    packageFile("script/alpha.dt", "a");
    packageFile("script/B.dt", "capital");
    // entries in byte order, each folder's entries right after it; a folder counts as empty input
    const std::string expected =
        md5(md5("capital") + md5("a") + kEmptyDigest + md5("inner") + md5("z"));
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFolder, "script"), expected);
    EXPECT_EQ(MD5FileUtil::getClientScriptMD5("v1", MD5FileUtil::kPathFolder, "script"),
              md5(expected + "v1"));
}

TEST_F(ResourceDigestTest, TheOverrideCopyIsDigestedInPlaceOfThePackagedOne)
{
    // Both copies of 10.dt differ in content, so the digest reveals which one was read.
    packageFile("script/10.dt", "packaged");
    packageFile("script/only-packaged.dt", "p");
    overrideFile("script/10.dt", "downloaded");
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFile, "script/10.dt"), md5("downloaded"));
    // the folder is listed where it is found first, the override directory: a file found only
    // in the package is not listed
    EXPECT_EQ(MD5FileUtil::getPathMD5(MD5FileUtil::kPathFolder, "script"), md5(md5("downloaded")));
}
