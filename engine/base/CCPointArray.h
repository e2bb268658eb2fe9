#ifndef __CC_POINT_ARRAY_H__
#define __CC_POINT_ARRAY_H__

#include "CCArray.h"
#include "CCGeometry.h"

NS_CC_BEGIN

/** An ordered list of control points (the spline actions' and the animations' offsets). */
class CC_DLL CCPointArray : public CCObject
{
public:
    static CCPointArray* create(unsigned int capacity);

    CCPointArray();
    virtual ~CCPointArray();

    bool initWithCapacity(unsigned int capacity);

    void addControlPoint(CCPoint controlPoint);
    /** An index past the end appends. */
    void insertControlPoint(CCPoint& controlPoint, unsigned int index);
    /** Nothing for an index out of range. */
    void replaceControlPoint(CCPoint& controlPoint, unsigned int index);
    /** The index is clamped into the array; CCPointZero for an empty array. */
    CCPoint getControlPointAtIndex(unsigned int index);
    void removeControlPointAtIndex(unsigned int index);
    unsigned int count();
    /** A new autoreleased array with the points in reverse order. */
    CCPointArray* reverse();
    void reverseInline();

    virtual CCObject* copyWithZone(CCZone* zone);

    CCArray* getControlPoints();
    void setControlPoints(CCArray* controlPoints);

private:
    // CCPoint objects, retained
    CCArray* m_pControlPoints;
};

NS_CC_END

#endif
