// The packed-resource decoder over LZMA-alone buffers: streams of stated and unstated size,
// output past one write step, and every kind of damage ending in a null result and its log line.
#include "services/LzmaDecode.h"
#include "resources/support/ResourceTestSupport.h"
#include "tools/LzmaAloneWriter.h"
#include "common/LogCapture.h"
#include "common/CaseNames.h"

#include <gtest/gtest.h>

using QZRM::decodeLzmaBuffer;
using resourcestest::Bytes;
using tools::LzmaAloneWriter;

namespace {

// Level 1 (the fast match finder): the multi-megabyte streams are made at test time.
LzmaAloneWriter::Options fast()
{
    LzmaAloneWriter::Options options;
    options.level = 1;
    return options;
}

// The encoder result is checked with EXPECT because googletest's ASSERT macros need a function
// returning void. After a failed encode the test therefore runs on with whatever stream holds, and
// the encoder's own error text is the first failure to look at.
Bytes pack(const Bytes& data, LzmaAloneWriter::Options options = fast())
{
    Bytes stream;
    std::string error;
    EXPECT_TRUE(LzmaAloneWriter::encode(data.data(), data.size(), options, stream, error)) << error;
    return stream;
}

// The header then carries no usable length, so the decoder has to find the end of the output from
// the end mark in the stream.
LzmaAloneWriter::Options unstatedSize()
{
    LzmaAloneWriter::Options options = fast();
    options.stateSize = false;
    return options;
}

// ok means a non-null result and nothing more. An empty output still has to come back as a
// non-null pointer with size 0, which is how it differs from a failure.
struct Unpacked
{
    bool ok;
    Bytes data;
    int size;
};

Unpacked unpack(const Bytes& stream)
{
    // Starting at -1 makes a later 0 proof that the decoder wrote the size itself.
    int size = -1;
    // The decoder takes over the input array and frees it, so each call gets a fresh copy of the
    // stream and nothing here deletes it. The output belongs to the caller and is released as an
    // array.
    std::unique_ptr<unsigned char[]> out(decodeLzmaBuffer(resourcestest::newArrayOf(stream),
                                                          static_cast<int>(stream.size()), &size));
    Unpacked result{out != nullptr, {}, size};
    if (out)
    {
        result.data.assign(out.get(), out.get() + size);
    }
    return result;
}

// The unpacked size sits in header bytes 5 to 12, low byte first. For 3100, which is 0x0C1C,
// stream[5] becomes 0x1C, stream[6] becomes 0x0C and the other six become 0. The stream must
// already hold the whole 13-byte header.
void setStatedSize(Bytes& stream, uint64_t size)
{
    for (int i = 0; i < 8; ++i)
    {
        stream[5 + i] = static_cast<unsigned char>(size >> (8 * i));
    }
}

// The dictionary size is the four bytes after the properties byte, low byte first. Only the header
// changes, so the body still refers to the distances it was packed with.
void setDictionary(Bytes& stream, uint32_t size)
{
    for (int i = 0; i < 4; ++i)
    {
        stream[1 + i] = static_cast<unsigned char>(size >> (8 * i));
    }
}

void expectFailure(const Bytes& stream, const char* logLine)
{
    // The capture has to exist before the decode runs, or the line it looks for would be missed.
    gctest::LogCapture log;
    const Unpacked result = unpack(stream);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.size, 0);
    EXPECT_TRUE(log.contains(logLine)) << "expected the log line " << logLine;
}

} // namespace

struct SizeCase
{
    size_t size;
    bool repetitive;
};

// One text serves both the printed parameter and the test name, so two cases with the same size
// and kind would collide as names.
static std::string wordsOf(const SizeCase& c)
{
    return std::to_string(c.size) + (c.repetitive ? " repetitive bytes" : " random bytes");
}

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << wordsOf(c);
}

class LzmaStatedSize : public ::testing::TestWithParam<SizeCase>
{};

TEST_P(LzmaStatedSize, OutputIsExactlyTheStatedBytes)
{
    const Bytes data = resourcestest::sampleBytes(GetParam().size, 11, GetParam().repetitive);
    const Unpacked result = unpack(pack(data));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.size, static_cast<int>(data.size()));
    // Comparing inside EXPECT_TRUE keeps the contents of buffers of several megabytes out of a
    // failure report.
    EXPECT_TRUE(result.data == data);
}

// Up to past two 4 MB write steps; the compressible ones also exercise a dictionary ring
// smaller than the output.
INSTANTIATE_TEST_SUITE_P(Sizes, LzmaStatedSize,
                         ::testing::Values(SizeCase{0, false}, SizeCase{1, false},
                                           SizeCase{100, true}, SizeCase{65536, false},
                                           SizeCase{4u << 20, true},
                                           SizeCase{(4u << 20) + 1, false},
                                           SizeCase{9u << 20, true}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             // googletest accepts only letters, digits and underscores in a case
                             // name, and this text has spaces, so it goes through caseName first.
                             return gctest::caseName(wordsOf(info.param));
                         });

// The parameterised suite is registered as Sizes/LzmaStatedSize, so a plain TEST may reuse the
// name. The data is 5242880 + 12345 = 5255225 bytes, over one 4194304-byte step but well inside
// the 16 MB dictionary.
TEST(LzmaStatedSize, OutputPastSeveralWriteStepsComesOutWhole)
{
    // A dictionary larger than the 4 MB write step, so one ring pass takes several steps.
    const Bytes data = resourcestest::sampleBytes(5u << 20 | 12345, 6, false);
    for (bool stated : {true, false})
    {
        LzmaAloneWriter::Options options = fast();
        options.dictionarySize = 16u << 20;
        options.stateSize = stated;
        const Unpacked result = unpack(pack(data, options));
        ASSERT_TRUE(result.ok) << stated;
        EXPECT_EQ(result.size, static_cast<int>(data.size()));
        EXPECT_TRUE(result.data == data);
    }
}

TEST(LzmaUnstatedSize, DecodesUpToTheEndMark)
{
    // Empty output, a small one, and one that passes the 4 MB step.
    for (size_t size : {size_t(0), size_t(1000), size_t(5u << 20)})
    {
        const Bytes data = resourcestest::sampleBytes(size, 5, true);
        const Bytes stream = pack(data, unstatedSize());
        // Guards the test itself: byte 5 is the low byte of the size field. A stated 0, 1000 or
        // 5242880 would put 0x00, 0xE8 or 0x00 there, so 0xFF shows the size was really left out.
        ASSERT_EQ(stream[5], 0xFF);
        const Unpacked result = unpack(stream);
        ASSERT_TRUE(result.ok) << size;
        EXPECT_TRUE(result.data == data) << size;
    }
}

// The other streams come from the project's own writer. This fixture would expose a mistake that
// writer and decoder share.
TEST(LzmaUnstatedSize, ReadsStreamsWrittenByXz)
{
    const Bytes expected = gctest::readBytes(GC_FIXTURES_DIR "/xz-alone.txt");
    const Unpacked result = unpack(gctest::readBytes(GC_FIXTURES_DIR "/xz-alone.txt.lzma"));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(gctest::textOf(result.data), gctest::textOf(expected));
}

// Here both ways of ending are present at once: the header says 3000 bytes and the mark follows
// them. The decoder must accept the mark rather than take it for damage.
TEST(LzmaStatedSize, StreamWithAnEndMarkAsWellDecodes)
{
    LzmaAloneWriter::Options options = fast();
    options.endMark = true;
    const Bytes data = resourcestest::sampleBytes(3000, 2, true);
    const Unpacked result = unpack(pack(data, options));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.data, data);
}

// The length of 100 is plausible on purpose, so it is the pointer that has to be tested and not
// the size.
TEST(LzmaDamage, NullInput)
{
    gctest::LogCapture log;
    int size = -1;
    EXPECT_EQ(decodeLzmaBuffer(nullptr, 100, &size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_TRUE(log.contains("lzma decode src is null"));
}

TEST(LzmaDamage, ShorterThanTheHeader)
{
    const Bytes stream = pack(resourcestest::sampleBytes(100, 1));
    // The header is 13 bytes: 5 of properties and 8 of size. The cuts leave nothing, the
    // properties alone, and one byte less than a full header.
    for (size_t size : {size_t(0), size_t(5), size_t(12)})
    {
        expectFailure(Bytes(stream.begin(), stream.begin() + size), "lzma decode read error");
    }
}

TEST(LzmaDamage, PropertiesOutOfRange)
{
    Bytes stream = pack(resourcestest::sampleBytes(100, 1));
    // The byte is (pb * 5 + lp) * 9 + lc, whose largest value is (4 * 5 + 4) * 9 + 8 = 224; this
    // writes 225.
    stream[0] = 9 * 5 * 5; // lc/lp/pb byte one past the last valid value
    expectFailure(stream, "lzma decode SetDecoderProperties error");
}

// With no stated size there is nothing to cut the dictionary down to, so a request for nearly 4 GB
// has to end as a properties error.
TEST(LzmaDamage, HugeDictionaryWithoutStatedSizeIsRefusedNotAllocated)
{
    Bytes stream = pack(resourcestest::sampleBytes(100, 1), unstatedSize());
    setDictionary(stream, 0xFFFFFFFFu);
    expectFailure(stream, "lzma decode SetDecoderProperties error");
}

// The output can never reach back further than its own 20000 bytes, so the same header value that
// is refused above for an unstated size is harmless here and the data must come out whole.
TEST(LzmaDamage, HugeDictionaryOfAStreamWithStatedSizeIsCutToThatSize)
{
    const Bytes data = resourcestest::sampleBytes(20000, 4, true);
    Bytes stream = pack(data);
    setDictionary(stream, 0xFFFFFFFFu);
    const Unpacked result = unpack(stream);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.data, data);
}

TEST(LzmaDamage, StatedSizeOverTheLimitFailsBeforeDecoding)
{
    Bytes stream = pack(resourcestest::sampleBytes(100, 1));
    // One over the limit is the smallest size that must fail.
    setStatedSize(stream, QZRM::LzmaDecode::kMaxUnpackedSize + 1);
    expectFailure(stream, "lzma Decoder error");
    // The low 32 bits of this value are all zero, so a size cut to 32 bits before the check would
    // look like an empty output and pass.
    setStatedSize(stream, uint64_t(1) << 62);
    expectFailure(stream, "lzma Decoder error");
}

TEST(LzmaDamage, TruncatedStreams)
{
    const Bytes data = resourcestest::sampleBytes(50000, 8, false);
    for (const Bytes& whole : {pack(data), pack(data, unstatedSize())})
    {
        // The cuts drop the last byte, drop half, and keep 14 bytes, which is the header and one
        // byte of body. The range coder needs five bytes to start, so the last cut fails before
        // any output is made.
        for (size_t keep : {whole.size() - 1, whole.size() / 2, size_t(14)})
        {
            expectFailure(Bytes(whole.begin(), whole.begin() + keep), "lzma Decoder error");
        }
    }
}

TEST(LzmaDamage, EndMarkBeforeTheStatedSizeIsNotASuccess)
{
    LzmaAloneWriter::Options options = fast();
    options.endMark = true;
    Bytes stream = pack(resourcestest::sampleBytes(3000, 2, true), options);
    // The mark now arrives 100 bytes before the promised end, and the 3000 good bytes must not be
    // returned as a short result.
    setStatedSize(stream, 3100);
    expectFailure(stream, "lzma Decoder error");
}

TEST(LzmaDamage, CorruptBodyNeverYieldsMoreThanStated)
{
    const Bytes data = resourcestest::sampleBytes(30000, 9, true);
    const Bytes good = pack(data);
    // The walk starts at the first body byte. Its step is a seventeenth of the stream plus one,
    // which gives at most 17 positions and can't be zero for a short stream.
    for (size_t at = 13; at < good.size(); at += good.size() / 17 + 1)
    {
        Bytes bad = good;
        bad[at] ^= 0xA5;
        gctest::LogCapture quiet;
        const Unpacked result = unpack(bad);
        // The format has no checksum, so a damaged body may still decode to wrong bytes. Either
        // outcome is allowed, but the size must be exactly the stated one or 0.
        if (result.ok)
        {
            EXPECT_EQ(result.size, static_cast<int>(data.size()));
        }
        else
        {
            EXPECT_EQ(result.size, 0);
        }
    }
}

TEST(LzmaDamage, InputIsFreedOnFailureToo)
{
    gctest::LogCapture quiet;
    Bytes stream = pack(resourcestest::sampleBytes(100, 1));
    // 255 is above the largest valid properties byte, 224, so the decoder gives up at the header.
    stream[0] = 0xFF;
    unsigned char* input = resourcestest::newArrayOf(stream);
    // The watch goes on before the call because the decoder owns the array from then on. The
    // pointer may not be used afterwards; only the watch is asked.
    resourcestest::watchArray(input);
    int size = -1;
    EXPECT_EQ(decodeLzmaBuffer(input, static_cast<int>(stream.size()), &size), nullptr);
    EXPECT_TRUE(resourcestest::watchedArrayFreed());
}
