// The one JSON reader: both dialects read what they should, and no text, however deep or
// broken, gets past it as anything but a false with a reason and a null value.
#include "base/JSONReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using base::JSONReader;

// Wraps the number 1 in the given brackets: nested("[", "]", 2) gives [[1]]. The closing text is
// repeated as it stands, so a pair such as {"a": [ needs ]} to match.
std::string nested(const std::string& open, const std::string& close, int levels)
{
    std::string text;
    for (int level = 0; level < levels; ++level)
    {
        text += open;
    }
    text += "1";
    for (int level = 0; level < levels; ++level)
    {
        text += close;
    }
    return text;
}

} // namespace

TEST(JSONReader, EachDialectReadsItsOwnTexts)
{
    // A text with comments passes only in the dialect that allows them. Trailing text, single
    // quotes and a repeated key are refused by the strict one.
    const struct
    {
        const char* text;
        JSONReader::Dialect dialect;
        bool read;
    } cases[] = {
        {"{\"a\": [1, \"two\", null]}", JSONReader::kStrict, true},
        {"{\"a\": [1, \"two\", null]}", JSONReader::kWithComments, true},
        {"// the window\n{\"a\": /* one */ 1}", JSONReader::kWithComments, true},
        {"// the window\n{\"a\": 1}", JSONReader::kStrict, false},
        {"{\"a\": 1} trailing", JSONReader::kStrict, false},
        {"{'a': 1}", JSONReader::kStrict, false},
        {"{\"a\": 1, \"a\": 2}", JSONReader::kStrict, false},
        {"{\"a\": ", JSONReader::kWithComments, false},
        {"", JSONReader::kStrict, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Starting from 7 rather than null makes the isNull check below prove that a failed parse
        // resets the value.
        Json::Value out(7);
        std::string error;
        EXPECT_EQ(c.read, JSONReader::parse(c.text, out, c.dialect, &error));
        if (c.read)
        {
            // The texts that are read are objects with the one member "a", so a size of 1 fits
            // them all.
            EXPECT_EQ(1u, out.size());
        }
        else
        {
            EXPECT_TRUE(out.isNull());
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(JSONReader, NestingPastTheDepthIsAFailureNotAThrow)
{
    // The first text is never closed and must fail for its depth, not for its missing brackets. In
    // the last one each level opens an object and an array, so 600 levels nest 1200 deep.
    const std::string texts[] = {
        std::string(100000, '['),
        nested("[", "]", JSONReader::kMaxDepth + 1),
        nested("{\"a\": ", "}", JSONReader::kMaxDepth + 1),
        nested("{\"childs\": [", "]}", 600),
    };
    for (JSONReader::Dialect dialect : {JSONReader::kStrict, JSONReader::kWithComments})
    {
        for (const std::string& text : texts)
        {
            SCOPED_TRACE(text.substr(0, 20));
            Json::Value out;
            std::string error;
            EXPECT_FALSE(JSONReader::parse(text, out, dialect, &error));
            EXPECT_TRUE(out.isNull());
            // The word comes from jsoncpp's own message about its depth limit, which shows that
            // the depth was the reason for the failure.
            EXPECT_NE(std::string::npos, error.find("stackLimit")) << error;
        }
        // One level below the limit must still be read, so the limit cannot become tighter
        // unnoticed. The exact value of kMaxDepth is not tried.
        Json::Value out;
        EXPECT_TRUE(JSONReader::parse(nested("[", "]", JSONReader::kMaxDepth - 1), out, dialect));
    }
}
