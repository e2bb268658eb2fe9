// Skins: the drawers a "skins" array builds, how each lays itself out in its skin, the
// pictures they draw, their colours and their copies.
#include <string>

#include "ui/GameUI.h"
#include "ui/UISkin.h"
#include "ui/support/UITestSupport.h"

// Builds skins from JSON, resizes them and checks the drawers' position, anchor and scale, and in
// several tests the pixels that reach the screen. A skin is a node whose children are the drawers;
// UISkin::create makes them from the entries and resize() lays each out for the given size. A
// GameUI takes a skin through setUISkin, which fits it to the widget's size, or copies another
// widget's through setUISkinByUI. Most tests use a plain red picture of 40 x 20, so scales follow
// directly from the skin's size; the crop tests use a picture of four coloured quarters to show
// which part is drawn.
USING_NS_CC;
using namespace QZRM;

namespace {

const uitest::Pixel kRed = {255, 0, 0, 255};
const uitest::Pixel kGreen = {0, 255, 0, 255};
const uitest::Pixel kBlue = {0, 0, 255, 255};
const uitest::Pixel kWhite = {255, 255, 255, 255};
// What pixelAt reads where nothing has been drawn; it marks the outside of a skin.
const uitest::Pixel kNone = {0, 0, 0, 0};

// Writes the two pictures anew for each test and offers helpers to build a skin with one entry and
// to get at its drawer.
class SkinTest : public uitest::UITest
{
protected:
    SkinTest()
        : UITest(240, 160)
    {}

    void SetUp() override
    {
        UITest::SetUp();
        red = uitest::writePicture("skin-red.png", 40, 20, kRed);
        // Each quarter has its own colour and the centre is at (50, 25), so a crop around the
        // centre shows a piece of all four.
        quadrants = uitest::writeQuadrantPicture("skin-quadrants.png", 100, 50);
    }

    // A skin of one entry on the picture: the entry's other members are given as JSON text.
    UISkin* skinOf(const std::string& image, const std::string& members)
    {
        // The members follow a comma in the JSON text, so they must hold at least one member.
        return UISkin::create(uitest::parseJson("[{\"class\": \"DrawImage\", \"image\": \"" +
                                                image + "\", " + members + "}]"));
    }

    template <class Drawer>
    Drawer* onlyDrawer(UISkin* skin)
    {
        // Returns null in two cases: with a recorded failure if the skin does not hold exactly one
        // drawer, and silently if the drawer is of another type. Callers therefore check the
        // pointer before they use it.
        if (!skin || !skin->getChildren() || skin->getChildren()->count() != 1)
        {
            ADD_FAILURE() << "the skin holds one drawer";
            return nullptr;
        }
        return dynamic_cast<Drawer*>(skin->getChildren()->objectAtIndex(0));
    }

    std::string red;
    std::string quadrants;
};

TEST_F(SkinTest, DockCodesPlaceADockedDrawer)
{
    struct DockCase
    {
        int dock;
        float x, y, anchorX, anchorY;
    };
    // The code is four times the vertical place plus the horizontal one. Horizontally 1 is left, 2
    // centre, 3 right; vertically 1 is top, 2 centre and anything else but 0 bottom; 0 takes drawX
    // or drawY. So 10 = 4 * 2 + 2 is the centre on both axes, and 16 = 4 * 4 + 0 stands at drawX
    // on the bottom edge. For -1 the remainder counts as 3 and the vertical part as -1.
    const DockCase cases[] = {
        {0, 7, 9, 0, 0},                              // at drawX, drawY
        {5, 0, 51, 0, 1},                             // left, top
        {10, 50, 25, 0.5f, 0.5f}, {15, 101, 0, 1, 0}, // right, bottom
        {16, 7, 0, 0, 0},                             // vertical 4 places as bottom
        {-1, 101, 0, 1, 0},                           // horizontal 3, vertical -1: bottom
    };
    for (const DockCase& c : cases)
    {
        UISkin* skin = skinOf(red, "\"imageLayout\": 0, \"drawX\": 7, \"drawY\": 9, \"dock\": " +
                                       std::to_string(c.dock));
        UISkin::ImageDrawer* drawer = onlyDrawer<UISkin::ImageDrawer>(skin);
        ASSERT_NE(drawer, nullptr);
        // The odd size shows the rounding: half of 101 x 51 is 50.5 and 25.5, and the centred
        // drawer stands at whole points, 50 and 25.
        skin->resize(CCSizeMake(101, 51));
        EXPECT_TRUE(drawer->getPosition().equals(ccp(c.x, c.y)))
            << "dock " << c.dock << ": " << drawer->getPositionX() << "," << drawer->getPositionY();
        EXPECT_TRUE(drawer->getAnchorPoint().equals(ccp(c.anchorX, c.anchorY)))
            << "dock " << c.dock;
        EXPECT_FLOAT_EQ(drawer->getScaleX(), 1);
        EXPECT_TRUE(skin->getContentSize().equals(CCSizeMake(101, 51)));
    }
}

TEST_F(SkinTest, APercentageDrawerScalesToItsShareOfTheSkin)
{
    UISkin* skin =
        skinOf(red, "\"imageLayout\": 3, \"percentW\": 0.5, \"percentH\": 1, \"dock\": 10");
    UISkin::ImageDrawer* drawer = onlyDrawer<UISkin::ImageDrawer>(skin);
    ASSERT_NE(drawer, nullptr);
    skin->resize(CCSizeMake(200, 60));
    // Half of the skin's width of 200 is 100, over the picture's 40 that is 2.5; the full height
    // of 60 over 20 is 3.
    EXPECT_FLOAT_EQ(drawer->getScaleX(), 2.5f);
    EXPECT_FLOAT_EQ(drawer->getScaleY(), 3);
    EXPECT_TRUE(drawer->getPosition().equals(ccp(100, 30)));
}

TEST_F(SkinTest, AStretchedDrawerCoversTheSkinForAnyAnchor)
{
    UISkin* skin = skinOf(red, "\"imageLayout\": 257");
    UISkin::ImageDrawer* drawer = onlyDrawer<UISkin::ImageDrawer>(skin);
    // The layout is kept in one byte: 257 is 256 + 1, and only the 1 remains.
    ASSERT_NE(drawer, nullptr) << "257 narrows to layout 1";
    EXPECT_EQ(drawer->getLayout(), UISkin::ImageDrawer::kStretched);
    skin->resize(CCSizeMake(80, 60));
    EXPECT_FLOAT_EQ(drawer->getScaleX(), 2);
    EXPECT_FLOAT_EQ(drawer->getScaleY(), 3);
    EXPECT_TRUE(drawer->getPosition().equals(CCPointZero));

    drawer->setAnchorPoint(ccp(0.5f, 0.5f));
    skin->resize(CCSizeMake(80, 60));
    // The position is the anchor's share of the skin, 0.5 * 80 and 0.5 * 60, so the scaled picture
    // still covers it from corner to corner.
    EXPECT_TRUE(drawer->getPosition().equals(ccp(40, 30)));

    GameUI* widget = new GameUI();
    widget->autorelease();
    // At (20, 30) with a size of 100 x 50 the widget covers x 20 to 120 and y 30 to 80. The pixels
    // below are taken just inside two opposite corners and just outside three of the edges.
    widget->setContentSize(CCSizeMake(100, 50));
    widget->setPosition(ccp(20, 30));
    root->addChild(widget);
    widget->setUISkin(skinOf(red, "\"imageLayout\": 1"));
    drawRoot();
    EXPECT_EQ(pixelAt(21, 31), kRed);
    EXPECT_EQ(pixelAt(118, 78), kRed);
    EXPECT_EQ(pixelAt(19, 31), kNone);
    EXPECT_EQ(pixelAt(121, 50), kNone);
    EXPECT_EQ(pixelAt(60, 81), kNone);
}

TEST_F(SkinTest, ANinePatchKeepsItsCornersAndStretchesItsCentre)
{
    // a 30 x 30 picture: white inside a 10-point border of green
    std::vector<unsigned char> rgba(30 * 30 * 4);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
        {
            // The pattern is the same upside down and left to right, so the row order of the
            // written picture does not matter.
            const bool centre = x >= 10 && x < 20 && y >= 10 && y < 20;
            unsigned char* p = &rgba[(y * 30 + x) * 4];
            p[0] = centre ? 255 : 0;
            p[1] = 255;
            p[2] = centre ? 255 : 0;
            p[3] = 255;
        }
    const std::string frame = enginetest::writePng("skin-frame.png", 30, 30, rgba);
    UISkin* skin = skinOf(frame, "\"imageLayout\": 2, \"cutRect\": [10, 12, 30, 20]");
    UISkin::NinePatchDrawer* drawer = onlyDrawer<UISkin::NinePatchDrawer>(skin);
    ASSERT_NE(drawer, nullptr);
    // cutRect gives two opposite corners, not a corner and a size: from 10 to 30 is 20 wide, from
    // 12 to 20 is 8 high.
    EXPECT_TRUE(drawer->getCapInsets().equals(CCRect(10, 12, 20, 8)));

    GameUI* widget = new GameUI();
    widget->autorelease();
    widget->setContentSize(CCSizeMake(120, 90));
    widget->setPosition(ccp(10, 10));
    root->addChild(widget);
    widget->setUISkin(skinOf(frame, "\"imageLayout\": 2, \"cutRect\": [10, 10, 20, 20]"));
    drawRoot();
    EXPECT_EQ(pixelAt(14, 14), kGreen) << "a corner keeps its size";
    EXPECT_EQ(pixelAt(125, 95), kGreen);
    EXPECT_EQ(pixelAt(70, 55), kWhite) << "the centre stretches";
    // The widget is four times as wide as the picture. A plain stretch would widen the green
    // border to 40 points, up to x 50, and this pixel would be green; with the border kept at 10
    // it ends at x 20.
    EXPECT_EQ(pixelAt(25, 55), kWhite);
    // The bottom edge covers y 10 to 20 of the window, so y 17 is still on the border.
    EXPECT_EQ(pixelAt(70, 17), kGreen) << "the bottom edge keeps its height";
    EXPECT_EQ(pixelAt(131, 55), kNone);
}

TEST_F(SkinTest, ANinePatchCopySitsWhereTheOriginalDoes)
{
    UISkin* skin = skinOf(red, "\"imageLayout\": 2, \"cutRect\": [10, 5, 30, 15]");
    skin->resize(CCSizeMake(90, 50));
    UISkin* copy = (UISkin*)skin->copy();
    copy->autorelease();
    // Original and copy get the same size, so a difference in anchor or position can only come
    // from the copying.
    copy->resize(CCSizeMake(90, 50));
    UISkin::NinePatchDrawer* drawer = onlyDrawer<UISkin::NinePatchDrawer>(skin);
    UISkin::NinePatchDrawer* copied = onlyDrawer<UISkin::NinePatchDrawer>(copy);
    ASSERT_NE(drawer, nullptr);
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->getAnchorPoint().equals(drawer->getAnchorPoint()));
    EXPECT_TRUE(copied->getPosition().equals(drawer->getPosition()));
    EXPECT_TRUE(copied->getCapInsets().equals(drawer->getCapInsets()));
}

TEST_F(SkinTest, ACroppedDrawerShowsTheCentreOfItsPictureAlsoInCopies)
{
    UISkin* skin = skinOf(quadrants, "\"imageLayout\": 4, \"cropSize\": [20, 10]");
    UISkin::ImageDrawer* drawer = onlyDrawer<UISkin::ImageDrawer>(skin);
    ASSERT_NE(drawer, nullptr);
    // The crop is centred in the 100 x 50 picture: (100 - 20) / 2 = 40 and (50 - 10) / 2 = 20.
    EXPECT_TRUE(drawer->getCropRect().equals(CCRect(40, 20, 20, 10)));
    EXPECT_TRUE(drawer->getTextureRect().equals(CCRect(40, 20, 20, 10)));

    UISkin* copy = (UISkin*)skin->copy();
    copy->autorelease();
    UISkin::ImageDrawer* copied = onlyDrawer<UISkin::ImageDrawer>(copy);
    ASSERT_NE(copied, nullptr);
    // The copy must carry the crop over, or it would show the whole picture.
    EXPECT_TRUE(copied->getTextureRect().equals(CCRect(40, 20, 20, 10)));

    copy->resize(CCSizeMake(200, 100));
    EXPECT_FLOAT_EQ(copied->getScaleX(), 1) << "a cropped picture is not scaled";
    copy->setPosition(ccp(50, 50));
    root->addChild(copy);
    drawRoot();
    // The crop keeps its 20 x 10 points at the skin's origin, so it covers x 50 to 70 and y 50 to
    // 60 with the quarters meeting at (60, 55). One pixel is read in each quarter, and x 71 is
    // just past the right edge.
    EXPECT_TRUE(uitest::near(pixelAt(54, 57), kRed));
    EXPECT_TRUE(uitest::near(pixelAt(65, 57), kGreen));
    EXPECT_TRUE(uitest::near(pixelAt(54, 52), kBlue));
    EXPECT_TRUE(uitest::near(pixelAt(65, 52), kWhite));
    EXPECT_EQ(pixelAt(71, 55), kNone);
}

TEST_F(SkinTest, ACropLargerThanThePictureIsClampedToItAndAnEmptyOneRefused)
{
    UISkin::ImageDrawer* wide = onlyDrawer<UISkin::ImageDrawer>(
        skinOf(quadrants, "\"imageLayout\": 4, \"cropSize\": [300, 10]"));
    ASSERT_NE(wide, nullptr);
    // A width of 300 is cut to the picture's 100, which leaves no margin, so x is 0. The height of
    // 10 fits and stays centred at 20.
    EXPECT_TRUE(wide->getCropRect().equals(CCRect(0, 20, 100, 10)));

    UISkin* empty = skinOf(quadrants, "\"imageLayout\": 4, \"cropSize\": [0, 10]");
    // The entry is refused, not the skin: a skin without drawers comes back.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    UISkin* negative = skinOf(quadrants, "\"imageLayout\": 4, \"cropSize\": [-20, -10]");
    EXPECT_EQ(negative->getChildrenCount(), 0u);
}

TEST_F(SkinTest, EntriesThatMakeNoDrawerAreSkipped)
{
    // The first four entries fail for different reasons: an unknown layout, another class, a crop
    // layout without a cropSize, and a file that does not exist. The last is well formed and shows
    // that a refused entry does not end the loop.
    UISkin* skin =
        UISkin::create(uitest::parseJson("[{\"class\": \"DrawImage\", \"image\": \"" + red +
                                         "\", \"imageLayout\": 5},"
                                         " {\"class\": \"DrawText\", \"image\": \"" +
                                         red +
                                         "\", \"imageLayout\": 1},"
                                         " {\"class\": \"DrawImage\", \"image\": \"" +
                                         red +
                                         "\", \"imageLayout\": 4},"
                                         " {\"class\": \"DrawImage\", \"image\": \"" +
                                         uitest::scratchPath("no-such-skin.png") +
                                         "\", \"imageLayout\": 1},"
                                         " {\"class\": \"DrawImage\", \"image\": \"" +
                                         red + "\", \"imageLayout\": 1}]"));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->getChildrenCount(), 1u) << "only the last entry makes a drawer";

    // No array or an empty one gives no skin at all, unlike an array whose entries make nothing,
    // so callers have to expect null here.
    EXPECT_EQ(UISkin::create(Json::Value()), nullptr);
    EXPECT_EQ(UISkin::create(uitest::parseJson("[]")), nullptr);
    UISkin* none = UISkin::create(uitest::parseJson("[{\"class\": \"DrawText\"}]"));
    ASSERT_NE(none, nullptr) << "a skin whose entries make nothing is still a skin";
    EXPECT_EQ(none->getChildrenCount(), 0u);
}

TEST_F(SkinTest, ColoursGoToEveryDrawerAndTheSkinAnswersWhatItWasGiven)
{
    UISkin* skin =
        UISkin::create(uitest::parseJson("[{\"class\": \"DrawImage\", \"image\": \"" + red +
                                         "\", \"imageLayout\": 1},"
                                         " {\"class\": \"DrawImage\", \"image\": \"" +
                                         red + "\", \"imageLayout\": 0}]"));
    // Before a colour is set the skin answers white and fully opaque, the values at which the
    // picture shows unchanged.
    EXPECT_TRUE(skin->getColor().r == 255 && skin->getColor().g == 255 &&
                skin->getColor().b == 255);
    EXPECT_EQ(skin->getOpacity(), 255);
    skin->setColor(ccc3(10, 20, 30));
    skin->setOpacity(77);
    for (int i = 0; i < 2; ++i)
    {
        CCSprite* drawer = (CCSprite*)skin->getChildren()->objectAtIndex(i);
        EXPECT_EQ(drawer->getColor().g, 20);
        EXPECT_EQ(drawer->getOpacity(), 77);
    }
    EXPECT_EQ(skin->getColor().b, 30);
    EXPECT_EQ(skin->getOpacity(), 77);
}

// A fade or tint starts from what the widget shows, not from transparent black.
TEST_F(SkinTest, AFadeOnAWidgetStartsFromItsOpacity)
{
    GameUI* widget = new GameUI();
    widget->autorelease();
    widget->setContentSize(CCSizeMake(40, 20));
    widget->setUISkin(skinOf(red, "\"imageLayout\": 1"));
    root->addChild(widget);
    widget->runAction(CCFadeTo::create(1.0f, 0));
    // An action's first step only starts it, whatever time is passed, so an update of 0 is spent
    // on that. The half second after it then lands exactly in the middle: 255 * 0.5 = 127.5.
    CCDirector::sharedDirector()->getScheduler()->update(0);
    CCDirector::sharedDirector()->getScheduler()->update(0.5f);
    EXPECT_NEAR(widget->getOpacity(), 127, 2);
    // The fade acts on the widget, but the drawer is what is seen, so the value has to arrive
    // there as well.
    CCSprite* drawer = (CCSprite*)widget->getUISkin()->getChildren()->objectAtIndex(0);
    EXPECT_NEAR(drawer->getOpacity(), 127, 2);
}

TEST_F(SkinTest, AWidgetsCopyHasASkinOfItsOwn)
{
    GameUI* widget = new GameUI();
    widget->autorelease();
    widget->setContentSize(CCSizeMake(80, 40));
    widget->setUISkin(skinOf(red, "\"imageLayout\": 1"));
    GameUI* other = new GameUI();
    other->autorelease();
    // Half as wide as the source widget: the picture, 40 wide, is scaled by 2 there and by 1 here,
    // which tells a fresh layout from a scale copied along.
    other->setContentSize(CCSizeMake(40, 40));
    other->setUISkinByUI(widget);
    ASSERT_NE(other->getUISkin(), nullptr);
    EXPECT_NE(other->getUISkin(), widget->getUISkin());
    EXPECT_EQ(other->getUISkin()->retainCount(), 2u)
        << "held by the widget alone (as its skin and its child)";
    // Only the copy is coloured. If the two widgets shared a drawer, the source's red part would
    // drop from 255 to 0.
    other->getUISkin()->setColor(ccc3(0, 0, 9));
    CCSprite* source = (CCSprite*)widget->getUISkin()->getChildren()->objectAtIndex(0);
    CCSprite* copied = (CCSprite*)other->getUISkin()->getChildren()->objectAtIndex(0);
    EXPECT_EQ(source->getColor().r, 255);
    EXPECT_EQ(copied->getColor().b, 9);
    EXPECT_FLOAT_EQ(copied->getScaleX(), 1) << "laid out for the other widget's size";

    GameUI* bare = new GameUI();
    bare->autorelease();
    // The widget gets a skin first, so the next call, from a widget that has none, would show if
    // it took the skin away.
    bare->setUISkinByUI(other);
    bare->setUISkinByUI(new GameUI());
    EXPECT_NE(bare->getUISkin(), nullptr) << "a widget without skin changes nothing";
}

TEST_F(SkinTest, TheSkinAnchorIsGivenToEveryDrawer)
{
    GameUI* widget = new GameUI();
    widget->autorelease();
    widget->setContentSize(CCSizeMake(80, 40));
    widget->setUISkin(skinOf(red, "\"imageLayout\": 1"));
    // The anchor is set after the skin, so the drawer must be laid out again: half of 80 x 40 puts
    // it at (40, 20).
    widget->setSkinAnchorPoint(ccp(0.5f, 0.5f));
    CCSprite* drawer = (CCSprite*)widget->getUISkin()->getChildren()->objectAtIndex(0);
    EXPECT_TRUE(drawer->getAnchorPoint().equals(ccp(0.5f, 0.5f)));
    EXPECT_TRUE(drawer->getPosition().equals(ccp(40, 20)));
    // A negative z-order makes cocos2d draw the skin before the widget itself and its children
    // from 0 up, so it lies behind them.
    EXPECT_EQ(widget->getUISkin()->getZOrder(), -1);
    // Setting NULL takes the skin off; as it was the widget's only child, none is left.
    widget->setUISkin(NULL);
    EXPECT_EQ(widget->getChildrenCount(), 0u);
}

} // namespace
