/*
 * Declares the timed actions that animate a node's camera. The base holds three floats each for a
 * centre, an eye and an up vector, protected so that a derived action can use them as its starting
 * view. The orbiting action adds a radius and two angles, each paired with a delta, and overrides
 * startWithTarget and update, so it acts both at the start and while the interval runs. It takes
 * reverse from the base.
 */
#ifndef __CCCAMERA_ACTION_H__
#define __CCCAMERA_ACTION_H__

#include "CCActionInterval.h"

NS_CC_BEGIN

class CCCamera;

/** The base of the actions that move a node's camera; it reads the camera at the start. */
class CC_DLL CCActionCamera : public CCActionInterval
{
public:
    CCActionCamera()
        : m_fCenterXOrig(0)
        , m_fCenterYOrig(0)
        , m_fCenterZOrig(0)
        , m_fEyeXOrig(0)
        , m_fEyeYOrig(0)
        , m_fEyeZOrig(0)
        , m_fUpXOrig(0)
        , m_fUpYOrig(0)
        , m_fUpZOrig(0)
    {}
    virtual ~CCActionCamera() {}

    virtual void startWithTarget(CCNode* pTarget);
    virtual CCActionInterval* reverse();

protected:
    float m_fCenterXOrig;
    float m_fCenterYOrig;
    float m_fCenterZOrig;

    float m_fEyeXOrig;
    float m_fEyeYOrig;
    float m_fEyeZOrig;

    float m_fUpXOrig;
    float m_fUpYOrig;
    float m_fUpZOrig;
};

/** Orbits the camera around the centre of the screen, in spherical coordinates. */
class CC_DLL CCOrbitCamera : public CCActionCamera
{
public:
    CCOrbitCamera()
        : m_fRadius(0.0)
        , m_fDeltaRadius(0.0)
        , m_fAngleZ(0.0)
        , m_fDeltaAngleZ(0.0)
        , m_fAngleX(0.0)
        , m_fDeltaAngleX(0.0)
        , m_fRadZ(0.0)
        , m_fRadDeltaZ(0.0)
        , m_fRadX(0.0)
        , m_fRadDeltaX(0.0)
    {}
    ~CCOrbitCamera() {}

    static CCOrbitCamera* create(float t, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX);

    bool initWithDuration(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);
    /* Returns nothing itself: the three results go out through the pointers, so the caller
       supplies the storage. */
    void sphericalRadius(float* r, float* zenith, float* azimuth);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);

protected:
    float m_fRadius;
    float m_fDeltaRadius;
    float m_fAngleZ;
    float m_fDeltaAngleZ;
    float m_fAngleX;
    float m_fDeltaAngleX;

    /* A second set of the two angles and their deltas; the radius has no such counterpart. */
    float m_fRadZ;
    float m_fRadDeltaZ;
    float m_fRadX;
    float m_fRadDeltaX;
};

NS_CC_END

#endif
