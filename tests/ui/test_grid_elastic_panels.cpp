// The grid panel and the elastic panel: cells placed row by row or column by column at the size
// of the largest child, gaps closed on removal, a name given twice replacing its child; docking
// against the free rectangle, scrolling to the end or the start, growth handed up through
// nested panels with their top edges in place, and copies that lay out like their sources.
#include <string>

#include "ui/GameAdjustPanel.h"
#include "ui/GameElasticPanel.h"
#include "ui/GameScrollView.h"
#include "ui/support/UITestSupport.h"

// Builds panels from small JSON descriptions, adds and removes children by name, and compares
// positions and sizes with numbers worked out by hand. GridPanelTest and ElasticPanelTest each
// hold builders for their panel and its children, and both take the layout text from sized(). In
// either panel the added children sit in a container whose origin is the top left corner, so y
// runs negative downwards and a child's position is its bottom left corner. The order of calls
// matters, as additions and removals lay the children out again.
USING_NS_CC;
using namespace QZRM;

namespace {

// A negative dockType leaves the key out, which is not the same as 0: that is written out and
// describes a child without a dock. std::to_string prints 50 as 50.000000, still a valid JSON
// number.
std::string sized(float w, float h, int dockType = -1)
{
    std::string layout =
        "{\"layoutW\": " + std::to_string(w) + ", \"layoutH\": " + std::to_string(h);
    if (dockType >= 0)
    {
        layout += ", \"dockType\": " + std::to_string(dockType);
    }
    return layout + "}";
}

class GridPanelTest : public uitest::UITest
{
protected:
    GameAdjustPanel* grid(const std::string& property, float w = 300, float h = 200,
                          const std::string& childs = "[]")
    {
        GameAdjustPanel* panel = dynamic_cast<GameAdjustPanel*>(build(
            "{\"class\": \"GameAdjustPanel\", \"layout\": {\"layoutY\": " + std::to_string(h) +
            ", \"layoutW\": " + std::to_string(w) + ", \"layoutH\": " + std::to_string(h) +
            "}, \"property\": " + property + ", \"childs\": " + childs + "}"));
        root->addChild(panel);
        return panel;
    }

    GameUI* box(float w, float h)
    {
        return build("{\"class\": \"UIGroup\", \"layout\": " + sized(w, h) + "}");
    }

    // Goes through addChildUI, so the child becomes a cell in the scrolled container, unlike one
    // listed in childs, which stays a direct child of the panel.
    GameUI* add(GameAdjustPanel* panel, const std::string& name, float w, float h)
    {
        GameUI* child = box(w, h);
        panel->addChildUI(name.c_str(), child);
        return child;
    }
};

TEST_F(GridPanelTest, CellsFillRowByRowFromTheTopLeftCorner)
{
    GameAdjustPanel* panel = grid("{\"cellCol\": 3, \"cellSpaceX\": 10, \"cellSpaceY\": 5}");
    GameUI* cells[4];
    for (int i = 0; i < 4; ++i)
    {
        cells[i] = add(panel, "c" + std::to_string(i), 50, 40);
    }
    // The grid starts one point in from the corner. Columns are 50 + 10 apart, giving 1, 61 and
    // 121. The first row's bottom edge is at -(1 + 40) = -41 and the next one is 40 + 5 lower, at
    // -86, where index 3 wraps after three columns.
    const float xs[] = {1, 61, 121, 1};
    const float ys[] = {-41, -41, -41, -86};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(cells[i]->getPositionX(), xs[i]) << i;
        EXPECT_FLOAT_EQ(cells[i]->getPositionY(), ys[i]) << i;
        EXPECT_EQ(cells[i]->getParent(), panel->getContainer());
        EXPECT_EQ(cells[i]->getParentUI(), panel);
    }
    EXPECT_EQ(panel->getScrollView()->getDirection(), GameScrollView::kVertical);

    // a larger child widens every cell and places them all again
    GameUI* large = add(panel, "large", 80, 60);
    EXPECT_FLOAT_EQ(panel->getCellSize().width, 80);
    EXPECT_FLOAT_EQ(panel->getCellSize().height, 60);
    // The pitch is now 80 + 10 by 60 + 5. Children keep their own size and hang from the top of
    // their cell: the second row starts at -(1 + 65) = -66, which puts the 40 high cells[3] at
    // -106 and the 60 high large at -126.
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), 91);
    EXPECT_FLOAT_EQ(cells[3]->getPositionY(), -106);
    EXPECT_FLOAT_EQ(large->getPositionX(), 91) << "index 4: the second cell of the second row";
    EXPECT_FLOAT_EQ(large->getPositionY(), -126);
}

TEST_F(GridPanelTest, WithoutColumnsCellsFillColumnByColumnAndTheGridScrollsSideways)
{
    // A cellCol of 0 hands the layout to cellRow: two cells go down the first column and the third
    // opens another at 1 + 50 = 51. The direction is settled before any child is added.
    GameAdjustPanel* panel = grid("{\"cellCol\": 0, \"cellRow\": 2}", 100, 100);
    EXPECT_EQ(panel->getScrollView()->getDirection(), GameScrollView::kHorizontal);
    GameUI* a = add(panel, "a", 50, 40);
    GameUI* b = add(panel, "b", 50, 40);
    GameUI* c = add(panel, "c", 50, 40);
    EXPECT_FLOAT_EQ(a->getPositionX(), 1);
    EXPECT_FLOAT_EQ(a->getPositionY(), -41);
    EXPECT_FLOAT_EQ(b->getPositionX(), 1);
    EXPECT_FLOAT_EQ(b->getPositionY(), -81);
    EXPECT_FLOAT_EQ(c->getPositionX(), 51);
    EXPECT_FLOAT_EQ(c->getPositionY(), -41);
    EXPECT_FLOAT_EQ(panel->getContainer()->getContentSize().width, 101)
        << "the grid outgrew the panel";

    // it scrolls, by the one point the grid is wider than the panel
    down(80, 250);
    move(79, 250);
    move(78, 250);
    up(78, 250);
    // The finger travels two points to the left, yet the container stops at 100 - 101 = -1, where
    // its right edge meets the panel's.
    EXPECT_FLOAT_EQ(panel->getContainer()->getPositionX(), -1);
}

TEST_F(GridPanelTest, RemovingACellClosesTheGapAndKeepsTheCellSize)
{
    GameAdjustPanel* panel = grid("{\"cellCol\": 2}");
    add(panel, "a", 50, 40);
    GameUI* b = add(panel, "b", 30, 30);
    GameUI* c = add(panel, "c", 30, 30);
    panel->removeChildUIByName("a");
    EXPECT_EQ(panel->getChildUIByName("a"), nullptr);
    EXPECT_FLOAT_EQ(b->getPositionX(), 1);
    EXPECT_FLOAT_EQ(b->getPositionY(), -31);
    // c is now at index 1, so its x is 1 + 50; a cell shrunk to the remaining children would put
    // it at 31.
    EXPECT_FLOAT_EQ(c->getPositionX(), 51) << "the cell is still 50 wide";
    panel->removeChildUIByName("nobody");

    panel->removeAllChildUI();
    EXPECT_EQ(panel->getContainer()->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(panel->getCellSize().width, 0);
    EXPECT_EQ(b->getParentUI(), nullptr);
}

TEST_F(GridPanelTest, ANameGivenTwiceReplacesItsCell)
{
    GameAdjustPanel* panel = grid("{\"cellCol\": 2}");
    GameUI* first = add(panel, "slot", 40, 40);
    // The grid lets go of the child it replaces; this reference keeps first alive so that its
    // parent can be read afterwards.
    first->retain();
    GameUI* second = add(panel, "slot", 40, 40);
    EXPECT_EQ(panel->getChildUIByName("slot"), second);
    EXPECT_EQ(first->getParent(), nullptr) << "the replaced child leaves the grid";
    EXPECT_EQ(panel->getContainer()->getChildrenCount(), 1u);
    // Had the first cell stayed, second would be at index 1, with x at 1 + 40 = 41.
    EXPECT_FLOAT_EQ(second->getPositionX(), 1) << "and its cell goes with it";
    first->release();

    panel->addChildUI("slot", second);
    EXPECT_EQ(panel->getContainer()->getChildrenCount(), 1u)
        << "the same child again changes nothing";
}

TEST_F(GridPanelTest, DescribedChildrenStayOutsideTheGridAndACopyKeepsTheGridValues)
{
    GameAdjustPanel* panel =
        grid("{\"cellCol\": 0, \"cellRow\": 3, \"cellSpaceX\": 4, \"cellSpaceY\": 6}", 300, 200,
             "[{\"class\": \"UIGroup\", \"name\": \"title\", \"layout\": " + sized(100, 20) + "}]");
    GameUI* title = panel->getChildUIByName("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getParent(), panel) << "a plain child of the panel";
    EXPECT_TRUE(panel->isClipChildren());

    GameAdjustPanel* copy = dynamic_cast<GameAdjustPanel*>(panel->copy());
    ASSERT_NE(copy, nullptr);
    copy->autorelease();
    root->addChild(copy);
    ASSERT_NE(copy->getScrollView(), nullptr);
    EXPECT_NE(copy->getScrollView(), panel->getScrollView());
    EXPECT_EQ(copy->getScrollView()->getDirection(), GameScrollView::kHorizontal);
    EXPECT_EQ(copy->getChildUIByName("title")->getParent(), copy);
    GameUI* a = add(copy, "a", 20, 20);
    GameUI* b = add(copy, "b", 20, 20);
    // With three rows to a column b goes below a, at -(1 + 20 + 6 + 20) = -47; without the copied
    // cellSpaceY it would be at -41.
    EXPECT_FLOAT_EQ(a->getPositionY(), -21);
    EXPECT_FLOAT_EQ(b->getPositionY(), -47) << "the row gap of the source";
}

// -- the elastic panel

class ElasticPanelTest : public uitest::UITest
{
protected:
    // With scroll the panel keeps its described size and moves its content; without it the panel
    // grows with its children. The result is not under root, so a test that needs it there adds
    // it.
    GameElasticPanel* elastic(float w, float h, bool scroll, const std::string& childs = "[]")
    {
        return dynamic_cast<GameElasticPanel*>(
            build("{\"class\": \"ElasticUIGroup\", \"layout\": {\"pointType\": 0, \"layoutX\": 50, "
                  "\"layoutY\": 20, \"layoutW\": " +
                  std::to_string(w) + ", \"layoutH\": " + std::to_string(h) +
                  "}, \"property\": {\"scroll\": " + (scroll ? "true" : "false") +
                  "}, \"childs\": " + childs + "}"));
    }

    std::string child(const std::string& name, float w, float h, int dock)
    {
        return "{\"class\": \"UIGroup\", \"name\": \"" + name +
               "\", \"layout\": " + sized(w, h, dock) + "}";
    }

    GameUI* docked(float w, float h, int dock)
    {
        GameUI* made = build("{\"class\": \"UIGroup\", \"layout\": " + sized(w, h, dock) + "}");
        return made;
    }
};

TEST_F(ElasticPanelTest, ChildrenDockAgainstTheShrinkingFreeRectangle)
{
    GameElasticPanel* panel =
        elastic(200, 300, true,
                "[" + child("top", 10, 50, 1) + "," + child("bottom", 10, 30, 2) + "," +
                    child("left", 40, 10, 3) + "]");
    ASSERT_NE(panel, nullptr);
    GameUI* top = panel->getChildUIByName("top");
    GameUI* bottom = panel->getChildUIByName("bottom");
    GameUI* left = panel->getChildUIByName("left");
    ASSERT_TRUE(top && bottom && left);
    EXPECT_EQ(top->getParent(), panel->getContainer());
    // Each docked child takes a strip off what is left, in list order. Top covers 0 to -50 and
    // bottom -270 to -300, so left gets the 300 - 50 - 30 = 220 between them. The side along the
    // dock edge is stretched, which is why the described 10 does not show.
    EXPECT_TRUE(top->getPosition().equals(ccp(0, -50)));
    EXPECT_TRUE(top->getContentSize().equals(CCSize(199, 50)))
        << "one point narrower than the panel";
    EXPECT_TRUE(bottom->getPosition().equals(ccp(0, -300)));
    EXPECT_TRUE(bottom->getContentSize().equals(CCSize(199, 30)));
    EXPECT_TRUE(left->getPosition().equals(ccp(0, -270)));
    EXPECT_TRUE(left->getContentSize().equals(CCSize(40, 220)));

    // a right child after the left one is measured from the panel's left edge
    GameUI* right = docked(30, 10, 4);
    panel->addChildUI("right", right);
    // After the left child the free width is 199 - 40 = 159, and 159 - 30 = 129.
    EXPECT_FLOAT_EQ(right->getPositionX(), 129);
    EXPECT_TRUE(right->getContentSize().equals(CCSize(30, 220)));
}

TEST_F(ElasticPanelTest, AChildWithoutDockMovesDownByThePanelHeightAtEveryPass)
{
    GameElasticPanel* panel = elastic(200, 100, true);
    GameUI* loose = docked(20, 20, 0);
    loose->setPosition(ccp(5, 0));
    panel->addChildUI("loose", loose);
    // A pass takes the panel's height of 100 off the child's current y instead of setting it
    // afresh, so y tells how many passes ran: one for addChildUI, a second for resetChildPosition.
    EXPECT_FLOAT_EQ(loose->getPositionY(), -100);
    panel->resetChildPosition();
    EXPECT_FLOAT_EQ(loose->getPositionY(), -200);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 5);
}

TEST_F(ElasticPanelTest, AScrollingPanelShowsTheEndOrTheStartOfItsContent)
{
    GameElasticPanel* panel = elastic(200, 100, true);
    root->addChild(panel);
    for (int i = 0; i < 5; ++i)
    {
        panel->addChildUI(("line" + std::to_string(i)).c_str(), docked(10, 40, 1));
    }
    EXPECT_FLOAT_EQ(panel->getContainer()->getContentSize().height, 200);
    // The content hangs 5 x 40 = 200 down from the container's origin, so an origin at 200 puts
    // the last line's bottom edge on the panel's bottom edge at 0.
    EXPECT_FLOAT_EQ(panel->getContainer()->getPositionY(), 200) << "mode 0: the end in view";
    EXPECT_TRUE(panel->getContentSize().equals(CCSize(200, 100)))
        << "a scrolling panel keeps its size";

    GameElasticPanel* fromTop = elastic(200, 100, true);
    root->addChild(fromTop);
    fromTop->setAutoDown(1);
    for (int i = 0; i < 5; ++i)
    {
        fromTop->addChildUI(("line" + std::to_string(i)).c_str(), docked(10, 40, 1));
        EXPECT_FLOAT_EQ(fromTop->getContainer()->getPositionY(), 100)
            << "mode 1: the start, after " << i;
    }
}

TEST_F(ElasticPanelTest, GrowthIsHandedUpWithEveryTopEdgeInPlace)
{
    GameElasticPanel* outer = elastic(
        300, 200, false,
        "[{\"class\": \"ElasticUIGroup\", \"name\": \"inner\", \"layout\": " + sized(300, 100, 1) +
            ", \"property\": {\"scroll\": false}}]");
    ASSERT_NE(outer, nullptr);
    root->addChild(outer);
    GameElasticPanel* inner = dynamic_cast<GameElasticPanel*>(outer->getChildUIByName("inner"));
    ASSERT_NE(inner, nullptr);
    // The position is the bottom edge, so a panel that grows downwards has to lower it by what its
    // height gains; this sum is the top edge.
    const float outerTop = outer->getPositionY() + outer->getContentSize().height;

    inner->addChildUI("a", docked(10, 80, 1));
    EXPECT_FLOAT_EQ(inner->getContentSize().height, 100) << "80 fits the described height";
    inner->addChildUI("b", docked(10, 80, 1));
    EXPECT_FLOAT_EQ(inner->getContentSize().height, 160);
    // The inner panel's 160 would fit into 200, yet the outer one still grows, because the gain of
    // 160 - 100 = 60 is added to its height.
    EXPECT_FLOAT_EQ(outer->getContentSize().height, 260)
        << "the outer panel grows by the inner one's gain";
    EXPECT_FLOAT_EQ(outer->getPositionY() + outer->getContentSize().height, outerTop)
        << "its top edge stays";
    EXPECT_TRUE(inner->getPosition().equals(ccp(0, -160))) << "the outer dock layout ran again";

    inner->removeAllChildUI();
    EXPECT_FLOAT_EQ(inner->getContentSize().height, inner->getOriginSize().height);
    EXPECT_FLOAT_EQ(outer->getContentSize().height, 200)
        << "and shrinks back to its described size";
}

TEST_F(ElasticPanelTest, ANameGivenTwiceReplacesItsEntry)
{
    GameElasticPanel* panel = elastic(200, 100, true);
    GameUI* first = docked(10, 30, 1);
    first->retain();
    panel->addChildUI("entry", first);
    GameUI* second = docked(10, 20, 1);
    panel->addChildUI("entry", second);
    EXPECT_EQ(panel->getChildList()->count(), 1u);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(second->getPosition().equals(ccp(0, -20))) << "at the top: nothing docked above it";
    first->release();
    panel->removeChildUIByName("entry");
    // The child list and the container both record the children, so a removal has to reach each of
    // them.
    EXPECT_EQ(panel->getChildList()->count(), 0u);
    EXPECT_EQ(panel->getContainer()->getChildrenCount(), 0u);
}

TEST_F(ElasticPanelTest, ACopyDocksCopiesOfTheChildrenInTheSourcesOrder)
{
    GameElasticPanel* panel = elastic(
        200, 300, false, "[" + child("top", 10, 50, 1) + "," + child("bottom", 10, 30, 2) + "]");
    GameElasticPanel* copy = dynamic_cast<GameElasticPanel*>(panel->copy());
    ASSERT_NE(copy, nullptr);
    copy->autorelease();
    GameUI* top = copy->getChildUIByName("top");
    GameUI* bottom = copy->getChildUIByName("bottom");
    ASSERT_TRUE(top && bottom);
    EXPECT_NE(top, panel->getChildUIByName("top"));
    EXPECT_EQ(top->getParentUI(), copy);
    // One top and one bottom child dock at the same places in either order, so the index is what
    // shows that the order was kept.
    EXPECT_EQ(copy->getChildList()->indexOfObject(top), 0u);
    EXPECT_TRUE(bottom->getPosition().equals(ccp(0, -300)));
    EXPECT_TRUE(copy->getOriginSize().equals(panel->getOriginSize()));
    EXPECT_FALSE(copy->isScroll());
}

} // namespace
