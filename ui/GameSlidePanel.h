#ifndef UI_GAMESLIDEPANEL_H
#define UI_GAMESLIDEPANEL_H

#include <cstdint>

#include "ui/GamePanel.h"

namespace QZRM {

class GameSlideView;

// The paged panel ("class" "GameSlidePanel"): widgets a script adds by name become cells of a
// grid of equal cells ("cellW" x "cellH", gaps "cellSpaceX" and "cellSpaceY"; a larger widget
// widens every cell), as many columns and rows a page as fit the panel, centred in it; the
// pages are the panel's size and the player swipes between them (GameSlideView). The
// described "childs" stay plain children of the panel: they neither page nor clip.
class GameSlidePanel : public GamePanel
{
public:
    GameSlidePanel();
    virtual ~GameSlidePanel();

    // The widget becomes the last cell. A widget stored under the name before is taken out.
    virtual void addChildUI(const char* name, GameUI* widget);
    // The cell leaves (with cleanup); the later cells move up.
    virtual void removeChildUIByName(const char* name);
    virtual void removeAllChildUI();
    virtual bool isClipChildren() { return true; }

    uint16_t getMaxPage();
    uint16_t getCurrPage();
    void setPage(int page);
    void toNextPage(bool forward);
    void registerScriptPageChangeHandler(int handler);
    // 1 horizontal, 2 vertical paging; the cells stay where they are until they are placed again.
    void setSlideType(int type);

    GameSlideView* getSlideView() { return m_pSlideView; }
    cocos2d::CCNode* getContainer() { return m_pContainer; }
    const cocos2d::CCSize& getCellSize() const { return m_cellSize; }
    uint16_t getPageColumns() const { return m_pageColumns; }
    uint16_t getPageRows() const { return m_pageRows; }

    // The grid and the page count for the cell size and the cells (the first page current).
    void updatePages();
    void placeAllCells();

    virtual bool initWithJson(const Json::Value& element);
    virtual void copyPropertiesTo(GameUI* target);

private:
    void placeCell(cocos2d::CCNode* cell, unsigned int index);
    void attachSlideView();

    GameSlideView* m_pSlideView;
    cocos2d::CCNode* m_pContainer;
    cocos2d::CCSize m_cellSize;
    uint16_t m_cellSpaceX;
    uint16_t m_cellSpaceY;
    uint16_t m_pageColumns;
    uint16_t m_pageRows;
};

} // namespace QZRM

#endif
