/*
 * Runs CCLabelBMFont and its font configuration against a tiny font that is written to disk before
 * each test. The fixture opens a 64 x 64 stage, drops cached configurations and writes the atlas
 * and the font text, in that order, and leaves the font's path for the tests. A test then builds a
 * label, checks its measured size, and where the picture matters draws one frame and reads single
 * pixels back. Pixel rows count from the top, so a 16 high label at the origin covers rows 48 to
 * 63, and row 56 is its middle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"
#include "common/ScratchFolder.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

const Pixel kRed = {255, 0, 0, 255};
const Pixel kGreen = {0, 255, 0, 255};
// Alpha is 0 here, so this matches only a place where nothing at all was drawn.
const Pixel kNone = {0, 0, 0, 0};

// A font of two 8 x 16 glyphs, "A" red and "B" green, and an empty space; lines 16 high.
const char* const kFontText =
    "info face=\"Test\" size=16 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 "
    "spacing=1,1\r\n"
    "common lineHeight=16 base=13 scaleW=16 scaleH=16 pages=1 packed=0\r\n"
    "page id=0 file=\"bm-atlas.png\"\r\n"
    "chars count=3\r\n"
    "char id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\r\n"
    "char id=66 x=8 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\r\n"
    "kernings count=1\r\n"
    "kerning first=65 second=66 amount=2\r\n";

// Returns the path of the font file. The page line names the atlas without a folder and the
// configuration looks for it beside the font, so both files have to land in the same scratch
// folder under these names.
std::string writeFont()
{
    std::vector<unsigned char> rgba(16 * 16 * 4);
    for (int y = 0; y < 16; y++)
    {
        for (int x = 0; x < 16; x++)
        {
            unsigned char* p = &rgba[(y * 16 + x) * 4];
            // The colour changes between columns 7 and 8, exactly where the glyph rectangles in
            // the font text meet, so a wrong rectangle shows as a wrong colour.
            p[0] = x < 8 ? 255 : 0;
            p[1] = x < 8 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    }
    enginetest::writePng("bm-atlas.png", 16, 16, rgba);
    return enginetest::writeText("bm.fnt", kFontText);
}

class LabelBMFont : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test draws without a
        // stage.
        ASSERT_TRUE(enginetest::stage(64, 64));
        // Configurations are cached by file, and every test writes the same bm.fnt; without the
        // purge a test could be handed the one parsed for an earlier test.
        CCLabelBMFont::purgeCachedData();
        font = writeFont();
    }

    // Puts the label's lower left corner on the stage's, so glyph columns equal pixel columns.
    // Returns null when the label can't be created, which callers must check.
    CCLabelBMFont* bottomLeftLabel(const char* text)
    {
        CCLabelBMFont* label = CCLabelBMFont::create(text, font.c_str());
        if (label)
        {
            label->setAnchorPoint(ccp(0, 0));
            label->setPosition(ccp(0, 0));
        }
        return label;
    }

    std::string font;
};

} // namespace

TEST_F(LabelBMFont, FontFileIsParsed)
{
    CCBMFontConfiguration* configuration = FNTConfigLoadFile(font.c_str());
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->m_nCommonHeight, 16u);
    EXPECT_EQ(std::string(configuration->getAtlasName()),
              gctest::programScratchFolder().path() + "/bm-atlas.png");
    // The lookup returns null for a character the font lacks, as 'C' below shows, so the pointer
    // is checked before use.
    const ccBMFontDef* b = configuration->fontDefForCharacter('B');
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->rect.origin.x, 8);
    EXPECT_EQ(b->xAdvance, 8);
    EXPECT_EQ(configuration->fontDefForCharacter('C'), nullptr);
    // Kerning belongs to an ordered pair: the file gives 2 for A followed by B, and the reverse
    // order has no entry and yields 0.
    EXPECT_EQ(configuration->kerningAmount('A', 'B'), 2);
    EXPECT_EQ(configuration->kerningAmount('B', 'A'), 0);
    // Loading the same path again returns the same object from the cache, not an equal copy.
    EXPECT_EQ(FNTConfigLoadFile(font.c_str()), configuration);
}

TEST_F(LabelBMFont, FontValuesBeyondWhatTheLayoutHoldsAreClampedWhenRead)
{
    struct Case
    {
        const char* name;
        // Each pair is a text to find and its replacement, applied to the first match only. Where
        // the same values occur on several char lines, the search text runs on into "char id=66"
        // so that it can only match the line of "A".
        std::vector<std::pair<std::string, std::string>> edits; // of the test font's text
        const char* text;
        unsigned int lineHeight;
        int kerningAB;
        CCSize size;
        float firstY; // of the first character's centre
    };
    // The expected sizes follow from the clamped values. Two lines of 32767 give a height of
    // 65534, and the first glyph's centre lies half its 16 rows below the top, at 65534 - 8. A
    // negative line height becomes 0, so with a y offset of 1 the centre falls to -1 - 8 = -9.
    // Kerning of 32767 between two advances of 8 gives a width of 32783.
    const std::vector<Case> cases = {
        {"a line height of 2^30, two lines",
         {{"lineHeight=16", "lineHeight=1073741824"}},
         "A\nA",
         32767,
         2,
         CCSizeMake(8, 65534),
         32767 + 32767 - 8},
        {"a line height of -2^31 and a y offset",
         {{"lineHeight=16", "lineHeight=-2147483648"},
          {"yoffset=0 xadvance=8 page=0 chnl=15\r\nchar id=66",
           "yoffset=1 xadvance=8 page=0 chnl=15\r\nchar id=66"}},
         "A",
         0,
         2,
         CCSizeMake(8, 0),
         -1 - 8},
        {"a kerning of 2^31 - 1",
         {{"amount=2", "amount=2147483647"}},
         "AB",
         16,
         32767,
         CCSizeMake(8 + 32767 + 8, 16),
         8},
        {"an advance past 64 bits",
         {{"xadvance=8 page=0 chnl=15\r\nchar id=66",
           "xadvance=99999999999999999999 page=0 chnl=15\r\nchar id=66"}},
         "AA",
         16,
         2,
         CCSizeMake(2 * 32767, 16),
         8},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::string text = kFontText;
        for (const auto& edit : c.edits)
        {
            size_t at = text.find(edit.first);
            // An edit that finds nothing would leave the plain font in place and test nothing, so
            // it ends the test.
            ASSERT_NE(at, std::string::npos) << edit.first;
            text.replace(at, edit.first.size(), edit.second);
        }
        // A file name of its own for each case keeps the configuration cache from answering with
        // the previous case's font.
        std::string file = enginetest::writeText("hostile-" + std::to_string(i) + ".fnt", text);
        CCBMFontConfiguration* configuration = FNTConfigLoadFile(file.c_str());
        ASSERT_NE(configuration, nullptr);
        EXPECT_EQ(c.lineHeight, configuration->m_nCommonHeight);
        EXPECT_EQ(c.kerningAB, configuration->kerningAmount('A', 'B'));
        CCLabelBMFont* label = CCLabelBMFont::create(c.text, file.c_str());
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(c.size.width, label->getContentSize().width);
        EXPECT_FLOAT_EQ(c.size.height, label->getContentSize().height);
        // Character sprites are children tagged with their index in the text, so tag 0 is the
        // first one.
        CCNode* first = label->getChildByTag(0);
        ASSERT_NE(first, nullptr);
        EXPECT_FLOAT_EQ(c.firstY, first->getPosition().y);
    }
}

TEST_F(LabelBMFont, CharactersAreDrawnSideBySide)
{
    // "BA" is used because that order has no kerning: the width is exactly 8 + 8, with B in
    // columns 0 to 7 and A in 8 to 15.
    CCLabelBMFont* label = bottomLeftLabel("BA");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 16);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 16);
    EXPECT_STREQ(label->getString(), "BA");
    EXPECT_STREQ(label->getFntFile(), font.c_str());
    enginetest::drawFrame(label);
    EXPECT_EQ(enginetest::pixelAt(3, 56), kGreen);
    EXPECT_EQ(enginetest::pixelAt(12, 56), kRed);
    EXPECT_EQ(enginetest::pixelAt(20, 56), kNone);
}

TEST_F(LabelBMFont, KerningAndNewlinesMoveThePen)
{
    CCLabelBMFont* kerned = bottomLeftLabel("AB");
    ASSERT_NE(kerned, nullptr);
    // Two advances of 8 plus the kerning of 2 for A before B.
    EXPECT_FLOAT_EQ(kerned->getContentSize().width, 18);

    CCLabelBMFont* lines = bottomLeftLabel("A\nBB");
    ASSERT_NE(lines, nullptr);
    // The widest line sets the width: "BB" gives 16, while "A" alone is 8.
    EXPECT_FLOAT_EQ(lines->getContentSize().width, 16);
    EXPECT_FLOAT_EQ(lines->getContentSize().height, 32);
    // The first line fills rows 32 to 47 and the second rows 48 to 63.
    enginetest::drawFrame(lines);
    EXPECT_EQ(enginetest::pixelAt(3, 40), kRed); // first line on top
    EXPECT_EQ(enginetest::pixelAt(12, 40), kNone);
    EXPECT_EQ(enginetest::pixelAt(12, 56), kGreen);
}

TEST_F(LabelBMFont, WidthBreaksLinesAndAlignmentMovesThem)
{
    // On one line the text would take 4 x 8 = 32, more than the allowed 20, so it breaks at the
    // space. The content width is then that of the longest line, 16, and not the limit of 20.
    CCLabelBMFont* label = CCLabelBMFont::create("BB A", font.c_str(), 20, kCCTextAlignmentRight);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(ccp(0, 0));
    EXPECT_FLOAT_EQ(label->getContentSize().height, 32);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 16);
    enginetest::drawFrame(label);
    // Second line "A" aligned right under "BB".
    EXPECT_EQ(enginetest::pixelAt(12, 56), kRed);
    EXPECT_EQ(enginetest::pixelAt(3, 56), kNone);

    // The setter lays the existing lines out again at once; the next frame already shows "A" in
    // columns 0 to 7.
    label->setAlignment(kCCTextAlignmentLeft);
    enginetest::drawFrame(label);
    EXPECT_EQ(enginetest::pixelAt(3, 56), kRed);

    label->setString("BBBB");
    // "BBBB" has no space to break at. With this flag it may break between characters: two fit in
    // 20, a third would reach 24, so there are two lines.
    label->setLineBreakWithoutSpace(true);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 32);
}

TEST_F(LabelBMFont, ChangingTheStringReusesAndHidesCharacters)
{
    CCLabelBMFont* label = bottomLeftLabel("AAAA");
    ASSERT_NE(label, nullptr);
    // Column 20 belonged to the third "A", so the later check there proves that leftover character
    // sprites are no longer drawn.
    label->setString("B");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 8);
    enginetest::drawFrame(label);
    EXPECT_EQ(enginetest::pixelAt(3, 56), kGreen);
    EXPECT_EQ(enginetest::pixelAt(20, 56), kNone);
    label->setString("");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
    label->setString(NULL);
    EXPECT_STREQ(label->getString(), "");
}

TEST_F(LabelBMFont, ColourAndOpacityReachTheCharacters)
{
    CCLabelBMFont* label = bottomLeftLabel("A");
    ASSERT_NE(label, nullptr);
    // The colour multiplies the glyph's own: red times black gives black, while alpha stays 255.
    label->setColor(ccc3(0, 0, 0));
    EXPECT_EQ(label->getColor().r, 0);
    enginetest::drawFrame(label);
    EXPECT_EQ(enginetest::pixelAt(3, 56), (Pixel{0, 0, 0, 255}));
    label->setOpacity(0);
    EXPECT_EQ(label->getOpacity(), 0);
    enginetest::drawFrame(label);
    EXPECT_EQ(enginetest::pixelAt(3, 56).a, 0);
}

TEST_F(LabelBMFont, MissingFontGivesNoLabel)
{
    EXPECT_EQ(
        CCLabelBMFont::create("A", (gctest::programScratchFolder().path() + "/none.fnt").c_str()),
        nullptr);
    CCLabelBMFont* empty = CCLabelBMFont::create();
    ASSERT_NE(empty, nullptr);
    // A label without a font keeps its string but measures 0 wide; setting the font file
    // afterwards lays out the string it already holds.
    empty->setString("A");
    EXPECT_FLOAT_EQ(empty->getContentSize().width, 0);
    empty->setFntFile(font.c_str());
    EXPECT_FLOAT_EQ(empty->getContentSize().width, 8);
    enginetest::drawFrame(empty);
}

TEST_F(LabelBMFont, ABitmapCaptionStartsEmptyAndKeepsItsFontFile)
{
    CCLabelBMFont* caption = CCLabelBMFont::create("", font.c_str());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(std::string(caption->getFntFile()), font);
    // Scale doesn't enter the content size: "AA" still measures 8 + 8 = 16.
    caption->setScale(2.0f);
    caption->setString("AA");
    EXPECT_STREQ(caption->getString(), "AA");
    EXPECT_FLOAT_EQ(caption->getContentSize().width, 16);
    // Going through CCNode first makes this a cast across to another base class, which needs the
    // run-time type; it yields null if the label didn't implement the protocol.
    CCLabelProtocol* text = dynamic_cast<CCLabelProtocol*>((CCNode*)caption);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->getString(), "AA");
}
