#ifndef __ACTIONS_CCACTION_H__
#define __ACTIONS_CCACTION_H__

#include "CCObject.h"
#include "CCGeometry.h"
#include "ccMacros.h"

NS_CC_BEGIN

enum {
    //! Default tag
    kCCActionTagInvalid = -1,
};

class CCNode;

/** Something a node does over time; run it with CCNode::runAction. */
class CC_DLL CCAction : public CCObject
{
public:
    CCAction(void);
    virtual ~CCAction(void);

    const char* description();

    virtual CCObject* copyWithZone(CCZone* pZone);

    virtual bool isDone(void);

    /** Called before the action starts, with the node it acts on. */
    virtual void startWithTarget(CCNode* pTarget);
    /** Called after the action is done; it then has no target. Never call it yourself:
     *  use pTarget->stopAction(action) instead. */
    virtual void stop(void);
    /** Called once per frame with the frame's delta time. */
    virtual void step(float dt);
    /** Called with 0 at the start, 1 at the end, and the progress in between. */
    virtual void update(float time);

    inline CCNode* getTarget(void) { return m_pTarget; }
    inline void setTarget(CCNode* pTarget) { m_pTarget = pTarget; }

    inline CCNode* getOriginalTarget(void) { return m_pOriginalTarget; }
    inline void setOriginalTarget(CCNode* pOriginalTarget) { m_pOriginalTarget = pOriginalTarget; }

    inline int getTag(void) { return m_nTag; }
    inline void setTag(int nTag) { m_nTag = nTag; }

    static CCAction* create();

protected:
    CCNode* m_pOriginalTarget;
    // the node the action acts on (not retained: the action manager retains it)
    CCNode* m_pTarget;
    int m_nTag;
};

/** An action with a duration (intervals and instants). */
class CC_DLL CCFiniteTimeAction : public CCAction
{
public:
    CCFiniteTimeAction()
        : m_fDuration(0)
    {}
    virtual ~CCFiniteTimeAction() {}

    inline float getDuration(void) { return m_fDuration; }
    inline void setDuration(float duration) { m_fDuration = duration; }

    /** The action played backwards; NULL where an action has no reverse. */
    virtual CCFiniteTimeAction* reverse(void);

protected:
    float m_fDuration;
};

class CCActionInterval;
class CCRepeatForever;

/** Runs an inner action at a changed speed (2 = twice as fast). */
class CC_DLL CCSpeed : public CCAction
{
public:
    CCSpeed()
        : m_fSpeed(0.0)
        , m_pInnerAction(NULL)
    {}
    virtual ~CCSpeed(void);

    inline float getSpeed(void) { return m_fSpeed; }
    inline void setSpeed(float fSpeed) { m_fSpeed = fSpeed; }

    bool initWithAction(CCActionInterval* pAction, float fSpeed);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop();
    virtual void step(float dt);
    virtual bool isDone(void);
    virtual CCActionInterval* reverse(void);

    void setInnerAction(CCActionInterval* pAction);
    inline CCActionInterval* getInnerAction() { return m_pInnerAction; }

    static CCSpeed* create(CCActionInterval* pAction, float fSpeed);

protected:
    float m_fSpeed;
    CCActionInterval* m_pInnerAction;
};

/** Keeps a node (usually a layer) positioned so the followed node stays in view, inside
 *  the given world rectangle when there is one. */
class CC_DLL CCFollow : public CCAction
{
public:
    CCFollow()
        : m_pobFollowedNode(NULL)
        , m_bBoundarySet(false)
        , m_bBoundaryFullyCovered(false)
        , m_fLeftBoundary(0.0)
        , m_fRightBoundary(0.0)
        , m_fTopBoundary(0.0)
        , m_fBottomBoundary(0.0)
    {}
    virtual ~CCFollow(void);

    inline bool isBoundarySet(void) { return m_bBoundarySet; }
    inline void setBoudarySet(bool bValue) { m_bBoundarySet = bValue; }

    /** A zero rectangle means no boundary. */
    bool initWithTarget(CCNode* pFollowedNode, const CCRect& rect = CCRectZero);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void step(float dt);
    virtual bool isDone(void);
    virtual void stop(void);

    static CCFollow* create(CCNode* pFollowedNode, const CCRect& rect = CCRectZero);

protected:
    CCNode* m_pobFollowedNode;
    bool m_bBoundarySet;
    bool m_bBoundaryFullyCovered;
    CCPoint m_obHalfScreenSize;
    CCPoint m_obFullScreenSize;
    float m_fLeftBoundary;
    float m_fRightBoundary;
    float m_fTopBoundary;
    float m_fBottomBoundary;
};

NS_CC_END

#endif
