// Numbers from outside (UI description files, the game server's rich text, the scripts) held
// to what a screen can show: a number that is not finite refuses the file, one past its range
// is taken to the end of it, and no size, position, scale or font size reaches an integer
// conversion, the scissor or the text rasterizer unbounded.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "CCLabelTTF.h"
#include "CCTexture2D.h"
#include "common/AddressSpaceLimit.h"
#include "engine/support/DrawingGL.h"
#include "ui/GameAdjustPanel.h"
#include "ui/GameButton.h"
#include "ui/GameLabel.h"
#include "ui/GameScrollView.h"
#include "ui/GameTextBox.h"
#include "ui/GameTextField.h"
#include "ui/GameUI.h"
#include "ui/GameUICache.h"
#include "ui/TypesetUI.h"
#include "ui/UIClipRects.h"
#include "ui/UINumbers.h"
#include "ui/UISettings.h"
#include "ui/support/UITestSupport.h"

// Feeds numbers far outside a usable range to widgets and labels in three ways and checks that
// what comes out stays bounded. Description files are written with one number swapped in and then
// loaded; rich text goes to TypesetUI and GameTextBox; positions, scales, font sizes and box sizes
// are set directly on nodes. Most limits are read from UINumbers and TypesetUI, and the texture
// bound from the GL driver, so the expectations follow those values. OutsideNumbersTest sets up
// the font and clears the widget cache, and RichTextBoundsTest adds ways to measure the labels a
// text produced.
USING_NS_CC;
using namespace QZRM;

namespace {

const char* const kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const float kSide = UINumbers::kLargestSide;
const float kOffset = UINumbers::kLargestOffset;

class OutsideNumbersTest : public uitest::UITest
{
protected:
    OutsideNumbersTest()
        : UITest(960, 640)
    {}

    void SetUp() override
    {
        UITest::SetUp();
        UISettings::setFontName(kFontFile);
    }

    // The font name and the widget cache are shared by the whole process, so both are put back
    // here, before the base class takes its own setup down, or they would carry over into later
    // tests.
    void TearDown() override
    {
        UISettings::setFontName(NULL);
        GameUICache::sharedGameUICache()->removeAllCaches();
        UITest::TearDown();
    }
};

// Works on its own copy, so the description can be used again for the next value. The text must
// contain %V%: otherwise find returns npos and replace throws. The value goes in unquoted and
// reaches the parser as a bare number.
std::string replaced(std::string text, const std::string& value)
{
    text.replace(text.find("%V%"), 3, value);
    return text;
}

// The minimal descriptions, each with one number from outside (%V%).
const char* const kButtonWidth =
    "{\"class\": \"ButtonUI\", \"layout\": {\"layoutW\": %V%, \"layoutH\": 40}, "
    "\"property\": {\"Text\": \"OK\"}}";
// The anchor shows as a shift of minus anchor times width, so -20 on a width of 100 reads back as
// x = 2000.
const char* const kButtonAnchor =
    "{\"class\": \"ButtonUI\", \"layout\": {\"layoutW\": 100, \"layoutH\": 40, "
    "\"anchorX\": %V%}, \"property\": {\"Text\": \"OK\"}}";
const char* const kDockedLabelHeight =
    "{\"class\": \"LabelUI\", \"layout\": {\"layoutW\": 100, \"layoutH\": %V%}, "
    "\"property\": {\"Text\": \"label\", \"dock\": 8}}";
const char* const kDockedLabelFontSize =
    "{\"class\": \"LabelUI\", \"layout\": {\"layoutW\": 100, \"layoutH\": 40}, "
    "\"property\": {\"Text\": \"label\", \"dock\": 8, \"size\": %V%}}";
const char* const kTextFieldX =
    "{\"class\": \"GameTextField\", \"layout\": {\"layoutX\": %V%, \"layoutW\": 200, "
    "\"layoutH\": 30}}";
const char* const kGridColumns =
    "{\"class\": \"GameAdjustPanel\", \"layout\": {\"layoutW\": 200, \"layoutH\": 200}, "
    "\"property\": {\"cellCol\": %V%}}";

float widthOf(GameUI* ui)
{
    return ui->getContentSize().width;
}
float heightOf(GameUI* ui)
{
    return ui->getContentSize().height;
}
float xOf(GameUI* ui)
{
    return ui->getPositionX();
}
float captionYOf(GameUI* ui)
{
    // With dock 8 the caption sits at half the label's height, so a height held to kSide shows
    // here as kSide / 2.
    return dynamic_cast<GameLabel*>(ui)->getCaption().getPosition().y;
}
float fontSizeOf(GameUI* ui)
{
    return (float)dynamic_cast<GameLabel*>(ui)->getCaption().getFontSize();
}
float cellsPerRowOf(GameUI* ui)
{
    // the columns show in where the cells go: one more than the grid holds starts a row
    GameAdjustPanel* grid = dynamic_cast<GameAdjustPanel*>(ui);
    // 256 is the most this can count, so a larger kLargestCount would need a longer loop. The
    // cells are all 1 x 1 because a cell's y depends on the child's own height; equal children in
    // one row share exactly the same y, which the comparison below relies on.
    for (int i = 0; i < 256; ++i)
    {
        GameUI* cell =
            GameUI::createUIFromJson(uitest::parseJson("{\"class\": \"UIGroup\", \"layout\": "
                                                       "{\"layoutW\": 1, \"layoutH\": 1}}"),
                                     NULL);
        grid->addChildUI(("cell" + std::to_string(i)).c_str(), cell);
    }
    CCArray* cells = grid->getContainer()->getChildren();
    float firstRowY = ((CCNode*)cells->objectAtIndex(0))->getPositionY();
    int perRow = 0;
    for (unsigned int i = 0; i < cells->count(); ++i)
    {
        perRow += ((CCNode*)cells->objectAtIndex(i))->getPositionY() == firstRowY ? 1 : 0;
    }
    return (float)perRow;
}

// A description with a number that is not finite as a float builds nothing and names its file;
// a finite one past its range is the end of the range; the widget draws.
TEST_F(OutsideNumbersTest, DescriptionNumbersAreRefusedWhenNotFiniteAndHeldToTheirRanges)
{
    struct NumberCase
    {
        const char* kind;
        const char* element;
        const char* value;
        // what the log says of a refused file; NULL for one that builds
        const char* refusal;
        // Called for descriptions that build; a refused one leaves the loop body earlier, so its
        // row can hold NULL.
        float (*read)(GameUI*);
        float expected;
    };
    // 1e49 is a finite double but past the largest float, about 3.4e38, so as a float it is
    // infinite and the file is refused; 1e30 fits a float and is held to the limit. A negative
    // size ends at 0, while a position of -20 is kept. Unsigned fields refuse -20 and 1e30, but
    // 4000000000 is below 4294967295, so it is read and then held to the largest font size.
    const NumberCase cases[] = {
        {"a size", kButtonWidth, "1e49", "layoutW is not a finite number", NULL, 0},
        {"a size", kButtonWidth, "-1e49", "layoutW is not a finite number", NULL, 0},
        {"a size", kButtonWidth, "1e30", NULL, widthOf, kSide},
        {"a size", kButtonWidth, "-20", NULL, widthOf, 0},
        {"a docked size", kDockedLabelHeight, "1e49", "layoutH is not a finite number", NULL, 0},
        {"a docked size", kDockedLabelHeight, "-1e49", "layoutH is not a finite number", NULL, 0},
        {"a docked size", kDockedLabelHeight, "1e30", NULL, heightOf, kSide},
        {"a docked size", kDockedLabelHeight, "1e30", NULL, captionYOf, kSide / 2},
        {"a docked size", kDockedLabelHeight, "-20", NULL, heightOf, 0},
        {"a position", kTextFieldX, "1e49", "layoutX is not a finite number", NULL, 0},
        {"a position", kTextFieldX, "-1e49", "layoutX is not a finite number", NULL, 0},
        {"a position", kTextFieldX, "1e30", NULL, xOf, kOffset},
        {"a position", kTextFieldX, "-1e30", NULL, xOf, -kOffset},
        {"a position", kTextFieldX, "-20", NULL, xOf, -20},
        {"a scale", kButtonAnchor, "1e49", "anchorX is not a finite number", NULL, 0},
        {"a scale", kButtonAnchor, "-1e49", "anchorX is not a finite number", NULL, 0},
        {"a scale", kButtonAnchor, "1e30", NULL, xOf, -UINumbers::kLargestScale * 100},
        {"a scale", kButtonAnchor, "-20", NULL, xOf, 2000},
        {"a font size", kDockedLabelFontSize, "1e49", "out of UInt range", NULL, 0},
        {"a font size", kDockedLabelFontSize, "-1e49", "out of UInt range", NULL, 0},
        {"a font size", kDockedLabelFontSize, "1e30", "out of UInt range", NULL, 0},
        {"a font size", kDockedLabelFontSize, "-20", "out of UInt range", NULL, 0},
        {"a font size", kDockedLabelFontSize, "4000000000", NULL, fontSizeOf,
         (float)UINumbers::kLargestFontSize},
        {"a count", kGridColumns, "1e49", "out of UInt range", NULL, 0},
        {"a count", kGridColumns, "1e30", "out of UInt range", NULL, 0},
        {"a count", kGridColumns, "-20", "out of UInt range", NULL, 0},
        {"a count", kGridColumns, "300", NULL, cellsPerRowOf, (float)UINumbers::kLargestCount},
    };
    for (const NumberCase& c : cases)
    {
        const std::string what = std::string(c.kind) + " of " + c.value;
        const std::string file = uitest::writeText(
            "numbers.json", "{\"GameUIs\": [" + replaced(c.element, c.value) + "]}");
        // The cases reuse one file name, so the cache is emptied first, or a description kept from
        // the case before could be used instead of the new text.
        GameUICache::sharedGameUICache()->removeAllCaches();
        uitest::LogCapture log;
        GameUI* ui = GameUI::createWithFile(file.c_str());
        if (c.refusal)
        {
            EXPECT_EQ(ui, nullptr) << what;
            EXPECT_TRUE(log.contains(file)) << what << ": " << log.text();
            EXPECT_TRUE(log.contains(c.refusal)) << what << ": " << log.text();
            continue;
        }
        ASSERT_NE(ui, nullptr) << what << ": " << log.text();
        root->addChild(ui);
        EXPECT_FLOAT_EQ(c.read(ui), c.expected) << what;
        // Checked for every widget that builds, whichever number was swapped in, because an anchor
        // moves the position too.
        EXPECT_LE(std::fabs(ui->getPositionX()), kOffset) << what;
        EXPECT_LE(std::fabs(ui->getPositionY()), kOffset) << what;
        drawRoot();
        root->removeChild(ui, true);
    }
}

// Rich text from the game server: a run's size stops at the largest font size, and one text's
// labels stop at their pixel bound, however many runs ask for more.
class RichTextBoundsTest : public OutsideNumbersTest
{
protected:
    // Adds up the area of the typeset's children. CCARRAY_FOREACH skips a null array, so a text
    // without labels gives 0, which the callers rule out with a separate check.
    long long labelPixels(TypesetUI* typeset)
    {
        long long pixels = 0;
        CCObject* object = NULL;
        CCARRAY_FOREACH(typeset->getChildren(), object)
        {
            const CCSize size = ((CCNode*)object)->getContentSize();
            pixels += (long long)(size.width * size.height);
        }
        return pixels;
    }

    // Children that are not text labels are passed over; without any label the result is 0 and the
    // comparison fails.
    float largestFontSizeIn(TypesetUI* typeset)
    {
        float largest = 0;
        CCObject* object = NULL;
        CCARRAY_FOREACH(typeset->getChildren(), object)
        {
            if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(object))
            {
                largest = std::max(largest, label->getFontSize());
            }
        }
        return largest;
    }
};

TEST_F(RichTextBoundsTest, ARunsSizeStopsAtTheLargestFontSize)
{
    // Font sizes are scaled from the design width to the screen, so the limit is scaled the same
    // way, with the 960 of the fixture's screen.
    const float largest = UINumbers::kLargestFontSize * 960 / UISettings::kDesignWidth;
    // One size that is merely too large, one too long even for 64 bits, and the largest signed
    // 32-bit integer, which would overflow if anything were added to it.
    for (const char* size : {"5000", "99999999999999999999", "2147483647"})
    {
        TypesetUI* typeset = TypesetUI::create(CCSizeMake(900, 300), 0);
        root->addChild(typeset);
        typeset->setText((std::string("<c>1^") + size + "^WWW<c>").c_str(), 18, 0xFFFFFF,
                         ccp(0, 300), ccp(0, 1), 0);
        EXPECT_FLOAT_EQ(largestFontSizeIn(typeset), largest) << size;
        root->removeChild(typeset, true);
    }
}

TEST_F(RichTextBoundsTest, OneTextOfHugeRunsStaysWithinItsPixelsOnATextBox)
{
    GameTextBox* box = dynamic_cast<GameTextBox*>(
        build("{\"class\": \"GameTextBox\", \"layout\": {\"layoutW\": 900, \"layoutH\": 600}}"));
    ASSERT_NE(box, nullptr);
    root->addChild(box);
    uitest::LogCapture log;
    {
        // gigabytes of labels, should the sizes be believed
        gctest::AddressSpaceLimit limit(256u << 20);
        // 256u << 20 is 256 MiB. Without an active limit the call below would prove nothing about
        // memory, so the test stops here.
        ASSERT_TRUE(limit.isActive());
        box->setText("<c>1^5000^WWW<c><c>1^5000^WWW<c><c>1^5000^WWW<c>", 18, 0xFFFFFF);
    }
    EXPECT_GT(labelPixels(box->getTypeset()), 0);
    EXPECT_LE(labelPixels(box->getTypeset()), TypesetUI::kLargestTextPixels);

    std::string many;
    for (int i = 0; i < 400; ++i)
    {
        many += "<c>1^200^WWWWWWWW<c>";
    }
    box->setText(many.c_str(), 18, 0xFFFFFF);
    // The lower bound shows that the text is cut close to its limit and not dropped: the runs that
    // still fit are kept, and the log line below reports the cut.
    EXPECT_GT(labelPixels(box->getTypeset()), TypesetUI::kLargestTextPixels / 2);
    EXPECT_LE(labelPixels(box->getTypeset()), TypesetUI::kLargestTextPixels);
    EXPECT_TRUE(log.contains("rich text: the text is cut after")) << log.text();
    drawRoot();
}

// What scripts give nodes reaches the scissor and the text pictures bounded.
TEST_F(OutsideNumbersTest, TheScissorStaysInTheFrameWhereverAClippingWidgetIs)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Placement
    {
        const char* what;
        CCPoint position;
        float scale;
    };
    // These go straight to setPosition and setScale, past the range check that holds the
    // description's layoutX to kOffset just below.
    const Placement placements[] = {
        {"far right", ccp(20083333, 0), 1},
        {"far left", ccp(-1e30f, 0), 1},
        {"at infinity", ccp(inf, -inf), 1},
        {"nowhere", ccp(nan, nan), 1},
        {"scaled past every number", ccp(0, 0), 1e30f},
    };
    GameAdjustPanel* grid = dynamic_cast<GameAdjustPanel*>(
        build("{\"class\": \"GameAdjustPanel\", \"layout\": {\"layoutX\": 20083333, \"layoutW\": "
              "200, \"layoutH\": 200}, \"property\": {\"cellCol\": 2}}"));
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(grid->getPositionX(), kOffset) << "the description's position";
    root->addChild(grid);
    drawRoot();
    for (const Placement& p : placements)
    {
        grid->setPosition(p.position);
        grid->setScale(p.scale);
        // Starts from an empty clip stack, pushes the scroll view's rectangle and reads the
        // scissor while it is in force. The stack is cleared again before drawRoot, so the drawing
        // sets up its own clipping and does not inherit this one.
        initClipRects();
        pushClipRect(clipRectOf(grid->getScrollView()));
        const enginetest::Scissor scissor = enginetest::currentScissor();
        // Clipping has to stay on even for a widget wholly off the screen; switched off, its
        // children would draw unclipped.
        EXPECT_TRUE(scissor.enabled) << p.what;
        EXPECT_GE(scissor.x, 0) << p.what;
        EXPECT_GE(scissor.y, 0) << p.what;
        EXPECT_LE(scissor.x + scissor.w, m_width) << p.what;
        EXPECT_LE(scissor.y + scissor.h, m_height) << p.what;
        clearClipRects();
        drawRoot();
    }
    // The scissor test is state of the GL context and outlives the test, so it would clip whatever
    // is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(OutsideNumbersTest, TextPicturesOfAnySizeAScriptGivesStayWithinTheLargestTexture)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct TextCase
    {
        const char* what;
        float fontSize;
        CCSize dimensions;
    };
    const TextCase cases[] = {
        {"a font size of 1e30", 1e30f, CCSizeZero},
        {"an infinite font size", inf, CCSizeZero},
        {"a font size that is NaN", nan, CCSizeZero},
        {"a negative font size", -20, CCSizeZero},
        {"a box of 1e30", 18, CCSizeMake(1e30f, 1e30f)},
        {"a box of -1e30", 18, CCSizeMake(-1e30f, -1e30f)},
        {"a box that is NaN", 18, CCSizeMake(nan, nan)},
    };
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    for (const TextCase& c : cases)
    {
        CCLabelTTF* label = CCLabelTTF::create("x", kFontFile, 18);
        ASSERT_NE(label, nullptr);
        // The label holds a text that is not empty, so each setter that changes a value draws the
        // picture again. CCSizeZero means no box: the picture then takes its size from the text.
        label->setFontSize(c.fontSize);
        label->setDimensions(c.dimensions);
        // A label may end up without a texture for such values; the bound applies where there is
        // one.
        if (CCTexture2D* texture = label->getTexture())
        {
            EXPECT_LE(texture->getPixelsWide(), (unsigned int)largest) << c.what;
            EXPECT_LE(texture->getPixelsHigh(), (unsigned int)largest) << c.what;
        }
    }
}

} // namespace
