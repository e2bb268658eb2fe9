/*
 * Checks that base::Inflater unpacks zlib and gzip data whole, keeps its output within a byte
 * limit, and tells damaged input from output that is too large. The texts are compressed by a
 * shared test helper and go through inflateInto, which starts with a filled output buffer and
 * hands back both the result code and the text. Each test then compares these two with what was
 * packed. The tests share only a constant limit, so they can run in any order.
 */
#include "base/Inflater.h"
#include "common/Deflate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using Result = base::Inflater::Result;

Bytes packed(const std::string& text, bool gzip)
{
    return gctest::deflated(Bytes(text.begin(), text.end()), gzip);
}

std::string sampleText(size_t size)
{
    // The numbers jump about (0, 919, 838 and so on), so the lines are alike but not equal. The
    // loop runs until the size is reached or passed, and resize then cuts the last line to fit.
    std::string text;
    for (size_t i = 0; text.size() < size; ++i)
    {
        text += "line " + std::to_string(i * 7919 % 1000) + " of the sample\n";
    }
    text.resize(size);
    return text;
}

Result inflateInto(const Bytes& in, std::string& text, size_t limit, size_t firstGuess = 0)
{
    // Old content in the output shows that inflate replaces what it finds: after a success the
    // caller compares the exact text, and after a failure the buffer must be empty.
    Bytes out = {'s', 't', 'a', 'l', 'e'};
    // Empty input is passed as a null pointer with size 0, so that this pair is covered as well.
    Result result = base::Inflater::inflate(in.empty() ? nullptr : in.data(), in.size(), limit, out,
                                            firstGuess);
    if (result != Result::Ok)
    {
        EXPECT_TRUE(out.empty()) << "a failure leaves no output behind";
    }
    text.assign(out.begin(), out.end());
    return result;
}

const size_t kLimit = 1u << 20;

} // namespace

TEST(Inflater, ZlibAndGzipComeOutWholeWhateverTheFirstGuess)
{
    const std::string text = sampleText(300 * 1024);
    for (bool gzip : {false, true})
    {
        // The guess may change how the output buffer grows but not the result. The last one, 10
        // MiB, is above the limit itself and must still not count as too large.
        for (size_t guess : {size_t(0), size_t(1), size_t(16), text.size(), size_t(10) * kLimit})
        {
            SCOPED_TRACE(std::string(gzip ? "gzip" : "zlib") + " guess " + std::to_string(guess));
            std::string result;
            EXPECT_EQ(inflateInto(packed(text, gzip), result, kLimit, guess), Result::Ok);
            EXPECT_EQ(result, text);
        }
    }
}

TEST(Inflater, EmptyStreamGivesNoBytesAndBytesAfterTheStreamAreIgnored)
{
    std::string result;
    EXPECT_EQ(inflateInto(packed("", false), result, kLimit), Result::Ok);
    EXPECT_EQ(result, "");
    EXPECT_EQ(inflateInto(packed("", true), result, 0), Result::Ok) << "even under a limit of 0";

    Bytes trailing = packed("payload", false);
    // Four bytes follow the stream's checksum; decoding has to end with the stream instead of
    // reading them as damage.
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});
    EXPECT_EQ(inflateInto(trailing, result, kLimit), Result::Ok);
    EXPECT_EQ(result, "payload");
}

TEST(Inflater, OutputIsBoundByTheLimit)
{
    // A run of one letter packs very small, so a short input here stands for a full mebibyte of
    // output.
    const std::string text(kLimit, 'z');
    std::string result;
    for (bool gzip : {false, true})
    {
        SCOPED_TRACE(gzip ? "gzip" : "zlib");
        EXPECT_EQ(inflateInto(packed(text, gzip), result, kLimit), Result::Ok)
            << "exactly the limit";
        EXPECT_EQ(result.size(), kLimit);
        EXPECT_EQ(inflateInto(packed(text + "z", gzip), result, kLimit), Result::TooLarge);
        // The text is one byte over this limit, and the guess of 64 is far below both, so the
        // limit must also hold when the buffer starts small.
        EXPECT_EQ(inflateInto(packed(text, gzip), result, kLimit - 1, 64), Result::TooLarge);
    }
    EXPECT_EQ(inflateInto(packed("x", false), result, 0), Result::TooLarge);
}

TEST(Inflater, DamagedInputIsCorrupt)
{
    const Bytes zlib = packed(sampleText(20000), false);
    const Bytes gzip = packed(sampleText(20000), true);
    Bytes scrambled = zlib;
    // Bytes 10 to 39 lie behind the two-byte zlib header, so the header stays valid and the damage
    // falls in the compressed data.
    for (size_t i = 10; i < 40; ++i)
    {
        scrambled[i] ^= 0x5a;
    }
    Bytes badChecksum = zlib;
    // A zlib stream ends with the checksum of its output, so the data unpacks in full before this
    // flipped bit shows.
    badChecksum.back() ^= 0x01;
    Bytes badLength = gzip;
    // A gzip stream ends with a CRC and then the length of the output; this changes the length and
    // leaves the CRC right.
    badLength.back() ^= 0x01;
    // A zlib header announcing a preset dictionary (FDICT) that the caller cannot give.
    const Bytes needsDictionary = {0x78, 0xBB, 0x00, 0x00, 0x00, 0x01, 0x03, 0x00};

    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    // Taking 6 bytes off the gzip data cuts into its 8-byte trailer, so the compressed data is
    // complete and only the check values are short.
    const Case cases[] = {
        {"empty", {}},
        {"not compressed", {'p', 'l', 'a', 'i', 'n'}},
        {"zlib header only", Bytes(zlib.begin(), zlib.begin() + 2)},
        {"truncated zlib", Bytes(zlib.begin(), zlib.begin() + zlib.size() / 2)},
        {"truncated gzip", Bytes(gzip.begin(), gzip.end() - 6)},
        {"scrambled zlib", scrambled},
        {"bad zlib checksum", badChecksum},
        {"bad gzip length", badLength},
        {"needs a dictionary", needsDictionary},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string result;
        EXPECT_EQ(inflateInto(c.bytes, result, kLimit), Result::Corrupt);
    }
}
