// A label whose update is deferred changes several settings and renders once.
#include <gtest/gtest.h>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"

USING_NS_CC;

namespace {

const char* const kFont = "WenQuanYi Micro Hei";

class DeferredLabel : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(enginetest::stage(64, 32)); }
};

} // namespace

TEST_F(DeferredLabel, KeepsItsPictureUntilTheFlagIsCleared)
{
    CCLabelTTF* label = CCLabelTTF::create("ab", kFont, 18);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isUpdateDeferred());
    CCTexture2D* before = label->getTexture();
    CCSize small = label->getContentSize();

    label->setUpdateDeferred(true);
    EXPECT_TRUE(label->isUpdateDeferred());
    label->setString("abababab");
    label->setFontName("DejaVu Sans Mono");
    label->setFontSize(36);
    label->setDimensions(CCSizeMake(0, 0));
    label->setHorizontalAlignment(kCCTextAlignmentRight);
    EXPECT_EQ(label->getTexture(), before);
    EXPECT_EQ(label->getContentSize().width, small.width);
    EXPECT_STREQ(label->getString(), "abababab");

    label->setUpdateDeferred(false);
    EXPECT_NE(label->getTexture(), before);
    // all three changes in the one new picture
    EXPECT_GT(label->getContentSize().width, small.width * 6);
    EXPECT_GT(label->getContentSize().height, small.height * 3 / 2);
}

TEST_F(DeferredLabel, AnEmptiedTextLeavesNoOldPicture)
{
    CCLabelTTF* label = CCLabelTTF::create("old text", kFont, 18);
    ASSERT_NE(label, nullptr);
    label->setUpdateDeferred(true);
    label->setString("");
    EXPECT_NE(label->getTexture(), nullptr);
    label->setUpdateDeferred(false);
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
}

TEST_F(DeferredLabel, OtherSettingsOfAnEmptyLabelRenderNothing)
{
    CCLabelTTF* label = CCLabelTTF::create("", kFont, 18);
    ASSERT_NE(label, nullptr);
    label->setFontSize(30);
    label->setFontName("DejaVu Sans Mono");
    EXPECT_EQ(label->getTexture(), nullptr);
    label->setUpdateDeferred(false);
    EXPECT_EQ(label->getTexture(), nullptr);
}
