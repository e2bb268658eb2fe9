#include <gtest/gtest.h>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"

USING_NS_CC;
using DrawingGL::Pixel;

namespace {

const char* const kFont = "WenQuanYi Micro Hei";

class LabelTTF : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(DrawingGL::stage(128, 64)); }
};

bool anyInk(int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; y++) {
        for (int x = left; x < right; x++) {
            if (DrawingGL::pixelAt(x, y).a > 128) {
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
    label->setString(NULL);
    EXPECT_STREQ(label->getString(), "x");
    label->setString("");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
    DrawingGL::drawFrame(label);
}

TEST_F(LabelTTF, DimensionsFixTheSizeAndAlignTheText)
{
    CCLabelTTF* label = CCLabelTTF::create("ab", kFont, 16, CCSizeMake(120, 40), kCCTextAlignmentRight,
                                           kCCVerticalTextAlignmentBottom);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 120);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 40);
    label->setAnchorPoint(ccp(0, 0));
    label->setPosition(ccp(0, 0));
    DrawingGL::drawFrame(label);
    // The label covers the bottom 40 rows; the text sits in its bottom right corner.
    EXPECT_TRUE(anyInk(80, 44, 120, 64));
    EXPECT_FALSE(anyInk(0, 24, 60, 64));

    label->setHorizontalAlignment(kCCTextAlignmentLeft);
    label->setVerticalAlignment(kCCVerticalTextAlignmentTop);
    DrawingGL::drawFrame(label);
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
    DrawingGL::drawFrame(label);
    bool sawRed = false;
    for (int y = 0; y < 64 && !sawRed; y++) {
        for (int x = 0; x < 128 && !sawRed; x++) {
            Pixel p = DrawingGL::pixelAt(x, y);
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
    label->setFontName("DejaVu Sans Mono");
    EXPECT_EQ(label->getTexture(), same);
}
