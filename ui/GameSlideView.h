#ifndef UI_GAMESLIDEVIEW_H
#define UI_GAMESLIDEVIEW_H

#include <cstdint>

#include "CCTime.h"
#include "ui/UIViewport.h"

namespace QZRM {

// The paging view of slide panels: a viewport that shows one page of its container at a time. A swipe along the paging direction drags the container; the
// release flips a page when the swipe was fast (over 100 points a second within 0.8 seconds)
// or longer than half the view, and at least 31 points long, and the container snaps to the
// page in 0.15 seconds. Horizontal pages lie side by side (page p shows with the container at
// x = -p * width), vertical ones below each other (at y = (p + 1) * height). Every page change
// raises the page-change event with the page and the page count.
class GameSlideView : public UIViewport
{
public:
    enum SlideType {
        kHorizontal = 1,
        kVertical = 2
    };
    // A swipe shorter than this never flips a page.
    static const int kShortestFlip = 31;

    GameSlideView();
    virtual ~GameSlideView();

    // A view of that size over the container (a new empty layer for null), autoreleased.
    static GameSlideView* create(const cocos2d::CCSize& size, cocos2d::CCNode* container);
    bool init(const cocos2d::CCSize& size, cocos2d::CCNode* container);

    // Plain accessors: setting the page or the count moves nothing.
    virtual int8_t getSlideType() { return m_slideType; }
    virtual void setSlideType(int8_t type) { m_slideType = type; }
    virtual int16_t getCurrPage() { return m_currPage; }
    virtual void setCurrPage(int16_t page) { m_currPage = page; }
    virtual uint16_t getMaxPage() { return m_maxPage; }
    virtual void setMaxPage(uint16_t count) { m_maxPage = count; }

    // Shows the page at once and raises the event (also for the page shown); nothing for a
    // page outside the pages.
    void setPage(int page);
    // The next (forward) or previous page, animated; nothing past the first or last.
    void toNextPage(bool forward);

    void registerScriptPageChangeHandler(int handler);
    void unregisterScriptPageChangeHandler();
    int getScriptPageChangeHandler() const { return m_nPageHandler; }

    const cocos2d::CCPoint& getTargetPoint() const { return m_targetPoint; }

    virtual bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);

private:
    void dragBy(const cocos2d::CCPoint& delta);
    // Whether a swipe of that length (points along the paging axis) flips a page.
    bool isFlip(int length, float viewLength);
    void releaseHorizontal(float dx, int length);
    void releaseVertical(float dy, int length);
    void moveContainerTo(const cocos2d::CCPoint& position);
    void raisePageChange();

    int8_t m_slideType;
    int16_t m_currPage;
    uint16_t m_maxPage;
    cocos2d::CCPoint m_beginPoint;
    cocos2d::CCPoint m_lastPoint;
    cocos2d::CCPoint m_targetPoint;
    cocos2d::cc_timeval m_beginTime;
    int m_nPageHandler;
};

} // namespace QZRM

#endif
