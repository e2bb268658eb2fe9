/*
 * Places cards in a row on a sideways strip and scales and stacks them by their distance from the
 * middle of the view. init has to build the strip before addCard takes a card. Drags and
 * CoverViewScrollAction both move the strip with scrollBy and then call updateCards, while snap
 * animates the last stretch and sets the final scales itself. The strip's offset, the first card's
 * centre and the spacing together give the current index, from which scrollToIndex chooses between
 * scrolling and calling the script handler.
 */
#include "ui/CoverView.h"

#include <cmath>

#include "CCActionEase.h"
#include "CCActionInstant.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCLuaEngine.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ui/CoverViewScrollAction.h"
#include "ui/UIScriptEvents.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace QZRM {

namespace {

// The middle card is drawn at this depth; every point of distance from the middle costs 0.1.
const int kMiddleDepth = 1000;
// A strip that ends a touch this close to its tap reference counts the touch as a tap, and a
// card this close short of the middle counts as in the middle.
const float kTapSlop = 5.0f;
// How long the scroll to a tapped card and the snap take.
const float kScrollSeconds = 0.5f;
const float kScrollEaseRate = 5.0f;
const float kSnapSeconds = 0.2f;
// A copy of a described view: cards this far apart and this much smaller a step.
const float kCopyDistance = 100.0f;
const float kCopyScale = 0.2f;

} // namespace

CoverView::CoverView()
    : m_viewOrigin(CCPointZero)
    , m_viewSize(CCSizeZero)
    , m_cardSize(CCSizeZero)
    , m_fDisDistance(0)
    , m_fDisScale(0)
    , m_viewRect(CCRectZero)
    , m_pContainer(NULL)
    , m_nCardCount(0)
    , m_offsetPosition(CCPointZero)
    , m_tapReference(CCPointZero)
    , m_bMoved(false)
    , m_winSize(CCSizeZero)
    , m_pCards(NULL)
    , m_pScrollView(NULL)
    , m_pTouchedCard(NULL)
    , m_nCallBackHandler(0)
{}

CoverView::~CoverView()
{
    UIScriptEvents::releaseHandler(m_nCallBackHandler);
    CC_SAFE_RELEASE(m_pCards);
}

CoverView* CoverView::create(const CCRect& viewRect, const CCSize& cardSize, float disDistance,
                             float disScale)
{
    CoverView* view = new CoverView();
    if (!view->init(viewRect, cardSize, disDistance, disScale))
    {
        delete view;
        return NULL;
    }
    view->autorelease();
    return view;
}

CoverView* CoverView::createCopyOf(GameUI* source)
{
    CoverView* view = new CoverView();
    const CCSize size = source->getContentSize();
    view->init(CCRect(0, 0, size.width, size.height), CCDirector::sharedDirector()->getWinSize(),
               kCopyDistance, kCopyScale);
    // Unlike create, this returns the reference from new without an autorelease, so the caller
    // owns it.
    return view;
}

// m_pCards is an owned reference, but the scroll view, the container and the touched card are
// plain pointers that the node tree keeps alive, so they are cleared together with the strip.
void CoverView::removeStrip()
{
    if (m_pScrollView)
    {
        removeChild(m_pScrollView, true);
        m_pScrollView = NULL;
        m_pContainer = NULL;
    }
    CC_SAFE_RELEASE_NULL(m_pCards);
    m_pTouchedCard = NULL;
    m_nCardCount = 0;
}

bool CoverView::init(const CCRect& viewRect, const CCSize& cardSize, float disDistance,
                     float disScale)
{
    // The negated test refuses NaN as well as zero and negative values. It stands before
    // removeStrip, so a refused call leaves the present strip and cards as they were.
    if (!(disDistance > 0))
    {
        // every scale and index divides by the spacing
        CCLog("CoverView: card spacing %g refused", disDistance);
        return false;
    }
    removeStrip();
    m_viewRect = viewRect;
    m_viewOrigin = viewRect.origin;
    m_viewSize = viewRect.size;
    m_cardSize = cardSize;
    m_fDisDistance = disDistance;
    m_fDisScale = disScale > 0 ? disScale : 0;
    m_pTouchedCard = NULL;
    m_bMoved = false;

    m_winSize = CCDirector::sharedDirector()->getWinSize();
    m_pCards = new CCArray();
    m_pCards->init();
    m_nCardCount = 0;
    m_offsetPosition = ccp(m_viewSize.width * 0.5f, m_viewSize.height * 0.5f);

    m_pContainer = CCLayer::create();
    m_pContainer->setAnchorPoint(CCPointZero);
    m_pContainer->setPosition(CCPointZero);
    m_pContainer->setContentSize(m_cardSize);
    m_tapReference = CCPointZero;

    m_pScrollView = CCScrollView::create(m_viewSize, m_pContainer);
    m_pScrollView->setAnchorPoint(CCPointZero);
    m_pScrollView->setContentOffset(CCPointZero, false);
    // The strip is moved from this class's own touch handlers; with the scroll view's touches on,
    // one drag would be handled twice.
    m_pScrollView->setTouchEnabled(false);
    m_pScrollView->setDelegate(this);
    m_pScrollView->setDirection(kCCScrollViewDirectionHorizontal);
    addChild(m_pScrollView, 1);
    return true;
}

void CoverView::setDisDistance(float distance)
{
    if (!(distance > 0))
    {
        CCLog("CoverView: card spacing %g refused", distance);
        return;
    }
    m_fDisDistance = distance;
}

void CoverView::setDisScale(float scale)
{
    m_fDisScale = scale > 0 ? scale : 0;
}

float CoverView::stripX()
{
    return m_pScrollView ? m_pScrollView->getContentOffset().x : 0;
}

// shift is a strip movement still to come: snap passes its planned move to learn how far a card
// will be once the strip rests, and updateCards passes 0.
float CoverView::distanceFromMiddle(CCNode* card, float shift)
{
    return fabsf(middle() - (stripX() + card->getPositionX()) - shift);
}

// With spacing 100 and a scale step of 0.2, a card 100 away gets 0.8 and one 250 away 0.5; one 600
// away would get -0.2 and is held at 0.
float CoverView::scaleAt(float distance)
{
    // far cards shrink to nothing, never through it (a negative scale mirrors the card)
    const float scale = 1 - (distance / m_fDisDistance) * m_fDisScale;
    return scale > 0 ? scale : 0;
}

int CoverView::depthAt(float distance)
{
    return (int)(kMiddleDepth - 0.1 * (double)distance);
}

// m_nCardCount serves as the card's zero-based slot, so it must equal the number of cards already
// placed and go up only after this call.
void CoverView::placeCard(CCNode* card)
{
    card->setPosition(
        ccp(m_offsetPosition.x + m_nCardCount * m_fDisDistance, getContentSize().height * 0.5f));
}

void CoverView::addCard(CCNode* card, int zOrder, int tag)
{
    if (!card || !m_pContainer)
    {
        return;
    }
    if (card->getParent())
    {
        CCLog("CoverView: the card belongs to another node");
        return;
    }
    placeCard(card);
    card->setScale(scaleAt(m_nCardCount * m_fDisDistance));
    m_pCards->addObject(card);
    m_pContainer->addChild(card, zOrder, tag);
    ++m_nCardCount;
}

void CoverView::addCard(CCNode* card, int zOrder)
{
    // the tag is what a tap reports: the card's own index
    addCard(card, zOrder, m_nCardCount + 1);
}

void CoverView::addCard(CCNode* card)
{
    addCard(card, kMiddleDepth - m_nCardCount, m_nCardCount + 1);
}

void CoverView::setOffsetPosition(CCPoint position)
{
    m_offsetPosition = position;
    m_nCardCount = 0;
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pCards, object)
    {
        placeCard((CCNode*)object);
        ++m_nCardCount;
    }
    updateCards();
}

void CoverView::updateCards()
{
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pCards, object)
    {
        CCNode* card = (CCNode*)object;
        const float distance = distanceFromMiddle(card, 0);
        card->setScale(scaleAt(distance));
        m_pContainer->reorderChild(card, depthAt(distance));
    }
}

void CoverView::scrollBy(float dx)
{
    if (!m_pScrollView)
    {
        return;
    }
    const CCPoint offset = m_pScrollView->getContentOffset();
    m_pScrollView->unscheduleAllSelectors();
    m_pScrollView->setContentOffset(ccp(offset.x + dx, offset.y), false);
}

int CoverView::getCurCardIndex()
{
    // Counts the whole steps the strip has moved left. In a view 400 wide with the first card at
    // 200 and spacing 100, a strip at -96 gives (96 + 5) / 100, cut to 1, so card 2; at -94 it is
    // still card 1.
    return (int)((middle() - m_offsetPosition.x - stripX() + kTapSlop) / m_fDisDistance) + 1;
}

void CoverView::snap()
{
    if (!m_pCards || m_pCards->count() == 0)
    {
        // no card to bring to the middle
        return;
    }
    // The sign is kept because best is also the strip's move. With the middle at 200, cards at 200
    // and 300 and the strip at -60, the differences are 60 and -40, so the strip moves by -40 and
    // card 2 lands in the middle.
    float best = m_winSize.width;
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pCards, object)
    {
        CCNode* card = (CCNode*)object;
        const float diff = middle() - (stripX() + card->getPositionX());
        if (fabsf(diff) < fabsf(best))
        {
            best = diff;
        }
    }
    // The cards head for the scale they will have after the move, in the same time as the move, so
    // both arrive together; the depth changes at once.
    CCARRAY_FOREACH(m_pCards, object)
    {
        CCNode* card = (CCNode*)object;
        const float distance = distanceFromMiddle(card, best);
        card->runAction(CCScaleTo::create(kSnapSeconds, scaleAt(distance)));
        m_pContainer->reorderChild(card, depthAt(distance));
    }
    m_pContainer->runAction(
        CCSequence::create(CCMoveBy::create(kSnapSeconds, ccp(best, 0)),
                           CCCallFunc::create(this, callfunc_selector(CoverView::snapDone)), NULL));
}

void CoverView::snapDone() {}

void CoverView::scrollToIndex(int index)
{
    const int current = getCurCardIndex();
    if (current == index)
    {
        CCLuaEngine* engine = UIScriptEvents::luaEngine();
        if (engine && m_nCallBackHandler)
        {
            // the handler may close the window that holds this view
            retain();
            engine->cleanStack();
            engine->pushInt(index);
            engine->executeFunctionByHandler(m_nCallBackHandler, 1);
            release();
        }
        return;
    }
    // A later card needs a negative movement: from card 1 to card 3 at spacing 100 it is -200. The
    // cast drops any fraction of a point, which the snap afterwards makes up.
    CCActionInterval* scroll =
        CoverViewScrollAction::create(kScrollSeconds, (int)((current - index) * m_fDisDistance));
    runAction(CCSequence::create(CCEaseOut::create(scroll, kScrollEaseRate),
                                 CCCallFunc::create(this, callfunc_selector(CoverView::snap)),
                                 NULL));
}

void CoverView::setCurCardIndex(int index)
{
    if (!m_pCards || index < 1 || index > (int)m_pCards->count())
    {
        return;
    }
    // Moves the row, not the strip: for card 3 in a view 400 wide with spacing 100 the first
    // centre becomes 0, which puts card 3 at 200 on the strip.
    setOffsetPosition(ccp(middle() - (index - 1) * m_fDisDistance, 0));
    snap();
}

void CoverView::setCallBack(int handler)
{
    if (handler != m_nCallBackHandler)
    {
        UIScriptEvents::releaseHandler(m_nCallBackHandler);
    }
    m_nCallBackHandler = handler;
}

void CoverView::onEnter()
{
    CCNode::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -127, false);
}

void CoverView::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    // Once the delegate is removed, a touch still under way no longer reaches ccTouchEnded, so its
    // state is dropped here.
    m_pTouchedCard = NULL;
    m_bMoved = false;
    CCNode::onExit();
}

bool CoverView::hits(CCNode* card, CCTouch* touch)
{
    const CCPoint point = card->convertTouchToNodeSpace(touch);
    const CCSize size = card->getContentSize();
    return CCRect(0, 0, size.width, size.height).containsPoint(point);
}

bool CoverView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    // hidden cards are not tapped
    if (!m_pCards || !isShown(this))
    {
        return false;
    }
    m_pTouchedCard = NULL;
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pCards, object)
    {
        CCNode* card = (CCNode*)object;
        // Cards can overlap, so the one with the highest depth wins; on equal depth the earlier
        // card stays.
        if (hits(card, touch) &&
            (!m_pTouchedCard || card->getZOrder() > m_pTouchedCard->getZOrder()))
        {
            m_pTouchedCard = card;
        }
    }
    // Claimed even with no card under the finger, so that a drag can start in a gap between cards.
    return true;
}

void CoverView::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    // Set before the bounds test, so movement outside the view rectangle still counts as a drag
    // although it does not shift the strip.
    m_bMoved = true;
    if (!m_viewRect.containsPoint(convertTouchToNodeSpace(touch)))
    {
        return;
    }
    scrollBy(touch->getLocation().x - touch->getPreviousLocation().x);
    updateCards();
}

void CoverView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    bool tapped = false;
    // Compares where the strip lies with the reference, not how far the finger went. With the
    // reference at (0, 0), a strip at x = 3 makes this a tap even after moves; at x = -60 m_bMoved
    // decides.
    if (m_pContainer && ccpDistance(m_pContainer->getPosition(), m_tapReference) < kTapSlop)
    {
        m_bMoved = false;
        tapped = true;
    }
    else if (m_bMoved)
    {
        snap();
    }
    else
    {
        tapped = true;
    }
    // The touch state is cleared first and scrollToIndex comes last, because the handler it may
    // call can close the window and drop this view.
    CCNode* card = m_pTouchedCard;
    m_pTouchedCard = NULL;
    m_bMoved = false;
    if (tapped && card && hits(card, touch))
    {
        scrollToIndex(card->getTag());
    }
}

void CoverView::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    if (m_bMoved)
    {
        snap();
    }
    m_pTouchedCard = NULL;
    m_bMoved = false;
}

} // namespace QZRM
