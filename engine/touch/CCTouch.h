#ifndef __CC_TOUCH_H__
#define __CC_TOUCH_H__

#include "CCObject.h"
#include "CCGeometry.h"

NS_CC_BEGIN

/** One finger (or the mouse) on the view. The view keeps one CCTouch per finger for as long
 *  as the finger is down, so delegates may compare touches by pointer across a gesture.
 *  Locations are kept in view coordinates (design points, origin top left); getLocation()
 *  converts to the GL coordinates nodes use. */
class CC_DLL CCTouch : public CCObject
{
public:
    CCTouch()
        : m_nId(0)
        , m_startPointCaptured(false)
    {}

    /** Where the touch is now, in GL coordinates (origin bottom left). */
    CCPoint getLocation() const;
    /** Where it was at the previous event, in GL coordinates. */
    CCPoint getPreviousLocation() const;
    /** Where it went down, in GL coordinates. */
    CCPoint getStartLocation() const;
    /** getLocation() minus getPreviousLocation(). */
    CCPoint getDelta() const;

    /** The same points in view coordinates (origin top left). */
    CCPoint getLocationInView() const;
    CCPoint getPreviousLocationInView() const;
    CCPoint getStartLocationInView() const;

    /** Older names of getLocationInView() / getPreviousLocationInView(). */
    CCPoint locationInView() const { return getLocationInView(); }
    CCPoint previousLocationInView() const { return getPreviousLocationInView(); }

    /** The view calls this for every event of the touch: the old point becomes the previous one. */
    void setTouchInfo(int id, float x, float y);
    int getID() const { return m_nId; }

private:
    int m_nId;
    bool m_startPointCaptured;
    CCPoint m_startPoint;
    CCPoint m_point;
    CCPoint m_prevPoint;
};

/** The event that comes with touches; it carries nothing, as on the device. */
class CC_DLL CCEvent : public CCObject
{};

NS_CC_END

#endif
