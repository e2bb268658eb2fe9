/*
 * Wraps an interval action and feeds it a reshaped progress value, so the same movement speeds up,
 * slows down, overshoots or bounces. An easing takes its duration from the inner action, keeps a
 * reference to it and passes start and stop on; its update maps the progress through a curve and
 * calls the inner update with the result. Template helpers and macros produce the repeated create,
 * copy and reverse methods, while the curves are written out one by one. Some curves leave the
 * range 0 to 1 on purpose, so the inner action must cope with such values.
 */
#include "CCActionEase.h"

#include <math.h>

#include "CCZone.h"

#ifndef M_PI_X_2
#define M_PI_X_2 (float)M_PI * 2.0f
#endif

NS_CC_BEGIN

namespace {
// Since initWithAction is not virtual, TEase decides which one is called, and args must match its
// extra parameters: none, a rate or a period. The caller gets an autoreleased object, or NULL if
// the init fails.
template <typename TEase, typename... TArgs>
TEase* createEase(CCActionInterval* pAction, TArgs... args)
{
    TEase* pRet = new TEase();
    if (pRet->initWithAction(pAction, args...))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

// A copied easing eases its own copy of the inner action.
template <typename TEase, typename... TArgs>
void initWithCopiedInner(TEase* pCopy, CCActionInterval* pInnerAction, TArgs... args)
{
    // copy() returns a reference that belongs to this function, and initWithAction takes one of
    // its own, hence the release below.
    CCActionInterval* pInner = (CCActionInterval*)pInnerAction->copy();
    pCopy->initWithAction(pInner, args...);
    pInner->release();
}

// An easing reverses into its mirror easing of the reversed inner action;
// an inner action without a reverse leaves none.
template <typename TReverse, typename... TArgs>
CCActionInterval* reverseEase(CCActionInterval* pInnerAction, TArgs... args)
{
    CCActionInterval* pReverse = pInnerAction->reverse();
    return pReverse ? TReverse::create(pReverse, args...) : NULL;
}
}

// -- CCActionEase

CCActionEase* CCActionEase::create(CCActionInterval* pAction)
{
    return createEase<CCActionEase>(pAction);
}

bool CCActionEase::initWithAction(CCActionInterval* pAction)
{
    CCAssert(pAction != NULL, "");
    if (pAction == NULL)
    {
        return false;
    }
    // The duration is read once here, so an inner action whose duration changes later does not
    // alter the easing's.
    if (CCActionInterval::initWithDuration(pAction->getDuration()))
    {
        // Retaining before releasing keeps the action alive if it is the very one already held.
        pAction->retain();
        CC_SAFE_RELEASE(m_pOther);
        m_pOther = pAction;
        return true;
    }
    return false;
}

CCObject* CCActionEase::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCActionEase)
    CCActionInterval::copyWithZone(pZone);
    initWithCopiedInner(pRet, m_pOther);
    CC_ACTION_COPY_END()
}

CCActionEase::~CCActionEase(void)
{
    CC_SAFE_RELEASE(m_pOther);
}

void CCActionEase::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // The base call comes first because m_pTarget is what gets passed on to the inner action.
    m_pOther->startWithTarget(m_pTarget);
}

void CCActionEase::stop(void)
{
    m_pOther->stop();
    CCActionInterval::stop();
}

void CCActionEase::update(float time)
{
    // The plain easing leaves the progress unchanged; derived classes that define no curve of
    // their own also end up here.
    m_pOther->update(time);
}

CCActionInterval* CCActionEase::reverse(void)
{
    return reverseEase<CCActionEase>(m_pOther);
}

CCActionInterval* CCActionEase::getInnerAction()
{
    // The easing keeps its reference, so a caller that wants to hold on to the action must retain
    // it.
    return m_pOther;
}

// -- CCEaseRateAction

CCEaseRateAction* CCEaseRateAction::create(CCActionInterval* pAction, float fRate)
{
    return createEase<CCEaseRateAction>(pAction, fRate);
}

bool CCEaseRateAction::initWithAction(CCActionInterval* pAction, float fRate)
{
    if (CCActionEase::initWithAction(pAction))
    {
        m_fRate = fRate;
        return true;
    }
    return false;
}

CCObject* CCEaseRateAction::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCEaseRateAction)
    CCActionEase::copyWithZone(pZone);
    initWithCopiedInner(pRet, m_pOther, m_fRate);
    CC_ACTION_COPY_END()
}

CCEaseRateAction::~CCEaseRateAction(void) {}

CCActionInterval* CCEaseRateAction::reverse(void)
{
    // The inverse rate undoes the power: a rate of 2 becomes 0.5, and (t^2)^0.5 is t again.
    return reverseEase<CCEaseRateAction>(m_pOther, 1 / m_fRate);
}

// The rate easings: create, copy and reverse (with the reverse's class and rate).
#define CC_EASE_RATE_IMPL(__NAME__, __REVERSE__, __REVERSE_RATE__)                                 \
    __NAME__* __NAME__::create(CCActionInterval* pAction, float fRate)                             \
    {                                                                                              \
        return createEase<__NAME__>(pAction, fRate);                                               \
    }                                                                                              \
    CCObject* __NAME__::copyWithZone(CCZone* pZone)                                                \
    {                                                                                              \
        CC_ACTION_COPY_BEGIN(__NAME__)                                                             \
        CCActionInterval::copyWithZone(pZone);                                                     \
        initWithCopiedInner(pRet, m_pOther, m_fRate);                                              \
        CC_ACTION_COPY_END()                                                                       \
    }                                                                                              \
    CCActionInterval* __NAME__::reverse(void)                                                      \
    {                                                                                              \
        return reverseEase<__REVERSE__>(m_pOther, __REVERSE_RATE__);                               \
    }

// The third argument is pasted into reverse, so it reads this object's m_fRate. In and out keep
// their class and invert the rate: an ease-in of rate 2 reverses to an ease-in of rate 0.5, the
// same curve as an ease-out of rate 2. In-out is symmetric about its midpoint and keeps its rate.
CC_EASE_RATE_IMPL(CCEaseIn, CCEaseIn, 1 / m_fRate)
CC_EASE_RATE_IMPL(CCEaseOut, CCEaseOut, 1 / m_fRate)
CC_EASE_RATE_IMPL(CCEaseInOut, CCEaseInOut, m_fRate)

void CCEaseIn::update(float time)
{
    m_pOther->update(powf(time, m_fRate));
}

void CCEaseOut::update(float time)
{
    m_pOther->update(powf(time, 1 / m_fRate));
}

void CCEaseInOut::update(float time)
{
    // Doubling the time gives each half of the curve its own range, 0 to 1 and 1 to 2. With rate
    // 2, time 0.25 gives 0.5 * 0.5^2 = 0.125 and time 0.75 gives 1 - 0.125 = 0.875; both halves
    // meet at 0.5.
    time *= 2;
    if (time < 1)
    {
        m_pOther->update(0.5f * powf(time, m_fRate));
    }
    else
    {
        m_pOther->update(1.0f - 0.5f * powf(2 - time, m_fRate));
    }
}

// The plain easings: create, copy and reverse.
#define CC_EASE_IMPL(__BASE__, __NAME__, __REVERSE__)                                              \
    __NAME__* __NAME__::create(CCActionInterval* pAction)                                          \
    {                                                                                              \
        return createEase<__NAME__>(pAction);                                                      \
    }                                                                                              \
    CCObject* __NAME__::copyWithZone(CCZone* pZone)                                                \
    {                                                                                              \
        CC_ACTION_COPY_BEGIN(__NAME__)                                                             \
        CCActionInterval::copyWithZone(pZone);                                                     \
        initWithCopiedInner(pRet, m_pOther);                                                       \
        CC_ACTION_COPY_END()                                                                       \
    }                                                                                              \
    CCActionInterval* __NAME__::reverse(void)                                                      \
    {                                                                                              \
        return reverseEase<__REVERSE__>(m_pOther);                                                 \
    }

// An in curve reverses to the out curve of its family and the other way round, while an in-out
// curve reverses to itself. The generated copies call CCActionInterval's copy directly and then
// copy the inner action themselves.
CC_EASE_IMPL(CCActionEase, CCEaseExponentialIn, CCEaseExponentialOut)
CC_EASE_IMPL(CCActionEase, CCEaseExponentialOut, CCEaseExponentialIn)
CC_EASE_IMPL(CCActionEase, CCEaseExponentialInOut, CCEaseExponentialInOut)
CC_EASE_IMPL(CCActionEase, CCEaseSineIn, CCEaseSineOut)
CC_EASE_IMPL(CCActionEase, CCEaseSineOut, CCEaseSineIn)
CC_EASE_IMPL(CCActionEase, CCEaseSineInOut, CCEaseSineInOut)
CC_EASE_IMPL(CCActionEase, CCEaseBackIn, CCEaseBackOut)
CC_EASE_IMPL(CCActionEase, CCEaseBackOut, CCEaseBackIn)
CC_EASE_IMPL(CCActionEase, CCEaseBackInOut, CCEaseBackInOut)
CC_EASE_IMPL(CCEaseBounce, CCEaseBounceIn, CCEaseBounceOut)
CC_EASE_IMPL(CCEaseBounce, CCEaseBounceOut, CCEaseBounceIn)
CC_EASE_IMPL(CCEaseBounce, CCEaseBounceInOut, CCEaseBounceInOut)

void CCEaseExponentialIn::update(float time)
{
    // Time 0 is handled apart because the formula would give 2^-10 - 0.001, slightly below 0,
    // instead of exactly 0. At time 0.5 it gives 0.03125 - 0.001 = 0.03025.
    m_pOther->update(time == 0 ? 0 : powf(2, 10 * (time / 1 - 1)) - 1 * 0.001f);
}

void CCEaseExponentialOut::update(float time)
{
    // The power never reaches 0, so without the special case the action would stop at about 0.999.
    // At time 0.5 the result is 1 - 2^-5 = 0.96875.
    m_pOther->update(time == 1 ? 1 : (-powf(2, -10 * time / 1) + 1));
}

void CCEaseExponentialInOut::update(float time)
{
    // Dividing by 0.5 doubles the time, as in the other in-out curves. Time 0.25 gives 0.5 * 2^-5
    // = 0.015625, time 0.75 gives 0.984375, and time 0.5 takes the second branch and gives 0.5.
    time /= 0.5f;
    if (time < 1)
    {
        time = 0.5f * powf(2, 10 * (time - 1));
    }
    else
    {
        time = 0.5f * (-powf(2, -10 * (time - 1)) + 2);
    }
    m_pOther->update(time);
}

void CCEaseSineIn::update(float time)
{
    // A quarter of a cosine wave, flipped to rise from 0 to 1: slow at first, about 0.293 at time
    // 0.5. The out curve is its mirror, about 0.707 there.
    m_pOther->update(-1 * cosf(time * (float)M_PI_2) + 1);
}

void CCEaseSineOut::update(float time)
{
    m_pOther->update(sinf(time * (float)M_PI_2));
}

void CCEaseSineInOut::update(float time)
{
    // Half a cosine wave, scaled from the range 1 to -1 into 0 to 1, so the speed is zero at both
    // ends.
    m_pOther->update(-0.5f * (cosf((float)M_PI * time) - 1));
}

void CCEaseBackIn::update(float time)
{
    float overshoot = 1.70158f;
    // The bracket is negative until time reaches overshoot / (overshoot + 1), about 0.63, so the
    // inner action first backs up behind its start: time 0.5 gives about -0.088. At 1 the bracket
    // is 1 and the move ends on target.
    m_pOther->update(time * time * ((overshoot + 1) * time - overshoot));
}

void CCEaseBackOut::update(float time)
{
    float overshoot = 1.70158f;
    // Shifting the time to the range -1 to 0 mirrors the in curve, so this one passes the target
    // and comes back: time 0.5 gives about 1.088.
    time = time - 1;
    m_pOther->update(time * time * ((overshoot + 1) * time + overshoot) + 1);
}

void CCEaseBackInOut::update(float time)
{
    // Each half is scaled down by 2, and the larger overshoot offsets part of that: time 0.25
    // gives about -0.1. At time 0.5 the second branch gives -1 / 2 + 1 = 0.5, where the first half
    // ends.
    float overshoot = 1.70158f * 1.525f;
    time = time * 2;
    if (time < 1)
    {
        m_pOther->update((time * time * ((overshoot + 1) * time - overshoot)) / 2);
    }
    else
    {
        time = time - 2;
        m_pOther->update((time * time * ((overshoot + 1) * time + overshoot)) / 2 + 1);
    }
}

// -- CCEaseElastic

CCEaseElastic* CCEaseElastic::create(CCActionInterval* pAction)
{
    return CCEaseElastic::create(pAction, 0.3f);
}

CCEaseElastic* CCEaseElastic::create(CCActionInterval* pAction, float fPeriod)
{
    return createEase<CCEaseElastic>(pAction, fPeriod);
}

bool CCEaseElastic::initWithAction(CCActionInterval* pAction, float fPeriod)
{
    if (CCActionEase::initWithAction(pAction))
    {
        m_fPeriod = fPeriod;
        return true;
    }
    return false;
}

CCObject* CCEaseElastic::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCEaseElastic)
    CCActionInterval::copyWithZone(pZone);
    initWithCopiedInner(pRet, m_pOther, m_fPeriod);
    CC_ACTION_COPY_END()
}

CCActionInterval* CCEaseElastic::reverse(void)
{
    // The base has no curve and so no mirror to name; each derived easing must supply its own
    // reverse.
    CCAssert(0, "Override me");
    return NULL;
}

#define CC_EASE_ELASTIC_IMPL(__NAME__, __REVERSE__)                                                \
    __NAME__* __NAME__::create(CCActionInterval* pAction)                                          \
    {                                                                                              \
        return __NAME__::create(pAction, 0.3f);                                                    \
    }                                                                                              \
    __NAME__* __NAME__::create(CCActionInterval* pAction, float fPeriod)                           \
    {                                                                                              \
        return createEase<__NAME__>(pAction, fPeriod);                                             \
    }                                                                                              \
    CCObject* __NAME__::copyWithZone(CCZone* pZone)                                                \
    {                                                                                              \
        CC_ACTION_COPY_BEGIN(__NAME__)                                                             \
        CCActionInterval::copyWithZone(pZone);                                                     \
        initWithCopiedInner(pRet, m_pOther, m_fPeriod);                                            \
        CC_ACTION_COPY_END()                                                                       \
    }                                                                                              \
    CCActionInterval* __NAME__::reverse(void)                                                      \
    {                                                                                              \
        return reverseEase<__REVERSE__>(m_pOther, m_fPeriod);                                      \
    }

// Reversing carries the period over, so the way back swings at the same frequency.
CC_EASE_ELASTIC_IMPL(CCEaseElasticIn, CCEaseElasticOut)
CC_EASE_ELASTIC_IMPL(CCEaseElasticOut, CCEaseElasticIn)
CC_EASE_ELASTIC_IMPL(CCEaseElasticInOut, CCEaseElasticInOut)

void CCEaseElasticIn::update(float time)
{
    float newT = 0;
    // Both ends are passed on exactly, since at time 0 the decaying wave below is small but not in
    // general zero.
    if (time == 0 || time == 1)
    {
        newT = time;
    }
    else
    {
        // A quarter of a period shifts the sine to its trough at the end of the move, where -1 *
        // sin(-90 degrees) is 1. If the 4 changed, the curve would no longer run into the target
        // and would jump at time 1. With period 0.3, time 0.5 gives -2^-5 * 0.5 = -0.015625.
        float s = m_fPeriod / 4;
        time = time - 1;
        newT = -powf(2, 10 * time) * sinf((time - s) * M_PI_X_2 / m_fPeriod);
    }
    m_pOther->update(newT);
}

void CCEaseElasticOut::update(float time)
{
    float newT = 0;
    if (time == 0 || time == 1)
    {
        newT = time;
    }
    else
    {
        float s = m_fPeriod / 4;
        // The swing starts at 1 * sin(-90 degrees) + 1 = 0 and dies away around 1. With period
        // 0.3, time 0.5 gives 2^-5 * 0.5 + 1 = 1.015625, just past the target.
        newT = powf(2, -10 * time) * sinf((time - s) * M_PI_X_2 / m_fPeriod) + 1;
    }
    m_pOther->update(newT);
}

void CCEaseElasticInOut::update(float time)
{
    float newT = 0;
    if (time == 0 || time == 1)
    {
        newT = time;
    }
    else
    {
        time = time * 2;
        if (!m_fPeriod)
        {
            // A zero period would divide by zero below. The replacement, 0.45, is stored in the
            // member, so getPeriod and later copies and reverses see it as well.
            m_fPeriod = 0.3f * 1.5f;
        }
        float s = m_fPeriod / 4;
        time = time - 1;
        // Time now runs from -1 to 1 with the halves meeting at 0. There the sine is -1, so both
        // formulas give 0.5 and the curve has no jump.
        if (time < 0)
        {
            newT = -0.5f * powf(2, 10 * time) * sinf((time - s) * M_PI_X_2 / m_fPeriod);
        }
        else
        {
            newT = powf(2, -10 * time) * sinf((time - s) * M_PI_X_2 / m_fPeriod) * 0.5f + 1;
        }
    }
    m_pOther->update(newT);
}

// -- CCEaseBounce

CCEaseBounce* CCEaseBounce::create(CCActionInterval* pAction)
{
    return createEase<CCEaseBounce>(pAction);
}

CCObject* CCEaseBounce::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCEaseBounce)
    CCActionInterval::copyWithZone(pZone);
    initWithCopiedInner(pRet, m_pOther);
    CC_ACTION_COPY_END()
}

float CCEaseBounce::bounceTime(float time)
{
    // Four pieces of one parabola, split at 1, 2 and 2.5 parts of 2.75. As 7.5625 is 2.75 squared,
    // the first reaches 1 at 1 / 2.75; each later piece is centred in its interval and raised so
    // that it starts and ends at 1, with dips to 0.75, 0.9375 and 0.984375. Time 0.5 falls in the
    // second and gives 0.015625 + 0.75 = 0.765625. Widths, shifts and offsets must change
    // together.
    if (time < 1 / 2.75)
    {
        return 7.5625f * time * time;
    }
    else if (time < 2 / 2.75)
    {
        time -= 1.5f / 2.75f;
        return 7.5625f * time * time + 0.75f;
    }
    else if (time < 2.5 / 2.75)
    {
        time -= 2.25f / 2.75f;
        return 7.5625f * time * time + 0.9375f;
    }
    time -= 2.625f / 2.75f;
    return 7.5625f * time * time + 0.984375f;
}

void CCEaseBounceIn::update(float time)
{
    // Running the bounce backwards and upside down puts the small hops first: time 0.5 gives 1 -
    // 0.765625 = 0.234375.
    m_pOther->update(1 - bounceTime(1 - time));
}

void CCEaseBounceOut::update(float time)
{
    m_pOther->update(bounceTime(time));
}

void CCEaseBounceInOut::update(float time)
{
    float newT = 0;
    // Each half squeezes a whole bounce into half the range: time 0.25 gives 0.234375 * 0.5, about
    // 0.117, and time 0.75 gives 0.765625 * 0.5 + 0.5, about 0.883. They meet at 0.5.
    if (time < 0.5f)
    {
        time = time * 2;
        newT = (1 - bounceTime(1 - time)) * 0.5f;
    }
    else
    {
        newT = bounceTime(time * 2 - 1) * 0.5f + 0.5f;
    }
    m_pOther->update(newT);
}

NS_CC_END
