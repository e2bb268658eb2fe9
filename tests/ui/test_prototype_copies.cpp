// Windows copied from the cached prototype: they draw what a fresh build of the description
// draws, and a copy's own text or font is its own (the prototype and the other copies keep
// theirs).
#include <string>
#include <vector>

#include "CCLabelTTF.h"
#include "ui/GameButton.h"
#include "ui/GameLabel.h"
#include "CCScale9Sprite.h"
#include "CCSpriteBatchNode.h"
#include "CCTextFieldTTF.h"
#include "ui/GamePanel.h"
#include "ui/GameRadioPanel.h"
#include "ui/GameScrollView.h"
#include "ui/GameTextField.h"
#include "ui/UISettings.h"
#include "ui/UISkin.h"
#include "ui/support/UITestSupport.h"

// Compares windows copied from a cached prototype with windows built afresh from the same
// description, by drawn pixels, by shared textures and by the layout of their nodes. The fixture
// writes one description both as a string, for the fresh build, and as a file, for the cached
// path. Each window is drawn alone on the stage, so whole frames can be compared byte for byte.
// The font name is a global setting that is part of what gets rendered, so it is set before
// anything is built and cleared again at the end.
USING_NS_CC;
using namespace QZRM;

namespace {

// Both font files must be installed, and they must render the texts differently, or the font test
// has nothing to tell apart. The title also holds a Chinese character, written as its three UTF-8
// bytes.
const char* const kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const char* const kOtherFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

using Frame = std::vector<unsigned char>;

class PrototypeCopyTest : public uitest::UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        UISettings::setFontName(kFontFile);
        provideToolkitPictures();
        // The skin has no red or green, so it can never pass for the nearly white pixels that
        // showsText looks for.
        const std::string skin = uitest::writePicture("copy-skin.png", 8, 8, {0, 0, 160, 255});
        // One window with a widget of each kind whose copying is checked: two labels, a button, a
        // text field, and a text box and a grid that hold scroll views. The tests reach them by
        // these names. Title and button text are white (16777215 is 0xFFFFFF); the line is yellow
        // (16776960 is 0xFFFF00) and has too little blue to count in showsText.
        element =
            "{\"class\": \"UIGroup\", \"layout\": {\"layoutX\": 40, \"layoutY\": 300, "
            "\"layoutW\": 400, \"layoutH\": 260},"
            " \"skins\": [{\"class\": \"DrawImage\", \"image\": \"" +
            skin +
            "\", \"imageLayout\": 1}],"
            " \"childs\": ["
            "{\"class\": \"LabelUI\", \"name\": \"title\", \"layout\": {\"pointType\": 1, "
            "\"layoutW\": 400, \"layoutH\": 60}, \"property\": {\"Text\": \"Window \xe7\xaa\x97\","
            " \"typle\": 2, \"size\": 26, \"color\": 16777215, \"dock\": 10}},"
            "{\"class\": \"LabelUI\", \"name\": \"line\", \"layout\": {\"pointType\": 1, "
            "\"layoutY\": 0.3, \"layoutW\": 400, \"layoutH\": 60}, \"property\": {\"Text\": "
            "\"hello\", \"size\": 20, \"color\": 16776960, \"dock\": 5}},"
            "{\"class\": \"ButtonUI\", \"name\": \"ok\", \"layout\": {\"pointType\": 1, "
            "\"layoutX\": 0.3, \"layoutY\": 0.7, \"layoutW\": 160, \"layoutH\": 50},"
            " \"property\": {\"Text\": \"OK\", \"size\": 22, \"Color\": 16777215, \"typle\": 2}},"
            "{\"class\": \"GameTextField\", \"name\": \"input\", \"layout\": {\"pointType\": 1, "
            "\"layoutX\": 0.05, \"layoutY\": 0.5, \"layoutW\": 300, \"layoutH\": 36},"
            " \"property\": {\"Text\": \"type here\"}},"
            "{\"class\": \"GameTextBox\", \"name\": \"notes\", \"layout\": {\"pointType\": 1, "
            "\"layoutX\": 0.6, \"layoutY\": 0.3, \"layoutW\": 120, \"layoutH\": 60},"
            " \"property\": {\"scroll\": true}},"
            "{\"class\": \"GameAdjustPanel\", \"name\": \"grid\", \"layout\": {\"pointType\": 1, "
            "\"layoutX\": 0.6, \"layoutY\": 0.6, \"layoutW\": 120, \"layoutH\": 60},"
            " \"property\": {\"cellCol\": 2}}"
            "]}";
        file = uitest::writeDescription("copied-window.json", element);
    }

    void TearDown() override
    {
        // The setting is static and outlives the test, so it is put back before the next one.
        UISettings::setFontName(NULL);
        UITest::TearDown();
    }

    // Null when nothing could be created or when the root is not a panel, so tests check the
    // result before they use it.
    GamePanel* copyFromCache()
    {
        return dynamic_cast<GamePanel*>(GameUI::createWithFile(file.c_str()));
    }

    // The frame with only this window on the stage.
    Frame drawnAlone(GameUI* window)
    {
        // The window is taken off after drawing and before the frame is read, as the pixels are
        // already there. Passing false keeps its running actions and schedules, so the same window
        // can be drawn again later. Nothing is retained here: the caller's window has to stay
        // alive across the removal if it is used afterwards.
        root->addChild(window);
        drawRoot();
        root->removeChild(window, false);
        return enginetest::readFrame();
    }

    static GameLabel* label(GamePanel* window, const char* name)
    {
        return dynamic_cast<GameLabel*>(window->getChildUIByName(name));
    }
    // The texture a label's text was rendered into. Two labels with the same pointer share one
    // rendering, which a comparison of pixels could not show.
    static CCTexture2D* picture(GamePanel* window, const char* name)
    {
        return dynamic_cast<CCLabelTTF*>(label(window, name)->getCaption().getCaption())
            ->getTexture();
    }
    static GameButton* button(GamePanel* window)
    {
        return dynamic_cast<GameButton*>(window->getChildUIByName("ok"));
    }
    static GameTextField* field(GamePanel* window)
    {
        return dynamic_cast<GameTextField*>(window->getChildUIByName("input"));
    }
    // The engine field of the window's text field, which shows the placeholder.
    static CCTextFieldTTF* engineField(GamePanel* window)
    {
        return findNode<CCTextFieldTTF>(field(window));
    }
    // The scroll views of the window's text box and grid.
    static std::vector<GameScrollView*> scrollViews(GamePanel* window)
    {
        return {findNode<GameScrollView>(window->getChildUIByName("notes")),
                findNode<GameScrollView>(window->getChildUIByName("grid"))};
    }
    // Searches the node itself first, then its children in order, each with its whole subtree, and
    // returns the first match or null. The start node must not be null. A leaf needs no check of
    // its own, since CCARRAY_FOREACH skips a missing child array.
    template <class Node>
    static Node* findNode(CCNode* node)
    {
        if (Node* found = dynamic_cast<Node*>(node))
        {
            return found;
        }
        CCObject* child = nullptr;
        CCARRAY_FOREACH(node->getChildren(), child)
        {
            if (Node* found = findNode<Node>((CCNode*)child))
            {
                return found;
            }
        }
        return nullptr;
    }
    // The patches of a stretched bar are drawn from one batch node, so its texture stands for the
    // picture of the whole bar. Null when the bar holds no batch node.
    static CCTexture2D* barPicture(CCNode* bar)
    {
        CCSpriteBatchNode* patches = findNode<CCSpriteBatchNode>(bar);
        return patches ? patches->getTexture() : nullptr;
    }

    // Some pixel is nearly white: the texts were drawn, not only the skin.
    static bool showsText(const Frame& frame)
    {
        // Four bytes make a pixel. The bound i + 3 keeps the reads inside the frame, and an empty
        // frame gives false.
        for (size_t i = 0; i + 3 < frame.size(); i += 4)
        {
            if (frame[i] > 200 && frame[i + 1] > 200 && frame[i + 2] > 200)
            {
                return true;
            }
        }
        return false;
    }

    std::string element;
    std::string file;
};

TEST_F(PrototypeCopyTest, CopiesDrawTheSamePixelsAsAFreshBuild)
{
    const Frame fresh = drawnAlone(build(element));
    // Without this, two frames that both lack their texts would pass as equal.
    ASSERT_TRUE(showsText(fresh));
    GamePanel* first = copyFromCache();
    GamePanel* second = copyFromCache();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two copies are drawn, so that a first copy which took something away from the prototype
    // would show up in the second.
    EXPECT_TRUE(drawnAlone(first) == fresh);
    EXPECT_TRUE(drawnAlone(second) == fresh);
    EXPECT_EQ(picture(first, "title"), picture(second, "title")) << "the rendered text is shared";
    ASSERT_NE(engineField(first), nullptr);
    // The placeholder is compared through the engine field, because that is the node that renders
    // it.
    EXPECT_EQ(engineField(first)->getTexture(), engineField(second)->getTexture());
    EXPECT_FLOAT_EQ(field(first)->getLineHeight(), field(second)->getLineHeight());
}

// Covers four bars, the track and the thumb of each of the two scroll views. The fresh build
// serves as the measure, so no sizes or positions are written down here.
TEST_F(PrototypeCopyTest, CopiedScrollViewsHaveTheScrollBarsOfAFreshBuild)
{
    GamePanel* fresh = dynamic_cast<GamePanel*>(build(element));
    GamePanel* copy = copyFromCache();
    ASSERT_NE(copy, nullptr);
    const std::vector<GameScrollView*> built = scrollViews(fresh);
    const std::vector<GameScrollView*> copied = scrollViews(copy);
    for (size_t i = 0; i < built.size(); ++i)
    {
        // Tells which view failed: 0 is the text box and 1 the grid.
        SCOPED_TRACE(i);
        ASSERT_NE(built[i], nullptr);
        ASSERT_NE(copied[i], nullptr);
        // The two getters are pointers to member functions of the same type, so one loop body
        // checks both bars.
        for (auto bar : {&GameScrollView::getTrack, &GameScrollView::getThumb})
        {
            CCNode* builtBar = (built[i]->*bar)();
            CCNode* copiedBar = (copied[i]->*bar)();
            ASSERT_NE(builtBar, nullptr);
            ASSERT_NE(copiedBar, nullptr);
            EXPECT_EQ(barPicture(copiedBar), barPicture(builtBar));
            EXPECT_TRUE(copiedBar->getContentSize().equals(builtBar->getContentSize()));
            EXPECT_TRUE(copiedBar->getPosition().equals(builtBar->getPosition()));
            EXPECT_TRUE(copiedBar->getAnchorPoint().equals(builtBar->getAnchorPoint()));
            EXPECT_EQ(copiedBar->isVisible(), builtBar->isVisible());
            EXPECT_EQ(copiedBar->getChildrenCount(), builtBar->getChildrenCount());
        }
    }
}

// Changes one copy in each kind of text it has, then checks a sibling made before the change and a
// copy made after it. The sibling shows that copies do not write into each other, and the later
// copy that the prototype was not written to.
TEST_F(PrototypeCopyTest, ACopysOwnTextChangesNeitherThePrototypeNorTheOtherCopies)
{
    GamePanel* changed = copyFromCache();
    GamePanel* sibling = copyFromCache();
    ASSERT_NE(changed, nullptr);
    ASSERT_NE(sibling, nullptr);
    // The sibling's frame and title texture are taken before the change, to be the measure for
    // everything below.
    const Frame before = drawnAlone(sibling);
    CCTexture2D* siblingTitle = picture(sibling, "title");

    label(changed, "title")->setText("changed", 30, 0xFF0000);
    // Size and colour are those of the description, so for this label only the words differ.
    label(changed, "line")->setText("another line", 20, 0xFFFF00);
    button(changed)->setText("Go");
    field(changed)->setDefaultText("another hint");
    EXPECT_NE(picture(changed, "title"), siblingTitle);
    // Proves that the change can be seen at all; otherwise the equal frames of the sibling would
    // say nothing.
    EXPECT_FALSE(drawnAlone(changed) == before);

    EXPECT_EQ(picture(sibling, "title"), siblingTitle);
    EXPECT_STREQ(label(sibling, "title")->getText(), "Window \xe7\xaa\x97");
    EXPECT_STREQ(button(sibling)->getText(), "OK");
    EXPECT_STREQ(engineField(sibling)->getPlaceHolder(), "type here");
    EXPECT_TRUE(drawnAlone(sibling) == before);
    GamePanel* later = copyFromCache();
    EXPECT_STREQ(label(later, "line")->getText(), "hello") << "the prototype is untouched";
    EXPECT_TRUE(drawnAlone(later) == before);
}

// A prototype made under the old font still holds texts rendered in it. A copy made after the
// switch must not reuse them but has to look like a window built under the new font.
TEST_F(PrototypeCopyTest, ACopyMadeAfterTheFontChangedRendersInTheNewFont)
{
    GamePanel* inOldFont = copyFromCache();
    ASSERT_NE(inOldFont, nullptr);
    const Frame oldFont = drawnAlone(inOldFont);
    UISettings::setFontName(kOtherFontFile);
    const Frame fresh = drawnAlone(build(element));
    // If both fonts gave the same pixels, the last comparison would pass even with the old
    // renderings.
    ASSERT_FALSE(fresh == oldFont);

    GamePanel* inNewFont = copyFromCache();
    // The old copy is still there, so the two pointers belong to two living textures.
    EXPECT_NE(picture(inNewFont, "title"), picture(inOldFont, "title"));
    EXPECT_TRUE(drawnAlone(inNewFont) == fresh);
}

// The source here is a copy with texts of its own, so copying has to take the current text and not
// the one from the description.
TEST_F(PrototypeCopyTest, ACopyOfAChangedCopyShowsTheChangedText)
{
    GamePanel* changed = copyFromCache();
    ASSERT_NE(changed, nullptr);
    label(changed, "line")->setText("another line", 20, 0xFFFF00);
    button(changed)->setText("Go");
    const Frame expected = drawnAlone(changed);
    GamePanel* copyOfChanged = dynamic_cast<GamePanel*>(changed->copy());
    ASSERT_NE(copyOfChanged, nullptr);
    // copy() gives the caller a reference; the autorelease pool takes it over, so a failed check
    // further down does not leak the window.
    copyOfChanged->autorelease();
    EXPECT_STREQ(label(copyOfChanged, "line")->getText(), "another line");
    EXPECT_TRUE(drawnAlone(copyOfChanged) == expected);
}

// The skins shown only while pressed or checked: a copy of the prototype takes its own when
// first needed, and it is then the skin a fresh build has, at the size the widget has then.
class PrototypeSkinCopyTest : public PrototypeCopyTest
{
protected:
    void SetUp() override
    {
        // The base writes its own window first; element and file are then replaced, so
        // build(element) and copyFromCache() both use the description below.
        PrototypeCopyTest::SetUp();
        const std::string pressed =
            uitest::writePicture("copy-pressed.png", 12, 12, {0, 160, 0, 255});
        const std::string checked =
            uitest::writePicture("copy-checked.png", 12, 12, {160, 0, 0, 255});
        // Also closes the DrawImage object, so it must come last, right after the image name.
        const std::string nineCut = ", \"imageLayout\": 2, \"cutRect\": [4, 4, 8, 8]}";
        // The button has two pressed pictures, one cut and one plain, so its click skin has
        // several nodes to compare. No widget has a plain skin here, which leaves the checked skin
        // as the visible difference between the two radio states.
        element =
            "{\"class\": \"UIGroup\", \"layout\": {\"layoutX\": 40, \"layoutY\": 300, "
            "\"layoutW\": 400, \"layoutH\": 260}, \"childs\": ["
            "{\"class\": \"ButtonUI\", \"name\": \"ok\", \"layout\": {\"pointType\": 1, "
            "\"layoutX\": 0.1, \"layoutY\": 0.1, \"layoutW\": 160, \"layoutH\": 50},"
            " \"clickSkins\": [{\"class\": \"DrawImage\", \"image\": \"" +
            pressed + "\"" + nineCut + ", {\"class\": \"DrawImage\", \"image\": \"" + pressed +
            "\", \"imageLayout\": 0, "
            "\"dock\": 10}], \"property\": {}},"
            "{\"class\": \"GameRadioPanel\", \"name\": \"tab\", \"layout\": {\"pointType\": 1, "
            "\"layoutX\": 0.1, \"layoutY\": 0.6, \"layoutW\": 200, \"layoutH\": 60},"
            " \"checkedSkin\": [{\"class\": \"DrawImage\", \"image\": \"" +
            checked + "\"" + nineCut +
            "]}"
            "]}";
        file = uitest::writeDescription("copied-skins.json", element);
    }

    static GameRadioPanel* tab(GamePanel* window)
    {
        return dynamic_cast<GameRadioPanel*>(window->getChildUIByName("tab"));
    }

    // Every node of the skin with its place, size, anchor and scale.
    static std::string layoutOf(CCNode* node)
    {
        // A missing skin becomes "none", so two missing skins compare as equal. A test has to make
        // sure that the expected skin exists.
        if (!node)
        {
            return "none";
        }
        std::string out =
            std::to_string(node->getPositionX()) + "," + std::to_string(node->getPositionY()) +
            " " + std::to_string(node->getContentSize().width) + "x" +
            std::to_string(node->getContentSize().height) + " " +
            std::to_string(node->getAnchorPoint().x) + "," +
            std::to_string(node->getAnchorPoint().y) + " " + std::to_string(node->getScaleX()) +
            "," + std::to_string(node->getScaleY()) + "\n";
        CCObject* child = nullptr;
        // Children follow in tree order, each with its own subtree, so a different order of nodes
        // also gives a different text.
        CCARRAY_FOREACH(node->getChildren(), child)
        {
            out += " " + layoutOf((CCNode*)child);
        }
        return out;
    }
};

// The button goes from 160 x 50 to 220 x 70 before its click skin is first asked for, so a skin
// made at the prototype's size would give a different layout. The second copy is never resized and
// must match a fresh build at 160 x 50.
TEST_F(PrototypeSkinCopyTest, AClickSkinFirstAskedForAfterAResizeIsTheFreshBuildsAtThatSize)
{
    GamePanel* fresh = dynamic_cast<GamePanel*>(build(element));
    GamePanel* first = copyFromCache();
    GamePanel* second = copyFromCache();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const CCSize wider(220, 70);
    button(fresh)->reSize(wider);
    button(first)->reSize(wider);
    const std::string expected = layoutOf(button(fresh)->getClickSkin());
    // Keeps the expected text from being "none", which a copy without any skin would match.
    ASSERT_NE(button(fresh)->getClickSkin(), nullptr);
    EXPECT_EQ(layoutOf(button(first)->getClickSkin()), expected);
    GamePanel* otherFresh = dynamic_cast<GamePanel*>(build(element));
    EXPECT_EQ(layoutOf(button(second)->getClickSkin()),
              layoutOf(button(otherFresh)->getClickSkin()));
    // Each copy owns its skin: a shared node could hang in only one parent and would take on the
    // size of whichever button was resized last.
    EXPECT_NE(button(first)->getClickSkin(), button(second)->getClickSkin());
    EXPECT_EQ(button(first)->getClickSkin(), button(first)->getClickSkin()) << "made once";

    // The second copy has already made its click skin at 160 x 50 by now. Its own copy must still
    // reach the layout for 220 x 70 after the resize.
    GamePanel* copyOfCopy = dynamic_cast<GamePanel*>(second->copy());
    ASSERT_NE(copyOfCopy, nullptr);
    copyOfCopy->autorelease();
    button(copyOfCopy)->reSize(wider);
    EXPECT_EQ(layoutOf(button(copyOfCopy)->getClickSkin()), expected);
}

TEST_F(PrototypeSkinCopyTest, ACheckedCopyDrawsTheSamePixelsAsACheckedFreshBuild)
{
    GamePanel* fresh = dynamic_cast<GamePanel*>(build(element));
    GamePanel* copy = copyFromCache();
    ASSERT_NE(copy, nullptr);
    // The state is set on the radio directly, with no tap and no touch dispatch involved.
    tab(fresh)->setCheckState(true);
    tab(copy)->setCheckState(true);
    ASSERT_NE(tab(copy)->getCheckedSkin(), nullptr);
    EXPECT_EQ(tab(copy)->getCheckedSkin()->getParent(), tab(copy));
    EXPECT_TRUE(drawnAlone(copy) == drawnAlone(fresh));

    // Unchecking takes the skin out of the tree, but the radio keeps it.
    tab(copy)->setCheckState(false);
    EXPECT_EQ(tab(copy)->getCheckedSkin()->getParent(), nullptr);
    // This copy is unchecked without ever having been checked, so its checked skin was not needed
    // yet. It must draw the same as the copy that was checked and then unchecked.
    GamePanel* unchecked = copyFromCache();
    tab(unchecked)->setCheckState(false);
    EXPECT_TRUE(drawnAlone(unchecked) == drawnAlone(copy));
}

} // namespace
