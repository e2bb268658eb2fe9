#ifndef __CCACTION_CATMULLROM_H__
#define __CCACTION_CATMULLROM_H__

#include "CCActionInterval.h"
#include "CCNode.h"
#include "CCGeometry.h"
#include "CCPointArray.h"

NS_CC_BEGIN

/** Moves along a cardinal spline through the points (absolute positions). */
class CC_DLL CCCardinalSplineTo : public CCActionInterval
{
public:
    static CCCardinalSplineTo* create(float duration, CCPointArray* points, float tension);

    CCCardinalSplineTo();
    virtual ~CCCardinalSplineTo();

    bool initWithDuration(float duration, CCPointArray* points, float tension);

    virtual CCCardinalSplineTo* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    virtual CCActionInterval* reverse();

    virtual void updatePosition(CCPoint& newPos);

    inline CCPointArray* getPoints() { return m_pPoints; }
    inline void setPoints(CCPointArray* points)
    {
        CC_SAFE_RETAIN(points);
        CC_SAFE_RELEASE(m_pPoints);
        m_pPoints = points;
    }

protected:
    CCPointArray* m_pPoints;
    float m_fDeltaT;
    float m_fTension;
};

/** As CCCardinalSplineTo, with the points relative to the start. */
class CC_DLL CCCardinalSplineBy : public CCCardinalSplineTo
{
public:
    static CCCardinalSplineBy* create(float duration, CCPointArray* points, float tension);

    CCCardinalSplineBy();

    virtual void startWithTarget(CCNode* pTarget);
    virtual CCActionInterval* reverse();
    virtual void updatePosition(CCPoint& newPos);

protected:
    CCPoint m_startPosition;
};

/** A Catmull-Rom spline: a cardinal spline with tension 0.5. */
class CC_DLL CCCatmullRomTo : public CCCardinalSplineTo
{
public:
    static CCCatmullRomTo* create(float dt, CCPointArray* points);
    bool initWithDuration(float dt, CCPointArray* points);
};

class CC_DLL CCCatmullRomBy : public CCCardinalSplineBy
{
public:
    static CCCatmullRomBy* create(float dt, CCPointArray* points);
    bool initWithDuration(float dt, CCPointArray* points);
};

/** The point at t (0..1) between p1 and p2 of the spline through p0..p3. */
extern CC_DLL CCPoint ccCardinalSplineAt(CCPoint& p0, CCPoint& p1, CCPoint& p2, CCPoint& p3,
                                         float tension, float t);

NS_CC_END

#endif
