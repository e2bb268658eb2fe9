/*
 * Turns elapsed time into frame changes on a sprite. initWithAnimation takes the run time and a
 * table of frame start times from the animation, startWithTarget rewinds the frame and loop
 * counters, and update compares the progress inside the current pass with the table to show the
 * next due frame and report its index. The table and run time are taken once, so later changes to
 * the animation's delays do not reach an action already set up.
 */
#include "world/animation/CFAnimate.h"

#include <math.h>
#include "CCArray.h"
#include "CCLuaEngine.h"
#include "CCZone.h"
#include "ui/UIScriptEvents.h"
#include "world/animation/CFAnimation.h"
#include "world/animation/CFSprite.h"
#include "world/animation/ClipFrame.h"
#include "world/animation/FrameEvent.h"

USING_NS_CC;

namespace QZRM {

CFAnimate* CFAnimate::create(CFAnimation* animation)
{
    CFAnimate* animate = new CFAnimate();
    if (animate->initWithAnimation(animation))
    {
        animate->autorelease();
        return animate;
    }
    delete animate;
    return NULL;
}

CFAnimate::CFAnimate()
    : m_pAnimation(NULL)
    , m_uNextFrame(0)
    , m_pStartFrame(NULL)
    , m_uExecutedLoops(0)
    , m_pListenerTarget(NULL)
    , m_pListenerSelector(NULL)
    , m_nFrameEventHandler(0)
{}

CFAnimate::~CFAnimate()
{
    unregisterScriptFrameEventHandler();
    CC_SAFE_RELEASE(m_pAnimation);
    CC_SAFE_RELEASE(m_pStartFrame);
}

bool CFAnimate::initWithAnimation(CFAnimation* animation)
{
    if (!animation)
    {
        return false;
    }
    float duration = animation->getDuration();
    // Two loops of a 1.5 second pass give a run time of 3 seconds.
    if (!CCActionInterval::initWithDuration(duration * animation->getLoops()))
    {
        return false;
    }
    m_uNextFrame = 0;
    setAnimation(animation);
    CC_SAFE_RELEASE_NULL(m_pStartFrame);
    m_uExecutedLoops = 0;

    // each frame's start as a fraction of one pass (not a number when the pass takes no time:
    // such frames never show)
    CCArray* frames = animation->getFrames();
    m_splitTimes.clear();
    m_splitTimes.reserve(frames ? frames->count() : 0);
    float total = animation->getTotalDelayUnits();
    float units = 0.0f;
    CCObject* frame = NULL;
    CCARRAY_FOREACH(frames, frame)
    {
        // The units are raised after the push, so each entry is where a frame starts: delays of 1,
        // 2 and 1 give 0, 0.25 and 0.75.
        m_splitTimes.push_back(((duration / total) * units) / duration);
        units += ((ClipFrame*)frame)->getDelay();
    }
    return true;
}

void CFAnimate::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // An action can be started again, as inside a repeat, so the frame kept from the last run is
    // dropped first.
    CC_SAFE_RELEASE_NULL(m_pStartFrame);
    CFSprite* sprite = dynamic_cast<CFSprite*>(pTarget);
    if (sprite && m_pAnimation->getRestoreOriginalFrame())
    {
        m_pStartFrame = sprite->displayFrame();
        CC_SAFE_RETAIN(m_pStartFrame);
    }
    m_uNextFrame = 0;
    m_uExecutedLoops = 0;
}

void CFAnimate::update(float t)
{
    // At t = 1 the value is left whole: fmodf would wrap it to 0 and the last frames of the final
    // pass could not come due. With 3 loops, t = 0.5 becomes 1.5, which is loop 1 at 0.5 of the
    // pass.
    if (t < 1.0f)
    {
        t *= m_pAnimation->getLoops();
        unsigned int loop = (unsigned int)t;
        if (loop > m_uExecutedLoops)
        {
            // The loop count goes up by one per update, so a step that jumps over two passes is
            // caught up in two updates, each going back to frame 0.
            m_uNextFrame = 0;
            m_uExecutedLoops++;
        }
        t = fmodf(t, 1.0f);
    }

    CFSprite* sprite = dynamic_cast<CFSprite*>(m_pTarget);
    CCArray* frames = m_pAnimation->getFrames();
    if (!sprite || !frames)
    {
        return;
    }
    // frames added after the split times were taken have no time: they are never shown
    unsigned int count = MIN(frames->count(), (unsigned int)m_splitTimes.size());
    for (unsigned int i = m_uNextFrame; i < count; ++i)
    {
        if (m_splitTimes[i] <= t)
        {
            sprite->setDisplayFrame((ClipFrame*)frames->objectAtIndex(i));
            raiseFrameEvent(i);
            // Written after the event, so an index that a listener passes to setNextFrame during
            // the event is replaced.
            m_uNextFrame = i + 1;
            break;
        }
    }
}

void CFAnimate::raiseFrameEvent(unsigned int index)
{
    if (m_pListenerTarget && m_pListenerSelector)
    {
        (m_pListenerTarget->*m_pListenerSelector)(FrameEvent::create((int)index));
        return;
    }
    CCLuaEngine* engine = CCLuaEngine::installedEngine();
    if (m_nFrameEventHandler && engine)
    {
        engine->executeFrameEvent(m_nFrameEventHandler, (int)index);
    }
}

void CFAnimate::stop(void)
{
    // The target is read before the base stop, which clears m_pTarget.
    CFSprite* sprite = dynamic_cast<CFSprite*>(m_pTarget);
    if (sprite && m_pAnimation->getRestoreOriginalFrame())
    {
        sprite->setDisplayFrame(m_pStartFrame);
    }
    CCActionInterval::stop();
}

CCActionInterval* CFAnimate::reverse(void)
{
    CCArray* frames = m_pAnimation->getFrames();
    CCArray* reversed = CCArray::createWithCapacity(frames ? frames->count() : 0);
    CCObject* frame = NULL;
    CCARRAY_FOREACH_REVERSE(frames, frame)
    {
        CCObject* copy = frame->copy();
        reversed->addObject(copy);
        // copy() hands over a reference and the array takes its own, so the first one is given
        // back.
        copy->release();
    }
    CFAnimation* animation =
        CFAnimation::create(reversed, m_pAnimation->getDelayPerUnit(), m_pAnimation->getLoops());
    animation->setRestoreOriginalFrame(m_pAnimation->getRestoreOriginalFrame());
    return create(animation);
}

CCObject* CFAnimate::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CFAnimate)
    CCActionInterval::copyWithZone(pZone);
    CFAnimation* animation = (CFAnimation*)m_pAnimation->copy();
    pRet->initWithAnimation(animation);
    // The new action retains the animation copy in setAnimation, so the reference from copy() is
    // dropped here.
    animation->release();
    CC_ACTION_COPY_END()
}

void CFAnimate::setAnimation(CFAnimation* animation)
{
    // Swaps the animation alone: the run time and the frame start times stay as initWithAnimation
    // took them.
    if (animation != m_pAnimation)
    {
        CC_SAFE_RETAIN(animation);
        CC_SAFE_RELEASE(m_pAnimation);
        m_pAnimation = animation;
    }
}

void CFAnimate::setNextFrame(int index)
{
    unsigned int count = m_pAnimation ? m_pAnimation->getFrameCount() : 0;
    m_uNextFrame = (index >= 0 && index < (int)count) ? (unsigned int)index : 0;
}

float CFAnimate::getPlayProgress()
{
    if (isDone())
    {
        return 1.0f;
    }
    if (m_uExecutedLoops >= 2)
    {
        return 0.0f;
    }
    unsigned int count = m_pAnimation ? m_pAnimation->getFrameCount() : 0;
    if (count == 0)
    {
        return 0.0f;
    }
    // Unless setNextFrame moved it, the next frame's index equals the number of frames shown in
    // this pass: 2 of 8 gives 0.25. The second pass counts from 0 again.
    return MIN(1.0f, (float)m_uNextFrame / (float)count);
}

void CFAnimate::registerScriptFrameEventHandler(int handler)
{
    unregisterScriptFrameEventHandler();
    m_nFrameEventHandler = handler;
}

void CFAnimate::unregisterScriptFrameEventHandler()
{
    UIScriptEvents::releaseHandler(m_nFrameEventHandler);
}

void CFAnimate::setFrameListener(CCObject* target, SEL_FrameEventHandler selector)
{
    // The target has to stay alive while it is set, as only its pointer is kept. Passing nulls
    // gives the events back to the script handler.
    m_pListenerTarget = target;
    m_pListenerSelector = selector;
}

} // namespace QZRM
