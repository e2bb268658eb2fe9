/*
 * Builds an autoreleased event around one frame index, so a caller that keeps it must retain it.
 */
#include "world/animation/FrameEvent.h"

namespace QZRM {

FrameEvent* FrameEvent::create(int frameIndex)
{
    FrameEvent* event = new FrameEvent();
    event->setFrameIndex(frameIndex);
    event->autorelease();
    return event;
}

} // namespace QZRM
