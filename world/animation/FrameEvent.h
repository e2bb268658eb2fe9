#ifndef WORLD_ANIMATION_FRAMEEVENT_H
#define WORLD_ANIMATION_FRAMEEVENT_H

// FrameEvent: what a CFAnimate tells its native frame listener when it shows a frame: the
// frame's index in the animation, counted from 0.

#include "CCTouch.h"

namespace QZRM {

class FrameEvent : public cocos2d::CCEvent
{
public:
    static FrameEvent* create(int frameIndex);

    FrameEvent()
        : m_nFrameIndex(0)
    {}

    virtual int getFrameIndex() { return m_nFrameIndex; }
    virtual void setFrameIndex(int frameIndex) { m_nFrameIndex = frameIndex; }

private:
    int m_nFrameIndex;
};

} // namespace QZRM

#endif
