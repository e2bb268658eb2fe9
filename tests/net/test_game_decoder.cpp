/*
 * Feeds byte strings straight to the frame decoder, without sockets, and checks its result,
 * whether it closed the session, what it logged and the lengths it reports. A frame is the byte
 * 0xAE, a four-byte length with the high byte first, the body and the byte 0xAF. The helpers build
 * such bytes and gather the effects of one decode call.
 */
#include "net/GameDecoder.h"
#include "net/Session.h"
#include "net/WireSettings.h"
#include "loopback/GamePeer.h"
#include "net/support/RecordingSession.h"
#include "common/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using loopback::GamePeer;
using nettest::RecordingSession;

namespace {

// Builds the five bytes before a body, whatever length is claimed: 30721 is 0x7801 and gives AE 00
// 00 78 01.
std::string head(uint32_t length)
{
    std::string bytes(1, '\xAE');
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        bytes.push_back(static_cast<char>((length >> shift) & 0xFF));
    }
    return bytes;
}

// A result of 0 covers both waiting for more and giving up; closed tells the two apart.
struct Outcome
{
    int result;
    bool closed;
    std::string logged;
    uint32_t header, body, frame;
};

Outcome decode(const std::string& bytes)
{
    GameDecoder decoder;
    // The raw pointer is kept to read the close count while the session is still in scope.
    RecordingSession* recording = new RecordingSession();
    Session session(recording);
    Outcome outcome = {};
    gctest::LogCapture log;
    outcome.result = decoder.decode(session, reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<uint32_t>(bytes.size()), outcome.header,
                                    outcome.body, outcome.frame);
    outcome.logged = log.text();
    outcome.closed = recording->closes > 0;
    return outcome;
}

}

TEST(GameDecoder, Frames)
{
    const std::string good = GamePeer::frame(std::string("\x02\x00\x05", 3));
    struct Case
    {
        const char* name;
        std::string bytes;
        int result;
        bool closed;
        std::string logged;
    };
    // Seven bytes are needed before anything is judged. An empty frame has six and waits silently;
    // one byte more and its zero length closes the session. Length 3 with two body bytes makes
    // seven of nine, so the wait is logged. 0xFFFFFFFF is logged as a signed number, hence -1, yet
    // still counts as too large.
    const std::vector<Case> cases = {
        {"four bytes wait silently", head(0).substr(0, 4), 0, false, ""},
        {"a whole frame", good, 1, false, ""},
        {"a whole frame followed by more", good + "\xAE\x00", 1, false, ""},
        {"declared three, five bytes so far", head(3) + "ab", 0, false,
         "[decoder]:no more  data ,waiting...\n"},
        {"N = 0 alone is below seven bytes", head(0) + "\xAF", 0, false, ""},
        {"N = 0 with a byte behind", head(0) + "\xAF" + "x", 0, true,
         "[decoder]:too large packet,len=0\n"},
        {"wrong head", "\x01" + good.substr(1), 0, true,
         "[decoder]:packet head error,aBufferSize=9\n"},
        {"wrong tail", good.substr(0, good.size() - 1) + std::string(1, '\0'), 0, true,
         "[decoder]:packet end error ...\n"},
        {"one above the limit, tail in place", head(30721) + std::string(30721, 'x') + "\xAF", 0,
         true, "[decoder]:too large packet,len=30721\n"},
        {"the limit itself", head(30720) + std::string(30720, 'x') + "\xAF", 1, false, ""},
        // Judged before the body is waited for: the bytes of such a frame never come.
        {"above the limit, only the head so far", head(30721) + "xx", 0, true,
         "[decoder]:too large packet,len=30721\n"},
        {"a length that would wrap an index", head(0xFFFFFFFFu) + "xx", 0, true,
         "[decoder]:too large packet,len=-1\n"},
    };
    for (const Case& c : cases)
    {
        Outcome outcome = decode(c.bytes);
        EXPECT_EQ(c.result, outcome.result) << c.name;
        EXPECT_EQ(c.closed, outcome.closed) << c.name;
        EXPECT_EQ(c.logged, outcome.logged) << c.name;
    }
}

TEST(GameDecoder, LengthsOfAGoodFrame)
{
    Outcome outcome = decode(GamePeer::frame(std::string("\x02\x00\x05", 3)));
    ASSERT_EQ(1, outcome.result);
    // Five bytes in front, three of body and one tail byte make the nine.
    EXPECT_EQ(5u, outcome.header);
    EXPECT_EQ(3u, outcome.body);
    EXPECT_EQ(9u, outcome.frame);
}

TEST(GameDecoder, NullDataWaits)
{
    GameDecoder decoder;
    uint32_t h = 0, b = 0, f = 0;
    // A size of 100 is well above the seven-byte minimum, so the 0 comes from the null data.
    EXPECT_EQ(0, decoder.decode(Session(), nullptr, 100, h, b, f));
}
