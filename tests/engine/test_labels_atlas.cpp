/*
 * Draws CCLabelAtlas strings from a small map of coloured cells and reads back which cell each
 * character picked. SetUp writes the map as a PNG; tests build labels from it directly or through
 * a plist and draw them into a 32 x 32 frame. One sample per cell is enough, as a digit is known
 * by its colour. Other tests cover changed and null strings, tinting, and maps or cell sizes that
 * yield no label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"
#include "common/ScratchFolder.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

// Digits "0", "1", "2" as 8 x 8 cells, red, green and blue, in one row.
std::string writeDigits()
{
    std::vector<unsigned char> rgba(24 * 8 * 4);
    for (int y = 0; y < 8; y++)
    {
        for (int x = 0; x < 24; x++)
        {
            // Four bytes per pixel, row after row: x 9 in row 1 starts at (24 + 9) * 4 = 132.
            unsigned char* p = &rgba[(y * 24 + x) * 4];
            p[0] = x < 8 ? 255 : 0;
            p[1] = x >= 8 && x < 16 ? 255 : 0;
            p[2] = x >= 16 ? 255 : 0;
            p[3] = 255;
        }
    }
    return enginetest::writePng("digits.png", 24, 8, rgba);
}

class LabelAtlas : public enginetest::DrawingTest
{
protected:
    LabelAtlas()
        : DrawingTest(32, 32)
    {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        digits = writeDigits();
    }
    std::string digits;
};

} // namespace

TEST_F(LabelAtlas, CharactersPickTheirCells)
{
    // The digits run backwards, so the colours must follow the characters and not the order of the
    // map. Cells are 8 wide, so samples at 3, 11 and 19 hit one each and 27 is past the text; row
    // 28 is in the label's 8 rows at the bottom of the frame.
    CCLabelAtlas* label = CCLabelAtlas::create("210", digits.c_str(), 8, 8, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "210");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 24);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 8);
    enginetest::drawFrame(label);
    EXPECT_EQ(enginetest::pixelAt(3, 28), kBlue);
    EXPECT_EQ(enginetest::pixelAt(11, 28), kGreen);
    EXPECT_EQ(enginetest::pixelAt(19, 28), kRed);
    EXPECT_EQ(enginetest::pixelAt(27, 28), kNone);
}

TEST_F(LabelAtlas, LongerStringsGrowTheAtlas)
{
    // Starting empty, the label needs room for four quads only when the string is set.
    CCLabelAtlas* label = CCLabelAtlas::create("", digits.c_str(), 8, 8, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
    label->setString("0011");
    EXPECT_EQ(label->getQuadsToDraw(), 4u);
    enginetest::drawFrame(label);
    EXPECT_EQ(enginetest::pixelAt(27, 28), kGreen);
    label->setString(NULL);
    EXPECT_STREQ(label->getString(), "");
    // Characters outside the map show its first cell.
    label->setString("9");
    enginetest::drawFrame(label);
    EXPECT_EQ(enginetest::pixelAt(3, 28), kRed);
}

TEST_F(LabelAtlas, ColourTintsTheCells)
{
    CCLabelAtlas* label = CCLabelAtlas::create("1", digits.c_str(), 8, 8, '0');
    ASSERT_NE(label, nullptr);
    // The tint multiplies the green cell's 255 by 128 / 255, giving about 128; near allows for
    // rounding.
    label->setColor(ccc3(0, 128, 0));
    enginetest::drawFrame(label);
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(3, 28), Pixel{0, 128, 0, 255}));
}

TEST_F(LabelAtlas, MissingMapsGiveNoLabel)
{
    EXPECT_EQ(CCLabelAtlas::create(
                  "1", (gctest::programScratchFolder().path() + "/none.png").c_str(), 8, 8, '0'),
              nullptr);
    // A cell without width cannot divide the map into columns.
    EXPECT_EQ(CCLabelAtlas::create("1", digits.c_str(), 0, 8, '0'), nullptr);
    EXPECT_EQ(
        CCLabelAtlas::create("1", (gctest::programScratchFolder().path() + "/none.plist").c_str()),
        nullptr);
}

TEST_F(LabelAtlas, PlistNamesTheMap)
{
    // The first character is code 48, '0', so "2" (50) picks cell 50 - 48 = 2, the blue one.
    std::string plist = enginetest::writeText(
        "digits.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                        "<key>version</key><integer>1</integer>"
                        "<key>textureFilename</key><string>digits.png</string>"
                        "<key>itemWidth</key><integer>8</integer>"
                        "<key>itemHeight</key><integer>8</integer>"
                        "<key>firstChar</key><integer>48</integer>"
                        "</dict></plist>\n");
    CCLabelAtlas* label = CCLabelAtlas::create("2", plist.c_str());
    ASSERT_NE(label, nullptr);
    enginetest::drawFrame(label);
    EXPECT_EQ(enginetest::pixelAt(3, 28), kBlue);
}
