/*
 * Stores control points as heap CCPoint objects in one CCArray, to which it holds a reference. The
 * constructor leaves that array NULL, so initWithCapacity() or setControlPoints() must run before
 * the points are used; create() does this itself. Points are copied on the way in and out, and
 * reversed or copied lists get their own points, while getControlPoints() and setControlPoints()
 * share the live array.
 */
#include "CCPointArray.h"

NS_CC_BEGIN

CCPointArray* CCPointArray::create(unsigned int capacity)
{
    CCPointArray* ret = new CCPointArray();
    if (ret->initWithCapacity(capacity))
    {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return NULL;
}

CCPointArray::CCPointArray()
    : m_pControlPoints(NULL)
{}

CCPointArray::~CCPointArray()
{
    CC_SAFE_RELEASE(m_pControlPoints);
}

bool CCPointArray::initWithCapacity(unsigned int capacity)
{
    // A repeated init drops the old array and its points.
    CC_SAFE_RELEASE(m_pControlPoints);
    m_pControlPoints = new CCArray(capacity);
    return true;
}

void CCPointArray::addControlPoint(CCPoint controlPoint)
{
    CCPoint* temp = new CCPoint(controlPoint.x, controlPoint.y);
    m_pControlPoints->addObject(temp);
    // The new point starts at count 1 and the array adds its own reference, so this release leaves
    // the array as sole owner.
    temp->release();
}

void CCPointArray::insertControlPoint(CCPoint& controlPoint, unsigned int index)
{
    CCPoint* temp = new CCPoint(controlPoint.x, controlPoint.y);
    m_pControlPoints->insertObject(temp, index);
    temp->release();
}

void CCPointArray::replaceControlPoint(CCPoint& controlPoint, unsigned int index)
{
    if (index >= m_pControlPoints->count())
    {
        return;
    }
    CCPoint* temp = (CCPoint*)m_pControlPoints->objectAtIndex(index);
    // Overwrites the stored object in place, so others holding it see the change.
    temp->x = controlPoint.x;
    temp->y = controlPoint.y;
}

CCPoint CCPointArray::getControlPointAtIndex(unsigned int index)
{
    unsigned int n = m_pControlPoints->count();
    if (n == 0)
    {
        return CCPointZero;
    }
    // The spline actions ask for the neighbours of the end points: clamping is their rule.
    if (index >= n)
    {
        // With 4 points, index 7 becomes 3.
        index = n - 1;
    }
    CCPoint* point = (CCPoint*)m_pControlPoints->objectAtIndex(index);
    return *point;
}

void CCPointArray::removeControlPointAtIndex(unsigned int index)
{
    if (index < m_pControlPoints->count())
    {
        m_pControlPoints->removeObjectAtIndex(index);
    }
}

unsigned int CCPointArray::count()
{
    return m_pControlPoints->count();
}

CCPointArray* CCPointArray::reverse()
{
    CCPointArray* config = CCPointArray::create(m_pControlPoints->count());
    CCObject* pObj = NULL;
    CCARRAY_FOREACH_REVERSE(m_pControlPoints, pObj)
    {
        config->addControlPoint(*(CCPoint*)pObj);
    }
    return config;
}

void CCPointArray::reverseInline()
{
    m_pControlPoints->reverseObjects();
}

CCObject* CCPointArray::copyWithZone(CCZone* zone)
{
    CC_UNUSED_PARAM(zone);
    // Not autoreleased, unlike the result of reverse(): the caller of copy() owns this reference.
    CCPointArray* points = new CCPointArray();
    points->initWithCapacity(m_pControlPoints->count());
    CCObject* pObj = NULL;
    CCARRAY_FOREACH(m_pControlPoints, pObj)
    {
        points->addControlPoint(*(CCPoint*)pObj);
    }
    return points;
}

CCArray* CCPointArray::getControlPoints()
{
    return m_pControlPoints;
}

void CCPointArray::setControlPoints(CCArray* controlPoints)
{
    if (!controlPoints || controlPoints == m_pControlPoints)
    {
        return;
    }
    // Retained first, since the old array might hold the last reference to the new one.
    controlPoints->retain();
    CC_SAFE_RELEASE(m_pControlPoints);
    m_pControlPoints = controlPoints;
}

NS_CC_END
