#ifndef UI_GAMESCROLLVIEW_H
#define UI_GAMESCROLLVIEW_H

#include "ui/UIViewport.h"

namespace cocos2d {
namespace extension {
class CCScale9Sprite;
}
}

namespace QZRM {

// The scrolling viewport of the scrolling widgets (grid and elastic panels, text boxes, text
// fields): a viewport that moves its container with the finger, then lets it coast with a
// decaying speed (0.97 a frame). The container's
// position is the scroll offset: vertically its y runs from the view height (the top of the
// content in view; the content hangs below the container's origin) to the container height
// (the bottom in view), horizontally its x from 0 down to view width - container width. A step
// that would cross a bound is not taken. A vertical bar (track and thumb along the right edge)
// shows while the content is higher than the view and the bar is switched on.
class GameScrollView : public UIViewport
{
public:
    enum Direction {
        kNone = 0,
        kHorizontal = 1,
        kVertical = 2
    };

    GameScrollView();

    // A view of that size over the container (a new empty layer for null), autoreleased. A
    // copy's view passes the original's as like: its scroll bar is made of the same pictures
    // without finding their files again.
    static GameScrollView* create(const cocos2d::CCSize& size, cocos2d::CCNode* container,
                                  GameScrollView* like = NULL);
    bool init(const cocos2d::CCSize& size, cocos2d::CCNode* container, GameScrollView* like);

    virtual signed char getDirection() { return m_direction; }
    virtual void setDirection(signed char direction) { m_direction = direction; }
    virtual bool isShowScrollBar() { return m_bShowScrollBar; }
    // Lays the bar out at once for the new setting.
    virtual void setShowScrollBar(bool show);

    // What setContainerSize does with the offset of a vertical view: 0 shows the end of the
    // content when the offset falls outside it, 1 shows the start, others keep the offset.
    void setAutoDown(int mode) { m_nAutoDownMode = mode; }
    int getAutoDown() const { return m_nAutoDownMode; }

    // The extent of the container along the scrolling direction becomes the size's, and the
    // offset follows (see setAutoDown); nothing when the size is what it was.
    void setContainerSize(const cocos2d::CCSize& size);
    // 0 shows the start of the content, negative values go that far into it; clamped.
    void scrollToPos(float position);

    const cocos2d::CCPoint& getVelocity() const { return m_velocity; }
    bool isDragging() const { return m_bDragging; }
    cocos2d::extension::CCScale9Sprite* getTrack() { return m_pTrack; }
    cocos2d::extension::CCScale9Sprite* getThumb() { return m_pThumb; }

    // Moves the container by the delta along the scrolling axis, when that is the larger of
    // the two (in whole points) and the step stays within the bounds. Whether it moved.
    bool moveBy(const cocos2d::CCPoint& delta);
    // Places and shows or hides the bar for the container's height and offset.
    void layoutScrollBar();

    virtual void visit();
    virtual bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);

private:
    void inertiaStep(float dt);
    void placeThumb();

    signed char m_direction;
    bool m_bShowScrollBar;
    cocos2d::extension::CCScale9Sprite* m_pTrack;
    cocos2d::extension::CCScale9Sprite* m_pThumb;
    int m_nAutoDownMode;
    cocos2d::CCPoint m_lastTouch;
    cocos2d::CCPoint m_velocity;
    bool m_bDragging;
};

} // namespace QZRM

#endif
