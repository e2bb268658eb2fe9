/*
 * Checks how base::PropertyList reads XML property lists, at two levels. Most tests go through the
 * local read helper to PropertyList::read, which gives a Json::Value, or a null value and a reason
 * on failure. One test calls PropertyList::parse instead and looks at the plain element tree,
 * where keys and values are still siblings in document order. Limits on depth and the handling of
 * entities are tested through read, since that is where their effect on the result shows.
 */
#include "base/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using base::PropertyList;

// Passes the text as pointer and length. Without further arguments the reason is dropped and the
// depth is the reader's own maximum; only the nesting test sets another.
bool read(const std::string& text, Json::Value& out, std::string* error = nullptr,
          int maxDepth = PropertyList::kMaxDepth)
{
    return PropertyList::read(text.data(), text.size(), out, error, maxDepth);
}

// Puts inner inside the given number of wrappers: two levels of <array> around <true/> give
// <array><array><true/></array></array>.
std::string nested(const std::string& open, const std::string& close, int levels,
                   const std::string& inner)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

} // namespace

TEST(PropertyListRead, EveryKindOfValueBecomesJson)
{
    // The name joins an entity, a character reference and a CDATA section in one string. The
    // integer has spaces around it and the data is broken over lines, so both need their white
    // space dealt with.
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                             "<plist version=\"1.0\"><dict>\n"
                             "  <key>name</key><string>A&amp;B &#x9ED1;<![CDATA[<raw>]]></string>\n"
                             "  <key>count</key><integer> -42 </integer>\n"
                             "  <key>ratio</key><real>0.25</real>\n"
                             "  <key>on</key><true/>\n"
                             "  <key>off</key><false/>\n"
                             "  <key>when</key><date>2026-12-21T18:00:00Z</date>\n"
                             "  <key>blob</key><data>\n\taGVs\n\tbG8=\n</data>\n"
                             "  <key>list</key><array><string>a</string><dict/></array>\n"
                             "  <key>empty</key><string/>\n"
                             "</dict></plist>\n";
    Json::Value out;
    std::string error;
    ASSERT_TRUE(read(text, out, &error)) << error;
    // The three bytes are the UTF-8 form of U+9ED1, and the <raw> from the CDATA section arrives
    // as text, not as an element.
    EXPECT_EQ(out["name"], "A&B \xE9\xBB\x91<raw>");
    EXPECT_TRUE(out["count"].isInt64());
    EXPECT_EQ(out["count"].asInt64(), -42);
    EXPECT_TRUE(out["ratio"].isDouble());
    EXPECT_DOUBLE_EQ(out["ratio"].asDouble(), 0.25);
    EXPECT_EQ(out["on"], true);
    EXPECT_EQ(out["off"], false);
    // JSON has no date type, so the date stays the string it was.
    EXPECT_EQ(out["when"], "2026-12-21T18:00:00Z");
    // The data keeps its base64 form and loses only the line breaks and tabs; it is not decoded.
    EXPECT_EQ(out["blob"], "aGVsbG8=");
    ASSERT_TRUE(out["list"].isArray());
    EXPECT_EQ(out["list"][0], "a");
    EXPECT_TRUE(out["list"][1].isObject());
    // isMember has to come before the lookup, because operator[] on a non-const Json::Value adds a
    // missing key.
    EXPECT_TRUE(out.isMember("empty"));
    EXPECT_EQ(out["empty"], "");
}

TEST(PropertyListRead, DamagedOrForeignInputIsRefusedWithAReason)
{
    // The second member is a part of the expected reason. Two root elements and the character
    // reference &#0; count as "not XML" because XML itself forbids them, while a well-formed
    // document without a filled <plist> gets a reason of its own.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not XML"},
        {"bplist00\x01\x02", "binary"},
        {"<plist><dict><key>a</key><string>b</string>", "not XML"},
        {"<plist><dict/></plist><plist/>", "not XML"},
        {"<plist><string>&#0;</string></plist>", "not XML"},
        {"<html/>", "no <plist>"},
        {"<plist/>", "no <plist>"},
        {"<dict/>", "no <plist>"},
        {"<plist><dict><key>a</key></dict></plist>", "no value for key \"a\""},
        {"<plist><dict><string>x</string><string>y</string></dict></plist>", "without <key>"},
        {"<plist><dict><key>a</key><key>b</key></dict></plist>",
         "unknown property list element <key>"},
        {"<plist><integer>12x</integer></plist>", "bad <integer> \"12x\""},
        {"<plist><integer> </integer></plist>", "bad <integer>"},
        {"<plist><real>1.5.2</real></plist>", "bad <real>"},
        {"<plist><array><thing/></array></plist>", "unknown property list element <thing>"},
        {"<plist>" + nested("<array>", "</array>", 300, "") + "</plist>", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first.substr(0, 60));
        // The old value must be gone after a refusal, which the isNull check below relies on.
        Json::Value out = "stale";
        std::string error;
        EXPECT_FALSE(read(c.first, out, &error));
        EXPECT_NE(std::string::npos, error.find(c.second)) << error;
        EXPECT_TRUE(out.isNull());
    }
}

TEST(PropertyListRead, NestingIsBoundByTheCallersDepth)
{
    const std::string threeDeep =
        "<plist>" + nested("<array>", "</array>", 3, "<true/>") + "</plist>";
    Json::Value out;
    std::string error;
    // Three arrays pass with a depth of exactly 3, so the limit is inclusive and the <plist>
    // around them does not count.
    EXPECT_TRUE(read(threeDeep, out, &error, 3)) << error;
    EXPECT_EQ(out[0][0][0], true);
    EXPECT_FALSE(read(threeDeep, out, &error, 2));
    // The whole message is compared here, so rewording it in the reader breaks this test.
    EXPECT_EQ(error, "property list nested too deeply");
}

TEST(PropertyListParse, ElementsKeepTheirOrderAndDirectText)
{
    const std::string text = "<plist><dict><key>z</key><string>1</string><key>a</key><string>x<!-- "
                             "note -->y</string></dict></plist>";
    PropertyList::Element root;
    ASSERT_TRUE(PropertyList::parse(text.data(), text.size(), root));
    EXPECT_EQ(root.name, "plist");
    ASSERT_EQ(root.children.size(), 1u);
    // A reference into root, which must therefore outlive it and keep its children unchanged.
    const PropertyList::Element& dict = root.children[0];
    // Two keys and two values make four children: parse does not pair them, which is left to read.
    ASSERT_EQ(dict.children.size(), 4u);
    // The z comes before the a, so the children follow the document and are not sorted as the
    // members of a JSON object would be.
    EXPECT_EQ(dict.children[0].text, "z");
    EXPECT_EQ(dict.children[2].text, "a");
    EXPECT_EQ(dict.children[3].name, "string");
    // The comment splits the text into two pieces, and both must be kept and joined without it.
    EXPECT_EQ(dict.children[3].text, "xy");
}

TEST(PropertyListParse, EntitiesAreNeitherExpandedNorFetched)
{
    // Each entity holds the one before it ten times: a is 4 bytes, b 40, c 400, and f 400,000. The
    // four uses of f below would expand to 1.6 million bytes.
    const std::string laughs = "<!ENTITY a \"haha\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d "
                               "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                               "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f "
                               "\"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">";
    // The three documents try an external entity that names a local file, a plain internal one,
    // and the nested ones from above.
    const std::string documents[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>"
        "<plist><dict><key>a</key><string>&secret;</string></dict></plist>",
        "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY word \"hello\">]>"
        "<plist><dict><key>a</key><string>&word;</string></dict></plist>",
        "<?xml version=\"1.0\"?><!DOCTYPE plist [" + laughs +
            "]>"
            "<plist><dict><key>a</key><string>&f;&f;&f;&f;</string></dict></plist>",
    };
    for (const std::string& document : documents)
    {
        SCOPED_TRACE(document.substr(0, 80));
        Json::Value out;
        // Refusing the document and reading it with an empty string are both accepted; what may
        // not happen is that an entity's content turns up in the value.
        if (read(document, out))
        {
            EXPECT_EQ(out["a"], "");
        }
    }
}
