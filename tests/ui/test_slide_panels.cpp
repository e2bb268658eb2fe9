// The paged panel: its grid of equal cells centred on pages of its own size, the page count,
// swipes through the touch dispatcher on the driven clock (too short, too slow, fast enough,
// long enough), the page-change event, programmatic page moves, vertical paging, copies, and a
// layout without a cell size that places nothing instead of dividing by zero.
#include <string>
#include <vector>

#include "base/Clock.h"
#include "engine/support/CoreTestSupport.h"
#include "ui/GameSlidePanel.h"
#include "ui/GameSlideView.h"
#include "ui/support/UITestSupport.h"

// Drives a GameSlidePanel the way a player and a script would and checks the page it ends on.
// slidePanel builds a panel from JSON, puts a copy under root and fills it; swipe then sends
// touches while it advances the clock by hand, so speed depends on the given seconds and not on
// the machine. Snaps run on ticks, so settle comes between a swipe and a look at the container.
// Page events land in a Lua list that calls() reads back, cleared where earlier events would
// disturb a comparison.
USING_NS_CC;
using namespace QZRM;

namespace {

using Calls = std::vector<std::string>;

class SlidePanelTest : public uitest::UITest
{
protected:
    // A 320 x 200 panel whose lower left corner is at (0, 120), cells 100 x 80 with gaps of 10:
    // three columns and two rows a page, margins 0 and 15.
    GameSlidePanel*
    slidePanel(int cells,
               const std::string& property =
                   "{\"cellW\": 100, \"cellH\": 80, \"cellSpaceX\": 10, \"cellSpaceY\": 10}")
    {
        // The property text is pasted in as a raw JSON object, so a caller can pass {} for a panel
        // without a cell size.
        GameSlidePanel* prototype = dynamic_cast<GameSlidePanel*>(
            build("{\"class\": \"GameSlidePanel\", \"layout\": {\"layoutY\": 200, \"layoutW\": "
                  "320, \"layoutH\": 200}, \"property\": " +
                  property + "}"));
        // what scripts get is a copy
        GameSlidePanel* panel = dynamic_cast<GameSlidePanel*>(prototype->copy());
        // The reference from copy() goes to the pool, and root holds its own. Cells are added only
        // after copying, because cells that are copied along end up outside the container.
        panel->autorelease();
        root->addChild(panel);
        for (int i = 0; i < cells; ++i)
        {
            addCell(panel, "cell" + std::to_string(i), 100, 80);
        }
        // Registered last, so filling the panel records nothing. An entry reads page(index,count),
        // with the index starting at 0.
        panel->registerScriptPageChangeHandler(handler("record('page')"));
        return panel;
    }

    GameUI* addCell(GameSlidePanel* panel, const std::string& name, float w, float h)
    {
        // std::to_string prints 100 as 100.000000, which JSON still reads as a number.
        GameUI* cell =
            build("{\"class\": \"UIGroup\", \"layout\": {\"layoutW\": " + std::to_string(w) +
                  ", \"layoutH\": " + std::to_string(h) + "}}");
        panel->addChildUI(name.c_str(), cell);
        return cell;
    }

    // A horizontal swipe from (x, 220) by dx over the seconds, in two moves.
    void swipe(float x, float dx, double seconds, float dy = 0)
    {
        // y 220 is the middle of the panel, which spans 120 to 320. The clock advances before each
        // move, so the finger goes at an even speed and lifts exactly the given seconds after it
        // came down.
        down(x, 220);
        base::Clock::advance(seconds / 2);
        move(x + dx / 2, 220 + dy / 2);
        base::Clock::advance(seconds / 2);
        move(x + dx, 220 + dy);
        up(x + dx, 220 + dy);
    }

    // Lets the page snap finish.
    void settle()
    {
        // Twenty frames of 1/60 second give the animation a third of a second.
        for (int i = 0; i < 20; ++i)
        {
            enginetest::tick(1.0f / 60);
        }
    }

    // Page p of a sideways panel rests at -320 * p, so this one number tells both the page shown
    // and whether the snap has ended.
    float containerX(GameSlidePanel* panel) { return panel->getContainer()->getPositionX(); }
};

TEST_F(SlidePanelTest, CellsMakeCentredGridsOfPagesAndTheCountRoundsUp)
{
    // Six cells fill a page: 13 is 6 + 6 + 1 and needs three, while an empty panel still counts
    // one.
    struct Case
    {
        int cells, pages;
    } cases[] = {{0, 1}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}};
    for (const Case& c : cases)
    {
        GameSlidePanel* panel = slidePanel(c.cells);
        EXPECT_EQ(panel->getMaxPage(), c.pages) << c.cells << " cells";
        EXPECT_EQ(panel->getPageColumns(), 3);
        EXPECT_EQ(panel->getPageRows(), 2);
    }

    GameSlidePanel* panel = slidePanel(7);
    GameUI* first = panel->getChildUIByName("cell0");
    GameUI* fifth = panel->getChildUIByName("cell4");
    GameUI* seventh = panel->getChildUIByName("cell6");
    // y counts down from the top edge to the cell's lower edge: -(15 + 80) = -95 in the first row,
    // -(15 + 90 + 80) = -185 in the second. Index 4 is the second column, so x is 110.
    EXPECT_TRUE(first->getPosition().equals(ccp(0, -95))) << "margins 0 and 15";
    EXPECT_TRUE(fifth->getPosition().equals(ccp(110, -185)));
    EXPECT_TRUE(seventh->getPosition().equals(ccp(320, -95))) << "the first cell of page 1";
    EXPECT_EQ(first->getParent(), panel->getContainer());
    EXPECT_EQ(first->getParentUI(), panel);
    EXPECT_TRUE(panel->isClipChildren());
}

TEST_F(SlidePanelTest, ALargerWidgetWidensEveryCellAndPlacesThemAllAgain)
{
    GameSlidePanel* panel = slidePanel(6);
    // One wide cell changes the grid for all: two columns take 120 + 10 + 120 = 250 of 320, which
    // leaves margins of 35.
    addCell(panel, "wide", 120, 80);
    EXPECT_FLOAT_EQ(panel->getCellSize().width, 120);
    EXPECT_EQ(panel->getPageColumns(), 2) << "(320 + 10) / 130";
    EXPECT_EQ(panel->getMaxPage(), 2) << "seven cells, four a page";
    EXPECT_TRUE(panel->getChildUIByName("cell2")->getPosition().equals(ccp(35, -185)))
        << "index 2 starts the second row";
    EXPECT_TRUE(panel->getChildUIByName("wide")->getPosition().equals(ccp(355, -185)))
        << "index 6 on page 1";

    // Six cells remain, the wide one among them, so a page still holds four and the count stays
    // two. cell1 now has index 0.
    panel->removeChildUIByName("cell0");
    EXPECT_TRUE(panel->getChildUIByName("cell1")->getPosition().equals(ccp(35, -95)))
        << "the later cells move up";
    EXPECT_EQ(panel->getMaxPage(), 2);
    panel->removeAllChildUI();
    EXPECT_EQ(panel->getMaxPage(), 1);
    EXPECT_EQ(panel->getContainer()->getChildrenCount(), 0u);
}

TEST_F(SlidePanelTest, ASwipeFlipsWhenFastOrLongAndNeverWhenShorterThan31Points)
{
    // The rows sit close to the limits: 30 against 31 points, 161 against the half width of 160,
    // 0.9 against 0.8 seconds.
    struct Case
    {
        float dx;
        double seconds;
        bool flips;
    } cases[] = {
        {-30, 0.05, false}, // short, however fast
        {-31, 0.2, true},   // 155 points a second
        {-31, 1.0, false},  // slow and short of half the width
        {-161, 1.0, true},  // slow but longer than half of 320
        {-100, 0.9, false}, // past 0.8 seconds speed does not count
    };
    for (const Case& c : cases)
    {
        GameSlidePanel* panel = slidePanel(13);
        // The cases share one Lua list, so each starts with it empty.
        lua("calls = {}");
        swipe(250, c.dx, c.seconds);
        settle();
        EXPECT_EQ(panel->getCurrPage(), c.flips ? 1 : 0) << c.dx << " in " << c.seconds;
        EXPECT_EQ(calls(), c.flips ? Calls{"page(1,3)"} : Calls{}) << c.dx << " in " << c.seconds;
        EXPECT_FLOAT_EQ(containerX(panel), c.flips ? -320 : 0) << "the container snaps to the page";
        // The next panel takes the same place, and one left here would lie under the same touches.
        panel->removeFromParent();
    }
}

TEST_F(SlidePanelTest, SwipesPastTheFirstOrLastPageSnapBackWithoutAnEvent)
{
    GameSlidePanel* panel = slidePanel(7);
    // 60 points in 0.1 seconds is fast enough to flip, so only the missing page before 0 holds it
    // back.
    swipe(100, 60, 0.1);
    settle();
    EXPECT_EQ(panel->getCurrPage(), 0);
    EXPECT_FLOAT_EQ(containerX(panel), 0);
    swipe(250, -60, 0.1);
    settle();
    EXPECT_EQ(panel->getCurrPage(), 1);
    swipe(250, -60, 0.1);
    settle();
    EXPECT_EQ(panel->getCurrPage(), 1) << "the last page";
    EXPECT_FLOAT_EQ(containerX(panel), -320);
    swipe(100, 60, 0.1);
    settle();
    EXPECT_EQ(panel->getCurrPage(), 0) << "a finger moving right brings the page on the left";
    EXPECT_EQ(calls(), (Calls{"page(1,2)", "page(0,2)"}));
}

TEST_F(SlidePanelTest, DraggingMovesTheContainerAlongThePagingAxisOnly)
{
    GameSlidePanel* panel = slidePanel(7);
    down(200, 220);
    // The three steps are (-20, 1), (-10, 10) and (5, 19). Each is judged by itself and not by the
    // whole drag, so only the first shifts the container.
    move(180, 221);
    EXPECT_FLOAT_EQ(containerX(panel), -20);
    move(170, 231);
    EXPECT_FLOAT_EQ(containerX(panel), -20) << "a 45 degree step moves nothing";
    move(175, 250);
    EXPECT_FLOAT_EQ(containerX(panel), -20) << "nor a vertical one";
    EXPECT_FLOAT_EQ(panel->getContainer()->getPositionY(), 200);
    up(175, 250);
    settle();

    // vertical pages: up brings the next page, a sideways drag moves nothing
    panel->setSlideType(GameSlideView::kVertical);
    lua("calls = {}");
    down(150, 150);
    move(151, 190);
    // From its rest at 200 the container follows the 40 points up. The next step is sideways and
    // ignored, but the net 41 points up within 0.1 seconds still turn the page on release.
    EXPECT_FLOAT_EQ(panel->getContainer()->getPositionY(), 240);
    move(191, 191);
    EXPECT_FLOAT_EQ(panel->getContainer()->getPositionX(), 0);
    base::Clock::advance(0.1);
    up(191, 191);
    settle();
    EXPECT_EQ(panel->getCurrPage(), 1);
    EXPECT_FLOAT_EQ(panel->getContainer()->getPositionY(), 400)
        << "page p shows at (p + 1) x height";
    swipe(150, 0, 0.1, -80);
    settle();
    EXPECT_EQ(panel->getCurrPage(), 0) << "down brings the page above";
    EXPECT_EQ(calls(), (Calls{"page(1,2)", "page(0,2)"}));
}

TEST_F(SlidePanelTest, PagesSetOrSteppedByScriptsRaiseTheEvent)
{
    GameSlidePanel* panel = slidePanel(13);
    // A page out of range is dropped, not clamped: clamping 5 to the last page would have raised
    // an event.
    panel->setPage(5);
    panel->setPage(-1);
    EXPECT_EQ(calls(), Calls{}) << "no page 5 of 3, nor -1";
    panel->setPage(1);
    EXPECT_FLOAT_EQ(containerX(panel), -320) << "at once, no animation";
    panel->setPage(1);
    EXPECT_EQ(calls(), (Calls{"page(1,3)", "page(1,3)"})) << "also for the page shown";

    lua("calls = {}");
    panel->toNextPage(true);
    panel->toNextPage(true);
    settle();
    EXPECT_FLOAT_EQ(containerX(panel), -640);
    // No tick runs between these calls, yet they reach page 0: the page number changes at the
    // call, and only the container waits for the animation.
    panel->toNextPage(false);
    panel->toNextPage(false);
    panel->toNextPage(false);
    settle();
    EXPECT_EQ(calls(), (Calls{"page(2,3)", "page(1,3)", "page(0,3)"}))
        << "nothing past the last or the first";
    EXPECT_FLOAT_EQ(containerX(panel), 0);
}

TEST_F(SlidePanelTest, ACopyPagesSidewaysAndAHiddenPanelTakesNoSwipe)
{
    GameSlidePanel* panel = slidePanel(7);
    panel->setSlideType(GameSlideView::kVertical);
    // The cell size is carried into a copy, the slide type is not. This copy stays outside root,
    // so the swipe below cannot reach it.
    GameSlidePanel* copy = dynamic_cast<GameSlidePanel*>(panel->copy());
    ASSERT_NE(copy, nullptr);
    copy->autorelease();
    EXPECT_EQ(copy->getSlideView()->getSlideType(), GameSlideView::kHorizontal);
    EXPECT_TRUE(copy->getCellSize().equals(panel->getCellSize()));
    EXPECT_EQ(copy->getChildUIByName("cell0")->getParent(), copy)
        << "copied cells are plain children";

    // Sideways again, so that this swipe towards an existing page 1 would flip the panel if it
    // were visible.
    panel->setSlideType(GameSlideView::kHorizontal);
    panel->setVisible(false);
    swipe(250, -100, 0.1);
    settle();
    EXPECT_EQ(panel->getCurrPage(), 0);
    EXPECT_EQ(calls(), Calls{});
}

TEST_F(SlidePanelTest, WithoutACellSizeNothingIsPlacedAndNothingDividesByZero)
{
    GameSlidePanel* panel = slidePanel(0, "{}");
    // The capture has to begin before the cells go in, because that is when the refusal is logged.
    uitest::LogCapture log;
    GameUI* empty =
        build("{\"class\": \"UIGroup\", \"layout\": {\"layoutX\": 7, \"layoutY\": 300}}");
    panel->addChildUI("empty", empty);
    addCell(panel, "another", 0, 0);
    EXPECT_TRUE(log.contains("GameSlidePanel: no grid for cell")) << "refused with a log line";
    // 320 - 300 = 20 comes from the cell's own layout. Both cells still join the container; only
    // their placing is skipped.
    EXPECT_TRUE(empty->getPosition().equals(ccp(7, 20))) << "the cell stays where it is";
    EXPECT_EQ(panel->getMaxPage(), 1);
    EXPECT_EQ(panel->getContainer()->getChildrenCount(), 2u);
}

} // namespace
