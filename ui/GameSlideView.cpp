/*
 * Turns touches into page changes by moving the container that holds the pages. A touch that
 * begins in the view stops a running snap, moves drag the container along the paging axis, and the
 * release decides from length and time whether the page number changes before the container snaps
 * to that page. The resting offset is worked out from the page number and the view size, so a drag
 * leaves nothing to undo but the position. Script handlers run in the middle of these steps and
 * may change the page or drop the view.
 */
#include "ui/GameSlideView.h"

#include <algorithm>
#include <cstdlib>

#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCLuaEngine.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ui/UIScriptEvents.h"

USING_NS_CC;

namespace QZRM {

namespace {

// How long a page snap takes.
const float kSnapSeconds = 0.15f;
// A swipe within this many milliseconds flips when it is faster than kFlipSpeed points a second.
const long kFastSwipeMilliseconds = 800;
// Compared with a whole number of points a second, so exactly 100 does not flip.
const long kFlipSpeed = 100;

} // namespace

GameSlideView::GameSlideView()
    : m_slideType(kHorizontal)
    , m_currPage(0)
    , m_maxPage(1)
    , m_beginPoint(CCPointZero)
    , m_lastPoint(CCPointZero)
    , m_targetPoint(CCPointZero)
    , m_nPageHandler(0)
{
    m_beginTime.tv_sec = 0;
    m_beginTime.tv_usec = 0;
}

GameSlideView::~GameSlideView()
{
    unregisterScriptPageChangeHandler();
}

GameSlideView* GameSlideView::create(const CCSize& size, CCNode* container)
{
    GameSlideView* view = new GameSlideView();
    if (!view->init(size, container))
    {
        delete view;
        return NULL;
    }
    view->autorelease();
    return view;
}

bool GameSlideView::init(const CCSize& size, CCNode* container)
{
    return initWithContainer(size, container);
}

void GameSlideView::registerScriptPageChangeHandler(int handler)
{
    // The handler held so far is released first, so replacing it does not leak it; the destructor
    // releases the last one.
    unregisterScriptPageChangeHandler();
    m_nPageHandler = handler;
}

void GameSlideView::unregisterScriptPageChangeHandler()
{
    UIScriptEvents::releaseHandler(m_nPageHandler);
}

void GameSlideView::raisePageChange()
{
    CCLuaEngine* engine = UIScriptEvents::engineFor(m_eScriptType);
    if (!engine || !m_nPageHandler)
    {
        return;
    }
    // the handler may close the window that holds this view
    retain();
    engine->executePageChangeEvent(m_nPageHandler, getCurrPage(), getMaxPage());
    release();
}

bool GameSlideView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    // a page that is not shown, in a panel or a window that is not shown, cannot be swiped
    if (!getParent() || !isShown() ||
        !CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents() ||
        !isTouchInView(touch))
    {
        return false;
    }
    CCTime::gettimeofdayCocos2d(&m_beginTime, NULL);
    // A snap still running would pull against the finger. The page number was settled before that
    // snap began, so stopping it halfway loses nothing: the release snaps again.
    m_pContainer->stopAllActions();
    const CCPoint point = convertTouchToNodeSpace(touch);
    m_lastPoint = point;
    m_beginPoint = point;
    m_targetPoint = CCPointZero;
    return true;
}

void GameSlideView::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    if (!isTouchInView(touch))
    {
        return;
    }
    const CCPoint point = convertTouchToNodeSpace(touch);
    // Moves outside the view return before m_lastPoint is updated, so a finger that comes back in
    // drags the container by the whole distance since its last point inside.
    dragBy(ccpSub(point, m_lastPoint));
    m_lastPoint = point;
}

void GameSlideView::dragBy(const CCPoint& delta)
{
    // The cut to whole points makes small moves count as 0: a delta of 0.6 moves nothing, and 3.7
    // against 3.1 is a tie that moves nothing either. There is no stop at the first or last page
    // here; the release brings the container back.
    const int dx = abs((int)delta.x);
    const int dy = abs((int)delta.y);
    if (m_slideType & kVertical)
    {
        if (dy > dx)
        {
            m_pContainer->setPositionY(m_pContainer->getPositionY() + delta.y);
        }
    }
    else if (m_slideType & kHorizontal)
    {
        if (dx > dy)
        {
            m_pContainer->setPositionX(m_pContainer->getPositionX() + delta.x);
        }
    }
}

bool GameSlideView::isFlip(int length, float viewLength)
{
    cc_timeval now;
    CCTime::gettimeofdayCocos2d(&now, NULL);
    // The microsecond part may be negative when a second boundary lies between: 1 second and
    // -900000 microseconds give 1000 - 900 = 100.
    long milliseconds =
        (now.tv_sec - m_beginTime.tv_sec) * 1000 + (now.tv_usec - m_beginTime.tv_usec) / 1000;
    // Keeps the division below from dividing by zero.
    if (milliseconds == 0)
    {
        milliseconds = 1;
    }
    // 40 points in 200 milliseconds make 200 a second and flip. In 500 milliseconds they make 80,
    // and then the swipe has to be longer than half the view.
    if (milliseconds < kFastSwipeMilliseconds && (long)length * 1000 / milliseconds > kFlipSpeed)
    {
        return true;
    }
    return (float)length > viewLength * 0.5f;
}

void GameSlideView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    m_lastPoint = CCPointZero;
    CCPoint point = convertTouchToNodeSpace(touch);
    const CCSize size = getContentSize();
    // A finger lifted outside counts as lifted at the nearest edge, so the part of the swipe
    // beyond the view adds no length.
    if (!isTouchInView(touch))
    {
        point.x = std::min(std::max(point.x, 0.0f), size.width);
        point.y = std::min(std::max(point.y, 0.0f), size.height);
    }
    const CCPoint delta = ccpSub(point, m_beginPoint);
    if (m_slideType & kHorizontal)
    {
        releaseHorizontal(delta.x, abs((int)delta.x));
    }
    else if (m_slideType & kVertical)
    {
        releaseVertical(delta.y, abs((int)delta.y));
    }
}

void GameSlideView::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    // the page the swipe started on comes back
    m_lastPoint = CCPointZero;
    const CCSize size = getContentSize();
    if (m_slideType & kHorizontal)
    {
        moveContainerTo(ccp(-(m_currPage * size.width), m_pContainer->getPositionY()));
    }
    else if (m_slideType & kVertical)
    {
        moveContainerTo(ccp(m_pContainer->getPositionX(), (m_currPage + 1) * size.height));
    }
}

void GameSlideView::moveContainerTo(const CCPoint& position)
{
    m_pContainer->runAction(CCMoveTo::create(kSnapSeconds, position));
}

void GameSlideView::releaseHorizontal(float dx, int length)
{
    const float width = getContentSize().width;
    if (length < kShortestFlip)
    {
        // Too short to flip, but the container may still be off its page after a small drag or a
        // snap that the touch stopped. A plain tap on a resting page starts no action.
        const float pageX = -(m_currPage * width);
        if (m_pContainer->getPositionX() != pageX)
        {
            moveContainerTo(ccp(pageX, m_pContainer->getPositionY()));
        }
        return;
    }
    // The event below may make the script let go of this view, while the page and the container
    // are still used after it.
    retain();
    if (isFlip(length, width))
    {
        // a finger moving right brings the page on the left
        if (dx > 0)
        {
            if (m_currPage >= 1)
            {
                --m_currPage;
                raisePageChange();
            }
        }
        else if (m_currPage < m_maxPage - 1)
        {
            ++m_currPage;
            raisePageChange();
        }
    }
    // Worked out after the event, so a page that the handler set is the one the container goes to.
    // Without a flip this is the old page, and the drag is taken back.
    m_targetPoint.x = -(m_currPage * width);
    moveContainerTo(ccp(m_targetPoint.x, m_pContainer->getPositionY()));
    release();
}

// The mirror of releaseHorizontal with the signs turned: a larger y lifts the content and shows
// later pages. In a view 200 high, going from page 0 to page 1 takes y from 200 to 400.
void GameSlideView::releaseVertical(float dy, int length)
{
    const float height = getContentSize().height;
    if (length < kShortestFlip)
    {
        const float pageY = (m_currPage + 1) * height;
        if (m_pContainer->getPositionY() != pageY)
        {
            moveContainerTo(ccp(m_pContainer->getPositionX(), pageY));
        }
        return;
    }
    retain();
    if (isFlip(length, height))
    {
        // a finger moving up brings the page below
        if (dy > 0)
        {
            // The count is promoted to int, so a count of 0 gives -1 here and no flip instead of
            // wrapping round.
            if (m_currPage < m_maxPage - 1)
            {
                ++m_currPage;
                raisePageChange();
            }
        }
        else if (m_currPage >= 1)
        {
            --m_currPage;
            raisePageChange();
        }
    }
    m_targetPoint.y = (m_currPage + 1) * height;
    moveContainerTo(ccp(m_pContainer->getPositionX(), m_targetPoint.y));
    release();
}

void GameSlideView::setPage(int page)
{
    if (page < 0 || page >= m_maxPage)
    {
        return;
    }
    // The container jumps along the paging axis without an action, and the event follows once page
    // and position agree.
    m_currPage = (int16_t)page;
    const CCSize size = getContentSize();
    if (m_slideType & kVertical)
    {
        m_targetPoint.y = (page + 1) * size.height;
        m_pContainer->setPositionY(m_targetPoint.y);
    }
    else if (m_slideType & kHorizontal)
    {
        m_targetPoint.x = -(page * size.width);
        m_pContainer->setPositionX(m_targetPoint.x);
    }
    raisePageChange();
}

void GameSlideView::toNextPage(bool forward)
{
    if (forward)
    {
        if (m_currPage + 1 >= m_maxPage)
        {
            return;
        }
        ++m_currPage;
    }
    else
    {
        if (m_currPage < 1)
        {
            return;
        }
        --m_currPage;
    }
    const CCSize size = getContentSize();
    if (m_slideType & kVertical)
    {
        m_targetPoint = ccp(m_pContainer->getPositionX(), (m_currPage + 1) * size.height);
    }
    else
    {
        m_targetPoint = ccp(-(m_currPage * size.width), m_pContainer->getPositionY());
    }
    moveContainerTo(m_targetPoint);
    // Raised last, with the snap already started: nothing of the view is used after the handler
    // returns, so no extra retain is needed here as in the releases.
    raisePageChange();
}

} // namespace QZRM
