// Gray widgets and gray pictures: what draws in gray scale when a widget is grayed (its skin's
// drawers, nine-patches included, and its own children, not the children's children), and
// back in colour after.
#include "ui/GameGraySprite.h"
#include "ui/GameUI.h"
#include "ui/UISkin.h"
#include "ui/support/UITestSupport.h"

USING_NS_CC;
using namespace QZRM;

namespace {

const uitest::Pixel kRed = {255, 0, 0, 255};
const uitest::Pixel kGreen = {0, 255, 0, 255};
const uitest::Pixel kBlue = {0, 0, 255, 255};
// 0.299, 0.587 and 0.114 of full red, green and blue
const uitest::Pixel kGrayOfRed = {76, 76, 76, 255};
const uitest::Pixel kGrayOfGreen = {150, 150, 150, 255};

class GrayTest : public uitest::UITest
{
protected:
    GrayTest()
        : UITest(200, 100)
    {}

    // A widget 100 x 50 at the origin with a stretched skin of the picture and a green sprite
    // of its own at (60, 10); inside it a child widget with a blue skin at (10, 10).
    GameUI* grayable(const std::string& skins)
    {
        GameUI* widget = build("{\"class\": \"UIGroup\", \"layout\": {\"layoutY\": 100, "
                               "\"layoutW\": 100, \"layoutH\": 50},"
                               " \"skins\": " +
                               skins +
                               ", \"childs\": [{\"class\": \"UIGroup\", \"name\": \"inner\","
                               " \"layout\": {\"pointType\": 1, \"layoutX\": 0.1, \"layoutY\": "
                               "0.4, \"layoutW\": 20, \"layoutH\": 20},"
                               " \"skins\": [{\"class\": \"DrawImage\", \"image\": \"" +
                               blue + "\", \"imageLayout\": 1}]}]}");
        CCSprite* sprite = CCSprite::create(green.c_str());
        sprite->setAnchorPoint(CCPointZero);
        sprite->setPosition(ccp(60, 10));
        widget->addChild(sprite);
        root->addChild(widget);
        return widget;
    }

    void SetUp() override
    {
        UITest::SetUp();
        red = uitest::writePicture("gray-red.png", 8, 8, kRed);
        green = uitest::writePicture("gray-green.png", 20, 20, kGreen);
        blue = uitest::writePicture("gray-blue.png", 8, 8, kBlue);
    }

    std::string red, green, blue;
};

TEST_F(GrayTest, AGrayWidgetDrawsItsSkinAndChildrenInGrayButNotItsChildWidgets)
{
    GameUI* widget =
        grayable("[{\"class\": \"DrawImage\", \"image\": \"" + red + "\", \"imageLayout\": 1}]");
    widget->setUIToGray(true);
    drawRoot();
    EXPECT_TRUE(uitest::near(pixelAt(5, 45), kGrayOfRed, 3));
    EXPECT_TRUE(uitest::near(pixelAt(70, 20), kGrayOfGreen, 3));
    EXPECT_TRUE(uitest::near(pixelAt(20, 20), kBlue)) << "a child widget keeps its look";

    widget->setUIToGray(false);
    drawRoot();
    EXPECT_TRUE(uitest::near(pixelAt(5, 45), kRed));
    EXPECT_TRUE(uitest::near(pixelAt(70, 20), kGreen));
}

TEST_F(GrayTest, ANinePatchSkinGraysToo)
{
    GameUI* widget = grayable("[{\"class\": \"DrawImage\", \"image\": \"" + red +
                              "\", \"imageLayout\": 2, \"cutRect\": [2, 2, 6, 6]}]");
    widget->setUIToGray(true);
    drawRoot();
    EXPECT_TRUE(uitest::near(pixelAt(2, 48), kGrayOfRed, 3)) << "a corner";
    EXPECT_TRUE(uitest::near(pixelAt(50, 30), kGrayOfRed, 3)) << "the centre";
}

TEST_F(GrayTest, AGraySpriteDrawsItsPictureInGray)
{
    GameGraySprite* sprite = GameGraySprite::create(green.c_str());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getShaderProgram(), CCShaderCache::sharedShaderCache()->programForKey(
                                              kCCShader_PositionTextureColorgray));
    EXPECT_EQ(sprite->getBlendFunc().src, (GLenum)GL_ONE);
    EXPECT_EQ(sprite->getBlendFunc().dst, (GLenum)GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(sprite->getAnchorPoint().equals(ccp(0.5f, 0.5f)));
    sprite->setPosition(ccp(50, 50));
    root->addChild(sprite);
    drawRoot();
    EXPECT_TRUE(uitest::near(pixelAt(50, 50), kGrayOfGreen, 3));
    EXPECT_EQ(GameGraySprite::create(uitest::scratchPath("no-gray.png").c_str()), nullptr);
}

} // namespace
