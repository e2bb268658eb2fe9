/*
 * Glides a float from one value to another on a target that implements CCActionTweenDelegate;
 * startWithTarget must run before update, because it sets the difference that update scales.
 */
#include "CCActionTween.h"

NS_CC_BEGIN

CCActionTween* CCActionTween::create(float aDuration, const char* key, float from, float to)
{
    CCActionTween* pRet = new CCActionTween();
    if (pRet->initWithDuration(aDuration, key, from, to))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

bool CCActionTween::initWithDuration(float aDuration, const char* key, float from, float to)
{
    if (key == NULL || !CCActionInterval::initWithDuration(aDuration))
    {
        return false;
    }
    m_strKey = key;
    m_fTo = to;
    m_fFrom = from;
    m_fDelta = 0;
    return true;
}

void CCActionTween::startWithTarget(CCNode* pTarget)
{
    CCAssert(dynamic_cast<CCActionTweenDelegate*>(pTarget),
             "target must implement CCActionTweenDelegate");
    CCActionInterval::startWithTarget(pTarget);
    m_fDelta = m_fTo - m_fFrom;
}

void CCActionTween::update(float dt)
{
    CCActionTweenDelegate* pDelegate = dynamic_cast<CCActionTweenDelegate*>(m_pTarget);
    if (pDelegate)
    {
        // Counting back from the end value makes the last step, dt = 1, deliver exactly m_fTo.
        // From 10 to 30, dt = 0.25 gives 30 - 20 * 0.75 = 15.
        pDelegate->updateTweenAction(m_fTo - m_fDelta * (1 - dt), m_strKey.c_str());
    }
}

CCActionInterval* CCActionTween::reverse()
{
    return CCActionTween::create(m_fDuration, m_strKey.c_str(), m_fTo, m_fFrom);
}

NS_CC_END
