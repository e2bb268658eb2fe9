#ifndef __CCACTIONTWEEN_H__
#define __CCACTIONTWEEN_H__

#include <string>
#include "CCActionInterval.h"

NS_CC_BEGIN

/** What a CCActionTween drives: a named float property of the target. */
class CC_DLL CCActionTweenDelegate
{
public:
    virtual ~CCActionTweenDelegate() {}
    virtual void updateTweenAction(float value, const char* key) = 0;
};

/** Moves a named property of a CCActionTweenDelegate target from one value to another. */
class CC_DLL CCActionTween : public CCActionInterval
{
public:
    static CCActionTween* create(float aDuration, const char* key, float from, float to);

    bool initWithDuration(float aDuration, const char* key, float from, float to);

    void startWithTarget(CCNode* pTarget);
    void update(float dt);
    CCActionInterval* reverse();

    std::string m_strKey;
    float m_fFrom, m_fTo;
    float m_fDelta;
};

NS_CC_END

#endif
