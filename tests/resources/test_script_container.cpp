// The ".dt" script container: every scheme written and read back, the stored layouts, files
// that are not containers, and damaged files.
#include "engine_changes/resource/ResourceFormat.h"
#include "engine_changes/resource/ScriptContainer.h"
#include "resources/support/ResourceTestSupport.h"
#include "common/Deflate.h"

#include <gtest/gtest.h>

#include <cstring>

using cocos2d::ScriptContainer;
using resourcestest::Bytes;
namespace RF = cocos2d::ResourceFormat;

namespace {

// freed records whether decode left its pointer null, which is how it reports that a refused file
// was released.
struct Decoded
{
    ScriptContainer::Result result;
    Bytes chunk;
    bool freed;
};

Decoded decodeFile(const Bytes& file)
{
    // decode gets the pointer and the size by reference. It may release or replace the array and
    // change the size, so both are read again after the call, and the original file length no
    // longer applies.
    std::unique_ptr<unsigned char[]> data(resourcestest::newArrayOf(file));
    size_t size = file.size();
    const ScriptContainer::Result result = ScriptContainer::decode(data, size);
    Decoded decoded{result, {}, data == nullptr};
    if (data)
    {
        decoded.chunk.assign(data.get(), data.get() + size);
    }
    return decoded;
}

// A refused encode is recorded as a failure with its reason, and the test goes on with whatever
// file holds.
Bytes encodeFile(const Bytes& chunk, unsigned char scheme, bool compress)
{
    Bytes file;
    std::string error;
    EXPECT_TRUE(ScriptContainer::encode(chunk.data(), chunk.size(), scheme, compress, file, error))
        << error;
    return file;
}

// The subtraction of schemes 0 and 1 at file offset i, written out from the format's definition.
unsigned char subtraction(size_t i)
{
    // i counts from the start of the file, header included. The payload starts at offset 4, which
    // has remainder 1, then 5 has remainder 2, and 6 is the first offset to use the position
    // formula.
    if (i % 3 == 1)
    {
        return RF::kDtSubtractFirst;
    }
    if (i % 3 == 2)
    {
        return RF::kDtSubtractSecond;
    }
    return static_cast<unsigned char>((RF::kDtPositionFactor * i - RF::kDtPositionOffset) %
                                      RF::kDtPositionModulus);
}

} // namespace

struct RoundTripCase
{
    unsigned char scheme;
    bool compress;
    Bytes chunk;
};

// Without this, googletest would print the parameter itself, and some chunks are 200000 bytes
// long.
void PrintTo(const RoundTripCase& c, std::ostream* out)
{
    *out << "scheme " << int(c.scheme) << (c.compress ? ", zlib, " : ", plain, ") << c.chunk.size()
         << " bytes";
}

class ScriptContainerRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{};

TEST_P(ScriptContainerRoundTrip, DecodesToTheChunkThatWasWritten)
{
    const RoundTripCase& c = GetParam();
    const Bytes file = encodeFile(c.chunk, c.scheme, c.compress);
    ASSERT_GE(file.size(), RF::kDtHeaderSize);
    EXPECT_EQ(file[RF::kDtSchemeOffset], c.scheme);
    // An empty chunk is stored as plain even when compression was asked for, so the flag depends
    // on the chunk as well as on the request.
    EXPECT_EQ(file[RF::kDtFlagOffset],
              (c.compress && !c.chunk.empty()) ? RF::kDtFlagZlib : RF::kDtFlagPlain);
    const Decoded decoded = decodeFile(file);
    ASSERT_EQ(decoded.result, ScriptContainer::Result::Ok)
        << ScriptContainer::describe(decoded.result);
    EXPECT_EQ(decoded.chunk, c.chunk);
}

static std::vector<RoundTripCase> roundTripCases()
{
    const Bytes lua =
        gctest::bytesOf("local t = {}\nfor i = 1, 10 do t[i] = i * i end\nreturn t\n");
    // Bytes with little to compress, beside the repetitive text below, so zlib is tried on both
    // kinds.
    const Bytes noise = resourcestest::sampleBytes(1000, 7);
    const Bytes text = resourcestest::sampleBytes(200000, 3, true);
    // Scheme 2 moves the first four payload bytes to the end. Four bytes is the shortest chunk it
    // takes apart from an empty one, and with five there is a single byte in front of the moved
    // ones.
    const Bytes four = gctest::bytesOf("x=1\n");
    const Bytes five = gctest::bytesOf("x=12\n");
    std::vector<RoundTripCase> cases;
    for (unsigned char scheme : {0, 1})
    {
        for (bool compress : {false, true})
        {
            cases.push_back({scheme, compress, lua});
            cases.push_back({scheme, compress, noise});
            cases.push_back({scheme, compress, text});
            cases.push_back({scheme, compress, Bytes{'x'}});
            cases.push_back({scheme, compress, Bytes{}});
        }
    }
    // Scheme 2 is listed without compression and without the one-byte chunk, because the encoder
    // refuses both.
    for (const Bytes& chunk : {lua, noise, text, four, five, Bytes{}})
    {
        cases.push_back({2, false, chunk});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, ScriptContainerRoundTrip,
                         ::testing::ValuesIn(roundTripCases()),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             const RoundTripCase& c = info.param;
                             // The index at the end keeps the names distinct even if two chunks
                             // share a scheme, a flag and a size.
                             return "scheme" + std::to_string(c.scheme) +
                                    (c.compress ? "Zlib" : "Plain") + "_" +
                                    std::to_string(c.chunk.size()) + "bytes_" +
                                    std::to_string(info.index);
                         });

TEST(ScriptContainerLayout, SubtractionSchemesTakeEachByteFourPlacesOnMinusItsOffsetValue)
{
    // A file built by hand from the format's definition, read by the decoder.
    const Bytes chunk = gctest::bytesOf("return 'layout'");
    for (unsigned char scheme : {0, 1})
    {
        Bytes file = {RF::kDtFlagPlain, scheme, 0, 0};
        for (size_t k = 0; k < chunk.size(); ++k)
        {
            // Chunk byte k lands at file offset k + 4, and the value for that offset is added so
            // that the decoder can subtract it. The first letter, at offset 4, gets
            // kDtSubtractFirst.
            file.push_back(static_cast<unsigned char>(chunk[k] + subtraction(k + 4)));
        }
        // The encoder must give the same bytes, zeros in the spare places included, so this comes
        // before they are overwritten.
        EXPECT_EQ(encodeFile(chunk, scheme, false), file);
        file[2] = file[3] = 0xEE; // the spare header bytes are not read
        const Decoded decoded = decodeFile(file);
        ASSERT_EQ(decoded.result, ScriptContainer::Result::Ok);
        EXPECT_EQ(decoded.chunk, chunk) << "scheme " << int(scheme);
    }
}

TEST(ScriptContainerLayout, KeyedSchemeKeepsTheFirstFourPayloadBytesAtTheEnd)
{
    const Bytes payload = gctest::bytesOf("ABCDEFGHIJ");
    // The stored byte is the payload byte minus the low byte of a key entry, so decoding adds it
    // back. The entry is chosen by the place in the payload, not in the file.
    auto stored = [&](size_t k) {
        return static_cast<unsigned char>(payload[k] - (RF::kDtKeyTable[k % 4] & 0xFF));
    };
    Bytes file = {0x77, RF::kDtSchemeKeyed, 0x12, 0x34}; // flag and spare bytes are not read
    // E to J go first, at offsets 4 to 9, and A to D follow at 10 to 13, for a file of 14 bytes.
    for (size_t k = 4; k < payload.size(); ++k)
    {
        file.push_back(stored(k));
    }
    for (size_t k = 0; k < 4; ++k)
    {
        file.push_back(stored(k));
    }
    const Decoded decoded = decodeFile(file);
    ASSERT_EQ(decoded.result, ScriptContainer::Result::Ok);
    EXPECT_EQ(decoded.chunk, payload);
}

// With nothing after the header there are no moved bytes to fetch, so this length must count as an
// empty chunk and not as damage.
TEST(ScriptContainerLayout, KeyedFileOfExactlyFourBytesIsAnEmptyChunk)
{
    const Decoded decoded = decodeFile(Bytes{0, RF::kDtSchemeKeyed, 0, 0});
    EXPECT_EQ(decoded.result, ScriptContainer::Result::Ok);
    EXPECT_TRUE(decoded.chunk.empty());
}

TEST(ScriptContainerLayout, GzipPayloadIsInflatedLikeZlib)
{
    const Bytes chunk = gctest::bytesOf("return 'gzip framed'\n");
    // The packed bytes are stored as a plain payload and only the flag is changed afterwards,
    // because the encoder's own compression would not give this framing.
    Bytes file = encodeFile(gctest::deflated(chunk, true), 0, false);
    file[RF::kDtFlagOffset] = RF::kDtFlagZlib;
    const Decoded decoded = decodeFile(file);
    ASSERT_EQ(decoded.result, ScriptContainer::Result::Ok);
    EXPECT_EQ(decoded.chunk, chunk);
}

TEST(ScriptContainerPassThrough, FilesThatAreNoContainerAreTheirOwnChunk)
{
    const std::vector<Bytes> files = {
        gctest::bytesOf("print('plain lua with the .dt extension')\n"),
        gctest::bytesOf("\x1bLuaQ\x00\x01\x04\x08\x04\x08\x00"), // precompiled chunk signature
        gctest::bytesOf("--"),                                   // two bytes, scheme byte '-'
        Bytes{'x'},                                              // too short to name a scheme
        Bytes{},
        Bytes{0, 3, 0, 0, 1, 2, 3}, // scheme 3: not a container
    };
    // Decoding succeeds and hands back the same bytes, so a caller can't tell from the result
    // whether the file was a container.
    for (const Bytes& file : files)
    {
        const Decoded decoded = decodeFile(file);
        EXPECT_EQ(decoded.result, ScriptContainer::Result::Ok);
        EXPECT_EQ(decoded.chunk, file);
    }
}

TEST(ScriptContainerDamage, FilesTooShortForTheirSchemeAreRefusedAndFreed)
{
    // Each of these has a valid scheme in byte 1 but fewer than the four header bytes. A file that
    // names no scheme passes through at any length.
    for (const Bytes& file : {Bytes{0, 0}, Bytes{1, 1, 0}, Bytes{0, 2}, Bytes{0, 2, 0}})
    {
        const Decoded decoded = decodeFile(file);
        EXPECT_EQ(decoded.result, ScriptContainer::Result::TooShort);
        EXPECT_TRUE(decoded.freed);
    }
}

TEST(ScriptContainerDamage, UnknownCompressionFlagIsRefusedRatherThanReadAsAnEmptyModule)
{
    Bytes file = encodeFile(gctest::bytesOf("return 1"), 1, false);
    // 0 is plain and 1 is zlib, so 2 is the first unknown value. Scheme 1 is used because scheme 2
    // doesn't read the flag.
    file[RF::kDtFlagOffset] = 2;
    const Decoded decoded = decodeFile(file);
    EXPECT_EQ(decoded.result, ScriptContainer::Result::UnknownFlag);
    EXPECT_TRUE(decoded.freed);
}

TEST(ScriptContainerDamage, CompressedPayloadThatDoesNotInflateIsRefused)
{
    Bytes garbage = encodeFile(gctest::bytesOf("this is not a zlib stream at all"), 0, false);
    garbage[RF::kDtFlagOffset] = RF::kDtFlagZlib;
    Bytes truncated = encodeFile(resourcestest::sampleBytes(5000, 1, true), 1, true);
    // The header stays whole and the zlib stream is cut short, so it is the inflating that fails
    // and not the length check.
    truncated.resize(truncated.size() / 2);
    for (const Bytes& file : {garbage, truncated})
    {
        const Decoded decoded = decodeFile(file);
        EXPECT_EQ(decoded.result, ScriptContainer::Result::InflateFailed);
        EXPECT_TRUE(decoded.freed);
    }
}

TEST(ScriptContainerEncode, RefusesWhatTheFormatCannotHold)
{
    Bytes file;
    std::string error;
    const Bytes lua = gctest::bytesOf("return 1");
    // The highest scheme is 2, so 3 has no layout to write.
    EXPECT_FALSE(ScriptContainer::encode(lua.data(), lua.size(), 3, false, file, error));
    // The keyed scheme ignores the flag when read, so a compressed payload could not be recognised
    // later.
    EXPECT_FALSE(ScriptContainer::encode(lua.data(), lua.size(), 2, true, file, error));
    // One to three bytes can't fill the four places kept at the end, while an empty chunk is
    // accepted.
    for (size_t size = 1; size < 4; ++size)
    {
        EXPECT_FALSE(ScriptContainer::encode(lua.data(), size, 2, false, file, error)) << size;
    }
    EXPECT_FALSE(error.empty());
}

// The extension is dropped before dots become slashes and is then added again. "a.b.dt" goes to
// "a.b", then "a/b", then "a/b.dt"; with the first two steps swapped, ".dt" would already be "/dt"
// and would not be recognised.
TEST(ScriptModuleNames, MapToRelativeContainerFiles)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"script/10", "script/10.dt"},
        {"ui.main", "ui/main.dt"},
        {"a.b.c", "a/b/c.dt"},
        {"a.dt", "a.dt"},
        {"a.b.dt", "a/b.dt"},
        {"x.dt.y", "x.dt"}, // everything from the last ".dt" on is dropped
        {"plain", "plain.dt"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ScriptContainer::moduleFileName(c.first), c.second) << c.first;
    }
}
