#ifndef UI_GAMEELASTICPANEL_H
#define UI_GAMEELASTICPANEL_H

#include "ui/GamePanel.h"

namespace cocos2d {
class CCArray;
}

namespace QZRM {

class GameScrollView;

// The elastic panel ("class" "ElasticUIGroup"), for lists whose entries change size: its
// children, in the order they were added, dock against the edges of a shrinking free
// rectangle by their "dockType" (1 top, 2 bottom, 3 left, 4 right; 0 moves a child down by the
// panel height at every pass; others stay where they are) and are sized to it. Then either the
// content scrolls inside the panel ("property" "scroll") or the panel grows to its content,
// keeping its top edge, and passes its growth on to the elastic panels that hold it, up to
// the first one that scrolls. It never becomes smaller than its described size.
class GameElasticPanel : public GamePanel
{
public:
    enum Dock {
        kDockNone = 0,
        kDockTop = 1,
        kDockBottom = 2,
        kDockLeft = 3,
        kDockRight = 4
    };
    enum Change {
        kAddition,
        kRemoval
    };

    GameElasticPanel();
    virtual ~GameElasticPanel();

    virtual float getDockLeft() { return m_fDockLeft; }
    virtual void setDockLeft(float value) { m_fDockLeft = value; }
    virtual float getDockTop() { return m_fDockTop; }
    virtual void setDockTop(float value) { m_fDockTop = value; }
    virtual float getDockWidth() { return m_fDockWidth; }
    virtual void setDockWidth(float value) { m_fDockWidth = value; }
    virtual float getDockHeight() { return m_fDockHeight; }
    virtual void setDockHeight(float value) { m_fDockHeight = value; }
    virtual bool isScroll() { return m_bScroll; }
    virtual void setScroll(bool scroll) { m_bScroll = scroll; }
    virtual cocos2d::CCSize getOriginSize() { return m_originSize; }
    virtual cocos2d::CCPoint getOriginPosition() { return m_originPosition; }

    // Adds the child last and lays the panel out again. A child stored under the name before
    // is taken out first.
    virtual void addChildUI(const char* name, GameUI* child);
    virtual void removeChildUIByName(const char* name);
    // Takes every child out and goes back to the described size.
    virtual void removeAllChildUI();
    virtual bool isClipChildren() { return true; }

    // Docks every child again.
    void resetChildPosition();
    // Where a scrolling panel keeps its view when its content changes: 0 the end, 1 the start.
    void setAutoDown(int mode);
    void setScrolled(bool scrolled);
    void setShowScrollBar(bool show);
    void scrollToPos(float position);

    // The box of the children: the first named child's, widened by every docked one after it.
    cocos2d::CCSize getContentBounds();
    // Docks the children and fits the scroll container or the panel to them.
    void updateLayout(Change change);
    // Takes the growth of a child by (dx, dy) (0, 0: back to the described size).
    void growBy(float dx, float dy);
    // Hands the growth up to the elastic panels above, up to the first that scrolls.
    void growParents(float dx, float dy);

    GameScrollView* getScrollView() { return m_pScrollView; }
    cocos2d::CCNode* getContainer() { return m_pContainer; }
    cocos2d::CCArray* getChildList() { return m_pChildList; }
    int getAutoDown() const { return m_nAutoDownMode; }

    virtual bool initWithJson(const Json::Value& element);
    // The panel's size, the scroll view's with it, the content from the new top edge.
    virtual void reSize(const cocos2d::CCSize& size);
    virtual void copyPropertiesTo(GameUI* target);

private:
    // The container at (0, height) of the panel's size and the scroll view over it; a copy's is
    // like the original's.
    void buildScrollView(GameScrollView* like = NULL);
    // Stores the child and adds it to the container, without a layout.
    void storeChild(const char* name, GameUI* child, unsigned int listIndex);
    // Takes the named child out, without a layout; whether there was one.
    bool takeOutChild(const char* name);
    void startFreeRectangle();

    float m_fDockLeft;
    float m_fDockTop;
    float m_fDockWidth;
    float m_fDockHeight;
    bool m_bScroll;
    cocos2d::CCSize m_originSize;
    cocos2d::CCPoint m_originPosition;
    cocos2d::CCArray* m_pChildList;
    cocos2d::CCNode* m_pContainer;
    GameScrollView* m_pScrollView;
    int m_nAutoDownMode;
};

} // namespace QZRM

#endif
