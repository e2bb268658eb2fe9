#ifndef UI_GAMEADJUSTPANEL_H
#define UI_GAMEADJUSTPANEL_H

#include <cstdint>

#include "ui/GamePanel.h"

namespace QZRM {

class GameScrollView;

// The grid panel ("class" "GameAdjustPanel"): every child a script adds by name takes the next
// cell of a grid whose cell is as large as the largest child so far, filled row by row
// ("cellCol" cells a row) or, with no columns, column by column ("cellRow" cells a column),
// with gaps of "cellSpaceX" and "cellSpaceY". Cells hang down from the panel's top edge; the
// grid scrolls (vertically, or horizontally when filled by columns) once it outgrows the
// panel. The described "childs" stay plain children of the panel, outside the grid.
class GameAdjustPanel : public GamePanel
{
public:
    GameAdjustPanel();
    virtual ~GameAdjustPanel();

    // The child takes the next cell (a larger child widens every cell and places them all
    // again). A child stored under the name before is taken out first.
    virtual void addChildUI(const char* name, GameUI* child);
    // Takes the child out (with cleanup); the later cells move up, the cell size stays.
    virtual void removeChildUIByName(const char* name);
    virtual void removeAllChildUI();
    virtual bool isClipChildren() { return true; }

    // The grid of the cells added from now on; no columns scrolls the grid horizontally.
    void setAdjustStyle(unsigned int cellCol, unsigned int cellRow, unsigned int cellSpaceX,
                        unsigned int cellSpaceY);
    void setScrollable(bool scrollable);
    void setShowScrollBar(bool show);
    void scrollToPos(float position);

    GameScrollView* getScrollView() { return m_pScrollView; }
    cocos2d::CCNode* getContainer() { return m_pContainer; }
    const cocos2d::CCSize& getCellSize() const { return m_cellSize; }

    virtual bool initWithJson(const Json::Value& element);
    virtual void copyPropertiesTo(GameUI* target);

private:
    // The scroll view over the container, for the panel's size and the grid's direction; a
    // copy's is like the original's.
    void buildScrollView(GameScrollView* like = NULL);
    void placeCell(GameUI* child, unsigned int index);
    void placeAllCells();

    GameScrollView* m_pScrollView;
    cocos2d::CCNode* m_pContainer;
    cocos2d::CCSize m_cellSize;
    uint8_t m_cellCol;
    uint8_t m_cellRow;
    uint16_t m_cellSpaceX;
    uint16_t m_cellSpaceY;
};

} // namespace QZRM

#endif
