#ifndef UI_COVERVIEW_H
#define UI_COVERVIEW_H

#include "CCScrollView.h"
#include "ui/GameUI.h"

namespace cocos2d {
class CCArray;
}

namespace QZRM {

// The cover-flow carousel: cards (any nodes) stand in a row, disDistance points apart, on a
// strip that scrolls sideways inside the view rectangle. The card nearest the middle is drawn
// largest and on top; every disDistance of distance from the middle costs a card disScale of
// its scale and sinks it. A drag scrolls the strip and the release snaps the nearest card to
// the middle; a tap on a side card scrolls it there, and a tap on the middle card calls the
// handler with the card's tag, its 1-based index. It sees every touch first (priority -127)
// and leaves them to the widgets below.
//
// A description element ("class" "CoverView") builds a view without a strip; a copy of it
// (what scripts get) has one over its box, with cards the window size, 100 apart, 0.2 smaller
// a step.
class CoverView : public GameUI, public cocos2d::extension::CCScrollViewDelegate
{
public:
    CoverView();
    virtual ~CoverView();

    // Null when the layout is refused (see init).
    static CoverView* create(const cocos2d::CCRect& viewRect, const cocos2d::CCSize& cardSize,
                             float disDistance, float disScale);
    // The copy the widget copy protocol makes of a view: a strip over the source's box.
    static CoverView* createCopyOf(GameUI* source);

    // Builds the strip in the view rectangle (a view built before loses its old strip and
    // cards). A spacing that is not positive is refused; a negative scale step counts as 0.
    virtual bool init(const cocos2d::CCRect& viewRect, const cocos2d::CCSize& cardSize,
                      float disDistance, float disScale);
    virtual void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) {}
    virtual void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) {}

    virtual cocos2d::CCPoint getViewOrigin() { return m_viewOrigin; }
    virtual void setViewOrigin(cocos2d::CCPoint origin) { m_viewOrigin = origin; }
    virtual cocos2d::CCSize getViewSize() { return m_viewSize; }
    virtual void setViewSize(cocos2d::CCSize size) { m_viewSize = size; }
    virtual cocos2d::CCSize getCardSize() { return m_cardSize; }
    virtual void setCardSize(cocos2d::CCSize size) { m_cardSize = size; }
    virtual float getDisDistance() { return m_fDisDistance; }
    // Cards move to the new spacing with the next operation that places them. Not positive:
    // refused.
    virtual void setDisDistance(float distance);
    virtual float getDisScale() { return m_fDisScale; }
    // Negative counts as 0.
    virtual void setDisScale(float scale);
    virtual cocos2d::CCRect getViewRect() { return m_viewRect; }
    virtual void setViewRect(cocos2d::CCRect rect) { m_viewRect = rect; }
    virtual cocos2d::CCLayer* getContainer() { return m_pContainer; }
    virtual void setContainer(cocos2d::CCLayer* container) { m_pContainer = container; }
    virtual int getCardCount() { return m_nCardCount; }
    virtual void setCardCount(int count) { m_nCardCount = count; }
    virtual cocos2d::CCPoint getOffsetPosition() { return m_offsetPosition; }
    // Places every card again from this centre of the first card (only its x counts).
    virtual void setOffsetPosition(cocos2d::CCPoint position);
    virtual cocos2d::CCPoint getTapReference() { return m_tapReference; }
    virtual void setTapReference(cocos2d::CCPoint reference) { m_tapReference = reference; }
    virtual bool isMoved() { return m_bMoved; }
    virtual void setMoved(bool moved) { m_bMoved = moved; }

    // The card goes last in the row. Its tag is what a tap on it in the middle reports: by
    // default its 1-based index. The z order defaults to 1000 - cards before it.
    void addCard(cocos2d::CCNode* card, int zOrder, int tag);
    void addCard(cocos2d::CCNode* card, int zOrder);
    void addCard(cocos2d::CCNode* card);
    // The 1-based index of the card in the middle.
    int getCurCardIndex();
    // Brings that card (1 to the card count) to the middle.
    void setCurCardIndex(int index);
    // Scrolls to the card in 0.5 seconds, or calls the handler when it is in the middle.
    void scrollToIndex(int index);
    // The handler called with the index of a tapped middle card (the previous one is released).
    void setCallBack(int handler);
    int getCallBack() const { return m_nCallBackHandler; }

    // Moves the strip by dx, ending any coasting of the scroll view.
    void scrollBy(float dx);
    // Scale and depth of every card for its distance from the middle.
    void updateCards();
    // Moves the strip in 0.2 seconds so that the nearest card is in the middle.
    void snap();

    cocos2d::CCArray* getCards() { return m_pCards; }
    cocos2d::extension::CCScrollView* getScrollView() { return m_pScrollView; }

    virtual void onEnter();
    // Leaves the touch dispatcher; the strip and the cards stay for when the view comes back.
    virtual void onExit();
    virtual bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);

private:
    float middle() const { return m_viewSize.width * 0.5f; }
    float stripX();
    float distanceFromMiddle(cocos2d::CCNode* card, float shift);
    float scaleAt(float distance);
    static int depthAt(float distance);
    void placeCard(cocos2d::CCNode* card);
    bool hits(cocos2d::CCNode* card, cocos2d::CCTouch* touch);
    void removeStrip();
    void snapDone();

    cocos2d::CCPoint m_viewOrigin;
    cocos2d::CCSize m_viewSize;
    cocos2d::CCSize m_cardSize;
    float m_fDisDistance;
    float m_fDisScale;
    cocos2d::CCRect m_viewRect;
    cocos2d::CCLayer* m_pContainer;
    int m_nCardCount;
    cocos2d::CCPoint m_offsetPosition;
    cocos2d::CCPoint m_tapReference;
    bool m_bMoved;
    cocos2d::CCSize m_winSize;
    cocos2d::CCArray* m_pCards;
    cocos2d::extension::CCScrollView* m_pScrollView;
    cocos2d::CCNode* m_pTouchedCard;
    int m_nCallBackHandler;
};

} // namespace QZRM

#endif
