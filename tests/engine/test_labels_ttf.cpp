/*
 * Checks CCLabelTTF by measuring labels and by looking for drawn pixels, since the exact shape of
 * rendered glyphs isn't fixed. The fixture opens a 128 x 64 stage; tests change text, font, size,
 * alignment or colour through the setters and expect each change to show in the size or texture
 * straight away. Drawing tests render one frame and read it back with rows counted from the top.
 */
#include <gtest/gtest.h>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

const char* const kFont = "WenQuanYi Micro Hei";

class LabelTTF : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(enginetest::stage(128, 64)); }
};

// Tells whether some pixel in the rectangle is more than half opaque, which passes over the faint
// edges of smoothed glyphs. The right and bottom bounds are exclusive, so 64 is a valid bottom on
// a 64 high stage.
bool anyInk(int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; y++)
    {
        for (int x = left; x < right; x++)
        {
            if (enginetest::pixelAt(x, y).a > 128)
            {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST_F(LabelTTF, SizeFollowsTheText)
{
    CCLabelTTF* label = CCLabelTTF::create("ab", kFont, 18);
    ASSERT_NE(label, nullptr);
    CCSize two = label->getContentSize();
    EXPECT_GT(two.width, 8);
    EXPECT_GT(two.height, 15);
    label->setString("abababab");
    // The text is four times as long; asking for more than three times the width leaves room for
    // rounding and padding.
    EXPECT_GT(label->getContentSize().width, two.width * 3);
    EXPECT_STREQ(label->getString(), "abababab");
    label->setFontSize(36);
    EXPECT_GT(label->getContentSize().height, two.height * 3 / 2);
    EXPECT_FLOAT_EQ(label->getFontSize(), 36);
    EXPECT_STREQ(label->getFontName(), kFont);
}

TEST_F(LabelTTF, EmptyAndNullStrings)
{
    CCLabelTTF* label = CCLabelTTF::create();
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
    label->setString("x");
    EXPECT_GT(label->getContentSize().width, 0);
    // NULL is ignored and the old text stays, whereas an empty string really clears the label and
    // its width.
    label->setString(NULL);
    EXPECT_STREQ(label->getString(), "x");
    label->setString("");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
    // Nothing is checked after this: the point is that a label without a picture can be drawn at
    // all.
    enginetest::drawFrame(label);
}

TEST_F(LabelTTF, DimensionsFixTheSizeAndAlignTheText)
{
    CCLabelTTF* label = CCLabelTTF::create("ab", kFont, 16, CCSizeMake(120, 40),
                                           kCCTextAlignmentRight, kCCVerticalTextAlignmentBottom);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 120);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 40);
    label->setAnchorPoint(ccp(0, 0));
    label->setPosition(ccp(0, 0));
    enginetest::drawFrame(label);
    // The label covers the bottom 40 rows; the text sits in its bottom right corner.
    EXPECT_TRUE(anyInk(80, 44, 120, 64));
    EXPECT_FALSE(anyInk(0, 24, 60, 64));

    label->setHorizontalAlignment(kCCTextAlignmentLeft);
    label->setVerticalAlignment(kCCVerticalTextAlignmentTop);
    // Both alignment setters have taken effect by now, so the ink has to move to the upper left
    // while the label's box stays put.
    enginetest::drawFrame(label);
    EXPECT_TRUE(anyInk(0, 24, 40, 44));
    EXPECT_FALSE(anyInk(60, 24, 128, 64));
    EXPECT_EQ(label->getHorizontalAlignment(), kCCTextAlignmentLeft);
    EXPECT_EQ(label->getVerticalAlignment(), kCCVerticalTextAlignmentTop);
}

TEST_F(LabelTTF, ColourTintsTheText)
{
    CCLabelTTF* label = CCLabelTTF::create("\xe2\x96\x88\xe2\x96\x88", kFont, 40);
    ASSERT_NE(label, nullptr);
    label->setColor(ccc3(255, 0, 0));
    label->setAnchorPoint(ccp(0, 0));
    enginetest::drawFrame(label);
    bool sawRed = false;
    for (int y = 0; y < 64 && !sawRed; y++)
    {
        for (int x = 0; x < 128 && !sawRed; x++)
        {
            Pixel p = enginetest::pixelAt(x, y);
            // Red tinting leaves no green in the text, and untouched background has none either,
            // so this holds for each pixel visited. The loops stop at the first strong red pixel.
            EXPECT_EQ(p.g, 0);
            sawRed = p.r > 200 && p.a > 200;
        }
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(LabelTTF, ChangingTheFontRendersAgain)
{
    CCLabelTTF* label = CCLabelTTF::create("Wide text", kFont, 20);
    ASSERT_NE(label, nullptr);
    CCTexture2D* before = label->getTexture();
    label->setFontName("DejaVu Sans Mono");
    EXPECT_NE(label->getTexture(), before);
    EXPECT_STREQ(label->getFontName(), "DejaVu Sans Mono");
    CCTexture2D* same = label->getTexture();
    // Setting the name the label already has keeps the texture; only a real change renders again.
    label->setFontName("DejaVu Sans Mono");
    EXPECT_EQ(label->getTexture(), same);
}

TEST_F(LabelTTF, ATtfCaptionKeepsItsTextForANullString)
{
    CCLabelTTF* caption = CCLabelTTF::create("ab", "黑体", 18);
    ASSERT_NE(caption, nullptr);
    caption->setString(NULL);
    EXPECT_STREQ(caption->getString(), "ab");
    // The protocol is a separate base class from CCNode, so the cast needs the run-time type.
    CCRGBAProtocol* colour = dynamic_cast<CCRGBAProtocol*>((CCNode*)caption);
    ASSERT_NE(colour, nullptr);
    colour->setColor(ccc3(1, 2, 3));
    EXPECT_EQ(caption->getColor().b, 3);
}

// Rich text measures one shared label after changing its font size.
TEST_F(LabelTTF, AMeasuringLabelTakesANewFontSizeAtOnce)
{
    CCLabelTTF* measure = CCLabelTTF::create("\xe4\xb8\xad\xe6\x96\x87", "黑体", 18);
    ASSERT_NE(measure, nullptr);
    float width18 = measure->getContentSize().width;
    float height18 = measure->getContentSize().height;
    // Guards the ratio check below, which a width of 0 would satisfy.
    ASSERT_GT(width18, 0);
    measure->setFontSize(36);
    // Doubling the font size should double the width, give or take 15 percent of the old width.
    EXPECT_NEAR(measure->getContentSize().width, 2 * width18, width18 * 0.15f);
    EXPECT_GT(measure->getContentSize().height, height18 * 1.5f);
}

TEST_F(LabelTTF, EmptyTtfLabelTakesTextLater)
{
    CCLabelTTF* label = CCLabelTTF::create();
    ASSERT_NE(label, nullptr);
    // Font settings made while there is no text are kept and apply once setString supplies some.
    label->setFontName("黑体");
    label->setFontSize(18);
    label->setString("ab");
    EXPECT_STREQ(label->getString(), "ab");
    EXPECT_GT(label->getContentSize().width, 0);
    label->setString("");
    EXPECT_STREQ(label->getString(), "");
}
