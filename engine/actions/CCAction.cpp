/*
 * Implements the base action life cycle and two actions that wrap or watch another object. An
 * action gets its target in startWithTarget, is advanced by step until isDone reports true, and
 * loses the target in stop. CCSpeed forwards these calls to an inner action and scales the time;
 * CCFollow ignores time and repositions its target from the followed node's current position. Both
 * retain the object they depend on until it is replaced or they are destroyed. Copies are built by
 * the most derived class, which hands the new object down to its base through a CCZone.
 */
#include "CCAction.h"

#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCNode.h"
#include "CCPointExtension.h"
#include "CCString.h"
#include "CCZone.h"

NS_CC_BEGIN

// -- CCAction

CCAction::CCAction()
    : m_pOriginalTarget(NULL)
    , m_pTarget(NULL)
    , m_nTag(kCCActionTagInvalid)
{}

CCAction::~CCAction() {}

CCAction* CCAction::create()
{
    CCAction* pRet = new CCAction();
    pRet->autorelease();
    return pRet;
}

const char* CCAction::description()
{
    return CCString::createWithFormat("<CCAction | Tag = %d>", m_nTag)->getCString();
}

// Works in two ways: a subclass passes its own new object in the zone and only the base fields are
// filled in, or, without one, a plain CCAction is allocated. The targets are not copied, so a copy
// starts unattached. The caller owns the returned reference.
CCObject* CCAction::copyWithZone(CCZone* pZone)
{
    CCZone* pNewZone = NULL;
    CCAction* pRet = NULL;
    if (pZone && pZone->m_pCopyObject)
    {
        pRet = (CCAction*)(pZone->m_pCopyObject);
    }
    else
    {
        pRet = new CCAction();
        pNewZone = new CCZone(pRet);
    }
    pRet->m_nTag = m_nTag;
    CC_SAFE_DELETE(pNewZone);
    return pRet;
}

void CCAction::startWithTarget(CCNode* aTarget)
{
    m_pOriginalTarget = m_pTarget = aTarget;
}

void CCAction::stop()
{
    // m_pOriginalTarget is kept, so the node the action ran on can still be looked up after it
    // stops.
    m_pTarget = NULL;
}

bool CCAction::isDone()
{
    // A subclass that lasts longer than one step must override this, or it counts as finished at
    // once.
    return true;
}

void CCAction::step(float dt)
{
    CC_UNUSED_PARAM(dt);
    CCLOG("[Action step]. override me");
}

void CCAction::update(float time)
{
    CC_UNUSED_PARAM(time);
    CCLOG("[Action update]. override me");
}

// -- CCFiniteTimeAction

CCFiniteTimeAction* CCFiniteTimeAction::reverse()
{
    CCLOG("cocos2d: FiniteTimeAction#reverse: Implement me");
    return NULL;
}

// -- CCSpeed

CCSpeed::~CCSpeed()
{
    CC_SAFE_RELEASE(m_pInnerAction);
}

CCSpeed* CCSpeed::create(CCActionInterval* pAction, float fSpeed)
{
    CCSpeed* pRet = new CCSpeed();
    if (pRet->initWithAction(pAction, fSpeed))
    {
        pRet->autorelease();
        return pRet;
    }
    CC_SAFE_DELETE(pRet);
    return NULL;
}

bool CCSpeed::initWithAction(CCActionInterval* pAction, float fSpeed)
{
    CCAssert(pAction != NULL, "");
    // CCAssert may be compiled out of release builds, so NULL is also refused at run time;
    // create() then returns NULL.
    if (pAction == NULL)
    {
        return false;
    }
    // Retained before the old one is released, so that passing the action already held can't
    // destroy it in between.
    pAction->retain();
    CC_SAFE_RELEASE(m_pInnerAction);
    m_pInnerAction = pAction;
    m_fSpeed = fSpeed;
    return true;
}

CCObject* CCSpeed::copyWithZone(CCZone* pZone)
{
    CCZone* pNewZone = NULL;
    CCSpeed* pRet = NULL;
    if (pZone && pZone->m_pCopyObject)
    {
        pRet = (CCSpeed*)(pZone->m_pCopyObject);
    }
    else
    {
        pRet = new CCSpeed();
        // The zone must carry the new object down; otherwise CCAction::copyWithZone would allocate
        // a separate plain action and the tag would be lost.
        pZone = pNewZone = new CCZone(pRet);
    }
    CCAction::copyWithZone(pZone);

    // The inner action is copied, not shared, because it holds its own progress and target. copy()
    // returns an owned reference and initWithAction adds another, so the release below leaves the
    // new CCSpeed as the holder.
    CCActionInterval* pInner = (CCActionInterval*)m_pInnerAction->copy();
    pRet->initWithAction(pInner, m_fSpeed);
    pInner->release();

    CC_SAFE_DELETE(pNewZone);
    return pRet;
}

void CCSpeed::startWithTarget(CCNode* pTarget)
{
    CCAction::startWithTarget(pTarget);
    m_pInnerAction->startWithTarget(pTarget);
}

void CCSpeed::stop()
{
    m_pInnerAction->stop();
    CCAction::stop();
}

void CCSpeed::step(float dt)
{
    // The speed is read on every step, so setSpeed works while running. At speed 2 a frame of 0.02
    // s advances the inner action by 0.04 s, and a 3 s action ends after 1.5 s. At speed 0 it
    // stands still.
    m_pInnerAction->step(dt * m_fSpeed);
}

bool CCSpeed::isDone()
{
    return m_pInnerAction->isDone();
}

CCActionInterval* CCSpeed::reverse()
{
    CCActionInterval* pInner = m_pInnerAction->reverse();
    return pInner ? (CCActionInterval*)(CCSpeed::create(pInner, m_fSpeed)) : NULL;
}

void CCSpeed::setInnerAction(CCActionInterval* pAction)
{
    // The new action is not started here, and step, stop and isDone use it without a NULL check,
    // so a running CCSpeed needs an inner action that already has its target.
    if (m_pInnerAction != pAction)
    {
        CC_SAFE_RETAIN(pAction);
        CC_SAFE_RELEASE(m_pInnerAction);
        m_pInnerAction = pAction;
    }
}

// -- CCFollow

CCFollow::~CCFollow()
{
    // Held until destruction, not just until stop(), so isDone can still query the node after it
    // has left the scene.
    CC_SAFE_RELEASE(m_pobFollowedNode);
}

CCFollow* CCFollow::create(CCNode* pFollowedNode, const CCRect& rect)
{
    CCFollow* pRet = new CCFollow();
    if (pRet->initWithTarget(pFollowedNode, rect))
    {
        pRet->autorelease();
        return pRet;
    }
    CC_SAFE_DELETE(pRet);
    return NULL;
}

bool CCFollow::initWithTarget(CCNode* pFollowedNode, const CCRect& rect)
{
    CCAssert(pFollowedNode != NULL, "");
    if (pFollowedNode == NULL)
    {
        return false;
    }
    pFollowedNode->retain();
    CC_SAFE_RELEASE(m_pobFollowedNode);
    m_pobFollowedNode = pFollowedNode;
    m_bBoundarySet = !rect.equals(CCRectZero);
    m_bBoundaryFullyCovered = false;

    // The window size is sampled once here; a later change of size doesn't reach the limits or the
    // centre point.
    CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    m_obFullScreenSize = CCPointMake(winSize.width, winSize.height);
    m_obHalfScreenSize = ccpMult(m_obFullScreenSize, 0.5f);

    if (m_bBoundarySet)
    {
        // The limits apply to the target's position, which moves opposite to the view, hence the
        // minus signs. For a 480x320 screen and a world of (0, 0, 1000, 800), x may range from
        // -520 to 0 and y from -480 to 0.
        m_fLeftBoundary = -((rect.origin.x + rect.size.width) - m_obFullScreenSize.x);
        m_fRightBoundary = -rect.origin.x;
        m_fTopBoundary = -rect.origin.y;
        m_fBottomBoundary = -((rect.origin.y + rect.size.height) - m_obFullScreenSize.y);

        if (m_fRightBoundary < m_fLeftBoundary)
        {
            // the rect is narrower than the screen: stay centred
            m_fRightBoundary = m_fLeftBoundary = (m_fLeftBoundary + m_fRightBoundary) / 2;
        }
        // The same for height: a 200-high world on a 320-high screen gives top 0 and bottom 120,
        // and both become 60.
        if (m_fTopBoundary < m_fBottomBoundary)
        {
            m_fTopBoundary = m_fBottomBoundary = (m_fTopBoundary + m_fBottomBoundary) / 2;
        }
        // With both axes fixed there is nothing to scroll, and step leaves the target wherever it
        // was placed.
        if ((m_fTopBoundary == m_fBottomBoundary) && (m_fLeftBoundary == m_fRightBoundary))
        {
            m_bBoundaryFullyCovered = true;
        }
    }
    return true;
}

CCObject* CCFollow::copyWithZone(CCZone* pZone)
{
    CCZone* pNewZone = NULL;
    CCFollow* pRet = NULL;
    if (pZone && pZone->m_pCopyObject)
    {
        pRet = (CCFollow*)(pZone->m_pCopyObject);
    }
    else
    {
        pRet = new CCFollow();
        pZone = pNewZone = new CCZone(pRet);
    }
    CCAction::copyWithZone(pZone);
    // The world rectangle itself isn't stored, so the copy is initialised without one and the
    // computed limits are then carried over field by field.
    pRet->initWithTarget(m_pobFollowedNode, CCRectZero);
    pRet->m_bBoundarySet = m_bBoundarySet;
    pRet->m_bBoundaryFullyCovered = m_bBoundaryFullyCovered;
    pRet->m_fLeftBoundary = m_fLeftBoundary;
    pRet->m_fRightBoundary = m_fRightBoundary;
    pRet->m_fTopBoundary = m_fTopBoundary;
    pRet->m_fBottomBoundary = m_fBottomBoundary;
    CC_SAFE_DELETE(pNewZone);
    return pRet;
}

void CCFollow::step(float dt)
{
    CC_UNUSED_PARAM(dt);
    if (m_bBoundarySet)
    {
        if (m_bBoundaryFullyCovered)
        {
            return;
        }
        // Puts the followed node at mid-screen, taking its position to be in the target's
        // coordinates. With half-screen (240, 160) and the node at (300, 200), the target goes to
        // (-60, -40); a node at x = 100 would ask for 140, which the limits above cut to 0.
        CCPoint tempPos = ccpSub(m_obHalfScreenSize, m_pobFollowedNode->getPosition());
        m_pTarget->setPosition(ccp(clampf(tempPos.x, m_fLeftBoundary, m_fRightBoundary),
                                   clampf(tempPos.y, m_fBottomBoundary, m_fTopBoundary)));
    }
    else
    {
        m_pTarget->setPosition(ccpSub(m_obHalfScreenSize, m_pobFollowedNode->getPosition()));
    }
}

bool CCFollow::isDone()
{
    // Ends the action once the followed node is no longer in a running scene.
    return !m_pobFollowedNode->isRunning();
}

void CCFollow::stop()
{
    m_pTarget = NULL;
    CCAction::stop();
}

NS_CC_END
