/*
 * Shows a window onto a container node and lets touches or calls move and zoom that container
 * behind a scissor clip. The content offset is simply the container's position; the limits on it
 * are derived from the view size, the content size and the container's scale. Lifting the finger
 * after a drag starts a per-frame glide, which ends by easing the content back inside its bounds.
 * Code that places the container itself has to notify the delegate separately, because only
 * setContentOffset does so on its own. An init must succeed before other calls, since many of them
 * use the container without checking for one.
 */
#include "CCScrollView.h"

#include <math.h>
#include "CCArray.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGL.h"
#include "CCPointExtension.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCActionInterval.h"
#include "CCActionInstant.h"
#include "kazmath/GL/matrix.h"

NS_CC_EXT_BEGIN

namespace {

// After a drag the speed decays by this factor per frame and stops below this distance.
const float SCROLL_DEACCEL_RATE = 0.95f;
const float SCROLL_DEACCEL_DIST = 1.0f;
// Animated offsets and zooms take this long.
const float BOUNCE_DURATION = 0.15f;
// How far past its bounds (a share of the view size) the content may be dragged.
const float INSET_RATIO = 0.2f;

// When low exceeds high, low wins whatever the value. This happens with content smaller than the
// view: content 100 high in a view 200 high has the bounds 100 and 0, so it is held at 100,
// against the top edge.
float clampTo(float value, float low, float high)
{
    return MAX(low, MIN(high, value));
}

} // namespace

CCScrollView::CCScrollView()
    : m_fZoomScale(0.0f)
    , m_fMinZoomScale(0.0f)
    , m_fMaxZoomScale(0.0f)
    , m_pDelegate(NULL)
    , m_eDirection(kCCScrollViewDirectionBoth)
    , m_bDragging(false)
    , m_pContainer(NULL)
    , m_bTouchMoved(false)
    , m_bBounceable(false)
    , m_bClippingToBounds(false)
    , m_fTouchLength(0.0f)
    , m_pTouches(NULL)
    , m_fMinScale(0.0f)
    , m_fMaxScale(0.0f)
    , m_fZoomFrom(1.0f)
    , m_fZoomTo(1.0f)
    , m_fZoomElapsed(0.0f)
    , m_fZoomDuration(0.0f)
    , m_bScissorWasEnabled(false)
{
    m_aPreviousScissor[0] = m_aPreviousScissor[1] = m_aPreviousScissor[2] = m_aPreviousScissor[3] =
        0;
}

// Only the touch array is released here. The container is kept alive by the child list, so
// m_pContainer is a plain pointer that holds no reference of its own.
CCScrollView::~CCScrollView()
{
    CC_SAFE_RELEASE(m_pTouches);
}

// The result is autoreleased, so the caller must retain it or add it to a parent. A failed init
// deletes the half-built view and gives NULL.
CCScrollView* CCScrollView::create(CCSize size, CCNode* container)
{
    CCScrollView* pRet = new CCScrollView();
    if (pRet && pRet->initWithViewSize(size, container))
    {
        pRet->autorelease();
        return pRet;
    }
    CC_SAFE_DELETE(pRet);
    return NULL;
}

CCScrollView* CCScrollView::create()
{
    CCScrollView* pRet = new CCScrollView();
    if (pRet && pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    CC_SAFE_DELETE(pRet);
    return NULL;
}

bool CCScrollView::initWithViewSize(CCSize size, CCNode* container)
{
    if (!CCLayer::init())
        return false;

    // The container has to be set before setViewSize below, because updateInset does nothing
    // without one.
    m_pContainer = container;
    if (!m_pContainer)
    {
        m_pContainer = CCLayer::create();
        if (!m_pContainer)
            return false;
    }
    // With the anchor at the bottom left and not ignored, the container's position is where its
    // bottom left corner lies in the view. All the offset arithmetic relies on that, at any scale.
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(ccp(0.0f, 0.0f));

    setViewSize(size);

    setTouchEnabled(true);
    // A second init reuses the array instead of leaking it.
    if (!m_pTouches)
        m_pTouches = new CCArray();
    m_pTouches->removeAllObjects();
    m_pDelegate = NULL;
    m_bBounceable = true;
    m_bClippingToBounds = true;
    m_pContainer->setPosition(ccp(0.0f, 0.0f));
    m_fTouchLength = 0.0f;

    addChild(m_pContainer);
    // Equal limits switch zooming off: setZoomScale clamps every request to 1 until the limits are
    // changed.
    m_fMinScale = m_fMaxScale = 1.0f;
    m_eDirection = kCCScrollViewDirectionBoth;
    return true;
}

bool CCScrollView::init()
{
    return initWithViewSize(CCSizeMake(200, 200), NULL);
}

void CCScrollView::registerWithTouchDispatcher()
{
    // Priority 0 without swallowing: buttons inside the content still see the touches.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

// Turns the view's rectangle into container coordinates and tests the node's box against it. With
// a view 200 wide, offset -100 and scale 2, the visible range is x 50 to 150. The node must be a
// direct child of the container, as boundingBox is given in the parent's coordinates.
bool CCScrollView::isNodeVisible(CCNode* node)
{
    const CCPoint offset = getContentOffset();
    const CCSize size = getViewSize();
    const float scale = getZoomScale();
    CCRect viewRect =
        CCRectMake(-offset.x / scale, -offset.y / scale, size.width / scale, size.height / scale);
    return viewRect.intersectsRect(node->boundingBox());
}

// Reaches the container and its direct children, not deeper descendants. An animated offset is an
// action on the container and so pauses with it; the glide and the animated zoom are scheduled on
// the scroll view itself and carry on.
void CCScrollView::pause(CCObject* sender)
{
    m_pContainer->pauseSchedulerAndActions();
    CCObject* pObj = NULL;
    CCARRAY_FOREACH(m_pContainer->getChildren(), pObj)
    {
        static_cast<CCNode*>(pObj)->pauseSchedulerAndActions();
    }
}

void CCScrollView::resume(CCObject* sender)
{
    CCObject* pObj = NULL;
    CCARRAY_FOREACH(m_pContainer->getChildren(), pObj)
    {
        static_cast<CCNode*>(pObj)->resumeSchedulerAndActions();
    }
    m_pContainer->resumeSchedulerAndActions();
}

// Disabling touches forgets the fingers being tracked, so a drag or pinch in progress does not
// resume when touches are enabled again. The array may still be NULL if this is called before
// init.
void CCScrollView::setTouchEnabled(bool e)
{
    CCLayer::setTouchEnabled(e);
    if (!e)
    {
        m_bDragging = false;
        m_bTouchMoved = false;
        if (m_pTouches)
            m_pTouches->removeAllObjects();
    }
}

void CCScrollView::setContentOffset(CCPoint offset, bool animated)
{
    if (animated)
    {
        setContentOffsetInDuration(offset, BOUNCE_DURATION);
        return;
    }
    // A view that bounces may be placed past its bounds here, because the drag and the glide apply
    // the wider insets themselves before calling.
    if (!m_bBounceable)
    {
        const CCPoint minOffset = minContainerOffset();
        const CCPoint maxOffset = maxContainerOffset();
        offset.x = clampTo(offset.x, minOffset.x, maxOffset.x);
        offset.y = clampTo(offset.y, minOffset.y, maxOffset.y);
    }
    m_pContainer->setPosition(offset);
    if (m_pDelegate)
        m_pDelegate->scrollViewDidScroll(this);
}

// The move action sets the container's position directly and so bypasses setContentOffset. The
// scheduled performedAnimatedScroll tells the delegate each frame instead, until the last step of
// the sequence unschedules it.
void CCScrollView::setContentOffsetInDuration(CCPoint offset, float dt)
{
    CCFiniteTimeAction* scroll = CCMoveTo::create(dt, offset);
    CCFiniteTimeAction* expire =
        CCCallFuncN::create(this, callfuncN_selector(CCScrollView::stoppedAnimatedScroll));
    m_pContainer->runAction(CCSequence::create(scroll, expire, NULL));
    schedule(schedule_selector(CCScrollView::performedAnimatedScroll));
}

CCPoint CCScrollView::getContentOffset()
{
    return m_pContainer->getPosition();
}

void CCScrollView::setZoomScale(float s)
{
    if (m_pContainer->getScale() == s)
        return;

    // Zoom about the middle of the view, or about the fingers while pinching.
    CCPoint center;
    if (m_fTouchLength == 0.0f)
    {
        center = ccp(m_tViewSize.width * 0.5f, m_tViewSize.height * 0.5f);
        center = convertToWorldSpace(center);
    }
    else
    {
        center = m_tTouchPoint;
    }

    // The container point under the centre is noted before scaling and located again afterwards;
    // moving the container by the difference puts it back under the centre. For an unscaled view
    // 200 wide at the world origin, with the container at 0 going from scale 1 to 2, point 100
    // lands at 200, so the container moves by -100.
    CCPoint oldCenter = m_pContainer->convertToNodeSpace(center);
    m_pContainer->setScale(clampTo(s, m_fMinScale, m_fMaxScale));
    CCPoint newCenter = m_pContainer->convertToWorldSpace(oldCenter);

    const CCPoint offset = ccpSub(center, newCenter);
    // The delegate hears of the zoom while the old offset is still in place; the corrected offset
    // follows as a scroll notification.
    if (m_pDelegate)
        m_pDelegate->scrollViewDidZoom(this);
    setContentOffset(ccpAdd(m_pContainer->getPosition(), offset));
}

float CCScrollView::getZoomScale()
{
    return m_pContainer->getScale();
}

void CCScrollView::setZoomScale(float s, bool animated)
{
    if (animated)
        setZoomScaleInDuration(s, BOUNCE_DURATION);
    else
        setZoomScale(s);
}

void CCScrollView::setZoomScaleInDuration(float s, float dt)
{
    // Handling a zero duration here also keeps performedAnimatedZoom from dividing by zero.
    if (dt <= 0.0f)
    {
        setZoomScale(s);
        return;
    }
    if (m_pContainer->getScale() == s)
        return;
    m_fZoomFrom = m_pContainer->getScale();
    m_fZoomTo = s;
    m_fZoomElapsed = 0.0f;
    m_fZoomDuration = dt;
    schedule(schedule_selector(CCScrollView::performedAnimatedZoom));
}

void CCScrollView::performedAnimatedZoom(float dt)
{
    m_fZoomElapsed += dt;
    float t = MIN(1.0f, m_fZoomElapsed / m_fZoomDuration);
    setZoomScale(m_fZoomFrom + (m_fZoomTo - m_fZoomFrom) * t);
    if (t >= 1.0f)
        unschedule(schedule_selector(CCScrollView::performedAnimatedZoom));
}

// The view size is kept as the layer's own content size. The base class call is explicit because
// this class's setContentSize resizes the container instead.
void CCScrollView::setViewSize(CCSize size)
{
    m_tViewSize = size;
    CCLayer::setContentSize(size);
    updateInset();
}

CCNode* CCScrollView::getContainer()
{
    return m_pContainer;
}

void CCScrollView::setContainer(CCNode* pContainer)
{
    if (!pContainer)
        return;
    // Keep the new container alive while the old children go.
    pContainer->retain();
    removeAllChildrenWithCleanup(true);

    // addChild recognises the container by comparing with m_pContainer, so the pointer must be
    // changed first. Otherwise the new container would be added to the old one, which may already
    // be gone.
    m_pContainer = pContainer;
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(ccp(0.0f, 0.0f));
    addChild(m_pContainer);
    pContainer->release();

    // The view size is unchanged; this call recomputes the insets for the new container's size.
    setViewSize(m_tViewSize);
}

// Brings the content back inside its bounds, but only along the axes the direction allows. Content
// already inside is left alone, so no animation starts and the delegate is not called.
void CCScrollView::relocateContainer(bool animated)
{
    CCPoint oldPoint = m_pContainer->getPosition();
    CCPoint min = minContainerOffset();
    CCPoint max = maxContainerOffset();

    float newX = oldPoint.x;
    float newY = oldPoint.y;
    if (m_eDirection == kCCScrollViewDirectionBoth ||
        m_eDirection == kCCScrollViewDirectionHorizontal)
        newX = clampTo(newX, min.x, max.x);
    if (m_eDirection == kCCScrollViewDirectionBoth ||
        m_eDirection == kCCScrollViewDirectionVertical)
        newY = clampTo(newY, min.y, max.y);

    if (newY != oldPoint.y || newX != oldPoint.x)
        setContentOffset(ccp(newX, newY), animated);
}

CCPoint CCScrollView::maxContainerOffset()
{
    return ccp(0.0f, 0.0f);
}

// The offset at which the far edges of content and view meet. A view 200 wide over content 500
// wide gives -300 at scale 1 and -800 at scale 2. It is positive when the scaled content is
// smaller than the view.
CCPoint CCScrollView::minContainerOffset()
{
    const CCSize& size = m_pContainer->getContentSize();
    return ccp(m_tViewSize.width - size.width * m_pContainer->getScaleX(),
               m_tViewSize.height - size.height * m_pContainer->getScaleY());
}

// One frame of the glide after a drag. The step is a distance per frame and ignores dt: starting
// at 20 points and decaying by 0.95, it falls to 1 or less after 59 frames if no limit is reached
// first. A new drag ends the glide.
void CCScrollView::deaccelerateScrolling(float dt)
{
    if (m_bDragging)
    {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        return;
    }

    m_pContainer->setPosition(ccpAdd(m_pContainer->getPosition(), m_tScrollDistance));

    CCPoint maxInset, minInset;
    if (m_bBounceable)
    {
        maxInset = m_fMaxInset;
        minInset = m_fMinInset;
    }
    else
    {
        maxInset = maxContainerOffset();
        minInset = minContainerOffset();
    }

    // Past the insets the content stops where they are.
    const CCPoint position = m_pContainer->getPosition();
    float newX = clampTo(position.x, minInset.x, maxInset.x);
    float newY = clampTo(position.y, minInset.y, maxInset.y);

    m_tScrollDistance = ccpSub(m_tScrollDistance, ccp(newX - position.x, newY - position.y));
    m_tScrollDistance = ccpMult(m_tScrollDistance, SCROLL_DEACCEL_RATE);
    // The setPosition above went unreported, so the delegate hears only of the limited position.
    setContentOffset(ccp(newX, newY));

    bool slowEnough = fabsf(m_tScrollDistance.x) <= SCROLL_DEACCEL_DIST &&
                      fabsf(m_tScrollDistance.y) <= SCROLL_DEACCEL_DIST;
    // Reaching a limit on either axis ends the glide on both.
    bool atInset =
        newY >= maxInset.y || newY <= minInset.y || newX >= maxInset.x || newX <= minInset.x;
    if (slowEnough || atInset)
    {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

void CCScrollView::stoppedAnimatedScroll(CCNode* node)
{
    unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
}

// Reports the container's progress during an animated offset. Once a drag begins this stops, as
// ccTouchMoved reports its own moves through setContentOffset.
void CCScrollView::performedAnimatedScroll(float dt)
{
    if (m_bDragging)
    {
        unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
        return;
    }
    if (m_pDelegate)
        m_pDelegate->scrollViewDidScroll(this);
}

// Gives the size of the content, not of the view, so callers that need the visible size must use
// getViewSize.
const CCSize& CCScrollView::getContentSize()
{
    return m_pContainer ? m_pContainer->getContentSize() : CCLayer::getContentSize();
}

void CCScrollView::setContentSize(const CCSize& size)
{
    if (!getContainer())
        return;
    getContainer()->setContentSize(size);
    updateInset();
}

// Bounds widened by a fifth of the view on each side: a view 200 wide over content 500 wide has
// bounds -300 to 0 and insets -340 to 40. The results are stored, so size changes should go
// through setViewSize or setContentSize, which refresh them.
void CCScrollView::updateInset()
{
    if (!getContainer())
        return;
    m_fMaxInset = maxContainerOffset();
    m_fMaxInset = ccp(m_fMaxInset.x + m_tViewSize.width * INSET_RATIO,
                      m_fMaxInset.y + m_tViewSize.height * INSET_RATIO);
    m_fMinInset = minContainerOffset();
    m_fMinInset = ccp(m_fMinInset.x - m_tViewSize.width * INSET_RATIO,
                      m_fMinInset.y - m_tViewSize.height * INSET_RATIO);
}

// Only the container becomes a child of the scroll view itself; every other node goes into the
// container, and so scrolls and zooms with it. The child's anchor is reset to its bottom left
// corner in both cases.
void CCScrollView::addChild(CCNode* child, int zOrder, int tag)
{
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint(ccp(0.0f, 0.0f));
    if (m_pContainer != child)
        m_pContainer->addChild(child, zOrder, tag);
    else
        CCLayer::addChild(child, zOrder, tag);
}

void CCScrollView::addChild(CCNode* child, int zOrder)
{
    addChild(child, zOrder, child->getTag());
}

void CCScrollView::addChild(CCNode* child)
{
    addChild(child, child->getZOrder(), child->getTag());
}

// The view's rectangle in world coordinates, its size multiplied by the scales of all ancestors: a
// view 200 wide under a parent at scale 0.5 is 100 wide. Both the clip and the touch tests use it.
CCRect CCScrollView::getViewRect()
{
    CCPoint screenPos = convertToWorldSpace(CCPointZero);

    float scaleX = getScaleX();
    float scaleY = getScaleY();
    for (CCNode* p = getParent(); p != NULL; p = p->getParent())
    {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }

    return CCRectMake(screenPos.x, screenPos.y, m_tViewSize.width * scaleX,
                      m_tViewSize.height * scaleY);
}

void CCScrollView::beforeDraw()
{
    if (!m_bClippingToBounds)
        return;

    // The state is saved in this object, so nested scroll views each restore the clip they found.
    m_bScissorWasEnabled = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (m_bScissorWasEnabled)
        glGetIntegerv(GL_SCISSOR_BOX, m_aPreviousScissor);

    // The view's rectangle on screen, in frame pixels.
    CCRect frame = getViewRect();
    float scaleX = 1.0f, scaleY = 1.0f, originX = 0.0f, originY = 0.0f;
    if (CCEGLView* view = CCEGLView::existingOpenGLView())
    {
        scaleX = view->getScaleX();
        scaleY = view->getScaleY();
        originX = view->getViewPortRect().origin.x;
        originY = view->getViewPortRect().origin.y;
    }
    // Edges are rounded rather than the width, so views that share an edge also share its pixel.
    // At scale 1 and origin 0, a view from 10.4 to 110.6 is clipped from 10 to 111.
    float left = floorf(frame.origin.x * scaleX + originX + 0.5f);
    float bottom = floorf(frame.origin.y * scaleY + originY + 0.5f);
    float right = floorf((frame.origin.x + frame.size.width) * scaleX + originX + 0.5f);
    float top = floorf((frame.origin.y + frame.size.height) * scaleY + originY + 0.5f);

    // Inside an enclosing clip the view shows only what both let through.
    if (m_bScissorWasEnabled)
    {
        left = MAX(left, (float)m_aPreviousScissor[0]);
        bottom = MAX(bottom, (float)m_aPreviousScissor[1]);
        right = MIN(right, (float)(m_aPreviousScissor[0] + m_aPreviousScissor[2]));
        top = MIN(top, (float)(m_aPreviousScissor[1] + m_aPreviousScissor[3]));
    }

    // Clips that do not overlap give right below left or top below bottom. The size is then held
    // at 0, which draws nothing, because glScissor rejects negative sizes.
    glEnable(GL_SCISSOR_TEST);
    glScissor((GLint)left, (GLint)bottom, (GLsizei)MAX(0.0f, right - left),
              (GLsizei)MAX(0.0f, top - bottom));
}

// Must follow beforeDraw with m_bClippingToBounds unchanged in between, or the scissor state is
// not restored properly.
void CCScrollView::afterDraw()
{
    if (!m_bClippingToBounds)
        return;
    // Put the enclosing clip back, or none.
    if (m_bScissorWasEnabled)
    {
        glScissor(m_aPreviousScissor[0], m_aPreviousScissor[1], m_aPreviousScissor[2],
                  m_aPreviousScissor[3]);
    }
    else
    {
        glDisable(GL_SCISSOR_TEST);
    }
}

// Replaces the usual node traversal so that the clip surrounds both this node's own drawing and
// its children. The early return comes before the matrix push, which keeps push and pop paired.
void CCScrollView::visit()
{
    if (!isVisible())
        return;

    kmGLPushMatrix();
    transform();
    beforeDraw();

    CCArray* children = getChildren();
    if (children && children->count() > 0)
    {
        sortAllChildren();
        unsigned int i = 0;
        unsigned int count = children->count();
        // Relies on the sort above: negative z-orders come first and are drawn beneath this node,
        // and the second loop continues from the index where this one stopped.
        for (; i < count; ++i)
        {
            CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
            if (child->getZOrder() >= 0)
                break;
            child->visit();
        }
        draw();
        for (; i < count; ++i)
            static_cast<CCNode*>(children->objectAtIndex(i))->visit();
    }
    else
    {
        draw();
    }

    afterDraw();
    kmGLPopMatrix();
}

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    if (!isVisible())
        return false;

    CCRect frame = getViewRect();

    // One or two fingers, only inside the view, and none while a drag is already moving.
    if (m_pTouches->count() > 2 || m_bTouchMoved ||
        !frame.containsPoint(
            m_pContainer->convertToWorldSpace(m_pContainer->convertTouchToNodeSpace(touch))))
    {
        return false;
    }

    if (!m_pTouches->containsObject(touch))
        m_pTouches->addObject(touch);

    if (m_pTouches->count() == 1)
    {
        // The point is kept in the scroll view's own space, which stays still while the container
        // moves beneath the finger.
        m_tTouchPoint = convertTouchToNodeSpace(touch);
        m_bTouchMoved = false;
        // A glide still running sees this flag on its next frame and unschedules itself, so a
        // touch catches moving content.
        m_bDragging = true;
        m_tScrollDistance = ccp(0.0f, 0.0f);
        m_fTouchLength = 0.0f;
    }
    else if (m_pTouches->count() == 2)
    {
        CCTouch* first = static_cast<CCTouch*>(m_pTouches->objectAtIndex(0));
        CCTouch* second = static_cast<CCTouch*>(m_pTouches->objectAtIndex(1));
        m_tTouchPoint =
            ccpMidpoint(convertTouchToNodeSpace(first), convertTouchToNodeSpace(second));
        // Measured in the container's space, as ccTouchMoved does, so that the two lengths can be
        // compared.
        m_fTouchLength = ccpDistance(m_pContainer->convertTouchToNodeSpace(first),
                                     m_pContainer->convertTouchToNodeSpace(second));
        // This stays false when one of the two fingers lifts, so the remaining finger does not
        // start to scroll.
        m_bDragging = false;
    }
    return true;
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    if (!isVisible() || !m_pTouches->containsObject(touch))
        return;

    if (m_pTouches->count() == 1 && m_bDragging)
    {
        m_bTouchMoved = true;
        CCRect frame = getViewRect();
        CCPoint newPoint =
            convertTouchToNodeSpace(static_cast<CCTouch*>(m_pTouches->objectAtIndex(0)));
        CCPoint moveDistance = ccpSub(newPoint, m_tTouchPoint);
        // Updated even when the finger is outside the view, so the content does not jump by the
        // whole missed distance when it returns.
        m_tTouchPoint = newPoint;

        if (!frame.containsPoint(convertToWorldSpace(newPoint)))
            return;

        switch (m_eDirection)
        {
        case kCCScrollViewDirectionVertical:
            moveDistance = ccp(0.0f, moveDistance.y);
            break;
        case kCCScrollViewDirectionHorizontal:
            moveDistance = ccp(moveDistance.x, 0.0f);
            break;
        case kCCScrollViewDirectionNone:
            moveDistance = ccp(0.0f, 0.0f);
            break;
        default:
            break;
        }

        m_pContainer->setPosition(ccpAdd(m_pContainer->getPosition(), moveDistance));

        // The content may be pulled past its bounds only as far as the insets.
        const CCPoint position = m_pContainer->getPosition();
        float newX = clampTo(position.x, m_fMinInset.x, m_fMaxInset.x);
        float newY = clampTo(position.y, m_fMinInset.y, m_fMaxInset.y);

        m_tScrollDistance = ccpSub(moveDistance, ccp(newX - position.x, newY - position.y));
        setContentOffset(ccp(newX, newY));
    }
    else if (m_pTouches->count() == 2 && !m_bDragging)
    {
        CCTouch* first = static_cast<CCTouch*>(m_pTouches->objectAtIndex(0));
        CCTouch* second = static_cast<CCTouch*>(m_pTouches->objectAtIndex(1));
        const float len = ccpDistance(m_pContainer->convertTouchToNodeSpace(first),
                                      m_pContainer->convertTouchToNodeSpace(second));
        // No drift builds up, because len shrinks as the container grows. Starting at scale 1 with
        // fingers 100 apart, 150 gives 1.5; at 200 the length in the container is 133.3, and 1.5 *
        // 133.3 / 100 gives 2. The scale limits still apply.
        if (m_fTouchLength > 0.0f)
            setZoomScale(getZoomScale() * len / m_fTouchLength);
    }
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (!isVisible() || !m_pTouches->containsObject(touch))
        return;

    // This must be tested before the touch is removed and the flags are cleared. The glide's first
    // step comes in a later frame, when m_bDragging is already false; otherwise it would stop at
    // once.
    if (m_pTouches->count() == 1 && m_bTouchMoved)
    {
        schedule(schedule_selector(CCScrollView::deaccelerateScrolling));
    }
    m_pTouches->removeObject(touch);

    if (m_pTouches->count() == 0)
    {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

// Unlike ccTouchEnded, this starts no glide: the content stays where the last move left it.
void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    if (!isVisible())
        return;
    m_pTouches->removeObject(touch);
    if (m_pTouches->count() == 0)
    {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

NS_CC_EXT_END
