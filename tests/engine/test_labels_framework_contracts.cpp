/*
 * Checks what callers rely on when they use bitmap and TrueType labels as captions: the font file
 * and text they keep, their size, and the protocols they can be cast to. The fixture opens a 64 x
 * 64 stage before each test and empties the current autorelease pool after it, which lets go of
 * the labels that create() returned. The bitmap test writes its own one-glyph font first; the
 * others name a system font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"

USING_NS_CC;

namespace {

// A one-glyph bitmap font in the scratch folder.
std::string writeFont()
{
    // Filling every byte with 255 makes the whole glyph opaque white.
    std::vector<unsigned char> rgba(8 * 8 * 4, 255);
    DrawingGL::writePng("contract-bm.png", 8, 8, rgba);
    std::string path = DrawingGL::writeText("contract-bm.fnt",
        "info face=\"T\" size=8 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\n"
        "common lineHeight=8 base=6 scaleW=8 scaleH=8 pages=1 packed=0\n"
        "page id=0 file=\"contract-bm.png\"\n"
        "chars count=1\n"
        "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n");
    return path;
}

class Captions : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(DrawingGL::stage(64, 64)); }
    // Labels from create() are autoreleased, and no main loop runs here to empty the pool, so it
    // is popped by hand.
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_F(Captions, ABitmapCaptionStartsEmptyAndKeepsItsFontFile)
{
    std::string font = writeFont();
    CCLabelBMFont* caption = CCLabelBMFont::create("", font.c_str());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(std::string(caption->getFntFile()), font);
    caption->setScale(2.0f);
    caption->setString("AA");
    EXPECT_STREQ(caption->getString(), "AA");
    // Two advances of 8; the scale of 2 set above doesn't count.
    EXPECT_FLOAT_EQ(caption->getContentSize().width, 16);
    CCLabelProtocol* text = dynamic_cast<CCLabelProtocol*>((CCNode*)caption);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->getString(), "AA");
}

TEST_F(Captions, ATtfCaptionKeepsItsTextForANullString)
{
    CCLabelTTF* caption = CCLabelTTF::create("ab", "黑体", 18);
    ASSERT_NE(caption, nullptr);
    caption->setString(NULL);
    EXPECT_STREQ(caption->getString(), "ab");
    CCRGBAProtocol* colour = dynamic_cast<CCRGBAProtocol*>((CCNode*)caption);
    ASSERT_NE(colour, nullptr);
    colour->setColor(ccc3(1, 2, 3));
    EXPECT_EQ(caption->getColor().b, 3);
}

} // namespace

namespace {

// Rich text measures one shared label after changing its font size.
TEST_F(Captions, AMeasuringLabelTakesANewFontSizeAtOnce)
{
    CCLabelTTF* measure = CCLabelTTF::create("\xe4\xb8\xad\xe6\x96\x87", "黑体", 18);
    ASSERT_NE(measure, nullptr);
    float width18 = measure->getContentSize().width;
    float height18 = measure->getContentSize().height;
    // With a width of 0 the doubling check below would pass for a label that measured nothing.
    ASSERT_GT(width18, 0);
    measure->setFontSize(36);
    // 36 is twice 18, so the width should double. The tolerance allows for glyph rounding: from a
    // width of 36, results between 66.6 and 77.4 pass.
    EXPECT_NEAR(measure->getContentSize().width, 2 * width18, width18 * 0.15f);
    EXPECT_GT(measure->getContentSize().height, height18 * 1.5f);
}

} // namespace
