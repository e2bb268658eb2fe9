/*
 * Moves a container inside a view by dragging, lets it coast after release and shows a scroll bar.
 * The content hangs down from the container's position: y runs from the view's height (start
 * shown) to the content's height (end shown), x from view width minus content width up to 0.
 * Touches feed moveBy(), which refuses steps outside these ranges, and the last step becomes the
 * speed for inertiaStep(). The bar's layout reads the container, so it can run only after
 * initWithContainer().
 */
#include "ui/GameScrollView.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScale9Sprite.h"
#include "CCSpriteBatchNode.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ui/UISettings.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace QZRM {

// The coasting speed is multiplied by this every frame.
static const float kInertiaDecay = 0.97f;
// A bar is nine patches of its picture.
static const unsigned int kBarPatchCount = 9;

GameScrollView::GameScrollView()
    : m_direction(kVertical)
    , m_bShowScrollBar(false)
    , m_pTrack(NULL)
    , m_pThumb(NULL)
    , m_nAutoDownMode(0)
    , m_lastTouch(CCPointZero)
    , m_velocity(CCPointZero)
    , m_bDragging(false)
{}

GameScrollView* GameScrollView::create(const CCSize& size, CCNode* container, GameScrollView* like)
{
    GameScrollView* view = new GameScrollView();
    if (!view->init(size, container, like))
    {
        delete view;
        return NULL;
    }
    view->autorelease();
    return view;
}

// A bar of the same picture as the other bar, as creating it from the picture's file makes it.
// The bar and its patches are owned from the start: the autorelease pool need not hear of them.
static CCScale9Sprite* barLike(CCScale9Sprite* bar)
{
    CCSpriteBatchNode* patches = bar ? bar->getBatchNode() : NULL;
    CCSpriteBatchNode* copy = patches ? new CCSpriteBatchNode() : NULL;
    if (!copy || !copy->initWithTexture(patches->getTexture(), kBarPatchCount))
    {
        CC_SAFE_RELEASE(copy);
        return NULL;
    }
    CCScale9Sprite* sameBar = new CCScale9Sprite();
    const bool made = sameBar->initWithBatchNode(copy, CCRectZero, CCRectZero, bar);
    copy->release();
    if (!made)
    {
        sameBar->release();
        return NULL;
    }
    return sameBar;
}

bool GameScrollView::init(const CCSize& size, CCNode* container, GameScrollView* like)
{
    if (!initWithContainer(size, container))
    {
        return false;
    }
    if (like && like->m_pTrack)
    {
        m_pTrack = barLike(like->m_pTrack);
        m_pThumb = barLike(like->m_pThumb);
    }
    else
    {
        m_pTrack = CCScale9Sprite::create(UISettings::kScrollTrackImage);
        m_pThumb = CCScale9Sprite::create(UISettings::kScrollThumbImage);
        // create() hands out autoreleased bars while barLike() hands out owned ones; retaining
        // here lets one release below serve both.
        CC_SAFE_RETAIN(m_pTrack);
        CC_SAFE_RETAIN(m_pThumb);
    }
    if (m_pTrack && m_pThumb)
    {
        m_pTrack->addChild(m_pThumb);
        addChild(m_pTrack);
    }
    // the view holds the bars as its node children (or scrolls without a bar)
    CC_SAFE_RELEASE(m_pTrack);
    CC_SAFE_RELEASE(m_pThumb);
    // CC_SAFE_RELEASE does not clear the pointers. If one bar is missing, the other was never
    // attached and may be gone by now, so both become null and the later null checks hold.
    if (!m_pTrack || !m_pThumb)
    {
        m_pTrack = NULL;
        m_pThumb = NULL;
    }
    layoutScrollBar();
    return true;
}

void GameScrollView::setShowScrollBar(bool show)
{
    m_bShowScrollBar = show;
    layoutScrollBar();
}

void GameScrollView::layoutScrollBar()
{
    if (!m_pTrack)
    {
        return;
    }
    const CCSize view = getContentSize();
    const float contentHeight = m_pContainer->getContentSize().height;
    // content that is not higher than the view (an empty one included) needs no bar
    const bool shown = m_bShowScrollBar && contentHeight > view.height && view.height > 0;
    m_pTrack->setVisible(shown);
    m_pThumb->setVisible(shown);
    if (!shown)
    {
        return;
    }
    m_pTrack->setPreferredSize(CCSize(UISettings::kScrollBarWidth, view.height));
    // The thumb takes the share of the track that the view takes of the content: view 200 and
    // content 800 give 200 * 200 / 800 = 50.
    m_pThumb->setPreferredSize(
        CCSize(UISettings::kScrollBarWidth, view.height * view.height / contentHeight));
    m_pTrack->setAnchorPoint(ccp(1, 0));
    m_pTrack->setPosition(ccp(view.width, 0));
    m_pThumb->setAnchorPoint(CCPointZero);
    placeThumb();
}

void GameScrollView::placeThumb()
{
    const float contentHeight = m_pContainer->getContentSize().height;
    if (!m_pThumb || !m_pThumb->isVisible() || contentHeight <= 0)
    {
        return;
    }
    const float viewHeight = getContentSize().height;
    // With view 200 and content 800, the start (y 200) puts the thumb at 150, its top level with
    // the track's; the end (y 800) puts it at 0.
    m_pThumb->setPosition(ccp(0, viewHeight * (1 - m_pContainer->getPositionY() / contentHeight)));
}

void GameScrollView::visit()
{
    placeThumb();
    UIViewport::visit();
}

bool GameScrollView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    // content that is not shown cannot be dragged
    if (!CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents() || !isShown() ||
        !isTouchInView(touch))
    {
        return false;
    }
    m_lastTouch = convertTouchToNodeSpace(touch);
    m_bDragging = false;
    m_velocity = CCPointZero;
    unschedule(schedule_selector(GameScrollView::inertiaStep));
    return true;
}

void GameScrollView::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    // Points outside are skipped and m_lastTouch stays, so the first point back inside covers the
    // whole gap in one step.
    if (!isTouchInView(touch) || m_direction == kNone)
    {
        return;
    }
    m_bDragging = true;
    const CCPoint point = convertTouchToNodeSpace(touch);
    m_velocity = ccpSub(point, m_lastTouch);
    moveBy(m_velocity);
    m_lastTouch = point;
}

void GameScrollView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    m_lastTouch = CCPointZero;
    // m_bDragging stays true here: inertiaStep() takes false as the order to stop.
    if (!m_velocity.equals(CCPointZero))
    {
        schedule(schedule_selector(GameScrollView::inertiaStep));
    }
}

void GameScrollView::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    // a touch the system took away does not fling the content
    m_lastTouch = CCPointZero;
    m_velocity = CCPointZero;
    m_bDragging = false;
}

// Moves along the axis with the larger whole-point distance; equal distances, such as a step under
// one point, move nothing. A step over the limit is refused whole, not shortened: with view 200,
// content 800 and y 795, a step of 10 gives 805 and the content stays at 795. Content shorter than
// the view leaves no valid y, so it does not move.
bool GameScrollView::moveBy(const CCPoint& delta)
{
    const int dx = abs((int)delta.x);
    const int dy = abs((int)delta.y);
    const CCSize view = getContentSize();
    const CCSize content = m_pContainer->getContentSize();
    if ((m_direction & kVertical) && dy > dx)
    {
        const int y = (int)(m_pContainer->getPositionY() + delta.y);
        if (view.height <= y && y <= content.height)
        {
            m_pContainer->setPositionY((float)y);
            placeThumb();
            return true;
        }
    }
    else if ((m_direction & kHorizontal) && dx > dy)
    {
        const int x = (int)(m_pContainer->getPositionX() + delta.x);
        if (x <= 0 && view.width - content.width <= x)
        {
            m_pContainer->setPositionX((float)x);
            return true;
        }
    }
    return false;
}

void GameScrollView::inertiaStep(float dt)
{
    if (!m_bDragging)
    {
        unschedule(schedule_selector(GameScrollView::inertiaStep));
        return;
    }
    if (m_velocity.equals(CCPointZero))
    {
        m_bDragging = false;
        unschedule(schedule_selector(GameScrollView::inertiaStep));
        return;
    }
    // At the limit the speed drops to zero and the next step unschedules.
    if (!moveBy(m_velocity))
    {
        m_velocity = CCPointZero;
        return;
    }
    m_velocity = ccpMult(m_velocity, kInertiaDecay);
    // Ends the coasting once both parts are under one point: a speed of 20 gets there after 99
    // steps if no limit comes first.
    if ((int)m_velocity.x == 0 && (int)m_velocity.y == 0)
    {
        m_velocity = CCPointZero;
    }
}

void GameScrollView::setContainerSize(const CCSize& size)
{
    const CCSize current = m_pContainer->getContentSize();
    if (current.equals(size))
    {
        return;
    }
    const CCSize view = getContentSize();
    // Only the scroll axis of the size is taken over; the other keeps its present value.
    if (m_direction & kVertical)
    {
        m_pContainer->setContentSize(CCSize(current.width, size.height));
        if (m_nAutoDownMode == 1)
        {
            scrollToPos(1);
        }
        else if (m_nAutoDownMode == 0)
        {
            const int y = (int)m_pContainer->getPositionY();
            // A y still in range is kept, so growing content does not jump. When 800 shrinks to
            // 500 with y at 800, y becomes 500, the new end.
            if (y < view.height || y > size.height)
            {
                m_pContainer->setPositionY(size.height);
            }
        }
    }
    else if (m_direction & kHorizontal)
    {
        m_pContainer->setContentSize(CCSize(size.width, current.height));
        const int x = (int)m_pContainer->getPositionX();
        // With view 300 and width 500 the valid x is -200 to 0; anything else returns to the left
        // edge.
        if (x > 0 || x < view.width - size.width)
        {
            m_pContainer->setPositionX(0);
        }
    }
    layoutScrollBar();
}

// Positions above 0 show the start; those below count points into the content and are held at its
// end. Vertically, view 200 and content 800 give a least of -600: -150 becomes y 350, -900 becomes
// y 800, and 1 becomes y 200.
void GameScrollView::scrollToPos(float position)
{
    const CCSize view = getContentSize();
    const CCSize content = m_pContainer->getContentSize();
    if (m_direction & kHorizontal)
    {
        float x = 0;
        if (position <= 0)
        {
            const int least = (int)(view.width - content.width);
            if (position < least)
            {
                x = (float)least;
            }
            else
            {
                x = least >= 0 ? 0 : position;
            }
        }
        m_pContainer->setPositionX(x);
    }
    else if (m_direction & kVertical)
    {
        float y = view.height;
        if (position <= 0)
        {
            const int least = (int)(view.height - content.height);
            if (position < least)
            {
                y = content.height >= view.height ? view.height - least : view.height;
            }
            else
            {
                y = view.height - position;
            }
        }
        m_pContainer->setPositionY((float)(int)y);
    }
    layoutScrollBar();
}

} // namespace QZRM
