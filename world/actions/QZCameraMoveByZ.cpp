/*
 * Slides a camera's eye along Z from wherever it stands when the action starts. The start is read
 * once per run and each step sets start plus fraction times distance, so rounding does not pile up
 * between steps.
 */
#include "world/actions/QZCameraMoveByZ.h"

#include "CCCamera.h"
#include "CCNode.h"
#include "CCZone.h"

USING_NS_CC;

namespace QZRM {

QZCameraMoveByZ* QZCameraMoveByZ::create(float duration, float deltaZ)
{
    QZCameraMoveByZ* action = new QZCameraMoveByZ();
    action->initWithDuration(duration, deltaZ);
    action->autorelease();
    return action;
}

QZCameraMoveByZ::QZCameraMoveByZ()
    : m_fStartZ(0.0f)
    , m_fDeltaZ(0.0f)
{}

bool QZCameraMoveByZ::initWithDuration(float duration, float deltaZ)
{
    if (!CCActionInterval::initWithDuration(duration))
    {
        return false;
    }
    m_fDeltaZ = deltaZ;
    return true;
}

CCObject* QZCameraMoveByZ::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(QZCameraMoveByZ)
    CCActionInterval::copyWithZone(pZone);
    // The base class knows nothing of the distance, so it is passed on here; the copy reads its
    // own start z when it is started.
    pRet->initWithDuration(m_fDuration, m_fDeltaZ);
    CC_ACTION_COPY_END()
}

void QZCameraMoveByZ::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    float x, y;
    pTarget->getCamera()->getEyeXYZ(&x, &y, &m_fStartZ);
}

void QZCameraMoveByZ::update(float t)
{
    if (!m_pTarget)
    {
        return;
    }
    CCCamera* camera = m_pTarget->getCamera();
    float x, y, z;
    camera->getEyeXYZ(&x, &y, &z);
    // From a start of 100 with a distance of -40, t = 0.25 gives 90 and t = 1 gives 60.
    camera->setEyeXYZ(x, y, m_fStartZ + t * m_fDeltaZ);
}

CCActionInterval* QZCameraMoveByZ::reverse(void)
{
    return create(m_fDuration, -m_fDeltaZ);
}

} // namespace QZRM
