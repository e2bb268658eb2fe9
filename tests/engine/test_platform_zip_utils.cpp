/*
 * Checks the ZipUtils inflaters for memory, gzip files and CCZ files, and the ZipFile archive
 * reader, on good and damaged input. The input is made on the spot: sampleText() gives the
 * content, deflated() or makeArchive() packs it, and the tests then cut it or flip bytes. A
 * failure must show as a negative length or a null pointer, with no buffer left behind. Buffers
 * from ZipUtils are released with free(), those from getFileData() and getFileDataFromZip() with
 * delete[].
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <vector>
#include <zip.h>
#include "ZipUtils.h"
#include "common/Deflate.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "CCFileUtils.h"

using namespace cocos2d;

namespace {

// The numbered lines compress well but all differ, so a lost or repeated block shows up when the
// texts are compared.
std::string sampleText(size_t size)
{
    std::string text;
    for (size_t i = 0; text.size() < size; ++i)
    {
        text += "line " + std::to_string(i) + " of the sample\n";
    }
    // The loop adds whole lines and may overshoot, so the text is cut to the exact size, often in
    // the middle of a line.
    text.resize(size);
    return text;
}

using gctest::readFile;
using gctest::writeFile;

// Returns the length or the negative error code, and fills result only on success. A hint of 0
// selects the call that takes no hint.
int inflateBytes(const std::string& bytes, std::string* result, unsigned int hint = 0)
{
    // The marker is neither null nor a real buffer: a failing call that leaves out untouched is
    // caught by the null check below. It must not reach free(), hence the test there.
    unsigned char* out = (unsigned char*)0x1;
    std::vector<unsigned char> in(bytes.begin(), bytes.end());
    // data() of an empty vector may or may not be null, so null is passed explicitly to make the
    // empty case the same everywhere.
    int len = hint ? ZipUtils::ccInflateMemoryWithHint(in.empty() ? nullptr : in.data(),
                                                       (unsigned)in.size(), &out, hint)
                   : ZipUtils::ccInflateMemory(in.empty() ? nullptr : in.data(),
                                               (unsigned)in.size(), &out);
    if (len >= 0 && out)
    {
        result->assign((const char*)out, len);
    }
    if (len < 0)
    {
        EXPECT_EQ(out, nullptr) << "a failure leaves no buffer behind";
    }
    free(out == (unsigned char*)0x1 ? nullptr : out);
    return len;
}

} // namespace

TEST(ZipUtilsMemory, InflatesZlibAndGzipAlike)
{
    const std::string text = sampleText(700 * 1024); // larger than the first buffer
    for (bool gzip : {false, true})
    {
        SCOPED_TRACE(gzip ? "gzip" : "zlib");
        std::string result;
        EXPECT_EQ(inflateBytes(gctest::deflated(text, gzip), &result), (int)text.size());
        EXPECT_EQ(result, text);
        result.clear();
        // A hint of 16 bytes against 716800 bytes of output forces the buffer to grow.
        EXPECT_EQ(inflateBytes(gctest::deflated(text, gzip), &result, 16), (int)text.size());
        EXPECT_EQ(result, text);
    }
}

TEST(ZipUtilsMemory, BadInputFailsCleanly)
{
    const std::string good = gctest::deflated(sampleText(20000), false);
    std::string corrupt = good;
    // Starts behind the two-byte zlib header, so the header stays valid and the damage hits the
    // compressed data. XOR with a nonzero value changes every byte it touches.
    for (size_t i = 10; i < 40; ++i)
        corrupt[i] = (char)(corrupt[i] ^ 0x5a);
    std::string badChecksum = good;
    // A zlib stream ends in its checksum, so here the data still inflates in full and only the
    // final comparison can fail.
    badChecksum[badChecksum.size() - 1] ^= 0x01;
    const std::string gzipGood = gctest::deflated(sampleText(20000), true);

    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // A gzip trailer has 8 bytes, checksum and length. Cutting 6 leaves all the compressed data in
    // place, so success may not be reported before the trailer has been read.
    const Case cases[] = {
        {"empty", ""},
        {"not compressed at all", "plain text, no header"},
        {"truncated zlib", good.substr(0, good.size() / 2)},
        {"zlib header only", good.substr(0, 2)},
        {"corrupt zlib", corrupt},
        {"bad zlib checksum", badChecksum},
        {"truncated gzip", gzipGood.substr(0, gzipGood.size() - 6)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string result;
        EXPECT_LT(inflateBytes(c.bytes, &result), 0);
    }
}

TEST(ZipUtilsGzipFile, ReadsAWholeFileAndRefusesDamagedOnes)
{
    const std::string text = sampleText(100000);
    const std::string gz = gctest::deflated(text, true);
    struct Case
    {
        const char* name;
        std::string bytes;
        int expected;
    };
    std::string corrupt = gz;
    // Offset 20 is past the 10 bytes of a gzip header without optional fields.
    for (size_t i = 20; i < 60; ++i)
        corrupt[i] = (char)~corrupt[i];
    // Cutting 4 bytes removes just the length field at the very end. The file reader must return
    // exactly -1, where the memory tests accept any negative value.
    const Case cases[] = {
        {"whole", gz, (int)text.size()},
        {"truncated", gz.substr(0, gz.size() / 2), -1},
        {"trailer cut", gz.substr(0, gz.size() - 4), -1},
        {"corrupt", corrupt, -1},
        {"empty", "", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = gctest::programScratchFolder().file("file.gz");
        writeFile(path, c.bytes);
        unsigned char* out = nullptr;
        int len = ZipUtils::ccInflateGZipFile(path.c_str(), &out);
        EXPECT_EQ(len, c.expected);
        if (c.expected >= 0)
        {
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(std::string((const char*)out, len), text);
        }
        else
        {
            EXPECT_EQ(out, nullptr);
        }
        // On failure out is null, which free() ignores, so one call serves every case.
        free(out);
    }
    unsigned char* out = nullptr;
    EXPECT_LT(ZipUtils::ccInflateGZipFile(gctest::programScratchFolder().file("missing.gz").c_str(),
                                          &out),
              0);
    EXPECT_EQ(out, nullptr);
}

TEST(ZipUtilsCCZ, ReadsZlibContentAndRefusesBadHeaders)
{
    const std::string text = sampleText(5000);
    // Builds a 16-byte header, with signature, type, version, reserved bytes and length, and puts
    // zlib data after it. Numbers are stored high byte first.
    auto ccz = [&](const char* sig, unsigned short type, unsigned int len) {
        std::string bytes(sig, 4);
        bytes += (char)(type >> 8);
        bytes += (char)(type & 0xff);
        bytes += (char)0;
        bytes += (char)2;              // version 2
        bytes += std::string(4, '\0'); // reserved
        // For 5000, which is 0x1388, the four bytes come out as 00 00 13 88.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += (char)((len >> shift) & 0xff);
        return bytes + gctest::deflated(text, false);
    };
    struct Case
    {
        const char* name;
        std::string bytes;
        int expected;
    };
    // The content is zlib data in each built case, so the "bzip2" one must be refused for its type
    // field. The wrong length is off by one, 5001 against 5000, so the stated length must match
    // exactly.
    const Case cases[] = {
        {"good", ccz("CCZ!", CCZ_COMPRESSION_ZLIB, (unsigned)text.size()), (int)text.size()},
        {"wrong signature", ccz("CCX!", CCZ_COMPRESSION_ZLIB, (unsigned)text.size()), -1},
        {"bzip2", ccz("CCZ!", CCZ_COMPRESSION_BZIP2, (unsigned)text.size()), -1},
        {"stated length wrong", ccz("CCZ!", CCZ_COMPRESSION_ZLIB, (unsigned)text.size() + 1), -1},
        {"header only", std::string("CCZ!", 4), -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = gctest::programScratchFolder().file("data.ccz");
        writeFile(path, c.bytes);
        unsigned char* out = nullptr;
        EXPECT_EQ(ZipUtils::ccInflateCCZFile(path.c_str(), &out), c.expected);
        if (c.expected < 0)
            EXPECT_EQ(out, nullptr);
        free(out);
    }
}

namespace {

// An archive with two entries, written with minizip.
std::string makeArchive(const std::string& path, const std::string& first,
                        const std::string& second)
{
    // Returns the bytes of the finished archive, so a caller can damage copies of it.
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zf, nullptr);
    const std::pair<const char*, const std::string*> entries[] = {{"res/first.txt", &first},
                                                                  {"res/sub/second.bin", &second}};
    for (const auto& entry : entries)
    {
        zip_fileinfo info = {};
        EXPECT_EQ(zipOpenNewFileInZip(zf, entry.first, &info, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        zipWriteInFileInZip(zf, entry.second->data(), (unsigned)entry.second->size());
        zipCloseFileInZip(zf);
    }
    // Closing writes the central directory, so the file may be read back only after this.
    zipClose(zf, nullptr);
    return readFile(path);
}

} // namespace

TEST(ZipArchive, ReadsEntriesByNameAndFilter)
{
    const std::string path = gctest::programScratchFolder().file("good.zip");
    const std::string first = sampleText(3000), second = sampleText(90000);
    makeArchive(path, first, second);

    ZipFile zip(path, "res/");
    ASSERT_TRUE(zip.isOpen());
    EXPECT_TRUE(zip.fileExists("res/first.txt"));
    // The filter narrows the set of entries but does not shorten their names: the full path is
    // still needed.
    EXPECT_FALSE(zip.fileExists("first.txt"));
    unsigned long size = 0;
    unsigned char* data = zip.getFileData("res/sub/second.bin", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string((const char*)data, size), second);
    delete[] data;

    // A new filter replaces the old one, so an entry found a moment ago is now out of reach.
    EXPECT_TRUE(zip.setFilter("res/sub/"));
    EXPECT_FALSE(zip.fileExists("res/first.txt"));
    EXPECT_EQ(zip.getFileData("res/first.txt", &size), nullptr);
    // size still held 90000 from the read above, so the failed call must have reset it.
    EXPECT_EQ(size, 0u);

    // Reads the archive by its path and finds the entry that the filter on zip has just hidden.
    data = CCFileUtils::sharedFileUtils()->getFileDataFromZip(path.c_str(), "res/first.txt", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string((const char*)data, size), first);
    delete[] data;
}

TEST(ZipArchive, DamagedArchivesGiveNoData)
{
    const std::string first = sampleText(3000), second = sampleText(90000);
    const std::string good =
        makeArchive(gctest::programScratchFolder().file("source.zip"), first, second);

    // Flip bytes inside the second entry's compressed data (after its local header).
    std::string corrupt = good;
    // The first match is the name in the entry's local header, as the central directory comes at
    // the end of the archive. The name has 18 characters and the data follows it, so offset 60 is
    // about 42 bytes into the compressed data.
    size_t secondHeader = corrupt.find("res/sub/second.bin");
    ASSERT_NE(secondHeader, std::string::npos);
    for (size_t i = secondHeader + 60; i < secondHeader + 200; ++i)
        corrupt[i] = (char)~corrupt[i];

    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // Cutting 10 bytes damages the end record that a reader needs to find the directory. The
    // corrupt entry keeps its directory intact, so its fault appears only when the data is
    // unpacked.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"central directory cut", good.substr(0, good.size() - 10)},
        {"corrupt entry", corrupt},
        {"not a zip", "PK but not really"},
        {"empty", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = gctest::programScratchFolder().file("damaged.zip");
        writeFile(path, c.bytes);
        ZipFile zip(path);
        unsigned long size = 123;
        unsigned char* data = zip.getFileData("res/sub/second.bin", &size);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(size, 0u);
        delete[] data;
    }
    unsigned long size = 1;
    EXPECT_EQ(CCFileUtils::sharedFileUtils()->getFileDataFromZip(
                  gctest::programScratchFolder().file("missing.zip").c_str(), "x", &size),
              nullptr);
    EXPECT_EQ(size, 0u);
}
