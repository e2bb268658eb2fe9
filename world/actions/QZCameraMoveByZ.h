#ifndef WORLD_ACTIONS_QZCAMERAMOVEBYZ_H
#define WORLD_ACTIONS_QZCAMERAMOVEBYZ_H

// QZCameraMoveByZ: moves the eye of the target node's camera along Z by a distance over the
// action's duration. Only the eye's z changes: its x and y, the centre and the up vector stay
// as they are, also when something else changes them meanwhile.

#include "CCActionInterval.h"

namespace QZRM {

class QZCameraMoveByZ : public cocos2d::CCActionInterval
{
public:
    static QZCameraMoveByZ* create(float duration, float deltaZ);

    QZCameraMoveByZ();
    bool initWithDuration(float duration, float deltaZ);

    virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* pZone);
    // Keeps the camera's eye z at the start.
    virtual void startWithTarget(cocos2d::CCNode* pTarget);
    virtual void update(float t);
    // The same duration, the opposite distance.
    virtual cocos2d::CCActionInterval* reverse(void);

    float getDeltaZ() const { return m_fDeltaZ; }

protected:
    float m_fStartZ;
    float m_fDeltaZ;
};

} // namespace QZRM

#endif
