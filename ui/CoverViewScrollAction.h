#ifndef UI_COVERVIEWSCROLLACTION_H
#define UI_COVERVIEWSCROLLACTION_H

#include "CCActionInterval.h"

namespace QZRM {

// Scrolls the card strip of the CoverView it runs on by a distance over its duration, in
// steps that follow the progress (and so any easing around it), re-scaling the cards as it goes.
class CoverViewScrollAction : public cocos2d::CCActionInterval
{
public:
    CoverViewScrollAction();

    static CoverViewScrollAction* create(float duration, int distance);
    bool initWithDistance(float duration, int distance);

    virtual void update(float progress);
    virtual void startWithTarget(cocos2d::CCNode* target);
    virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* zone);

    int getDistance() const { return m_nDistance; }

private:
    int m_nDistance;
    float m_fLastProgress;
};

} // namespace QZRM

#endif
