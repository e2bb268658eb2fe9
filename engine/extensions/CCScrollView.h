#ifndef __CCSCROLLVIEW_H__
#define __CCSCROLLVIEW_H__

#include "CCLayer.h"
#include "ExtensionMacros.h"

NS_CC_BEGIN
class CCArray;
class CCTouch;
class CCEvent;
NS_CC_END

NS_CC_EXT_BEGIN

typedef enum {
    kCCScrollViewDirectionNone = -1,
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical,
    kCCScrollViewDirectionBoth
} CCScrollViewDirection;

class CCScrollView;

class CCScrollViewDelegate
{
public:
    virtual ~CCScrollViewDelegate() {}
    virtual void scrollViewDidScroll(CCScrollView* view) = 0;
    virtual void scrollViewDidZoom(CCScrollView* view) = 0;
};

/** A clipped viewport over a container node that the player drags (one finger) or zooms (two).
 *  The container's position is the content offset; after a drag the content keeps moving with a
 *  decaying speed and, when bounceable, springs back inside its bounds. */
class CCScrollView : public CCLayer
{
public:
    CCScrollView();
    virtual ~CCScrollView();

    bool init();
    virtual void registerWithTouchDispatcher();

    /** A view of the given size over the container (NULL: a new empty layer). */
    static CCScrollView* create(CCSize size, CCNode* container = NULL);
    static CCScrollView* create();

    bool initWithViewSize(CCSize size, CCNode* container = NULL);

    /** Moves the content; animated moves take a short fixed time. Without bouncing the offset is
     *  kept inside the container's bounds. */
    void setContentOffset(CCPoint offset, bool animated = false);
    CCPoint getContentOffset();
    void setContentOffsetInDuration(CCPoint offset, float dt);

    void setZoomScale(float s);
    void setZoomScale(float s, bool animated);
    float getZoomScale();
    void setZoomScaleInDuration(float s, float dt);

    /** The smallest and the largest content offset that keep the container over the view. */
    CCPoint minContainerOffset();
    CCPoint maxContainerOffset();
    /** Whether the node (a child of the container) is at least partly in view. */
    bool isNodeVisible(CCNode* node);

    void pause(CCObject* sender);
    void resume(CCObject* sender);

    bool isDragging() { return m_bDragging; }
    bool isTouchMoved() { return m_bTouchMoved; }
    bool isBounceable() { return m_bBounceable; }
    void setBounceable(bool bBounceable) { m_bBounceable = bBounceable; }

    CCSize getViewSize() { return m_tViewSize; }
    void setViewSize(CCSize size);

    CCNode* getContainer();
    /** Replaces the container (the old one and every other child are removed with cleanup). */
    void setContainer(CCNode* pContainer);

    CCScrollViewDirection getDirection() { return m_eDirection; }
    virtual void setDirection(CCScrollViewDirection eDirection) { m_eDirection = eDirection; }

    CCScrollViewDelegate* getDelegate() { return m_pDelegate; }
    void setDelegate(CCScrollViewDelegate* pDelegate) { m_pDelegate = pDelegate; }

    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent);

    /** The content size is the container's. */
    virtual void setContentSize(const CCSize& size);
    virtual const CCSize& getContentSize();

    /** Recomputes the bounce insets after the container or view size changed. */
    void updateInset();

    bool isClippingToBounds() { return m_bClippingToBounds; }
    void setClippingToBounds(bool bClippingToBounds) { m_bClippingToBounds = bClippingToBounds; }

    virtual void visit();

    /** Children other than the container go into the container. */
    virtual void addChild(CCNode* child, int zOrder, int tag);
    virtual void addChild(CCNode* child, int zOrder);
    virtual void addChild(CCNode* child);

    virtual void setTouchEnabled(bool e);

private:
    void relocateContainer(bool animated);
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(CCNode* node);
    void performedAnimatedZoom(float dt);
    void beforeDraw();
    void afterDraw();

protected:
    /** The view's rectangle in world coordinates. */
    CCRect getViewRect();

    float m_fZoomScale;
    float m_fMinZoomScale;
    float m_fMaxZoomScale;
    CCScrollViewDelegate* m_pDelegate;
    CCScrollViewDirection m_eDirection;
    bool m_bDragging;
    CCPoint m_tContentOffset;
    CCNode* m_pContainer;
    bool m_bTouchMoved;
    CCPoint m_fMaxInset;
    CCPoint m_fMinInset;
    bool m_bBounceable;
    bool m_bClippingToBounds;
    float m_fTouchLength;
    CCArray* m_pTouches;
    CCPoint m_tScrollDistance;
    CCPoint m_tTouchPoint;
    CCSize m_tViewSize;
    float m_fMinScale;
    float m_fMaxScale;

    // An animated zoom in progress: from, to, elapsed and total time.
    float m_fZoomFrom;
    float m_fZoomTo;
    float m_fZoomElapsed;
    float m_fZoomDuration;

    // The scissor state found before drawing, put back afterwards so an enclosing clip survives.
    bool m_bScissorWasEnabled;
    int m_aPreviousScissor[4];
};

NS_CC_EXT_END

#endif
