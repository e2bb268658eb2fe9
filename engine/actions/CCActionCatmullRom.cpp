/*
 * Moves a node along a cardinal spline through a list of control points. Starting an action
 * computes the share of progress one segment takes; update then finds the current segment, blends
 * its four neighbouring points and hands the result to the virtual updatePosition. The absolute
 * variant sets that position as it is, while the relative one adds the position the node had at
 * the start. startWithTarget must therefore run before update. The Catmull-Rom variants differ
 * only in fixing the tension at 0.5.
 */
#include "CCActionCatmullRom.h"

#include "CCPointExtension.h"
#include "CCZone.h"

NS_CC_BEGIN

CCPoint ccCardinalSplineAt(CCPoint& p0, CCPoint& p1, CCPoint& p2, CCPoint& p3, float tension,
                           float t)
{
    float t2 = t * t;
    float t3 = t2 * t;

    // the cardinal spline's basis: tension 0.5 is Catmull-Rom
    float s = (1 - tension) / 2;

    // The weights add up to 1 for every t, because the terms in s cancel out. At t = 0 only b2 is
    // left and at t = 1 only b3, so the curve passes through p1 and p2 while p0 and p3 bend it.
    // With tension 0.5, s is 0.25, and x values 0, 10, 20, 30 give 15 at t = 0.5.
    float b1 = s * ((-t3 + (2 * t2)) - t);
    float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    float b4 = s * (t3 - t2);

    float x = (p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4);
    float y = (p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4);

    return ccp(x, y);
}

// -- CCCardinalSplineTo

CCCardinalSplineTo* CCCardinalSplineTo::create(float duration, CCPointArray* points, float tension)
{
    CCCardinalSplineTo* ret = new CCCardinalSplineTo();
    if (ret->initWithDuration(duration, points, tension))
    {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return NULL;
}

bool CCCardinalSplineTo::initWithDuration(float duration, CCPointArray* points, float tension)
{
    CCAssert(points && points->count() > 0,
             "Invalid configuration. It must at least have one control point");
    // Where CCAssert is compiled out, this still rejects missing or empty points, and create
    // returns NULL.
    if (!points || points->count() == 0)
    {
        return false;
    }
    if (CCActionInterval::initWithDuration(duration))
    {
        this->setPoints(points);
        this->m_fTension = tension;
        return true;
    }
    return false;
}

CCCardinalSplineTo::~CCCardinalSplineTo()
{
    CC_SAFE_RELEASE_NULL(m_pPoints);
}

CCCardinalSplineTo::CCCardinalSplineTo()
    : m_pPoints(NULL)
    , m_fDeltaT(0.f)
    , m_fTension(0.f)
{}

void CCCardinalSplineTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // N points bound N - 1 segments, which get equal shares of the time whatever their length: 5
    // points give 0.25.
    m_fDeltaT = (float)1 / (m_pPoints->count() - 1);
}

CCCardinalSplineTo* CCCardinalSplineTo::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCCardinalSplineTo)
    CCActionInterval::copyWithZone(pZone);
    CCPointArray* pPoints = (CCPointArray*)m_pPoints->copy();
    pRet->initWithDuration(this->getDuration(), pPoints, this->m_fTension);
    // setPoints has retained the copy, so this gives up the reference that copy() returned.
    pPoints->release();
    CC_ACTION_COPY_END()
}

void CCCardinalSplineTo::update(float time)
{
    unsigned int p;
    float lt;

    // the last segment ends exactly at 1
    if (time == 1)
    {
        // Here p is the last point, so pp1 and pp2 both rely on the clamping below; lt = 1 then
        // selects pp2, the end of the path.
        p = m_pPoints->count() - 1;
        lt = 1;
    }
    else
    {
        p = (unsigned int)(time / m_fDeltaT);
        // With 5 points and time 0.6, p is 2 and lt is (0.6 - 0.5) / 0.25 = 0.4.
        lt = (time - m_fDeltaT * (float)p) / m_fDeltaT;
    }

    // the point array clamps the neighbours at the ends
    CCPoint pp0 = m_pPoints->getControlPointAtIndex(p > 0 ? p - 1 : 0);
    CCPoint pp1 = m_pPoints->getControlPointAtIndex(p + 0);
    CCPoint pp2 = m_pPoints->getControlPointAtIndex(p + 1);
    CCPoint pp3 = m_pPoints->getControlPointAtIndex(p + 2);

    CCPoint newPos = ccCardinalSplineAt(pp0, pp1, pp2, pp3, m_fTension, lt);
    this->updatePosition(newPos);
}

void CCCardinalSplineTo::updatePosition(CCPoint& newPos)
{
    if (m_pTarget)
    {
        m_pTarget->setPosition(newPos);
    }
}

CCActionInterval* CCCardinalSplineTo::reverse()
{
    CCPointArray* pReverse = m_pPoints->reverse();
    return CCCardinalSplineTo::create(m_fDuration, pReverse, m_fTension);
}

// -- CCCardinalSplineBy

CCCardinalSplineBy* CCCardinalSplineBy::create(float duration, CCPointArray* points, float tension)
{
    CCCardinalSplineBy* ret = new CCCardinalSplineBy();
    if (ret->initWithDuration(duration, points, tension))
    {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return NULL;
}

CCCardinalSplineBy::CCCardinalSplineBy()
    : m_startPosition(0, 0)
{}

void CCCardinalSplineBy::updatePosition(CCPoint& newPos)
{
    if (m_pTarget)
    {
        m_pTarget->setPosition(ccpAdd(newPos, m_startPosition));
    }
}

CCActionInterval* CCCardinalSplineBy::reverse()
{
    // Builds the way back as offsets from where the forward move ends. Offsets 0, 10, 30 become
    // the steps 0, 10, 20, reversed 20, 10, 0, and finally 0, -20, -30: from 30 the node goes to
    // 10 and then 0. The edits are made on a copy because this action still needs its own points.
    CCPointArray* copyConfig = (CCPointArray*)m_pPoints->copy();
    copyConfig->autorelease();

    // the points are offsets from the start: turn them into absolute steps first
    CCPoint p = copyConfig->getControlPointAtIndex(0);
    for (unsigned int i = 1; i < copyConfig->count(); ++i)
    {
        CCPoint current = copyConfig->getControlPointAtIndex(i);
        CCPoint diff = ccpSub(current, p);
        copyConfig->replaceControlPoint(diff, i);
        p = current;
    }

    CCPointArray* pReverse = copyConfig->reverse();

    // the first point of the reverse is the sum of the steps, negated
    p = pReverse->getControlPointAtIndex(pReverse->count() - 1);
    // The first loop left point 0 unchanged, so it now sits last; it is taken out, negated and put
    // in front to start the running sum.
    pReverse->removeControlPointAtIndex(pReverse->count() - 1);

    p = ccpNeg(p);
    pReverse->insertControlPoint(p, 0);

    for (unsigned int i = 1; i < pReverse->count(); ++i)
    {
        CCPoint current = pReverse->getControlPointAtIndex(i);
        current = ccpNeg(current);
        CCPoint abs = ccpAdd(current, p);
        pReverse->replaceControlPoint(abs, i);
        p = abs;
    }

    return CCCardinalSplineBy::create(m_fDuration, pReverse, m_fTension);
}

void CCCardinalSplineBy::startWithTarget(CCNode* pTarget)
{
    CCCardinalSplineTo::startWithTarget(pTarget);
    m_startPosition = pTarget->getPosition();
}

// -- CCCatmullRomTo / CCCatmullRomBy

CCCatmullRomTo* CCCatmullRomTo::create(float dt, CCPointArray* points)
{
    CCCatmullRomTo* ret = new CCCatmullRomTo();
    if (ret->initWithDuration(dt, points))
    {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return NULL;
}

bool CCCatmullRomTo::initWithDuration(float dt, CCPointArray* points)
{
    return CCCardinalSplineTo::initWithDuration(dt, points, 0.5f);
}

CCCatmullRomBy* CCCatmullRomBy::create(float dt, CCPointArray* points)
{
    CCCatmullRomBy* ret = new CCCatmullRomBy();
    if (ret->initWithDuration(dt, points))
    {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return NULL;
}

bool CCCatmullRomBy::initWithDuration(float dt, CCPointArray* points)
{
    return CCCardinalSplineTo::initWithDuration(dt, points, 0.5f);
}

NS_CC_END
