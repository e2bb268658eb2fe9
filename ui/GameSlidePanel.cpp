/*
 * Lays widgets out as cells of a paged grid and leaves the swiping to a GameSlideView. The cells
 * are children of one container node, which the panel and the view share; its origin is the top
 * left of the first page, so cells lie at negative y. Adding a widget fits the grid to the cell
 * size, counts the pages from the container's children and places the cell by its index there. The
 * view exists once the description has been read or a copy has been made, so the paging calls
 * check for it first.
 */
#include "ui/GameSlidePanel.h"

#include <algorithm>

#include "CCDictionary.h"
#include "ui/GameSlideView.h"
#include "ui/UINumbers.h"
#include "ui/UIScriptEvents.h"

USING_NS_CC;

namespace QZRM {

GameSlidePanel::GameSlidePanel()
    : m_pSlideView(NULL)
    , m_pContainer(CCNode::create())
    , m_cellSize(CCSizeZero)
    , m_cellSpaceX(0)
    , m_cellSpaceY(0)
    , m_pageColumns(0)
    , m_pageRows(0)
{
    // CCNode::create returns an autoreleased node, and the view that will show it is made later,
    // in attachSlideView or by a copy. Without this reference the container could be gone by then;
    // the destructor gives it back.
    m_pContainer->retain();
}

GameSlidePanel::~GameSlidePanel()
{
    CC_SAFE_RELEASE(m_pContainer);
}

bool GameSlidePanel::initWithJson(const Json::Value& json)
{
    if (!GamePanel::initWithJson(json))
    {
        return false;
    }
    const UIDescriptionReader property = readerOf(json).member("property");
    m_cellSize = CCSize((float)property.wholeSide("cellW"), (float)property.wholeSide("cellH"));
    m_cellSpaceX = (uint16_t)property.wholeSide("cellSpaceX");
    m_cellSpaceY = (uint16_t)property.wholeSide("cellSpaceY");
    // One check covers the four reads above. A failure leaves here before the view is made, so
    // m_pSlideView stays null.
    if (!property.ok())
    {
        return false;
    }
    const CCSize size = getContentSize();
    m_pContainer->setContentSize(size);
    // The height puts the origin at the panel's top edge. It is also the offset of page 0 for both
    // ways of paging: x = 0, and y = (0 + 1) * height.
    m_pContainer->setPosition(ccp(0, size.height));
    attachSlideView();
    updatePages();
    return true;
}

void GameSlidePanel::attachSlideView()
{
    m_pSlideView = GameSlideView::create(getContentSize(), m_pContainer);
    addChild(m_pSlideView);
}

void GameSlidePanel::copyPropertiesTo(GameUI* target)
{
    GamePanel::copyPropertiesTo(target);
    GameSlidePanel* panel = dynamic_cast<GameSlidePanel*>(target);
    if (!panel)
    {
        return;
    }
    panel->m_cellSize = m_cellSize;
    panel->m_cellSpaceX = m_cellSpaceX;
    panel->m_cellSpaceY = m_cellSpaceY;
    panel->m_pContainer->setContentSize(getContentSize());
    panel->m_pContainer->setPosition(m_pContainer->getPosition());
    // The copy gets its own view over its own container, and the cells are not copied. The new
    // view starts with horizontal paging and no page-change handler. It has to exist before
    // updatePages, which does nothing without one.
    panel->m_pSlideView = GameSlideView::create(panel->getContentSize(), panel->m_pContainer);
    panel->updatePages();
    panel->addChild(panel->m_pSlideView);
}

void GameSlidePanel::updatePages()
{
    if (!m_pSlideView)
    {
        return;
    }
    const CCSize size = getContentSize();
    if (m_cellSize.width > 0 && m_cellSize.height > 0)
    {
        // The added gap makes up for the last column having none after it. A panel 340 wide with
        // cells of 100 and gaps of 10 gives 350 / 110, cut to 3 columns.
        m_pageColumns =
            (uint16_t)(int)((size.width + m_cellSpaceX) / (m_cellSize.width + m_cellSpaceX));
        m_pageRows =
            (uint16_t)(int)((size.height + m_cellSpaceY) / (m_cellSize.height + m_cellSpaceY));
        if (m_pageColumns != 0 && m_pageRows != 0)
        {
            const unsigned int perPage = (unsigned int)m_pageColumns * m_pageRows;
            const unsigned int cells = m_pContainer->getChildrenCount();
            // Rounds up, and an empty panel still has one page. With 9 cells a page, 0 and 9 cells
            // give 1 page and 10 give 2. The count is then capped to what the view's 16 bits hold.
            const unsigned int pages =
                cells / perPage + ((cells == 0 || cells % perPage != 0) ? 1 : 0);
            m_pSlideView->setMaxPage((uint16_t)std::min(pages, 0xFFFFu));
        }
        else
        {
            // a cell larger than the panel still gets one page of one cell
            m_pageColumns = std::max<uint16_t>(m_pageColumns, 1);
            m_pageRows = std::max<uint16_t>(m_pageRows, 1);
            m_pSlideView->setMaxPage(1);
        }
    }
    m_pSlideView->setCurrPage(0);
}

void GameSlidePanel::placeCell(CCNode* cell, unsigned int index)
{
    const unsigned int columns = m_pageColumns;
    const unsigned int rows = m_pageRows;
    if (columns == 0 || rows == 0)
    {
        // no grid yet (no cell size): the cell stays where it is
        CCLog("GameSlidePanel: no grid for cell %u (cell size %gx%g)", index, m_cellSize.width,
              m_cellSize.height);
        return;
    }
    const CCSize size = getContentSize();
    const float cw = m_cellSize.width;
    const float ch = m_cellSize.height;
    // Half of what the grid leaves free, so that it sits in the middle of the page: 340 - 300 - 2
    // * 10 leaves 20, so offX is 10. A cell wider than the panel gives a negative offset and
    // sticks out equally on both sides.
    const int offX = (int)(((size.width - cw * columns) - (columns - 1.0f) * m_cellSpaceX) * 0.5f);
    const int offY = (int)(((size.height - ch * rows) - (rows - 1.0f) * m_cellSpaceY) * 0.5f);
    const unsigned int perPage = columns * rows;
    const unsigned int page = index / perPage;
    // Needs no reduction to the page first, because perPage is a multiple of columns. With 3
    // columns and 3 rows, index 10 is page 1, column 1, row 0; in the example above its x is 10 +
    // 110 + 340 = 460.
    const unsigned int column = index % columns;
    const unsigned int row = (index % perPage) / columns;
    const float height = cell->getContentSize().height;
    const int slideType = m_pSlideView ? m_pSlideView->getSlideType() : GameSlideView::kHorizontal;
    float x = cell->getPositionX();
    float y = cell->getPositionY();
    if (slideType & GameSlideView::kHorizontal)
    {
        x = offX + column * (cw + m_cellSpaceX) + page * size.width;
        // The cast comes before the minus because row is unsigned and negating it would wrap
        // round. Taking off the cell's own height lines up the tops of cells of different heights
        // in a row.
        y = -(float)row * (ch + m_cellSpaceY) - height - offY;
    }
    else if (slideType & GameSlideView::kVertical)
    {
        x = offX + column * (cw + m_cellSpaceX);
        y = -(float)row * (ch + m_cellSpaceY) - height - offY - page * size.height;
    }
    cell->setPosition(ccp((float)(int)x, (float)(int)y));
}

void GameSlidePanel::placeAllCells()
{
    CCArray* cells = m_pContainer->getChildren();
    if (!cells)
    {
        return;
    }
    for (unsigned int i = 0; i < cells->count(); ++i)
    {
        placeCell((CCNode*)cells->objectAtIndex(i), i);
    }
}

void GameSlidePanel::addChildUI(const char* name, GameUI* widget)
{
    if (!takesChild(name, widget, "GameSlidePanel"))
    {
        return;
    }
    // one cell a name: the widget it replaces leaves the pages
    if (getChildUIByName(name))
    {
        removeChildUIByName(name);
    }
    const CCSize size = widget->getContentSize();
    if (size.width > m_cellSize.width || size.height > m_cellSize.height)
    {
        m_cellSize = CCSize(std::max(m_cellSize.width, size.width),
                            std::max(m_cellSize.height, size.height));
        // The order matters: updatePages counts the container's children, so the widget goes in
        // first, and placeAllCells needs the new columns and rows. Earlier cells move too, as the
        // wider cell changes the spacing.
        m_pContainer->addChild(widget);
        updatePages();
        placeAllCells();
    }
    else
    {
        // the grid of the cells so far, which the new cell does not change
        placeCell(widget, m_pContainer->getChildrenCount());
        // Added after placing, since until now the number of children was the index of the new
        // cell.
        m_pContainer->addChild(widget);
        updatePages();
    }
    childTable()->setObject(widget, name);
    widget->setParentUI(this);
}

void GameSlidePanel::removeChildUIByName(const char* name)
{
    // The cell size stays as it is even when the largest widget leaves. Places come from the index
    // in the container, so placing the rest again closes the gap.
    if (removeNamedChildFrom(m_pContainer, name))
    {
        placeAllCells();
        updatePages();
    }
}

void GameSlidePanel::removeAllChildUI()
{
    removeNamedChildrenFrom(m_pContainer);
    updatePages();
}

uint16_t GameSlidePanel::getMaxPage()
{
    return m_pSlideView ? m_pSlideView->getMaxPage() : 1;
}

uint16_t GameSlidePanel::getCurrPage()
{
    return m_pSlideView ? (uint16_t)m_pSlideView->getCurrPage() : 0;
}

void GameSlidePanel::setPage(int page)
{
    if (m_pSlideView)
    {
        m_pSlideView->setPage(page);
    }
}

void GameSlidePanel::toNextPage(bool forward)
{
    if (m_pSlideView)
    {
        m_pSlideView->toNextPage(forward);
    }
}

void GameSlidePanel::registerScriptPageChangeHandler(int handler)
{
    if (m_pSlideView)
    {
        m_pSlideView->registerScriptPageChangeHandler(handler);
    }
    else
    {
        // No view takes the handler over, so it is released here instead of being left without an
        // owner.
        UIScriptEvents::releaseHandler(handler);
    }
}

void GameSlidePanel::setSlideType(int type)
{
    if (m_pSlideView)
    {
        m_pSlideView->setSlideType((int8_t)type);
    }
}

} // namespace QZRM
