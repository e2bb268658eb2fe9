/*
 * Declares the time-based actions that animate a node by turning elapsed time into a progress
 * value between 0 and 1. An action is started on a target with startWithTarget(), where most leaf
 * actions capture the node's current state, then step() advances the clock and feeds update(), and
 * stop() ends it. Composite actions such as sequences, repeats and spawns hold retained child
 * actions and drive them through the same start, update and stop calls, remapping the progress for
 * each child. The relative actions can be reversed from their own parameters, whereas an absolute
 * one depends on a start state known only once it runs.
 */
#ifndef __ACTION_CCINTERVAL_ACTION_H__
#define __ACTION_CCINTERVAL_ACTION_H__

#include "CCNode.h"
#include "CCAction.h"
#include "CCProtocols.h"
#include "ccTypes.h"
#include "CCArray.h"
#include <vector>

NS_CC_BEGIN

/** An action that runs for a duration: step() adds the frame's time and calls
 *  update() with the progress from 0 to 1. A duration of 0 completes in the first step. */
class CC_DLL CCActionInterval : public CCFiniteTimeAction
{
public:
    CCActionInterval()
        : m_elapsed(0)
        , m_bFirstTick(true)
    {}

    inline float getElapsed(void) { return m_elapsed; }

    bool initWithDuration(float d);

    virtual bool isDone(void);

    // Follows the zone protocol: a subclass puts its new object in the zone and passes it up, so
    // that each base class fills in its own part instead of allocating another object. A subclass
    // with extra parameters needs its own override to carry them over.
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void step(float dt);
    // Rewinds the clock as well as storing the target, so an override must call the base version
    // before relying on either. This rewind is what lets composites run the same child again.
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCActionInterval* reverse(void);

    static CCActionInterval* create(float d);

    // extension of the action's progress (the easing actions use it)
    void setAmplitudeRate(float amp);
    float getAmplitudeRate(void);

protected:
    float m_elapsed;
    // True until the first step after a start. That step sets the elapsed time to 0 instead of
    // adding dt, so a long frame before the start does not make the action skip ahead.
    bool m_bFirstTick;
};

/** Runs two (or more) actions one after the other. */
class CC_DLL CCSequence : public CCActionInterval
{
public:
    CCSequence()
        : m_split(0)
        , m_last(-1)
    {
        // The destructor releases both slots, so they must be null in case init never ran.
        m_pActions[0] = m_pActions[1] = NULL;
    }
    ~CCSequence(void);

    bool initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    // Picks the child by comparing t with m_split and rescales t to that child's own 0 to 1 range.
    // When the boundary has been crossed since the last call, the first child is brought to
    // progress 1 and stopped before the second starts, even if a long frame skipped the first one
    // entirely.
    virtual void update(float t);
    // Reverses both children and also swaps their order, so both must support reverse().
    virtual CCActionInterval* reverse(void);

    /** NULL-terminated list of actions. */
    static CCFiniteTimeAction* create(CCFiniteTimeAction* pAction1, ...);
    static CCFiniteTimeAction* create(CCArray* arrayOfActions);
    // Folds the list into nested pairs: A, B, C becomes a sequence of (A, B) followed by C.
    // Reading stops at the NULL, so a list without one runs past the real arguments.
    static CCFiniteTimeAction* createWithVariableList(CCFiniteTimeAction* pAction1, va_list args);
    static CCSequence* createWithTwoActions(CCFiniteTimeAction* pActionOne,
                                            CCFiniteTimeAction* pActionTwo);

protected:
    CCFiniteTimeAction* m_pActions[2];
    // Share of the total duration taken by the first child. With children of 1 s and 3 s it is
    // 0.25, so a total progress of 0.5 gives the second child (0.5 - 0.25) / 0.75, about 0.33.
    float m_split;
    // Index of the child that ran in the previous update, or -1 when neither has started. It tells
    // update() when to switch children and stop() which child to end.
    int m_last;
};

/** Repeats an action a number of times. */
class CC_DLL CCRepeat : public CCActionInterval
{
public:
    CCRepeat()
        : m_uTimes(0)
        , m_uTotal(0)
        , m_fNextDt(0)
        , m_bActionInstant(false)
        , m_pInnerAction(NULL)
    {}
    ~CCRepeat(void);

    bool initWithAction(CCFiniteTimeAction* pAction, unsigned int times);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    // Maps the overall progress to one run of the inner action: with 4 repeats, 0.35 becomes 1.4,
    // which is progress 0.4 of the second run. Each run that is passed gets a final update(1), a
    // stop and a fresh start, so several short runs can complete within one frame.
    virtual void update(float dt);
    // Decided by the number of finished runs, not by the elapsed time as in the base class.
    virtual bool isDone(void);
    virtual CCActionInterval* reverse(void);

    inline void setInnerAction(CCFiniteTimeAction* pAction)
    {
        if (m_pInnerAction != pAction)
        {
            // Retain comes before release because the old action may hold the last reference to
            // the new one.
            CC_SAFE_RETAIN(pAction);
            CC_SAFE_RELEASE(m_pInnerAction);
            m_pInnerAction = pAction;
        }
    }
    inline CCFiniteTimeAction* getInnerAction() { return m_pInnerAction; }

    static CCRepeat* create(CCFiniteTimeAction* pAction, unsigned int times);

protected:
    unsigned int m_uTimes;
    unsigned int m_uTotal;
    // Overall progress at which the current run ends. It grows by one run's share each time, for
    // example 0.25, 0.5, 0.75 with 4 repeats.
    float m_fNextDt;
    // Set when the inner action is an instant one, which has no duration to spread progress over
    // and so needs its own handling of the last run.
    bool m_bActionInstant;
    CCFiniteTimeAction* m_pInnerAction;
};

/** Repeats an interval action until stopped. */
class CC_DLL CCRepeatForever : public CCActionInterval
{
public:
    CCRepeatForever()
        : m_pInnerAction(NULL)
    {}
    virtual ~CCRepeatForever();

    bool initWithAction(CCActionInterval* pAction);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    // Steps the inner action directly instead of going through update(). When a run ends, the
    // overshoot is carried into the next: a 1 s action that has reached 1.02 s restarts and
    // receives the remaining 0.02 s, so loops do not drift.
    virtual void step(float dt);
    // Stays false, so the action ends only when it is stopped from outside. That also makes it
    // unsuitable as a child of a sequence or repeat, which drive their children by update() and a
    // finite duration.
    virtual bool isDone(void);
    virtual CCActionInterval* reverse(void);

    inline void setInnerAction(CCActionInterval* pAction)
    {
        if (m_pInnerAction != pAction)
        {
            CC_SAFE_RETAIN(pAction);
            CC_SAFE_RELEASE(m_pInnerAction);
            m_pInnerAction = pAction;
        }
    }
    inline CCActionInterval* getInnerAction() { return m_pInnerAction; }

    static CCRepeatForever* create(CCActionInterval* pAction);

protected:
    // Typed as an interval action, not just a finite one, because the restart logic needs its
    // elapsed time.
    CCActionInterval* m_pInnerAction;
};

/** Runs actions at the same time; the shorter ones are padded with a delay. */
class CC_DLL CCSpawn : public CCActionInterval
{
public:
    CCSpawn()
        : m_pOne(NULL)
        , m_pTwo(NULL)
    {}
    ~CCSpawn(void);

    // The duration becomes the longer of the two. With 2 s and 5 s, the first action is wrapped in
    // a sequence with a 3 s delay, so both children can take the same progress value unscaled.
    bool initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);

    /** NULL-terminated list of actions. */
    static CCFiniteTimeAction* create(CCFiniteTimeAction* pAction1, ...);
    static CCFiniteTimeAction* createWithVariableList(CCFiniteTimeAction* pAction1, va_list args);
    static CCFiniteTimeAction* create(CCArray* arrayOfActions);
    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* pAction1,
                                         CCFiniteTimeAction* pAction2);

protected:
    CCFiniteTimeAction* m_pOne;
    CCFiniteTimeAction* m_pTwo;
};

/** Rotates to an angle (degrees), the short way round. */
class CC_DLL CCRotateTo : public CCActionInterval
{
public:
    bool initWithDuration(float fDuration, float fDeltaAngle);

    virtual CCObject* copyWithZone(CCZone* pZone);
    // Computes the turn from the current rotation and shifts it by 360 when it exceeds 180 either
    // way. From 350 to 10 the raw difference is -340, which becomes +20.
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);

    static CCRotateTo* create(float fDuration, float fDeltaAngle);

protected:
    float m_fDstAngle;
    float m_fStartAngle;
    float m_fDiffAngle;
};

/** Rotates by an angle (degrees). */
class CC_DLL CCRotateBy : public CCActionInterval
{
public:
    bool initWithDuration(float fDuration, float fDeltaAngle);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);

    static CCRotateBy* create(float fDuration, float fDeltaAngle);

protected:
    // Applied in full without wrapping, so 720 gives two complete turns.
    float m_fAngle;
    float m_fStartAngle;
};

/** Moves to a position. */
class CC_DLL CCMoveTo : public CCActionInterval
{
public:
    bool initWithDuration(float duration, const CCPoint& position);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);

    static CCMoveTo* create(float duration, const CCPoint& position);

protected:
    CCPoint m_endPosition;
    CCPoint m_startPosition;
    // End minus start, worked out at start time; update() places the node at start plus this times
    // the progress.
    CCPoint m_delta;
};

/** Moves by an offset. */
class CC_DLL CCMoveBy : public CCMoveTo
{
public:
    bool initWithDuration(float duration, const CCPoint& position);

    virtual CCObject* copyWithZone(CCZone* pZone);
    // The inherited version derives m_delta from an end position, so the offset given at init has
    // to be preserved across that call.
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCActionInterval* reverse(void);

    static CCMoveBy* create(float duration, const CCPoint& position);
};

/** Skews to the given angles (degrees). */
class CC_DLL CCSkewTo : public CCActionInterval
{
public:
    CCSkewTo();
    virtual bool initWithDuration(float t, float sx, float sy);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);

    static CCSkewTo* create(float t, float sx, float sy);

protected:
    float m_fSkewX;
    float m_fSkewY;
    float m_fStartSkewX;
    float m_fStartSkewY;
    float m_fEndSkewX;
    float m_fEndSkewY;
    float m_fDeltaX;
    float m_fDeltaY;
};

/** Skews by the given angles (degrees). */
class CC_DLL CCSkewBy : public CCSkewTo
{
public:
    virtual bool initWithDuration(float t, float sx, float sy);
    // Replaces the differences computed by the base class with the requested angles, and sets the
    // end angles to start plus delta.
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCActionInterval* reverse(void);

    static CCSkewBy* create(float t, float deltaSkewX, float deltaSkewY);
};

/** Jumps by an offset in parabolic hops. */
class CC_DLL CCJumpBy : public CCActionInterval
{
public:
    bool initWithDuration(float duration, const CCPoint& position, float height,
                          unsigned int jumps);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    // Adds a parabola to a straight line. The fraction f of the current hop gives a height of 4 *
    // height * f * (1 - f): with 3 jumps at progress 0.5, f is 0.5 and the node is at full height
    // above the line.
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);

    static CCJumpBy* create(float duration, const CCPoint& position, float height,
                            unsigned int jumps);

protected:
    CCPoint m_startPosition;
    CCPoint m_delta;
    float m_height;
    unsigned int m_nJumps;
};

/** Jumps to a position in parabolic hops. */
class CC_DLL CCJumpTo : public CCJumpBy
{
public:
    // Turns the destination into an offset once the start position is known, since the inherited
    // update() works relative to the start: from x 100 to x 300 the offset is 200.
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCJumpTo* create(float duration, const CCPoint& position, float height, int jumps);
};

/** A cubic Bezier curve: the end point and two control points. */
typedef struct _ccBezierConfig
{
    // Comes first, ahead of the control points, which matters to code that fills the struct with a
    // brace list.
    CCPoint endPosition;
    CCPoint controlPoint_1;
    CCPoint controlPoint_2;
} ccBezierConfig;

/** Moves along a cubic Bezier curve relative to the start. */
class CC_DLL CCBezierBy : public CCActionInterval
{
public:
    bool initWithDuration(float t, const ccBezierConfig& c);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    // Negates the end point, swaps the control points and shifts them by the negated end. On one
    // axis, end 100 with controls 20 and 70 becomes end -100 with controls -30 and -80.
    virtual CCActionInterval* reverse(void);

    static CCBezierBy* create(float t, const ccBezierConfig& c);

protected:
    ccBezierConfig m_sConfig;
    CCPoint m_startPosition;
};

/** Moves along a cubic Bezier curve in absolute coordinates. */
class CC_DLL CCBezierTo : public CCBezierBy
{
public:
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCBezierTo* create(float t, const ccBezierConfig& c);

protected:
    // The absolute points as given. They are kept apart from m_sConfig, which receives the version
    // relative to the current start position, so a later start from elsewhere can compute it
    // afresh.
    ccBezierConfig m_sToConfig;
};

/** Scales to a factor. */
class CC_DLL CCScaleTo : public CCActionInterval
{
public:
    bool initWithDuration(float duration, float s);
    bool initWithDuration(float duration, float sx, float sy);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);

    static CCScaleTo* create(float duration, float s);
    static CCScaleTo* create(float duration, float sx, float sy);

protected:
    float m_fScaleX;
    float m_fScaleY;
    float m_fStartScaleX;
    float m_fStartScaleY;
    float m_fEndScaleX;
    float m_fEndScaleY;
    float m_fDeltaX;
    float m_fDeltaY;
};

/** Scales by a factor. */
class CC_DLL CCScaleBy : public CCScaleTo
{
public:
    // Turns the factor into a difference: a node at scale 2 scaled by 3 gets a delta of 2 * 3 - 2
    // = 4 and ends at 6.
    virtual void startWithTarget(CCNode* pTarget);
    // Uses the reciprocal factors, so a factor of 0 has no usable reverse.
    virtual CCActionInterval* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCScaleBy* create(float duration, float s);
    static CCScaleBy* create(float duration, float sx, float sy);
};

/** Blinks a number of times by toggling visibility; restores the visibility it found. */
class CC_DLL CCBlink : public CCActionInterval
{
public:
    bool initWithDuration(float duration, unsigned int uBlinks);

    virtual CCObject* copyWithZone(CCZone* pZone);
    // Splits the progress into one slice per blink, hidden in the first half and shown in the
    // second. With 2 blinks the node is hidden up to 0.25 and visible from there to 0.5.
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);
    virtual void startWithTarget(CCNode* pTarget);
    // The visibility has to be restored before the base stop(), which clears the target pointer.
    virtual void stop();

    static CCBlink* create(float duration, unsigned int uBlinks);

protected:
    unsigned int m_nTimes;
    bool m_bOriginalState;
};

/** Fades in to opacity 255 (the target must be a CCRGBAProtocol). */
class CC_DLL CCFadeIn : public CCActionInterval
{
public:
    // Sets the opacity to 255 times the progress whatever it was before, so a node that is already
    // opaque drops to 0 at the start.
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCFadeIn* create(float d);
};

/** Fades out to opacity 0 (the target must be a CCRGBAProtocol). */
class CC_DLL CCFadeOut : public CCActionInterval
{
public:
    // Sets 255 * (1 - progress), for example 204 at 0.2, without regard to the opacity the node
    // had.
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCFadeOut* create(float d);
};

/** Fades to an opacity (the target must be a CCRGBAProtocol). */
class CC_DLL CCFadeTo : public CCActionInterval
{
public:
    bool initWithDuration(float duration, GLubyte opacity);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    // Interpolates from the opacity read at start. Byte operands are promoted to int, so fading
    // down works: 200 to 50 gives 125 at half time.
    virtual void update(float time);

    static CCFadeTo* create(float duration, GLubyte opacity);

protected:
    GLubyte m_toOpacity;
    GLubyte m_fromOpacity;
};

/** Tints to a color (the target must be a CCRGBAProtocol). */
class CC_DLL CCTintTo : public CCActionInterval
{
public:
    bool initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);

    static CCTintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);

protected:
    ccColor3B m_to;
    ccColor3B m_from;
};

/** Tints by a color change (the target must be a CCRGBAProtocol). */
class CC_DLL CCTintBy : public CCActionInterval
{
public:
    bool initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);

    static CCTintBy* create(float duration, GLshort deltaRed, GLshort deltaGreen,
                            GLshort deltaBlue);

protected:
    // Signed and wider than a color byte, because a change may be negative or as large as 255
    // either way.
    GLshort m_deltaR;
    GLshort m_deltaG;
    GLshort m_deltaB;

    GLshort m_fromR;
    GLshort m_fromG;
    GLshort m_fromB;
};

/** Waits. */
class CC_DLL CCDelayTime : public CCActionInterval
{
public:
    // Does nothing; the action only contributes its duration, which is how sequences and spawns
    // use it as padding.
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCDelayTime* create(float d);
};

/** Plays an action backwards in time. */
class CC_DLL CCReverseTime : public CCActionInterval
{
public:
    ~CCReverseTime(void);
    CCReverseTime();

    bool initWithAction(CCFiniteTimeAction* pAction);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    // Passes 1 - time to the inner action, so 0.25 here is 0.75 there. The inner action must
    // therefore compute its state from the progress alone, not from earlier calls.
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);

    static CCReverseTime* create(CCFiniteTimeAction* pAction);

protected:
    CCFiniteTimeAction* m_pOther;
};

// Forward declarations suffice because these types are used only through pointers here.
class CCTexture2D;
class CCAnimation;
class CCSpriteFrame;

/** Shows the frames of an animation on a sprite. */
class CC_DLL CCAnimate : public CCActionInterval
{
public:
    CCAnimate();
    ~CCAnimate();

    bool initWithAnimation(CCAnimation* pAnimation);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    // Scales t by the loop count, takes the fraction as the position in the current loop, then
    // shows the frames whose split time has been reached, starting from m_nNextFrame. The target
    // must be a sprite, as it is cast without a check.
    virtual void update(float t);
    virtual CCActionInterval* reverse(void);

    static CCAnimate* create(CCAnimation* pAnimation);

    virtual CCAnimation* getAnimation() const;
    virtual void setAnimation(CCAnimation* pAnimation);

protected:
    CCAnimation* m_pAnimation;
    // Start of each frame as a fraction of one loop. Frames lasting 1, 1 and 2 units give 0, 0.25
    // and 0.5. Owned by this object.
    std::vector<float>* m_pSplitTimes;
    int m_nNextFrame;
    // Frame shown before the animation, held only if the animation asks for it to be restored;
    // stop() then puts it back.
    CCSpriteFrame* m_pOrigFrame;
    // Loops already completed. When the current loop number passes it, m_nNextFrame goes back to
    // 0.
    unsigned int m_uExecutedLoops;
};

/** Runs an action on another node than the one running this action. */
class CC_DLL CCTargetedAction : public CCActionInterval
{
public:
    CCTargetedAction();
    virtual ~CCTargetedAction();

    static CCTargetedAction* create(CCNode* pTarget, CCFiniteTimeAction* pAction);

    bool initWithTarget(CCNode* pTarget, CCFiniteTimeAction* pAction);

    virtual CCObject* copyWithZone(CCZone* pZone);
    // The inner action is started on the forced target, not on pTarget, which only hosts this
    // action.
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    virtual void update(float time);

    // The generated setter retains the new node and releases the old one. Changing it during a run
    // does not move the inner action, which took its target at start. The macro ends in public
    // access, so the next section needs its own specifier.
    CC_SYNTHESIZE_RETAIN(CCNode*, m_pForcedTarget, ForcedTarget);

private:
    CCFiniteTimeAction* m_pAction;
};

NS_CC_END

#endif
