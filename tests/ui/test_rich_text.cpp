// Rich text: plain text, line breaks, coloured and sized runs, pictures and links laid out
// with a fixed font file; the width estimate and its wraps, the character limit, the colour
// table, and taps on links through the touch dispatcher.
#include <string>
#include <vector>

#include "ui/GameTouchLabel.h"
#include "ui/TypesetUI.h"
#include "ui/UISettings.h"
#include "ui/support/UITestSupport.h"

// Lays out marked-up strings in a TypesetUI node and checks the children it makes, one child per
// run, picture or link, in reading order. The fixture pins the font file and zeroes the colour
// table, both static state shared by the tests, then typeset() builds a node and pieces(),
// textOf() and texts() read the result back. Expected positions come from measure(), which sizes a
// label with the same font instead of fixed pixel numbers. The link tests go one step further:
// they find the GameTouchLabel children, register a script handler, send touches at their centres
// and compare the recorded calls.
USING_NS_CC;
using namespace QZRM;

namespace {

using Calls = std::vector<std::string>;

// The font the measurements are made with, whatever fontconfig would pick for the UI font.
const char* const kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const char* const kChinese = "\xe4\xb8\xad"; // 中

// Holds the helpers shared by the layout and link tests. The font set in SetUp has to be the one
// measure() uses, or the expected widths and heights would not match the labels.
class RichTextTest : public uitest::UITest
{
protected:
    // The width matters because text sizes scale with it: at 960 a size of 18 stays 18.
    RichTextTest(int width = 960)
        : UITest(width, 320)
    {}

    void SetUp() override
    {
        UITest::SetUp();
        UISettings::setFontName(kFontFile);
        // The colour table is static and setMyColor leaves entries past its list as they were, so
        // all twenty are written here to keep one test's colours out of the next.
        TypesetUI::setMyColor("0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    }

    void TearDown() override
    {
        // The font name is static as well and would outlast the fixture, so it is reset before the
        // base class tears down.
        UISettings::setFontName(NULL);
        UITest::TearDown();
    }

    // The defaults start the text at x 0, y 200 and return to x 0 after a break. The node is added
    // to root before the text is set, so root owns it and the returned pointer is good for as long
    // as root keeps it.
    TypesetUI* typeset(const std::string& text, float width = 600, int singleLine = 0,
                       int fontSize = 18, unsigned int colour = 0xFFFFFF,
                       CCPoint start = ccp(0, 200), float indent = 0)
    {
        TypesetUI* node = TypesetUI::create(CCSizeMake(width, 200), singleLine);
        root->addChild(node);
        node->setText(text.c_str(), fontSize, colour, start, ccp(0, 0), indent);
        return node;
    }

    std::vector<CCNode*> pieces(TypesetUI* node)
    {
        std::vector<CCNode*> result;
        CCObject* object = NULL;
        CCARRAY_FOREACH(node->getChildren(), object)
        {
            result.push_back((CCNode*)object);
        }
        return result;
    }

    // A link is a wrapper, so its inner label is unwrapped first. A piece that is no label reads
    // as "(picture)", which lets texts() compare a mixed line as one string.
    static std::string textOf(CCNode* piece)
    {
        if (GameTouchLabel* link = dynamic_cast<GameTouchLabel*>(piece))
        {
            piece = link->getLabel();
        }
        CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(piece);
        return label ? label->getString() : std::string("(picture)");
    }

    std::string texts(TypesetUI* node)
    {
        std::string all;
        for (CCNode* piece : pieces(node))
        {
            all += (all.empty() ? "" : "|") + textOf(piece);
        }
        return all;
    }

    // The em and the text height at a size, as the typesetter measures them.
    static CCSize measure(int fontSize, int windowWidth)
    {
        // Two characters are measured and the width halved to get one em. The callers here pass a
        // window width of 960, where the factor is exactly 1 (18 * 960 / 960 = 18).
        CCLabelTTF* label =
            CCLabelTTF::create("\xe4\xb8\xad\xe6\x96\x87", kFontFile,
                               (float)(fontSize * std::min(windowWidth, 1280) / 960));
        return CCSizeMake(label->getContentSize().width * 0.5f, label->getContentSize().height);
    }
};

TEST_F(RichTextTest, TextSizesFollowTheWindowUpTo1280)
{
    struct SizeCase
    {
        int width;
        float size;
    };
    // The size grows as width / 960: 18 * 1024 / 960 = 19.2 and 18 * 1280 / 960 = 24. From 1280 on
    // it stands still, so 1920 gives 24 too.
    const SizeCase cases[] = {{960, 18}, {1024, 19.2f}, {1280, 24}, {1920, 24}};
    for (const SizeCase& c : cases)
    {
        // The stage is set to the new width before the node is built, because the font size
        // depends on the window at layout time.
        ASSERT_TRUE(enginetest::stage(c.width, 320));
        TypesetUI* node = typeset("size");
        ASSERT_EQ(pieces(node).size(), 1u);
        EXPECT_FLOAT_EQ(dynamic_cast<CCLabelTTF*>(pieces(node)[0])->getFontSize(), c.size)
            << c.width;
    }
}

TEST_F(RichTextTest, ALineBreakStartsTheNextLineAtTheReturnX)
{
    // The start is x 10 and the indent 15, so the line after <t> begins at 10 + 15 = 25 while the
    // first one stays at 10.
    TypesetUI* node = typeset("ab<t>cd", 600, 0, 18, 0xFFFFFF, ccp(10, 200), 15);
    std::vector<CCNode*> shown = pieces(node);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(texts(node), "ab|cd");
    EXPECT_TRUE(shown[0]->getPosition().equals(ccp(10, 200)));
    EXPECT_FLOAT_EQ(shown[1]->getPositionX(), 25);
    EXPECT_FLOAT_EQ(shown[1]->getPositionY(), 200 - node->getLineHeight());
    EXPECT_FLOAT_EQ(node->getLineHeight(), measure(18, 960).height + 2)
        << "raised by the label two points over the font";
    const CCSize size = node->getTextSize();
    EXPECT_FLOAT_EQ(size.height, node->getLineHeight() * 2);
    // The width runs from x 0 to the furthest right end, so the start offset and the indent count
    // towards it.
    EXPECT_FLOAT_EQ(size.width, std::max(10 + shown[0]->getContentSize().width,
                                         25 + shown[1]->getContentSize().width));
}

TEST_F(RichTextTest, LongTextWrapsByTheEstimateAndSingleLineTextDoesNot)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += kChinese;
    const float em = measure(18, 960).width;
    // the estimate passes the width at the twelfth character
    TypesetUI* node = typeset(text, 12.5f * em);
    // Thirty characters broken after each twelfth give lines of 12, 12 and 6, hence at least three
    // pieces.
    std::vector<CCNode*> lines = pieces(node);
    ASSERT_GE(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_FLOAT_EQ(lines[i]->getPositionX(), 0);
        EXPECT_FLOAT_EQ(lines[i]->getPositionY(), 200 - i * node->getLineHeight());
    }
    // Each of these characters takes three bytes in UTF-8, so twelve of them are 36 bytes.
    EXPECT_EQ(textOf(lines[0]).size(), 12u * 3)
        << "broken after the character that passes the width";

    // With singleLine set, the same thirty characters stay in one piece although they are far
    // wider than 12.5 em; <t> still breaks, which makes the second piece.
    TypesetUI* single = typeset(text + "<t>" + kChinese, 12.5f * em, 1);
    EXPECT_EQ(pieces(single).size(), 2u) << "only the explicit break";
}

TEST_F(RichTextTest, AWrapRightBeforeALineBreakBreaksOnce)
{
    const float em = measure(18, 960).width;
    std::string twelve;
    for (int i = 0; i < 12; ++i)
        twelve += kChinese;
    // The twelfth character triggers the wrap and <t> follows at once. If both moved the pen down,
    // the last character would stand two line heights below the start instead of one.
    TypesetUI* node = typeset(twelve + "<t>" + kChinese, 12.5f * em);
    std::vector<CCNode*> shown = pieces(node);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[1]->getPositionY(), 200 - node->getLineHeight());
}

TEST_F(RichTextTest, RunsTakeTheirColourAndSizeAndALinkRunBecomesALink)
{
    // Entry 2 is 65280, which is 0x00FF00, pure green; the link run below picks it by its index.
    TypesetUI::setMyColor("0|0|65280");
    // A run is colour index, size, text and an optional link string, separated by ^ and enclosed
    // in <c>. A -1 keeps the colour or size of the surrounding text, so "hi" stays white at 18
    // while "go here" turns green at 30.
    TypesetUI* node = typeset("a<c>-1^-1^hi<c>b<c>2^30^go here^go<c>");
    std::vector<CCNode*> shown = pieces(node);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(texts(node), "a|hi|b|go here");
    CCLabelTTF* plainRun = dynamic_cast<CCLabelTTF*>(shown[1]);
    ASSERT_NE(plainRun, nullptr);
    EXPECT_FLOAT_EQ(plainRun->getFontSize(), 18);
    EXPECT_EQ(plainRun->getColor().r, 255);
    GameTouchLabel* link = dynamic_cast<GameTouchLabel*>(shown[3]);
    ASSERT_NE(link, nullptr);
    EXPECT_STREQ(link->getLinkString(), "go");
    CCLabelTTF* linkLabel = dynamic_cast<CCLabelTTF*>(link->getLabel());
    EXPECT_FLOAT_EQ(linkLabel->getFontSize(), 30);
    EXPECT_EQ(linkLabel->getColor().g, 255);
    EXPECT_EQ(linkLabel->getColor().r, 0);
    // The link takes its label's size, so the area that answers a tap is the area of the text.
    EXPECT_TRUE(link->getContentSize().equals(linkLabel->getContentSize()));
    EXPECT_FLOAT_EQ(link->getPositionX(),
                    shown[2]->getPositionX() + shown[2]->getContentSize().width);
    EXPECT_GE(node->getLineHeight(), measure(30, 960).height) << "the larger run raises the line";
}

TEST_F(RichTextTest, ColourIndicesOutsideTheTableAndOversizedListsAreSafe)
{
    // Forty entries are offered to a table of twenty: index 19 still gets 1019, the rest of the
    // list is dropped and index 20 reads as 0.
    std::string list;
    for (int i = 0; i < 40; ++i)
        list += std::to_string(1000 + i) + "|";
    TypesetUI::setMyColor(list.c_str());
    EXPECT_EQ(TypesetUI::getMyColor(19), 1019u);
    EXPECT_EQ(TypesetUI::getMyColor(20), 0u);
    // A short list overwrites only its own entries, so index 2 still holds 1002 from the list
    // before.
    TypesetUI::setMyColor("5|6");
    EXPECT_EQ(TypesetUI::getMyColor(0), 5u);
    EXPECT_EQ(TypesetUI::getMyColor(2), 1002u) << "entries past the list keep theirs";

    // Indices 25 and -7 both lie outside the table and fall back to the text's colour, whose red
    // part is 0x12. Sizes -1 and 0 both fall back to 18. The empty stretch between the two runs
    // makes no piece.
    TypesetUI* node = typeset("<c>25^-1^far<c><c>-7^0^neg<c>", 600, 0, 18, 0x123456);
    std::vector<CCNode*> shown = pieces(node);
    ASSERT_EQ(shown.size(), 2u);
    for (CCNode* piece : shown)
    {
        CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(piece);
        EXPECT_EQ(label->getColor().r, 0x12) << "the text's own colour";
        EXPECT_FLOAT_EQ(label->getFontSize(), 18);
    }
}

TEST_F(RichTextTest, PicturesStandAtMostOneAndAHalfTextHeightsTall)
{
    const std::string tall = uitest::writePicture("rich-tall.png", 32, 64, {255, 0, 0, 255});
    const std::string small = uitest::writePicture("rich-small.png", 10, 10, {0, 255, 0, 255});
    TypesetUI* node = typeset("x<p>0.5^" + tall + "<p>y<p>" + small + "<p>");
    std::vector<CCNode*> shown = pieces(node);
    ASSERT_EQ(shown.size(), 4u);
    const float textHeight = measure(18, 960).height;
    CCSprite* picture = dynamic_cast<CCSprite*>(shown[1]);
    ASSERT_NE(picture, nullptr);
    // The picture is 64 tall, over the limit of 1.3 text heights, so it is first brought down to
    // that limit and then multiplied by its own factor 0.5. With a text height of 20 it would
    // stand 0.5 * 26 = 13 points tall.
    EXPECT_NEAR(picture->getScale(), 0.5f * 1.3f * textHeight / 64, 1e-5);
    EXPECT_FLOAT_EQ(shown[2]->getPositionX(), picture->getPositionX() + picture->getScale() * 32)
        << "the pen moves by the scaled width";
    EXPECT_FLOAT_EQ(dynamic_cast<CCSprite*>(shown[3])->getScale(), 1)
        << "small pictures keep their size";
}

// Runs at half the 960 reference width, where the text, and with it the height limit for pictures,
// is smaller.
class NarrowRichTextTest : public RichTextTest
{
protected:
    NarrowRichTextTest()
        : RichTextTest(480)
    {}
};

TEST_F(NarrowRichTextTest, PicturesInANarrowWindowAreStillDrawn)
{
    const std::string small = uitest::writePicture("rich-narrow.png", 10, 10, {0, 255, 0, 255});
    TypesetUI* node = typeset("<p>" + small + "<p>");
    ASSERT_EQ(pieces(node).size(), 1u);
    EXPECT_FLOAT_EQ(pieces(node)[0]->getScale(), 1);
    drawRoot();
    // The picture covers 10 x 10 points from (0, 200), so this pixel is inside it and shows that
    // it was really drawn.
    EXPECT_TRUE(uitest::near(pixelAt(5, 205), {0, 255, 0, 255}));
}

TEST_F(RichTextTest, BrokenPiecesAreLeftOut)
{
    // Three kinds of broken markup: a picture file that does not exist, a run with two fields and
    // so no text, and a <p> that is never closed. The text around them is kept.
    TypesetUI* node =
        typeset("a<p>" + uitest::scratchPath("no-picture.png") + "<p>b<c>1^2<c>c<p>unterminated");
    EXPECT_EQ(texts(node), "a|b|c");
    TypesetUI* run = typeset("a<c>1^18^open");
    EXPECT_EQ(texts(run), "a");
}

TEST_F(RichTextTest, TheCharacterLimitStopsTheText)
{
    TypesetUI* node = TypesetUI::create(CCSizeMake(600, 200), 0);
    root->addChild(node);
    node->setCharLimit(2);
    node->setText("abcd", 18, 0xFFFFFF, ccp(0, 200), CCPointZero, 0);
    EXPECT_EQ(texts(node), "ab");
    // The count stops one past the limit: the third character is counted, found to be over 2, and
    // ends the text.
    EXPECT_EQ(node->getCharCount(), 3);

    node->setCharLimit(1);
    // The limit counts characters, not bytes: one character here is three bytes long. Setting the
    // text again replaces the earlier pieces, so "ab" is gone.
    node->setText((std::string(kChinese) + kChinese + kChinese).c_str(), 18, 0xFFFFFF, ccp(0, 200),
                  CCPointZero, 0);
    EXPECT_EQ(texts(node), kChinese) << "never half a character";
}

TEST_F(RichTextTest, TheCountGoesOnAcrossWraps)
{
    const float em = measure(18, 960).width;
    TypesetUI* node = TypesetUI::create(CCSizeMake(3 * em, 200), 0);
    root->addChild(node);
    node->setCharLimit(8);
    node->setText("abcdefghijklmnopqrstuvwxyz", 18, 0xFFFFFF, ccp(0, 200), CCPointZero, 0);
    std::string shown;
    for (CCNode* piece : pieces(node))
        shown += textOf(piece);
    EXPECT_GT(pieces(node).size(), 1u) << "the text wraps";
    // Were the count to start over on each line, more than eight letters would come out once the
    // text wraps.
    EXPECT_EQ(shown, "abcdefgh");
}

TEST_F(RichTextTest, AnEmptyTextLeavesNothing)
{
    TypesetUI* node = typeset("first");
    node->setText("", 18, 0, ccp(0, 200), CCPointZero, 0);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_TRUE(node->getTextSize().equals(CCSizeZero));
    // A NULL text is accepted and treated like an empty one.
    node->setText(NULL, 18, 0, ccp(0, 200), CCPointZero, 0);
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST(RichTextFields, SplittingKeepsEmptyFieldsButNoTrailingOne)
{
    std::vector<std::string> fields;
    TypesetUI::splitString("a^^b", "^", &fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "", "b"}));
    // The same vector is passed again and holds only the new fields, so each call replaces its
    // contents.
    TypesetUI::splitString("a^b^", "^", &fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b"}));
    TypesetUI::splitString("", "^", &fields);
    EXPECT_EQ(fields, (std::vector<std::string>{""}));
}

// -- links

class LinkTest : public RichTextTest
{
protected:
    // Two links side by side on the line at y 200: "a" then "b".
    std::vector<GameTouchLabel*> links()
    {
        // The space between the two runs becomes a plain label of its own, so the loop keeps only
        // the pieces that are links.
        TypesetUI* node = typeset("<c>-1^-1^first^a<c> <c>-1^-1^second^b<c>");
        std::vector<GameTouchLabel*> result;
        for (CCNode* piece : pieces(node))
        {
            if (GameTouchLabel* link = dynamic_cast<GameTouchLabel*>(piece))
            {
                result.push_back(link);
            }
        }
        EXPECT_EQ(result.size(), 2u);
        return result;
    }

    // The bounding box is in the parent's coordinates, so it is the parent that converts the point
    // to the world coordinates the touches use.
    CCPoint centreOf(CCNode* node)
    {
        CCRect box = node->boundingBox();
        return node->getParent()->convertToWorldSpace(ccp(box.getMidX(), box.getMidY()));
    }
};

TEST_F(LinkTest, EachLinkCallsTheOneHandlerWithItsString)
{
    std::vector<GameTouchLabel*> both = links();
    ASSERT_EQ(both.size(), 2u);
    // Only the second link gets a tag; the first reports cocos2d's default of -1, which tells the
    // two calls apart.
    both[1]->setTag(4);
    GameTouchLabel::registerScriptTapHandler(handler("record('link')"));
    CCPoint a = centreOf(both[0]);
    CCPoint b = centreOf(both[1]);
    tap(a.x, a.y);
    tap(b.x, b.y);
    EXPECT_EQ(calls(), (Calls{"link(-1,32,a)", "link(4,32,b)"}));

    // The handler belongs to the class, not to one link: registering another replaces the first,
    // so this tap adds a single call.
    GameTouchLabel::registerScriptTapHandler(handler("record('second')"));
    tap(a.x, a.y);
    EXPECT_EQ(calls().back(), "second(-1,32,a)");
    EXPECT_EQ(calls().size(), 3u);
}

TEST_F(LinkTest, ATouchMustEndOnTheLink)
{
    std::vector<GameTouchLabel*> both = links();
    ASSERT_EQ(both.size(), 2u);
    GameTouchLabel::registerScriptTapHandler(handler("record('link')"));
    CCPoint a = centreOf(both[0]);
    down(a.x, a.y);
    // The links stand on the line at y 200, so y 20 is well off them. Leaving does not cancel the
    // touch; what counts is where it is lifted.
    move(a.x, 20);
    move(a.x, a.y);
    up(a.x, a.y);
    EXPECT_EQ(calls().size(), 1u) << "off and back on still taps";
    down(a.x, a.y);
    up(a.x, 20);
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(LinkTest, AHiddenLinkLeavesTheTapToWhatLiesUnderIt)
{
    std::vector<GameTouchLabel*> both = links();
    ASSERT_EQ(both.size(), 2u);
    GameTouchLabel::registerScriptTapHandler(handler("record('link')"));
    uitest::TouchCatcher* below = new uitest::TouchCatcher();
    // Only the parent is hidden and the link's own flag stays set, so the link has to look at its
    // ancestors before it claims a touch.
    both[0]->getParent()->setVisible(false);
    CCPoint a = centreOf(both[0]);
    tap(a.x, a.y);
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(below->began, 1);
    // The catcher is taken off the dispatcher before the test gives up its own reference from new.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(below);
    below->release();
}

} // namespace
