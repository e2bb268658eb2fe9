/*
 * Arranges named child widgets as a grid inside a scroll view, filling row by row when a column
 * count is set and column by column when only a row count is. The children live in m_pContainer,
 * whose child order is the cell order, and share one cell size, the largest width and height added
 * so far. addChildUI and removeChildUIByName keep the container, the name table and the layout in
 * step, and placeCell enlarges the scrolled area as cells need it.
 */
#include "ui/GameAdjustPanel.h"

#include <algorithm>

#include "CCDictionary.h"
#include "ui/GameScrollView.h"
#include "ui/UINumbers.h"

USING_NS_CC;

namespace QZRM {

GameAdjustPanel::GameAdjustPanel()
    : m_pScrollView(NULL)
    , m_pContainer(CCNode::create())
    , m_cellSize(CCSizeZero)
    , m_cellCol(0)
    , m_cellRow(0)
    , m_cellSpaceX(0)
    , m_cellSpaceY(0)
{
    // create returns an autoreleased node, and the container must outlive that because
    // buildScrollView uses it only later.
    m_pContainer->retain();
}

GameAdjustPanel::~GameAdjustPanel()
{
    CC_SAFE_RELEASE(m_pContainer);
}

bool GameAdjustPanel::initWithJson(const Json::Value& json)
{
    if (!GamePanel::initWithJson(json))
    {
        return false;
    }
    const UIDescriptionReader property = readerOf(json).member("property");
    const unsigned int cellCol = property.count("cellCol");
    const unsigned int cellRow = property.count("cellRow");
    const unsigned int cellSpaceX = property.wholeSide("cellSpaceX");
    const unsigned int cellSpaceY = property.wholeSide("cellSpaceY");
    // the cell size comes from the children; the described one is read and has no effect
    property.whole("cellSizeW");
    property.whole("cellSizeH");
    if (!property.ok())
    {
        return false;
    }
    // The scroll view has to exist before setAdjustStyle, which otherwise has nothing to turn
    // horizontal when the column count is 0.
    buildScrollView();
    setAdjustStyle(cellCol, cellRow, cellSpaceX, cellSpaceY);
    return true;
}

void GameAdjustPanel::buildScrollView(GameScrollView* like)
{
    const CCSize size = getContentSize();
    m_pContainer->setContentSize(size);
    // Puts the container's origin at the panel's top edge, so cells run downwards at negative y.
    m_pContainer->setPosition(ccp(0, size.height));
    m_pScrollView = GameScrollView::create(size, m_pContainer, like);
    addChild(m_pScrollView);
}

void GameAdjustPanel::copyPropertiesTo(GameUI* target)
{
    GamePanel::copyPropertiesTo(target);
    GameAdjustPanel* panel = dynamic_cast<GameAdjustPanel*>(target);
    if (!panel)
    {
        return;
    }
    panel->buildScrollView(m_pScrollView);
    panel->setAdjustStyle(m_cellCol, m_cellRow, m_cellSpaceX, m_cellSpaceY);
}

void GameAdjustPanel::setAdjustStyle(unsigned int cellCol, unsigned int cellRow,
                                     unsigned int cellSpaceX, unsigned int cellSpaceY)
{
    // Columns and rows are kept in 8 bits and gaps in 16, so callers must stay within 255 and
    // 65535.
    m_cellCol = (uint8_t)cellCol;
    m_cellRow = (uint8_t)cellRow;
    m_cellSpaceX = (uint16_t)cellSpaceX;
    m_cellSpaceY = (uint16_t)cellSpaceY;
    if (m_cellCol == 0 && m_pScrollView)
    {
        m_pScrollView->setDirection(GameScrollView::kHorizontal);
    }
}

void GameAdjustPanel::setScrollable(bool scrollable)
{
    if (m_pScrollView)
    {
        m_pScrollView->setTouchEnabled(scrollable);
    }
}

void GameAdjustPanel::setShowScrollBar(bool show)
{
    if (m_pScrollView)
    {
        m_pScrollView->setShowScrollBar(show);
    }
}

void GameAdjustPanel::scrollToPos(float position)
{
    if (m_pScrollView)
    {
        m_pScrollView->scrollToPos(position);
    }
}

// A column count takes precedence over a row count; with both 0 the child keeps its own position,
// cut to whole points. For index 5, 3 columns, cells of 100 x 80 and gaps of 10, the cell is row
// 1, column 2, at x = 221 and y = -171. Subtracting the child's own height lines up the tops in a
// row: a child 60 high gets y = -151.
void GameAdjustPanel::placeCell(GameUI* child, unsigned int index)
{
    const CCSize size = child->getContentSize();
    float x = child->getPositionX();
    float y = child->getPositionY();
    if (m_cellCol != 0)
    {
        const unsigned int row = index / m_cellCol;
        const unsigned int column = index % m_cellCol;
        x = column * (m_cellSize.width + m_cellSpaceX) + 1;
        // row is unsigned, so it is cast before the minus sign; negating it first would wrap round
        // to a huge number.
        y = -(float)row * (m_cellSize.height + m_cellSpaceY) - size.height - 1;
    }
    else if (m_cellRow != 0)
    {
        const unsigned int row = index % m_cellRow;
        const unsigned int column = index / m_cellRow;
        x = column * (m_cellSize.width + m_cellSpaceX) + 1;
        y = -(float)row * (m_cellSize.height + m_cellSpaceY) - size.height - 1;
    }
    const int cellX = (int)x;
    const int cellY = (int)y;
    // Clamped at 0 before the unsigned cast, which cannot hold a negative value. The container
    // only grows here.
    const float neededWidth = (float)(unsigned int)std::max(0.0f, cellX + size.width);
    const float neededHeight = (float)(unsigned int)std::max(0.0f, size.height - cellY);
    const CCSize container = m_pContainer->getContentSize();
    if (m_pScrollView && (container.width < neededWidth || container.height < neededHeight))
    {
        m_pScrollView->setContainerSize(CCSize(std::max(container.width, neededWidth),
                                               std::max(container.height, neededHeight)));
    }
    child->setPosition(ccp((float)cellX, (float)cellY));
}

void GameAdjustPanel::placeAllCells()
{
    CCArray* cells = m_pContainer->getChildren();
    if (!cells)
    {
        return;
    }
    for (unsigned int i = 0; i < cells->count(); ++i)
    {
        GameUI* cell = dynamic_cast<GameUI*>(cells->objectAtIndex(i));
        if (!cell)
        {
            break;
        }
        placeCell(cell, i);
    }
}

void GameAdjustPanel::addChildUI(const char* name, GameUI* child)
{
    if (!takesChild(name, child, "GameAdjustPanel"))
    {
        return;
    }
    // one cell a name: the child it replaces leaves the grid
    if (getChildUIByName(name))
    {
        // Must come before the child count is read below, or the new cell would be placed one slot
        // too far. The replacement goes last, not into the old slot.
        removeChildUIByName(name);
    }
    const CCSize size = child->getContentSize();
    // Width and height grow separately: 100 x 50 followed by 60 x 80 gives cells of 100 x 80. A
    // larger cell moves the others too, so the child is added first and the whole grid is placed
    // again.
    if (size.width > m_cellSize.width || size.height > m_cellSize.height)
    {
        m_cellSize = CCSize(std::max(m_cellSize.width, size.width),
                            std::max(m_cellSize.height, size.height));
        m_pContainer->addChild(child);
        placeAllCells();
    }
    else
    {
        placeCell(child, m_pContainer->getChildrenCount());
        m_pContainer->addChild(child);
    }
    childTable()->setObject(child, name);
    child->setParentUI(this);
}

void GameAdjustPanel::removeChildUIByName(const char* name)
{
    if (removeNamedChildFrom(m_pContainer, name))
    {
        placeAllCells();
    }
}

void GameAdjustPanel::removeAllChildUI()
{
    removeNamedChildrenFrom(m_pContainer);
    // Removing a single child keeps the cell size; only here does it start over, so the next child
    // sets it.
    m_cellSize = CCSizeZero;
    if (m_pScrollView)
    {
        m_pScrollView->setContainerSize(getContentSize());
    }
}

} // namespace QZRM
