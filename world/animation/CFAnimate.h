#ifndef WORLD_ANIMATION_CFANIMATE_H
#define WORLD_ANIMATION_CFANIMATE_H

// CFAnimate: steps a CFSprite through the frames of a CFAnimation in time, loop after loop,
// and tells which frame it has just shown (its index, from 0): to a native listener when one
// is set, otherwise to a Lua frame-event handler. One update shows at most one frame, so
// frames whose times a long step passed are shown one per following update.

#include <vector>
#include "CCActionInterval.h"

namespace QZRM {

class CFAnimation;
class ClipFrame;
class FrameEvent;

typedef void (cocos2d::CCObject::*SEL_FrameEventHandler)(FrameEvent* event);
#define frameevent_selector(_SELECTOR) (QZRM::SEL_FrameEventHandler)(&_SELECTOR)

class CFAnimate : public cocos2d::CCActionInterval
{
public:
    // Null for a null animation. Runs total delay units x delay per unit x loops seconds.
    static CFAnimate* create(CFAnimation* animation);

    CFAnimate();
    virtual ~CFAnimate();

    bool initWithAnimation(CFAnimation* animation);

    // The target is a CFSprite; any other node is left as it is.
    virtual void startWithTarget(cocos2d::CCNode* pTarget);
    virtual void update(float t);
    // Puts back the frame the sprite showed at the start when the animation asks for it.
    virtual void stop(void);
    // The frames copied in reverse order, same timing and restore flag; no handlers.
    virtual cocos2d::CCActionInterval* reverse(void);
    // Plays a copy of the animation; no handlers. Not autoreleased.
    virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* pZone);

    virtual CFAnimation* getAnimation() { return m_pAnimation; }
    virtual void setAnimation(CFAnimation* animation);
    virtual unsigned int getNextFrame() { return m_uNextFrame; }
    // An index outside the frames gives 0.
    virtual void setNextFrame(int index);
    // 1 when done; 0 from the third pass on; otherwise the part of the frames shown.
    virtual float getPlayProgress();

    // The handler hears each frame index shown; the previous handler is released.
    void registerScriptFrameEventHandler(int handler);
    void unregisterScriptFrameEventHandler();
    int getScriptFrameEventHandler() const { return m_nFrameEventHandler; }

    // A native listener, heard instead of the script handler; the target is not retained.
    void setFrameListener(cocos2d::CCObject* target, SEL_FrameEventHandler selector);

private:
    void raiseFrameEvent(unsigned int index);

    CFAnimation* m_pAnimation;
    unsigned int m_uNextFrame;
    std::vector<float> m_splitTimes;
    ClipFrame* m_pStartFrame;
    unsigned int m_uExecutedLoops;
    cocos2d::CCObject* m_pListenerTarget;
    SEL_FrameEventHandler m_pListenerSelector;
    int m_nFrameEventHandler;
};

} // namespace QZRM

#endif
