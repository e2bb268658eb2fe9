// The notice: sections, the "<c>", "<p>" and "<t>" markup, the colour table, the picture name,
// and the GB18030 text the service sends (fixtures/notice.gb18030.txt, made by iconv).
#include "updater/NoticeText.h"
#include "common/Files.h"

#include "host/foundation/NSStringEncoding.h"
#include "host/support/HostTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Run = NoticeText::Run;

const float kDefaultFont = 14;

NoticeText::Colour rgb(unsigned value)
{
    return {((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
            (value & 0xFF) / 255.0f, 1.0f};
}

struct Expected
{
    std::string text;
    unsigned colour;
    float size;
    bool coloured;
};

void expectRuns(const std::string& markup, const std::vector<Expected>& expected)
{
    SCOPED_TRACE(markup);
    std::vector<Run> runs = NoticeText::ParaseAdText(markup, kDefaultFont);
    ASSERT_EQ(expected.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        EXPECT_EQ(expected[i].text, runs[i].text) << i;
        EXPECT_EQ(rgb(expected[i].colour), runs[i].colour) << i;
        EXPECT_EQ(expected[i].size, runs[i].fontSize) << i;
        EXPECT_EQ(expected[i].coloured, runs[i].coloured) << i;
    }
}

class NoticeTextTest : public ::testing::Test
{
protected:
    void SetUp() override { NoticeText::resetPictureName(); }
    void TearDown() override { NoticeText::resetPictureName(); }
};

TEST_F(NoticeTextTest, MarkupGivesColouredAndPlainRuns)
{
    expectRuns("<c>5^20^Hello<c>", {{"Hello", 0xFF0000, 20, true}});
    expectRuns("Hi<c>2^-1^you<c>",
               {{"Hi", 0xFFFFFF, kDefaultFont, false}, {"you", 0x326CFF, kDefaultFont, true}});
    expectRuns("<c>3^12<c>", {});
    // Fields after the third are ignored.
    expectRuns("<c>1^10^green^extra<c>", {{"green", 0x76BB66, 10, true}});
    // "<t>" is a line break before anything else is read, also inside a run.
    expectRuns("a<t>b<c>4^9^c<t>d<c>",
               {{"a\nb", 0xFFFFFF, kDefaultFont, false}, {"c\nd", 0xFF952E, 9, true}});
    expectRuns("", {});
}

TEST_F(NoticeTextTest, SizesTheScreenCannotHoldAreRefused)
{
    // The service's markup must not make the panel lay out glyphs of gigabytes.
    expectRuns("<c>5^100000^big<c>", {{"big", 0xFF0000, NoticeText::kLargestFontSize, true}});
    expectRuns("<c>5^1e30^big<c>", {{"big", 0xFF0000, NoticeText::kLargestFontSize, true}});
    expectRuns("<c>5^inf^big<c>", {{"big", 0xFF0000, NoticeText::kLargestFontSize, true}});
    // What does not read as a size is the default one, as a negative size is.
    expectRuns("<c>5^nan^odd<c>", {{"odd", 0xFF0000, kDefaultFont, true}});
    expectRuns("<c>5^0^none<c>", {{"none", 0xFF0000, 0, true}});
}

TEST_F(NoticeTextTest, TailsAfterTheLastTagAreKept)
{
    expectRuns("<c>5^20^Red<c>tail",
               {{"Red", 0xFF0000, 20, true}, {"tail", 0xFFFFFF, kDefaultFont, false}});
    // Fewer than three characters left: no tag can stand there.
    expectRuns("x<c", {{"x<c", 0xFFFFFF, kDefaultFont, false}});
    expectRuns("ab<", {{"ab<", 0xFFFFFF, kDefaultFont, false}});
    // An unclosed coloured run still counts with its three fields.
    expectRuns("<c>7^11^open", {{"open", 0x36D7FF, 11, true}});
    expectRuns("<c>7^11", {});
}

TEST_F(NoticeTextTest, ColourIndicesOutsideTheTableGiveWhite)
{
    for (long long index : {14LL, 99LL, -1LL, -14LL})
    {
        EXPECT_EQ(rgb(0xFFFFFF), NoticeText::noticeColour(index)) << index;
    }
    EXPECT_EQ(rgb(0xFFD813), NoticeText::noticeColour(13));
    expectRuns("<c>14^8^w<c><c>x^8^z<c>", {{"w", 0xFFFFFF, 8, true}, {"z", 0xFFFFFF, 8, true}});
}

TEST_F(NoticeTextTest, PictureTagsNameThePictureAndStayInThePlainText)
{
    expectRuns("<p>pic.png<p>", {{"<p>pic.png<p>", 0xFFFFFF, kDefaultFont, false}});
    EXPECT_EQ("pic.png", NoticeText::pictureName());
    // A later notice without a picture keeps the last name; the next one replaces it.
    NoticeText::ParaseAdText("no picture", kDefaultFont);
    EXPECT_EQ("pic.png", NoticeText::pictureName());
    NoticeText::ParaseAdText("<p>a.png<p> and <p>b.png<p>", kDefaultFont);
    EXPECT_EQ("b.png", NoticeText::pictureName());
}

TEST_F(NoticeTextTest, PictureNamesWithFoldersAreIgnored)
{
    for (const char* name :
         {"../secret.png", "/etc/passwd", "sub/pic.png", "..\\pic.png", "..", ""})
    {
        NoticeText::ParaseAdText(std::string("<p>") + name + "<p>", kDefaultFont);
        EXPECT_EQ("", NoticeText::pictureName()) << name;
    }
    EXPECT_TRUE(NoticeText::isPlainFileName("notice_pic.png"));
    EXPECT_TRUE(NoticeText::isPlainFileName("公告.jpg"));
}

TEST_F(NoticeTextTest, SectionsSplitAtTheSeparator)
{
    EXPECT_EQ((std::vector<std::string>{"title", "body", "<p>x.png<p>"}),
              NoticeText::sections("title<;>body<;><p>x.png<p>"));
    EXPECT_TRUE(NoticeText::hasTitleAndBody("title<;>"));
    EXPECT_FALSE(NoticeText::hasTitleAndBody("only a title"));
    EXPECT_FALSE(NoticeText::hasTitleAndBody(""));
}

TEST_F(NoticeTextTest, TheServicesGB18030NoticeDecodesBeforeItIsRead)
{
    const std::string bytes =
        gctest::readFile(std::string(GC_FIXTURES_DIR) + "/notice.gb18030.txt");
    ASSERT_FALSE(bytes.empty()) << "run tests/updater/fixtures/make-fixtures";
    EXPECT_FALSE(host::NSStringEncoding::isValidUTF8(bytes));
    std::optional<std::string> text =
        host::NSStringEncoding::decode(bytes, host::NSStringEncoding::kGB18030);
    ASSERT_TRUE(text);
    EXPECT_EQ(gctest::readFile(std::string(GC_FIXTURES_DIR) + "/notice.utf8.txt"), *text);

    std::vector<std::string> sections = NoticeText::sections(*text);
    ASSERT_EQ(3u, sections.size());
    expectRuns(sections[0], {{"更新公告", 0xFF0000, 20, true}});
    expectRuns(sections[1], {{"亲爱的玩家：\n", 0xFFFFFF, kDefaultFont, false},
                             {"新版本", 0xF6AE0A, 16, true},
                             {"已经上线，𠀀与€同在。", 0xFFFFFF, kDefaultFont, false}});
    NoticeText::ParaseAdText(sections[2], kDefaultFont);
    EXPECT_EQ("notice_pic.png", NoticeText::pictureName());
    EXPECT_EQ("亲爱的玩家：\n新版本已经上线，𠀀与€同在。",
              NoticeText::plainText(NoticeText::ParaseAdText(sections[1], kDefaultFont)));
}

} // namespace
