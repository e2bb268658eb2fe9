/*
 * Records a touch's start, previous and current points in view coordinates and converts them to GL
 * through the director only when asked.
 */
#include "CCTouch.h"
#include "CCDirector.h"

NS_CC_BEGIN

CCPoint CCTouch::getLocationInView() const
{
    return m_point;
}

CCPoint CCTouch::getPreviousLocationInView() const
{
    return m_prevPoint;
}

CCPoint CCTouch::getStartLocationInView() const
{
    return m_startPoint;
}

CCPoint CCTouch::getLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_point);
}

CCPoint CCTouch::getPreviousLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_prevPoint);
}

CCPoint CCTouch::getStartLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_startPoint);
}

CCPoint CCTouch::getDelta() const
{
    CCPoint now = getLocation();
    CCPoint before = getPreviousLocation();
    return CCPoint(now.x - before.x, now.y - before.y);
}

void CCTouch::setTouchInfo(int id, float x, float y)
{
    m_nId = id;
    // Must come before m_point is overwritten. Calls with (10, 20) and then (15, 20) leave the
    // start and previous points at (10, 20) and the current one at (15, 20).
    m_prevPoint = m_point;
    m_point.x = x;
    m_point.y = y;
    if (!m_startPointCaptured)
    {
        // a touch starts where it went down, and it has not moved yet
        m_startPoint = m_point;
        m_prevPoint = m_point;
        m_startPointCaptured = true;
    }
}

NS_CC_END
