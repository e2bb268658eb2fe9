/*
 * Animates the camera of the target node instead of the node itself. CCOrbitCamera describes the
 * eye by a radius and two angles: initWithDuration stores them, startWithTarget fills in those
 * left open from the camera's present position, and update turns the interpolated values back into
 * an eye point. Radii are counted in units of CCCamera::getZEye(), and angles are given in degrees
 * but used in radians.
 */
#include "CCActionCamera.h"

#include "CCCamera.h"
#include "CCNode.h"
#include "CCZone.h"

NS_CC_BEGIN

// -- CCActionCamera

void CCActionCamera::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);

    CCCamera* camera = pTarget->getCamera();
    camera->getCenterXYZ(&m_fCenterXOrig, &m_fCenterYOrig, &m_fCenterZOrig);
    camera->getEyeXYZ(&m_fEyeXOrig, &m_fEyeYOrig, &m_fEyeZOrig);
    camera->getUpXYZ(&m_fUpXOrig, &m_fUpYOrig, &m_fUpZOrig);
}

CCActionInterval* CCActionCamera::reverse()
{
    // Replays this action with its time running backwards, which suits update methods that depend
    // on the progress value alone.
    return CCReverseTime::create(this);
}

// -- CCOrbitCamera

CCOrbitCamera* CCOrbitCamera::create(float t, float radius, float deltaRadius, float angleZ,
                                     float deltaAngleZ, float angleX, float deltaAngleX)
{
    CCOrbitCamera* pRet = new CCOrbitCamera();
    if (pRet->initWithDuration(t, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

CCObject* CCOrbitCamera::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCOrbitCamera)
    CCActionInterval::copyWithZone(pZone);
    // Passes the current values, so a copy made after a start carries the angles and radius found
    // then, not the NaN placeholders.
    pRet->initWithDuration(m_fDuration, m_fRadius, m_fDeltaRadius, m_fAngleZ, m_fDeltaAngleZ,
                           m_fAngleX, m_fDeltaAngleX);
    CC_ACTION_COPY_END()
}

bool CCOrbitCamera::initWithDuration(float t, float radius, float deltaRadius, float angleZ,
                                     float deltaAngleZ, float angleX, float deltaAngleX)
{
    if (!CCActionInterval::initWithDuration(t))
    {
        return false;
    }
    m_fRadius = radius;
    m_fDeltaRadius = deltaRadius;
    m_fAngleZ = angleZ;
    m_fDeltaAngleZ = deltaAngleZ;
    m_fAngleX = angleX;
    m_fDeltaAngleX = deltaAngleX;

    // Only the deltas are converted here; the start angles may still be NaN and wait for
    // startWithTarget.
    m_fRadDeltaZ = (float)CC_DEGREES_TO_RADIANS(deltaAngleZ);
    m_fRadDeltaX = (float)CC_DEGREES_TO_RADIANS(deltaAngleX);
    return true;
}

void CCOrbitCamera::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    float r, zenith, azimuth;
    // Must come after the base call, because sphericalRadius reads the camera through m_pTarget.
    this->sphericalRadius(&r, &zenith, &azimuth);
    // NaN means "begin from where the camera is". The value found replaces it, so a second start
    // reuses the first one's.
    if (isnan(m_fRadius))
    {
        m_fRadius = r;
    }
    if (isnan(m_fAngleZ))
    {
        m_fAngleZ = (float)CC_RADIANS_TO_DEGREES(zenith);
    }
    if (isnan(m_fAngleX))
    {
        m_fAngleX = (float)CC_RADIANS_TO_DEGREES(azimuth);
    }

    m_fRadZ = (float)CC_DEGREES_TO_RADIANS(m_fAngleZ);
    m_fRadX = (float)CC_DEGREES_TO_RADIANS(m_fAngleX);
}

void CCOrbitCamera::update(float dt)
{
    // Here dt is the progress from 0 to 1, not seconds. Radius 1 with delta 1 gives 1.5 eye
    // distances at 0.5.
    float r = (m_fRadius + m_fDeltaRadius * dt) * CCCamera::getZEye();
    float za = m_fRadZ + m_fRadDeltaZ * dt;
    float xa = m_fRadX + m_fRadDeltaX * dt;

    // za is measured from the z axis and xa around it: za = 0 puts the eye straight in front,
    // while 90 degrees with xa = 0 puts it on the x side.
    float i = sinf(za) * cosf(xa) * r + m_fCenterXOrig;
    float j = sinf(za) * sinf(xa) * r + m_fCenterYOrig;
    float k = cosf(za) * r + m_fCenterZOrig;

    m_pTarget->getCamera()->setEyeXYZ(i, j, k);
}

void CCOrbitCamera::sphericalRadius(float* newRadius, float* zenith, float* azimuth)
{
    float ex, ey, ez, cx, cy, cz, x, y, z;
    float r; // radius
    float s;

    CCCamera* pCamera = m_pTarget->getCamera();
    pCamera->getEyeXYZ(&ex, &ey, &ez);
    pCamera->getCenterXYZ(&cx, &cy, &cz);

    x = ex - cx;
    y = ey - cy;
    z = ez - cz;

    r = sqrtf(powf(x, 2) + powf(y, 2) + powf(z, 2));
    s = sqrtf(powf(x, 2) + powf(y, 2));
    // Avoids dividing by zero when the eye is straight in front of the centre; y is 0 then too, so
    // the azimuth comes out as 0.
    if (s == 0.0f)
    {
        s = FLT_EPSILON;
    }
    if (r == 0.0f)
    {
        r = FLT_EPSILON;
    }

    *zenith = acosf(z / r);
    // asinf covers only -90 to 90 degrees, so the left half is mirrored: x = -1, y = 1 gives 180 -
    // 45 = 135 degrees.
    if (x < 0)
    {
        *azimuth = (float)M_PI - asinf(y / s);
    }
    else
    {
        *azimuth = asinf(y / s);
    }

    *newRadius = r / CCCamera::getZEye();
}

NS_CC_END
