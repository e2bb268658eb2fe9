/*
 * Fixes the exact behaviour of the byte streams: big-endian numbers, texts with a two-byte length
 * in front, and what comes back when bytes run out. Many cases sit in tables that pair a call with
 * its expected result, and a fresh stream is made for each row. The other tests follow one stream
 * through several calls, where position, remaining bytes or capacity matter.
 */
#include "net/CByteArrayInputStream.h"
#include "net/CByteArrayOutputStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> bytesOf(std::initializer_list<int> values)
{
    std::vector<unsigned char> bytes;
    for (int value : values)
    {
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}

std::vector<unsigned char> written(const CByteArrayOutputStream& stream)
{
    return std::vector<unsigned char>(stream.getBuffer(), stream.getBuffer() + stream.size());
}

}

TEST(InputStream, ShortsConsumeWhatIsThereAndGiveZeroWhenShort)
{
    auto bytes = bytesOf({0x01, 0x02, 0x03});
    CByteArrayInputStream stream(bytes.data(), 3);
    // The first two bytes give 1 * 256 + 2 = 258.
    EXPECT_EQ(258, stream.readShort());
    EXPECT_EQ(1, stream.available());
    // One byte is left, too few for a short: the result is 0 and the byte is used up as well.
    EXPECT_EQ(0, stream.readShort());
    EXPECT_EQ(0, stream.available());
}

TEST(InputStream, SingleValueReads)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
        int64_t (*read)(CByteArrayInputStream&);
        int64_t expected;
    };
    // Short input has no common answer: readShort and readInt give 0, readByte and readShortLE
    // give -1, and readLong fills the missing bytes with 0xFF, so 00 00 00 01 becomes
    // 0x00000001FFFFFFFF. A result of -1 from readByte can therefore be either the byte 0xFF or
    // the end.
    const std::vector<Case> cases = {
        {"readByte of 0xFF is -1", bytesOf({0xFF}),
         [](CByteArrayInputStream& s) -> int64_t { return s.readByte(); }, -1},
        {"readByte at the end is -1",
         {},
         [](CByteArrayInputStream& s) -> int64_t { return s.readByte(); },
         -1},
        {"read gives 0..255", bytesOf({0xFE}),
         [](CByteArrayInputStream& s) -> int64_t { return s.read(); }, 0xFE},
        {"readShort is signed", bytesOf({0x80, 0x00}),
         [](CByteArrayInputStream& s) -> int64_t { return s.readShort(); }, -32768},
        {"readShortLE low byte first", bytesOf({0x34, 0x12}),
         [](CByteArrayInputStream& s) -> int64_t { return s.readShortLE(); }, 0x1234},
        {"readShortLE short is -1", bytesOf({0x34}),
         [](CByteArrayInputStream& s) -> int64_t { return s.readShortLE(); }, -1},
        {"readInt big-endian", bytesOf({0x12, 0x34, 0x56, 0x78}),
         [](CByteArrayInputStream& s) -> int64_t { return s.readInt(); }, 0x12345678},
        {"readInt negative", bytesOf({0xFF, 0xFF, 0xFF, 0xFE}),
         [](CByteArrayInputStream& s) -> int64_t { return s.readInt(); }, -2},
        {"readInt short is 0", bytesOf({0x12, 0x34, 0x56}),
         [](CByteArrayInputStream& s) -> int64_t { return s.readInt(); }, 0},
        {"readLong big-endian", bytesOf({0, 0, 0, 1, 0, 0, 0, 2}),
         [](CByteArrayInputStream& s) -> int64_t { return s.readLong(); }, 0x0000000100000002LL},
        {"readLong missing bytes count as 0xFF", bytesOf({0, 0, 0, 1}),
         [](CByteArrayInputStream& s) -> int64_t { return s.readLong(); }, 0x00000001FFFFFFFFLL},
        {"readLong without data is -1",
         {},
         [](CByteArrayInputStream& s) -> int64_t { return s.readLong(); },
         -1},
    };
    for (const Case& c : cases)
    {
        // An empty vector may or may not have a null data(), so null is passed outright.
        CByteArrayInputStream stream(c.bytes.empty() ? nullptr : c.bytes.data(),
                                     static_cast<int>(c.bytes.size()));
        EXPECT_EQ(c.expected, c.read(stream)) << c.name;
    }
}

TEST(InputStream, ReadStringEndsWithNulAndPadsWithZeros)
{
    auto bytes = bytesOf({0x00, 0x03, 0x61, 0x62});
    // The length says 3 but two bytes follow: the buffer holds a, b, a zero for the missing byte
    // and the closing NUL, four bytes in all.
    CByteArrayInputStream stream(bytes.data(), 4);
    char* text = stream.readString();
    EXPECT_EQ(0, std::memcmp(text, "ab\0\0", 4));
    // The caller owns the array and frees it with delete[].
    delete[] text;

    // 0xFFFF is taken as 65535 and not as -1, so with the closing NUL 65536 zero bytes can be
    // read.
    auto huge = bytesOf({0xFF, 0xFF});
    CByteArrayInputStream hugeStream(huge.data(), 2);
    char* zeros = hugeStream.readString();
    EXPECT_EQ(std::string(65536, '\0'), std::string(zeros, 65536));
    delete[] zeros;
}

TEST(InputStream, ReadIntoArray)
{
    auto bytes = bytesOf({1, 2, 3});
    CByteArrayInputStream stream(bytes.data(), 3);
    unsigned char out[8] = {};
    // A null target and a negative count are refused before anything is consumed, which the later
    // read of 3 bytes confirms.
    EXPECT_EQ(-1, stream.read(nullptr, 2));
    EXPECT_EQ(-1, stream.read(out, -1));
    EXPECT_EQ(0, stream.read(out, 0));
    EXPECT_EQ(3, stream.read(out, 8)) << "the count is cut to what is left";
    EXPECT_EQ(3, out[2]);
    EXPECT_EQ(-1, stream.read(out, 1)) << "at the end";
}

TEST(InputStream, SetBufferWithNullKeepsTheBytesAndResetForgetsThem)
{
    auto bytes = bytesOf({0x01, 0x02, 0x03});
    CByteArrayInputStream stream(bytes.data(), 3);
    stream.read();
    // Null is ignored together with its length of 10: two bytes are still left and the next one is
    // 2.
    stream.setBuffer(nullptr, 10);
    EXPECT_EQ(2, stream.available());
    EXPECT_EQ(2, stream.read());
    stream.reset();
    EXPECT_EQ(0, stream.available());
    EXPECT_EQ(-1, stream.read());
}

TEST(OutputStream, Growth)
{
    CByteArrayOutputStream small;
    for (int i = 0; i < 33; ++i)
    {
        small.write(i);
    }
    // 33 single bytes end in room for 64, so small writes grow the buffer ahead of need.
    EXPECT_EQ(64u, small.capacity());

    CByteArrayOutputStream four(4);
    std::vector<unsigned char> hundred(100, 7);
    four.writeBytes(hundred.data(), 100, 0, 100);
    // Twice 4 would be 8, too little for 100 bytes, so the capacity becomes what is needed.
    EXPECT_EQ(100u, four.capacity());

    // Doubling 0 gives 0, so growth from here must go by the size needed, the 4 bytes of an int.
    CByteArrayOutputStream empty(0);
    empty.writeInt(1);
    EXPECT_EQ(4u, empty.capacity());
}

TEST(OutputStream, Encodings)
{
    struct Case
    {
        const char* name;
        void (*append)(CByteArrayOutputStream&);
        std::vector<unsigned char> expected;
    };
    const std::vector<Case> cases = {
        {"writeLong -2", [](CByteArrayOutputStream& s) { s.writeLong(-2); },
         bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE})},
        {"writeShort keeps the low 16 bits",
         [](CByteArrayOutputStream& s) { s.writeShort(0x12345); }, bytesOf({0x23, 0x45})},
        {"writeInt", [](CByteArrayOutputStream& s) { s.writeInt(0x01020304); },
         bytesOf({1, 2, 3, 4})},
        {"writeByte keeps the low 8 bits", [](CByteArrayOutputStream& s) { s.writeByte(0x1FF); },
         bytesOf({0xFF})},
        {"empty writeString", [](CByteArrayOutputStream& s) { s.writeString("", 0); },
         bytesOf({0x00, 0x00})},
        {"writeString", [](CByteArrayOutputStream& s) { s.writeString("abc", 3); },
         bytesOf({0x00, 0x03, 0x61, 0x62, 0x63})},
        {"negative writeString", [](CByteArrayOutputStream& s) { s.writeString("abc", -1); }, {}},
        {"writeBytes range",
         [](CByteArrayOutputStream& s) {
             // The arguments are source, its length, offset and count: offset 1 and count 2 pick
             // the values 2 and 3.
             const unsigned char src[] = {1, 2, 3, 4};
             s.writeBytes(src, 4, 1, 2);
         },
         bytesOf({2, 3})},
        {"writeBytes outside the source",
         [](CByteArrayOutputStream& s) {
             const unsigned char src[] = {1, 2, 3, 4};
             // 3 + 2 runs past the 4 bytes, offset 5 lies beyond them even with count 0, then come
             // a negative count and a null source. Each call adds nothing, not even a part.
             s.writeBytes(src, 4, 3, 2);
             s.writeBytes(src, 4, 5, 0);
             s.writeBytes(src, 4, 2, -1);
             s.writeBytes(nullptr, 4, 0, 1);
         },
         {}},
    };
    for (const Case& c : cases)
    {
        CByteArrayOutputStream stream;
        c.append(stream);
        EXPECT_EQ(c.expected, written(stream)) << c.name;
    }
}

TEST(OutputStream, ResetKeepsTheBuffer)
{
    CByteArrayOutputStream stream(4);
    stream.writeLong(1);
    // Taken after 8 bytes have outgrown the first 4, so the check is against the grown buffer.
    uint32_t capacity = stream.capacity();
    stream.reset();
    EXPECT_EQ(0, stream.size());
    EXPECT_EQ(capacity, stream.capacity());
}
