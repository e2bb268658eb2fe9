/*
 * Checks GameWire's framing, transforms and inflating against GamePeer, which plays the server's
 * side of the same format. Bytes that GameWire transforms outbound must come back through
 * decodeRequestBody, and what serverBody and deflate produce must come back through
 * transformInbound and inflate. The transforms rewrite the caller's buffer in place, while inflate
 * fills a vector and reports refusal through its result. Each test builds its own data, so their
 * order does not matter.
 */
#include "net/CByteArrayOutputStream.h"
#include "net/GameWire.h"
#include "net/WireSettings.h"
#include "loopback/GamePeer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using loopback::GamePeer;

namespace {

std::string asString(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

}

TEST(GameWire, FinishingAFrameWritesLengthTailAndTransformedBody)
{
    CByteArrayOutputStream frame;
    frame.write(WireSettings::kFrameHead);
    frame.writeInt(0);
    frame.writeShort(1);
    // The frame holds 1 head byte, 4 length bytes and 2 body bytes. Finishing it adds the tail,
    // which makes 8, and replaces the zero length with 2: the length counts the body alone.
    GameWire::finishFrame(frame);
    std::string bytes(reinterpret_cast<const char*>(frame.getBuffer()),
                      static_cast<size_t>(frame.size()));
    ASSERT_EQ(8u, bytes.size());
    EXPECT_EQ(std::string("\xAE\x00\x00\x00\x02", 5), bytes.substr(0, 5));
    EXPECT_EQ('\xAF', bytes[7]);
    EXPECT_EQ(std::string("\x00\x01", 2), GamePeer::decodeRequestBody(bytes.substr(5, 2)))
        << "the server undoes the transform";
    EXPECT_NE(std::string("\x00\x01", 2), bytes.substr(5, 2)) << "the body is not sent as built";
}

TEST(GameWire, FrameTooShortToCarryALengthOnlyGetsItsTail)
{
    CByteArrayOutputStream frame;
    frame.write(WireSettings::kFrameHead);
    // A single byte has no length field to fill in, so the tail is the only change: 1 + 1 = 2.
    GameWire::finishFrame(frame);
    EXPECT_EQ(2, frame.size());
}

TEST(GameWire, BothTransformsMatchTheServersOverLongBodies)
{
    std::string packet;
    for (int i = 0; i < 40000; ++i)
    {
        // The cast keeps the low 8 bits; as 7 is odd, the sequence passes through all 256 byte
        // values before it repeats.
        packet.push_back(static_cast<char>(i * 7));
    }
    std::vector<unsigned char> outbound(packet.begin(), packet.end());
    GameWire::transformOutbound(outbound.data(), static_cast<uint32_t>(outbound.size()));
    EXPECT_EQ(packet, GamePeer::decodeRequestBody(asString(outbound)));

    std::string body = GamePeer::serverBody(packet, GamePeer::Packing::Plain);
    ASSERT_EQ(static_cast<char>(WireSettings::kFlagPlain), body[0]);
    // The leading flag byte tells the packing and is not part of the transformed data, so the copy
    // starts one byte later.
    std::vector<unsigned char> inbound(body.begin() + 1, body.end());
    GameWire::transformInbound(inbound.data(), static_cast<uint32_t>(inbound.size()));
    EXPECT_EQ(packet, asString(inbound));
}

TEST(GameWire, InflatesZlibAndGzip)
{
    std::string packet(100000, 'x');
    packet += "tail";
    for (bool gzip : {false, true})
    {
        std::string packed = GamePeer::deflate(packet, gzip);
        std::vector<unsigned char> out;
        ASSERT_TRUE(GameWire::inflate(reinterpret_cast<const unsigned char*>(packed.data()),
                                      static_cast<uint32_t>(packed.size()), out))
            << (gzip ? "gzip" : "zlib");
        EXPECT_EQ(packet, asString(out));
    }
}

TEST(GameWire, InflateOutputGrowsPastTheFirstGuess)
{
    // Three guesses and 5 bytes cannot fit an output of one guess, and the odd 5 keeps the size
    // off a multiple of it.
    std::string packet(3 * WireSettings::kInflateGuess + 5, 'q');
    std::string packed = GamePeer::deflate(packet, false);
    std::vector<unsigned char> out;
    ASSERT_TRUE(GameWire::inflate(reinterpret_cast<const unsigned char*>(packed.data()),
                                  static_cast<uint32_t>(packed.size()), out));
    EXPECT_EQ(packet.size(), out.size());
}

TEST(GameWire, InflateRefusesCorruptTruncatedAndOversizedStreams)
{
    std::vector<unsigned char> out;
    const std::string garbage = "not a zlib stream";
    EXPECT_FALSE(GameWire::inflate(reinterpret_cast<const unsigned char*>(garbage.data()),
                                   static_cast<uint32_t>(garbage.size()), out));
    EXPECT_TRUE(out.empty());

    std::string packed = GamePeer::deflate(std::string(5000, 'a') + "end", false);
    EXPECT_FALSE(GameWire::inflate(reinterpret_cast<const unsigned char*>(packed.data()),
                                   static_cast<uint32_t>(packed.size() / 2), out))
        << "truncated";

    // A small body that would unpack beyond the limit is a bomb, not a packet.
    std::string bomb =
        GamePeer::deflate(std::string(WireSettings::kMaxInflatedLength + 1, '\0'), false);
    // Holds the packed size under the body limit, so that the refusal below can only concern the
    // unpacked size.
    ASSERT_LT(bomb.size(), WireSettings::kMaxBodyLength);
    EXPECT_FALSE(GameWire::inflate(reinterpret_cast<const unsigned char*>(bomb.data()),
                                   static_cast<uint32_t>(bomb.size()), out));
    EXPECT_TRUE(out.empty());

    EXPECT_FALSE(GameWire::inflate(nullptr, 0, out));
}
