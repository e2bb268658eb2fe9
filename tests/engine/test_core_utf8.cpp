// The one UTF-8 reader behind bitmap-font labels and TrueType text pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccUTF8.h"
#include "common/CaseNames.h"

using cocos2d::cc_utf8_to_code_points;

namespace {

struct Utf8Case
{
    const char* name;
    std::string bytes;
    std::vector<unsigned int> codePoints;
};

void PrintTo(const Utf8Case& c, std::ostream* out)
{
    *out << c.name;
}

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case>
{};

TEST_P(Utf8Decoding, GivesTheCodePoints)
{
    EXPECT_EQ(cc_utf8_to_code_points(GetParam().bytes.c_str()), GetParam().codePoints);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Decoding,
    ::testing::Values(Utf8Case{"Empty", "", {}}, Utf8Case{"Ascii", "Ab 1", {'A', 'b', ' ', '1'}},
                      Utf8Case{"EveryLength",
                               "\x24\xC2\xA2\xE9\xBB\x91\xF0\x9F\x98\x80",
                               {0x24, 0xA2, 0x9ED1, 0x1F600}},
                      // a stray continuation byte or a byte that cannot lead costs one character
                      Utf8Case{"StrayContinuation",
                               "a\x80"
                               "b",
                               {'a', 0xFFFD, 'b'}},
                      Utf8Case{"ImpossibleLead",
                               "\xFF"
                               "a",
                               {0xFFFD, 'a'}},
                      // a character cut short gives way to the byte that interrupted it
                      Utf8Case{"CutByNextCharacter",
                               "\xE9\xBB"
                               "a",
                               {0xFFFD, 'a'}},
                      Utf8Case{"CutByTheEnd", "a\xE9", {'a', 0xFFFD}}),
    gctest::NamedAfterItsCase());

TEST(Utf8DecodingOfNull, ReadsAsEmpty)
{
    EXPECT_TRUE(cc_utf8_to_code_points(NULL).empty());
}

} // namespace
