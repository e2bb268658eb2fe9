// Writing UTF-8 and counting UTF-16 units (the reader's cases are the engine's UTF-8 tests).
#include "base/text/UTF8.h"

#include <gtest/gtest.h>

TEST(UTF8, CodePointsRoundTrip)
{
    const std::string text = "A\xC2\xA2\xE9\xBB\x91\xF0\x9F\x98\x80"; // A ¢ 黑 😀
    std::vector<unsigned int> points = base::UTF8::toCodePoints(text);
    EXPECT_EQ(points, (std::vector<unsigned int>{'A', 0xA2, 0x9ED1, 0x1F600}));
    EXPECT_EQ(base::UTF8::fromCodePoints(points), text);
}

TEST(UTF8, UnwritableCodePointsBecomeTheReplacementCharacter)
{
    EXPECT_EQ(base::UTF8::fromCodePoints({0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(UTF8, UTF16LengthCountsSurrogatePairsTwice)
{
    EXPECT_EQ(base::UTF8::utf16Length(std::string("a\xE9\xBB\x91\xF0\x9F\x98\x80")), 4u);
    EXPECT_EQ(base::UTF8::utf16Length(std::string()), 0u);
}
