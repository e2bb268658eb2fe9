/*
 * Declares the easings, interval actions that own one inner action and drive it with altered
 * progress. The root class forwards start, stop and update; the intermediate classes add a rate, a
 * period or a shared bounce curve, and the concrete easings, declared through macros, override
 * update with their own curve. Each easing must be given its inner action through create or
 * initWithAction before it is started, because the forwarding methods use it unchecked. Copying
 * and reversing build a new easing around a copied or reversed inner action.
 */
#ifndef __ACTION_CCEASE_ACTION_H__
#define __ACTION_CCEASE_ACTION_H__

#include "CCActionInterval.h"

NS_CC_BEGIN

/** Runs an inner action with a changed progress curve. */
class CC_DLL CCActionEase : public CCActionInterval
{
public:
    CCActionEase()
        : m_pOther(NULL)
    {}
    virtual ~CCActionEase(void);

    /* Not virtual: the versions with a rate or a period hide it and call it first, so a new
       parameter belongs in an overload of that kind. */
    bool initWithAction(CCActionInterval* pAction);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    virtual void update(float time);
    /* Returns NULL when the inner action has no reverse, so callers must check before using the
       result. */
    virtual CCActionInterval* reverse(void);
    virtual CCActionInterval* getInnerAction();

    static CCActionEase* create(CCActionInterval* pAction);

protected:
    /* Owned through retain and release; NULL until an init succeeds, after which it stays set
       until the destructor. */
    CCActionInterval* m_pOther;
};

/** An easing with a rate (the power of the curve). */
class CC_DLL CCEaseRateAction : public CCActionEase
{
public:
    CCEaseRateAction()
        : m_fRate(0)
    {}
    virtual ~CCEaseRateAction(void);

    /* Takes effect at the next update even in a running action, because the curves read the rate
       each time. */
    inline void setRate(float rate) { m_fRate = rate; }
    inline float getRate(void) { return m_fRate; }

    bool initWithAction(CCActionInterval* pAction, float fRate);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual CCActionInterval* reverse(void);

    static CCEaseRateAction* create(CCActionInterval* pAction, float fRate);

protected:
    /* The zero from the constructor only lasts until initWithAction. The out curve and the
       reverses of in and out divide by the rate, so it must not be zero for them. */
    float m_fRate;
};

/* Declares the methods that differ by class and adds no fields, so constructor, init and rate come
   from the base. The static create hides the base's and returns the concrete type.
   CC_EASE_RATE_IMPL defines everything except update, which is written by hand for each class. */
#define CC_EASE_RATE_CLASS(__NAME__)                                                               \
    class CC_DLL __NAME__ : public CCEaseRateAction                                                \
    {                                                                                              \
    public:                                                                                        \
        virtual void update(float time);                                                           \
        virtual CCActionInterval* reverse(void);                                                   \
        virtual CCObject* copyWithZone(CCZone* pZone);                                             \
        static __NAME__* create(CCActionInterval* pAction, float fRate);                           \
    };

CC_EASE_RATE_CLASS(CCEaseIn)
CC_EASE_RATE_CLASS(CCEaseOut)
CC_EASE_RATE_CLASS(CCEaseInOut)

#define CC_EASE_CLASS(__NAME__)                                                                    \
    class CC_DLL __NAME__ : public CCActionEase                                                    \
    {                                                                                              \
    public:                                                                                        \
        virtual void update(float time);                                                           \
        virtual CCActionInterval* reverse(void);                                                   \
        virtual CCObject* copyWithZone(CCZone* pZone);                                             \
        static __NAME__* create(CCActionInterval* pAction);                                        \
    };

CC_EASE_CLASS(CCEaseExponentialIn)
CC_EASE_CLASS(CCEaseExponentialOut)
CC_EASE_CLASS(CCEaseExponentialInOut)
CC_EASE_CLASS(CCEaseSineIn)
CC_EASE_CLASS(CCEaseSineOut)
CC_EASE_CLASS(CCEaseSineInOut)

/** Elastic easings: a period (0.3 by default). */
class CC_DLL CCEaseElastic : public CCActionEase
{
public:
    CCEaseElastic()
        : m_fPeriod(0.3f)
    {}
    inline float getPeriod(void) { return m_fPeriod; }
    /* Like the rate, it is read at each update, so changing it during a run makes the curve jump
       to the new wave. */
    inline void setPeriod(float fPeriod) { m_fPeriod = fPeriod; }

    /* The default applies only to direct calls; the create methods pass the period explicitly. */
    bool initWithAction(CCActionInterval* pAction, float fPeriod = 0.3f);

    /* Asserts and returns NULL here; only the concrete in, out and in-out classes can be reversed. */
    virtual CCActionInterval* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCEaseElastic* create(CCActionInterval* pAction, float fPeriod);
    static CCEaseElastic* create(CCActionInterval* pAction);

protected:
    /* Length of one swing as a share of the total progress: 0.3 fits a little over three swings
       into the action. The in and out curves divide by it, so it must not be zero there; the
       in-out curve replaces zero by 0.45. */
    float m_fPeriod;
};

/* Both create overloads are declared again because a static create in the derived class hides
   those of the base. */
#define CC_EASE_ELASTIC_CLASS(__NAME__)                                                            \
    class CC_DLL __NAME__ : public CCEaseElastic                                                   \
    {                                                                                              \
    public:                                                                                        \
        virtual void update(float time);                                                           \
        virtual CCActionInterval* reverse(void);                                                   \
        virtual CCObject* copyWithZone(CCZone* pZone);                                             \
        static __NAME__* create(CCActionInterval* pAction, float fPeriod);                         \
        static __NAME__* create(CCActionInterval* pAction);                                        \
    };

CC_EASE_ELASTIC_CLASS(CCEaseElasticIn)
CC_EASE_ELASTIC_CLASS(CCEaseElasticOut)
CC_EASE_ELASTIC_CLASS(CCEaseElasticInOut)

/** Bounce easings. */
class CC_DLL CCEaseBounce : public CCActionEase
{
public:
    /* The out curve, with 0 and 1 mapped to themselves. The in and in-out easings derive theirs
       from it by mirroring and halving, so a change here alters all three. */
    float bounceTime(float time);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCEaseBounce* create(CCActionInterval* pAction);
};

/* Deriving from CCEaseBounce is what gives these classes bounceTime; the macro itself adds no
   state. */
#define CC_EASE_BOUNCE_CLASS(__NAME__)                                                             \
    class CC_DLL __NAME__ : public CCEaseBounce                                                    \
    {                                                                                              \
    public:                                                                                        \
        virtual void update(float time);                                                           \
        virtual CCActionInterval* reverse(void);                                                   \
        virtual CCObject* copyWithZone(CCZone* pZone);                                             \
        static __NAME__* create(CCActionInterval* pAction);                                        \
    };

CC_EASE_BOUNCE_CLASS(CCEaseBounceIn)
CC_EASE_BOUNCE_CLASS(CCEaseBounceOut)
CC_EASE_BOUNCE_CLASS(CCEaseBounceInOut)

CC_EASE_CLASS(CCEaseBackIn)
CC_EASE_CLASS(CCEaseBackOut)
CC_EASE_CLASS(CCEaseBackInOut)

NS_CC_END

#endif
