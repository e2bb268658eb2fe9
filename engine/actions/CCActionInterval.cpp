/*
 * Changes a node over a span of time, and combines such changes into sequences, spawns and
 * repeats. step() adds up the frame times and turns them into a progress from 0 to 1, and update()
 * sets the node's state for that progress. Start values are read in startWithTarget(), so it has
 * to come before the first update(), and stop() comes last. The combining actions skip their
 * children's step(): apart from CCRepeatForever, they compute a child's own progress and call its
 * update(). Children are retained by their container and copied along with it.
 */
#include "CCActionInterval.h"

#include <stdarg.h>

#include "CCActionInstant.h"
#include "CCPointExtension.h"
#include "CCSprite.h"
#include "CCAnimation.h"
#include "CCSpriteFrame.h"
#include "CCZone.h"

NS_CC_BEGIN

// create() for an action with initWithDuration(args...).
#define CC_ACTION_CREATE(__TYPE__, ...)                                                            \
    __TYPE__* pRet = new __TYPE__();                                                               \
    if (pRet->initWithDuration(__VA_ARGS__))                                                       \
    {                                                                                              \
        pRet->autorelease();                                                                       \
        return pRet;                                                                               \
    }                                                                                              \
    delete pRet;                                                                                   \
    return NULL;

namespace {
// A sequence or spawn of many actions is a left-leaning chain of pairs:
// (((a, b), c), d). A list or array of one action is that action itself.
template <typename TPair>
CCFiniteTimeAction* foldActionList(CCFiniteTimeAction* pAction1, va_list args)
{
    // This starting value covers the short lists: a NULL first action gives NULL, and a single
    // action is returned without a wrapper.
    CCFiniteTimeAction* pPrev = pAction1;
    while (pAction1)
    {
        // The arguments must end with NULL, the only sign of the end of the list. The loop
        // condition tests just the first action, which does not change, so the break below is the
        // way out.
        CCFiniteTimeAction* pNow = va_arg(args, CCFiniteTimeAction*);
        if (!pNow)
        {
            break;
        }
        pPrev = TPair::createWithTwoActions(pPrev, pNow);
    }
    return pPrev;
}

// Folds the same way as the list version, for a CCArray. The elements are cast without a check and
// so must be CCFiniteTimeAction objects. A missing or empty array gives NULL.
template <typename TPair>
CCFiniteTimeAction* foldActionArray(CCArray* arrayOfActions)
{
    if (!arrayOfActions || arrayOfActions->count() == 0)
    {
        return NULL;
    }
    CCFiniteTimeAction* prev = (CCFiniteTimeAction*)arrayOfActions->objectAtIndex(0);
    for (unsigned int i = 1; i < arrayOfActions->count(); ++i)
    {
        prev = TPair::createWithTwoActions(prev,
                                           (CCFiniteTimeAction*)arrayOfActions->objectAtIndex(i));
    }
    return prev;
}
}

// -- CCActionInterval

CCActionInterval* CCActionInterval::create(float d)
{
    CC_ACTION_CREATE(CCActionInterval, d)
}

// Also rewinds the progress, so a copy made from a half-finished action starts from the beginning.
bool CCActionInterval::initWithDuration(float d)
{
    m_fDuration = d;

    // a zero duration would divide by zero in step()
    if (m_fDuration == 0)
    {
        m_fDuration = FLT_EPSILON;
    }

    m_elapsed = 0;
    m_bFirstTick = true;
    return true;
}

CCObject* CCActionInterval::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCActionInterval)
    CCFiniteTimeAction::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration);
    CC_ACTION_COPY_END()
}

// step() raises m_elapsed before it calls update(), so when this turns true the target has already
// received its end value. A child driven only through update() keeps m_elapsed at 0 and does not
// become done by this test.
bool CCActionInterval::isDone(void)
{
    return m_elapsed >= m_fDuration;
}

void CCActionInterval::step(float dt)
{
    // the first step is the start: the time before it does not count
    if (m_bFirstTick)
    {
        m_bFirstTick = false;
        m_elapsed = 0;
    }
    else
    {
        m_elapsed += dt;
    }
    // Clamping makes the last update exactly 1, so the end value is met however long the last
    // frame was: 1.1 s into a 1 s action still gives 1. The overshoot stays in m_elapsed, where
    // CCRepeatForever picks it up.
    this->update(MAX(0, MIN(1, m_elapsed / MAX(m_fDuration, FLT_EPSILON))));
}

// A plain interval has no amplitude, so the call asserts; an action with one has to override both
// accessors.
void CCActionInterval::setAmplitudeRate(float amp)
{
    CC_UNUSED_PARAM(amp);
    CCAssert(0, "");
}

float CCActionInterval::getAmplitudeRate(void)
{
    CCAssert(0, "");
    return 0;
}

// Rewinding here lets the same object run again, which the repeating actions rely on when they
// restart their inner action.
void CCActionInterval::startWithTarget(CCNode* pTarget)
{
    CCFiniteTimeAction::startWithTarget(pTarget);
    m_elapsed = 0.0f;
    m_bFirstTick = true;
}

// Fallback for actions that define no reverse. The reverse() methods of the containers test for
// this NULL and pass it on to their caller.
CCActionInterval* CCActionInterval::reverse(void)
{
    CCAssert(false, "CCIntervalAction: reverse not implemented.");
    return NULL;
}

// -- CCSequence

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* pActionOne,
                                             CCFiniteTimeAction* pActionTwo)
{
    CCSequence* pSequence = new CCSequence();
    if (pSequence->initWithTwoActions(pActionOne, pActionTwo))
    {
        pSequence->autorelease();
        return pSequence;
    }
    delete pSequence;
    return NULL;
}

CCFiniteTimeAction* CCSequence::create(CCFiniteTimeAction* pAction1, ...)
{
    va_list params;
    va_start(params, pAction1);
    CCFiniteTimeAction* pRet = CCSequence::createWithVariableList(pAction1, params);
    va_end(params);
    return pRet;
}

CCFiniteTimeAction* CCSequence::createWithVariableList(CCFiniteTimeAction* pAction1, va_list args)
{
    return foldActionList<CCSequence>(pAction1, args);
}

CCFiniteTimeAction* CCSequence::create(CCArray* arrayOfActions)
{
    return foldActionArray<CCSequence>(arrayOfActions);
}

// The sequence lasts as long as both parts together. Each part is retained here and released in
// the destructor, so the caller keeps its own references.
bool CCSequence::initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo)
{
    CCAssert(pActionOne != NULL && pActionTwo != NULL, "");
    if (pActionOne == NULL || pActionTwo == NULL)
    {
        return false;
    }
    float d = pActionOne->getDuration() + pActionTwo->getDuration();
    CCActionInterval::initWithDuration(d);

    m_pActions[0] = pActionOne;
    pActionOne->retain();
    m_pActions[1] = pActionTwo;
    pActionTwo->retain();
    return true;
}

CCObject* CCSequence::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCSequence)
    CCActionInterval::copyWithZone(pZone);

    // copy() hands over a reference and initWithTwoActions() takes another, so the two release()
    // calls leave the new sequence as the only owner.
    CCFiniteTimeAction* one = (CCFiniteTimeAction*)m_pActions[0]->copy();
    CCFiniteTimeAction* two = (CCFiniteTimeAction*)m_pActions[1]->copy();
    pRet->initWithTwoActions(one, two);
    one->release();
    two->release();
    CC_ACTION_COPY_END()
}

CCSequence::~CCSequence(void)
{
    CC_SAFE_RELEASE(m_pActions[0]);
    CC_SAFE_RELEASE(m_pActions[1]);
}

// m_split is the share of the total time that belongs to the first part: parts of 1 s and 3 s give
// 0.25. Dividing is possible because initWithDuration() replaces a zero duration. m_last holds the
// index of the part that ran last, and -1 means that neither has started.
void CCSequence::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_split = m_pActions[0]->getDuration() / m_fDuration;
    m_last = -1;
}

// Only the part in progress needs stopping: update() has already stopped the first part when it
// moved on to the second. With m_last at -1 no part was started, so there is none to stop.
void CCSequence::stop(void)
{
    // the action that ran last
    if (m_last != -1)
    {
        m_pActions[m_last]->stop();
    }
    CCActionInterval::stop();
}

// Picks the part that t falls into and stretches its share of the time to a full 0 to 1. With
// parts of 1 s and 3 s, t = 0.125 gives the first part 0.5, and t = 0.5 gives the second (0.5 -
// 0.25) / 0.75, about 0.33.
void CCSequence::update(float t)
{
    int found = 0;
    float new_t = 0.0f;

    if (t < m_split)
    {
        found = 0;
        new_t = (m_split != 0) ? t / m_split : 1;
    }
    else
    {
        found = 1;
        // A split of 1 means that the second part has no length of its own; it gets its end value
        // at once, which avoids dividing by zero.
        new_t = (m_split == 1) ? 1 : (t - m_split) / (1 - m_split);
    }

    if (found == 1)
    {
        if (m_last == -1)
        {
            // the first action was skipped (a long frame): run it to its end
            m_pActions[0]->startWithTarget(m_pTarget);
            // An instant first action also takes this path: its zero duration makes m_split 0, so
            // t is never below it. Start, end value and stop follow in one go, so that the second
            // part begins from the state the first one leaves.
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        }
        else if (m_last == 0)
        {
            // the switch: finish the first action
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        }
    }

    // the last action is done: nothing more to do
    if (found == m_last && m_pActions[found]->isDone())
    {
        // An instant action always reports that it is done, so this return keeps it from firing
        // again on every later frame of the sequence.
        return;
    }

    if (found != m_last)
    {
        // Starting only on a change of part makes the second part read its start values after the
        // first has finished.
        m_pActions[found]->startWithTarget(m_pTarget);
    }

    m_pActions[found]->update(new_t);
    m_last = found;
}

// Both the parts and their order are reversed, so (a, b) becomes (b reversed, a reversed). If
// either part has no reverse, the whole sequence has none.
CCActionInterval* CCSequence::reverse(void)
{
    CCFiniteTimeAction* two = m_pActions[1]->reverse();
    CCFiniteTimeAction* one = m_pActions[0]->reverse();
    if (!one || !two)
    {
        return NULL;
    }
    return CCSequence::createWithTwoActions(two, one);
}

// -- CCRepeat

CCRepeat* CCRepeat::create(CCFiniteTimeAction* pAction, unsigned int times)
{
    CCRepeat* pRepeat = new CCRepeat();
    if (pRepeat->initWithAction(pAction, times))
    {
        pRepeat->autorelease();
        return pRepeat;
    }
    delete pRepeat;
    return NULL;
}

// Total time is the inner duration times the number of rounds. A NULL action is refused before
// anything is retained.
bool CCRepeat::initWithAction(CCFiniteTimeAction* pAction, unsigned int times)
{
    if (pAction == NULL)
    {
        return false;
    }
    float d = pAction->getDuration() * times;
    if (!CCActionInterval::initWithDuration(d))
    {
        return false;
    }
    m_uTimes = times;
    m_pInnerAction = pAction;
    pAction->retain();

    // Remembered because an instant inner action needs other handling in update(): it has no
    // progress, only a number of calls.
    m_bActionInstant = dynamic_cast<CCActionInstant*>(pAction) ? true : false;
    m_uTotal = 0;
    return true;
}

CCObject* CCRepeat::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCRepeat)
    CCActionInterval::copyWithZone(pZone);

    CCFiniteTimeAction* pAction = (CCFiniteTimeAction*)m_pInnerAction->copy();
    pRet->initWithAction(pAction, m_uTimes);
    pAction->release();
    CC_ACTION_COPY_END()
}

CCRepeat::~CCRepeat(void)
{
    CC_SAFE_RELEASE(m_pInnerAction);
}

// m_fNextDt is the progress at which the current round ends. An inner action of 2 s repeated 3
// times lasts 6 s, so the first round ends at 2 / 6, about 0.33, and each finished round adds as
// much again.
void CCRepeat::startWithTarget(CCNode* pTarget)
{
    m_uTotal = 0;
    m_fNextDt = m_pInnerAction->getDuration() / m_fDuration;
    CCActionInterval::startWithTarget(pTarget);
    m_pInnerAction->startWithTarget(pTarget);
}

void CCRepeat::stop(void)
{
    m_pInnerAction->stop();
    CCActionInterval::stop();
}

// A long frame may complete several rounds at once. With 3 rounds and a jump straight to 1, the
// loop finishes two of them, the end check counts the third, and the inner action gets its final
// update(1) and stop().
void CCRepeat::update(float dt)
{
    if (dt >= m_fNextDt)
    {
        // Completed rounds restart the inner action. The last round of an interval action
        // is left to the end below: the summed split times may fall short of 1 by a
        // rounding error, and finishing it here would run it once more from its end.
        while (dt > m_fNextDt && m_uTotal < m_uTimes &&
               (m_bActionInstant || m_uTotal + 1 < m_uTimes))
        {
            // The order matters: the round gets its end value, then it is stopped and started
            // again, so a relative action such as CCMoveBy takes the place just reached as its new
            // start.
            m_pInnerAction->update(1.0f);
            m_uTotal++;

            m_pInnerAction->stop();
            m_pInnerAction->startWithTarget(m_pTarget);
            m_fNextDt += m_pInnerAction->getDuration() / m_fDuration;
        }

        // the end value must be the last repeat's
        if (dt >= 1.0f && m_uTotal < m_uTimes)
        {
            // Counts the round that the loop held back; without it isDone() would stay false at
            // the end.
            m_uTotal++;
        }

        // an instant action has nothing to update in between
        if (!m_bActionInstant)
        {
            if (m_uTotal == m_uTimes)
            {
                m_pInnerAction->update(1);
                m_pInnerAction->stop();
            }
            else
            {
                m_pInnerAction->update(dt -
                                       (m_fNextDt - m_pInnerAction->getDuration() / m_fDuration));
            }
        }
    }
    else
    {
        // No round ends in this frame, so the whole part of the product is the round and the
        // fraction is the progress within it: 0.5 of 3 rounds is 1.5, half way through the second.
        m_pInnerAction->update(fmodf(dt * m_uTimes, 1.0f));
    }
}

// Counts finished rounds instead of comparing times, so rounding in the elapsed time cannot end
// the action before its last round. With 0 rounds it is done from the start.
bool CCRepeat::isDone(void)
{
    return m_uTotal == m_uTimes;
}

CCActionInterval* CCRepeat::reverse(void)
{
    CCFiniteTimeAction* pReverse = m_pInnerAction->reverse();
    return pReverse ? CCRepeat::create(pReverse, m_uTimes) : NULL;
}

// -- CCRepeatForever

CCRepeatForever::~CCRepeatForever()
{
    CC_SAFE_RELEASE(m_pInnerAction);
}

CCRepeatForever* CCRepeatForever::create(CCActionInterval* pAction)
{
    CCRepeatForever* pRet = new CCRepeatForever();
    if (pRet->initWithAction(pAction))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

// Retaining before releasing allows the action already held to be passed in again.
bool CCRepeatForever::initWithAction(CCActionInterval* pAction)
{
    CCAssert(pAction != NULL, "");
    if (pAction == NULL)
    {
        return false;
    }
    pAction->retain();
    CC_SAFE_RELEASE(m_pInnerAction);
    m_pInnerAction = pAction;
    return true;
}

CCObject* CCRepeatForever::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCRepeatForever)
    CCActionInterval::copyWithZone(pZone);
    CCActionInterval* pInner = (CCActionInterval*)m_pInnerAction->copy();
    pRet->initWithAction(pInner);
    pInner->release();
    CC_ACTION_COPY_END()
}

void CCRepeatForever::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_pInnerAction->startWithTarget(pTarget);
}

// Drives the inner action through step() and not update(), so it has to run on its own: CCSequence
// and CCSpawn call only update() on their parts.
void CCRepeatForever::step(float dt)
{
    m_pInnerAction->step(dt);
    if (m_pInnerAction->isDone())
    {
        // carry the overshoot into the next round
        float diff = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
        m_pInnerAction->startWithTarget(m_pTarget);
        // The first step after a start ignores its time, so this empty one uses it up and the next
        // can deliver the overshoot. With a 1 s action at 1.25 s, diff is 0.25 and the new round
        // continues at 0.25.
        m_pInnerAction->step(0.0f);
        m_pInnerAction->step(diff);
    }
}

// Goes on until it is stopped from outside.
bool CCRepeatForever::isDone()
{
    return false;
}

CCActionInterval* CCRepeatForever::reverse()
{
    CCActionInterval* pReverse = m_pInnerAction->reverse();
    return pReverse ? (CCActionInterval*)(CCRepeatForever::create(pReverse)) : NULL;
}

// -- CCSpawn

CCFiniteTimeAction* CCSpawn::create(CCFiniteTimeAction* pAction1, ...)
{
    va_list params;
    va_start(params, pAction1);
    CCFiniteTimeAction* pRet = CCSpawn::createWithVariableList(pAction1, params);
    va_end(params);
    return pRet;
}

CCFiniteTimeAction* CCSpawn::createWithVariableList(CCFiniteTimeAction* pAction1, va_list args)
{
    return foldActionList<CCSpawn>(pAction1, args);
}

CCFiniteTimeAction* CCSpawn::create(CCArray* arrayOfActions)
{
    return foldActionArray<CCSpawn>(arrayOfActions);
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2)
{
    CCSpawn* pSpawn = new CCSpawn();
    if (pSpawn->initWithTwoActions(pAction1, pAction2))
    {
        pSpawn->autorelease();
        return pSpawn;
    }
    delete pSpawn;
    return NULL;
}

// Gives both parts the same length, so that one progress value can drive them together. For 1 s
// and 3 s, the first becomes a sequence of itself and a 2 s delay, and the spawn lasts 3 s.
bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2)
{
    CCAssert(pAction1 != NULL && pAction2 != NULL, "");
    if (pAction1 == NULL || pAction2 == NULL)
    {
        return false;
    }
    float d1 = pAction1->getDuration();
    float d2 = pAction2->getDuration();

    if (!CCActionInterval::initWithDuration(MAX(d1, d2)))
    {
        return false;
    }

    m_pOne = pAction1;
    m_pTwo = pAction2;

    // the shorter one waits for the longer
    if (d1 > d2)
    {
        m_pTwo = CCSequence::createWithTwoActions(pAction2, CCDelayTime::create(d1 - d2));
    }
    else if (d1 < d2)
    {
        m_pOne = CCSequence::createWithTwoActions(pAction1, CCDelayTime::create(d2 - d1));
    }

    // Retained only now, because m_pOne or m_pTwo may be a new autoreleased sequence. That
    // sequence holds the original action.
    m_pOne->retain();
    m_pTwo->retain();
    return true;
}

CCObject* CCSpawn::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCSpawn)
    CCActionInterval::copyWithZone(pZone);

    // The stored parts already contain the added delay, so their copies have matching lengths
    // apart from rounding.
    CCFiniteTimeAction* one = (CCFiniteTimeAction*)m_pOne->copy();
    CCFiniteTimeAction* two = (CCFiniteTimeAction*)m_pTwo->copy();
    pRet->initWithTwoActions(one, two);
    one->release();
    two->release();
    CC_ACTION_COPY_END()
}

CCSpawn::~CCSpawn(void)
{
    CC_SAFE_RELEASE(m_pOne);
    CC_SAFE_RELEASE(m_pTwo);
}

void CCSpawn::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_pOne->startWithTarget(pTarget);
    m_pTwo->startWithTarget(pTarget);
}

// The parts are stopped even if the spawn is cut short, so that actions such as CCBlink can
// restore their target.
void CCSpawn::stop(void)
{
    m_pOne->stop();
    m_pTwo->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float time)
{
    if (m_pOne)
    {
        m_pOne->update(time);
    }
    if (m_pTwo)
    {
        m_pTwo->update(time);
    }
}

// Reverses the parts with their added delay, which moves the wait to the front: the part that
// finished early now begins late, as in a film played backwards.
CCActionInterval* CCSpawn::reverse(void)
{
    CCFiniteTimeAction* one = m_pOne->reverse();
    CCFiniteTimeAction* two = m_pTwo->reverse();
    if (!one || !two)
    {
        return NULL;
    }
    return CCSpawn::createWithTwoActions(one, two);
}

// -- CCRotateTo

CCRotateTo* CCRotateTo::create(float fDuration, float fDeltaAngle)
{
    CC_ACTION_CREATE(CCRotateTo, fDuration, fDeltaAngle)
}

// Despite its name, fDeltaAngle is the angle to end at, not an amount to turn by.
bool CCRotateTo::initWithDuration(float fDuration, float fDeltaAngle)
{
    if (CCActionInterval::initWithDuration(fDuration))
    {
        m_fDstAngle = fDeltaAngle;
        return true;
    }
    return false;
}

CCObject* CCRotateTo::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCRotateTo)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_fDstAngle);
    CC_ACTION_COPY_END()
}

// The remainder drops full turns but keeps the sign, so 730 degrees starts as 10. Going from 350
// to 10 gives a difference of -340, which becomes 20: the node turns on to 370, the same direction
// as 10, instead of nearly all the way back.
void CCRotateTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);

    m_fStartAngle = pTarget->getRotation();
    if (m_fStartAngle > 0)
    {
        m_fStartAngle = fmodf(m_fStartAngle, 360.0f);
    }
    else
    {
        m_fStartAngle = fmodf(m_fStartAngle, -360.0f);
    }

    // the short way round
    m_fDiffAngle = m_fDstAngle - m_fStartAngle;
    if (m_fDiffAngle > 180)
    {
        m_fDiffAngle -= 360;
    }
    if (m_fDiffAngle < -180)
    {
        m_fDiffAngle += 360;
    }
}

void CCRotateTo::update(float time)
{
    if (m_pTarget)
    {
        m_pTarget->setRotation(m_fStartAngle + m_fDiffAngle * time);
    }
}

// -- CCRotateBy

CCRotateBy* CCRotateBy::create(float fDuration, float fDeltaAngle)
{
    CC_ACTION_CREATE(CCRotateBy, fDuration, fDeltaAngle)
}

// Here the angle really is an amount; it is not shortened, so 720 makes two full turns.
bool CCRotateBy::initWithDuration(float fDuration, float fDeltaAngle)
{
    if (CCActionInterval::initWithDuration(fDuration))
    {
        m_fAngle = fDeltaAngle;
        return true;
    }
    return false;
}

CCObject* CCRotateBy::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCRotateBy)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_fAngle);
    CC_ACTION_COPY_END()
}

// The rotation is read at each start, so repeated runs add up instead of jumping back to the first
// angle.
void CCRotateBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_fStartAngle = pTarget->getRotation();
}

void CCRotateBy::update(float time)
{
    if (m_pTarget)
    {
        m_pTarget->setRotation(m_fStartAngle + m_fAngle * time);
    }
}

CCActionInterval* CCRotateBy::reverse(void)
{
    return CCRotateBy::create(m_fDuration, -m_fAngle);
}

// -- CCMoveTo

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position)
{
    CC_ACTION_CREATE(CCMoveTo, duration, position)
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position)
{
    if (CCActionInterval::initWithDuration(duration))
    {
        m_endPosition = position;
        return true;
    }
    return false;
}

CCObject* CCMoveTo::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCMoveTo)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_endPosition);
    CC_ACTION_COPY_END()
}

// The way to go is worked out from where the target stands now. update() then sets positions
// computed from this start, so a move made by other code in the meantime is overwritten.
void CCMoveTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_startPosition = pTarget->getPosition();
    m_delta = ccpSub(m_endPosition, m_startPosition);
}

void CCMoveTo::update(float time)
{
    if (m_pTarget)
    {
        m_pTarget->setPosition(
            ccp(m_startPosition.x + m_delta.x * time, m_startPosition.y + m_delta.y * time));
    }
}

// -- CCMoveBy

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& position)
{
    CC_ACTION_CREATE(CCMoveBy, duration, position)
}

// Keeps the offset in m_delta, the member that CCMoveTo::update() reads; the inherited
// m_endPosition is not set here.
bool CCMoveBy::initWithDuration(float duration, const CCPoint& position)
{
    if (CCActionInterval::initWithDuration(duration))
    {
        m_delta = position;
        return true;
    }
    return false;
}

CCObject* CCMoveBy::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCMoveBy)
    CCMoveTo::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_delta);
    CC_ACTION_COPY_END()
}

// The parent overwrites m_delta with the way to an end position that this class does not use. The
// offset is therefore saved first and put back afterwards.
void CCMoveBy::startWithTarget(CCNode* pTarget)
{
    CCPoint dTmp = m_delta;
    CCMoveTo::startWithTarget(pTarget);
    m_delta = dTmp;
}

CCActionInterval* CCMoveBy::reverse(void)
{
    return CCMoveBy::create(m_fDuration, ccp(-m_delta.x, -m_delta.y));
}

// -- CCSkewTo

CCSkewTo* CCSkewTo::create(float t, float sx, float sy)
{
    CC_ACTION_CREATE(CCSkewTo, t, sx, sy)
}

bool CCSkewTo::initWithDuration(float t, float sx, float sy)
{
    if (CCActionInterval::initWithDuration(t))
    {
        m_fEndSkewX = sx;
        m_fEndSkewY = sy;
        return true;
    }
    return false;
}

CCObject* CCSkewTo::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCSkewTo)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_fEndSkewX, m_fEndSkewY);
    CC_ACTION_COPY_END()
}

// the start skew in (-180, 180] and the short way to the end
static void skewStartAndDelta(float current, float end, float* start, float* delta)
{
    *start = current > 0 ? fmodf(current, 180.f) : fmodf(current, -180.f);
    *delta = end - *start;
    // Takes off or adds one full turn when the way is longer than half of one. From 100 to -170
    // the difference of -270 becomes 90, so the skew runs up to 190. The start itself is reduced
    // by half turns, as a shear repeats every 180 degrees: 270 starts as 90.
    if (*delta > 180)
    {
        *delta -= 360;
    }
    if (*delta < -180)
    {
        *delta += 360;
    }
}

// The two axes are handled apart and may turn in opposite directions.
void CCSkewTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    skewStartAndDelta(pTarget->getSkewX(), m_fEndSkewX, &m_fStartSkewX, &m_fDeltaX);
    skewStartAndDelta(pTarget->getSkewY(), m_fEndSkewY, &m_fStartSkewY, &m_fDeltaY);
}

void CCSkewTo::update(float t)
{
    if (m_pTarget)
    {
        m_pTarget->setSkewX(m_fStartSkewX + m_fDeltaX * t);
        m_pTarget->setSkewY(m_fStartSkewY + m_fDeltaY * t);
    }
}

CCSkewTo::CCSkewTo()
    : m_fSkewX(0.0)
    , m_fSkewY(0.0)
    , m_fStartSkewX(0.0)
    , m_fStartSkewY(0.0)
    , m_fEndSkewX(0.0)
    , m_fEndSkewY(0.0)
    , m_fDeltaX(0.0)
    , m_fDeltaY(0.0)
{}

// -- CCSkewBy

CCSkewBy* CCSkewBy::create(float t, float sx, float sy)
{
    CC_ACTION_CREATE(CCSkewBy, t, sx, sy)
}

// The amounts are kept in members of their own, because startWithTarget() rewrites the end values
// that the parent stores.
bool CCSkewBy::initWithDuration(float t, float deltaSkewX, float deltaSkewY)
{
    if (CCSkewTo::initWithDuration(t, deltaSkewX, deltaSkewY))
    {
        m_fSkewX = deltaSkewX;
        m_fSkewY = deltaSkewY;
        return true;
    }
    return false;
}

// The parent supplies the start skew, but its shortened way to an end value is replaced by the
// plain amounts, so a change of more than 180 degrees is carried out in full.
void CCSkewBy::startWithTarget(CCNode* pTarget)
{
    CCSkewTo::startWithTarget(pTarget);
    m_fDeltaX = m_fSkewX;
    m_fDeltaY = m_fSkewY;
    m_fEndSkewX = m_fStartSkewX + m_fDeltaX;
    m_fEndSkewY = m_fStartSkewY + m_fDeltaY;
}

CCActionInterval* CCSkewBy::reverse()
{
    return create(m_fDuration, -m_fSkewX, -m_fSkewY);
}

// -- CCJumpBy

CCJumpBy* CCJumpBy::create(float duration, const CCPoint& position, float height,
                           unsigned int jumps)
{
    CC_ACTION_CREATE(CCJumpBy, duration, position, height, jumps)
}

// With 0 jumps the movement is a straight line, because the height term in update() is then always
// 0.
bool CCJumpBy::initWithDuration(float duration, const CCPoint& position, float height,
                                unsigned int jumps)
{
    if (CCActionInterval::initWithDuration(duration))
    {
        m_delta = position;
        m_height = height;
        m_nJumps = jumps;
        return true;
    }
    return false;
}

CCObject* CCJumpBy::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCJumpBy)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
    CC_ACTION_COPY_END()
}

void CCJumpBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_startPosition = pTarget->getPosition();
}

// Adds a row of parabolas to a straight move. frac is the progress within the current jump, and 4
// * frac * (1 - frac) rises from 0 to 1 at its middle and falls back to 0. With 2 jumps of height
// 50, t = 0.25 gives frac 0.5 and so 50 on top of the straight line. At t = 1 frac is 0, which
// lands the node exactly on the end point.
void CCJumpBy::update(float t)
{
    if (m_pTarget)
    {
        float frac = fmodf(t * m_nJumps, 1.0f);
        float y = m_height * 4 * frac * (1 - frac);
        y += m_delta.y * t;
        float x = m_delta.x * t;
        m_pTarget->setPosition(ccp(m_startPosition.x + x, m_startPosition.y + y));
    }
}

// Only the offset changes sign; the height stays, so the way back also jumps upwards.
CCActionInterval* CCJumpBy::reverse(void)
{
    return CCJumpBy::create(m_fDuration, ccp(-m_delta.x, -m_delta.y), m_height, m_nJumps);
}

// -- CCJumpTo

CCJumpTo* CCJumpTo::create(float duration, const CCPoint& position, float height, int jumps){
    // The position is an end point, unlike in CCJumpBy, and m_delta holds it as given until the
    // start, when the place of the target is known.
    CC_ACTION_CREATE(CCJumpTo, duration, position, height, (unsigned int)jumps)}

CCObject* CCJumpTo::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCJumpTo)
    CCJumpBy::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
    CC_ACTION_COPY_END()
}

void CCJumpTo::startWithTarget(CCNode* pTarget)
{
    CCJumpBy::startWithTarget(pTarget);
    m_delta = ccp(m_delta.x - m_startPosition.x, m_delta.y - m_startPosition.y);
}

// -- CCBezierBy

// point t of the cubic Bezier a, b, c, d
static inline float bezierat(float a, float b, float c, float d, float t)
{
    // The four weights add up to 1, so t = 0 gives a and t = 1 gives d, while b and c only pull
    // the curve. For 0, 40, 80, 80 at t = 0.5 the weights 1/8, 3/8, 3/8, 1/8 give 0 + 15 + 30 + 10
    // = 55.
    return (powf(1 - t, 3) * a + 3 * t * (powf(1 - t, 2)) * b + 3 * powf(t, 2) * (1 - t) * c +
            powf(t, 3) * d);
}

CCBezierBy* CCBezierBy::create(float t, const ccBezierConfig& c)
{
    CC_ACTION_CREATE(CCBezierBy, t, c)
}

// All points of the config are offsets from the place where the target will start.
bool CCBezierBy::initWithDuration(float t, const ccBezierConfig& c)
{
    if (CCActionInterval::initWithDuration(t))
    {
        m_sConfig = c;
        return true;
    }
    return false;
}

void CCBezierBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_startPosition = pTarget->getPosition();
}

CCObject* CCBezierBy::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCBezierBy)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_sConfig);
    CC_ACTION_COPY_END()
}

// The curve begins at 0 in both axes because its points are offsets; the start position is added
// at the end. Each axis is an independent curve with the same t.
void CCBezierBy::update(float time)
{
    if (m_pTarget)
    {
        float xa = 0;
        float xb = m_sConfig.controlPoint_1.x;
        float xc = m_sConfig.controlPoint_2.x;
        float xd = m_sConfig.endPosition.x;

        float ya = 0;
        float yb = m_sConfig.controlPoint_1.y;
        float yc = m_sConfig.controlPoint_2.y;
        float yd = m_sConfig.endPosition.y;

        float x = bezierat(xa, xb, xc, xd, time);
        float y = bezierat(ya, yb, yc, yd, time);
        m_pTarget->setPosition(ccpAdd(m_startPosition, ccp(x, y)));
    }
}

// Follows the same curve backwards: the points are measured from the old end, and the control
// points change places. On one axis, control points 30 and 60 with end 100 become -40 and -70 with
// end -100.
CCActionInterval* CCBezierBy::reverse(void)
{
    ccBezierConfig r;
    r.endPosition = ccpNeg(m_sConfig.endPosition);
    r.controlPoint_1 = ccpAdd(m_sConfig.controlPoint_2, ccpNeg(m_sConfig.endPosition));
    r.controlPoint_2 = ccpAdd(m_sConfig.controlPoint_1, ccpNeg(m_sConfig.endPosition));
    return CCBezierBy::create(m_fDuration, r);
}

// -- CCBezierTo

CCBezierTo* CCBezierTo::create(float t, const ccBezierConfig& c)
{
    // Written out instead of using CC_ACTION_CREATE, because the absolute points must also go into
    // m_sToConfig once the init has succeeded.
    CCBezierTo* pRet = new CCBezierTo();
    if (pRet->initWithDuration(t, c))
    {
        pRet->m_sToConfig = c;
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

CCObject* CCBezierTo::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCBezierTo)
    CCBezierBy::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_sToConfig);
    pRet->m_sToConfig = m_sToConfig;
    CC_ACTION_COPY_END()
}

// The offsets are worked out from the untouched absolute points at each start, so the action can
// run again from another place and still end at the same point.
void CCBezierTo::startWithTarget(CCNode* pTarget)
{
    CCBezierBy::startWithTarget(pTarget);
    m_sConfig.controlPoint_1 = ccpSub(m_sToConfig.controlPoint_1, m_startPosition);
    m_sConfig.controlPoint_2 = ccpSub(m_sToConfig.controlPoint_2, m_startPosition);
    m_sConfig.endPosition = ccpSub(m_sToConfig.endPosition, m_startPosition);
}

// -- CCScaleTo

CCScaleTo* CCScaleTo::create(float duration, float s){CC_ACTION_CREATE(CCScaleTo, duration, s)}

CCScaleTo* CCScaleTo::create(float duration, float sx, float sy)
{
    CC_ACTION_CREATE(CCScaleTo, duration, sx, sy)
}

// One factor for both axes; the work is left to the version with two.
bool CCScaleTo::initWithDuration(float duration, float s)
{
    return initWithDuration(duration, s, s);
}

bool CCScaleTo::initWithDuration(float duration, float sx, float sy)
{
    if (CCActionInterval::initWithDuration(duration))
    {
        m_fEndScaleX = sx;
        m_fEndScaleY = sy;
        return true;
    }
    return false;
}

CCObject* CCScaleTo::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCScaleTo)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    CC_ACTION_COPY_END()
}

// Reads the present scale of each axis, so a node with uneven scales still reaches both end values
// at the same time.
void CCScaleTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_fStartScaleX = pTarget->getScaleX();
    m_fStartScaleY = pTarget->getScaleY();
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float time)
{
    if (m_pTarget)
    {
        m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * time);
        m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * time);
    }
}

// -- CCScaleBy

CCScaleBy* CCScaleBy::create(float duration, float s){CC_ACTION_CREATE(CCScaleBy, duration, s)}

CCScaleBy* CCScaleBy::create(float duration, float sx,
                             float sy){CC_ACTION_CREATE(CCScaleBy, duration, sx, sy)}

CCObject* CCScaleBy::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCScaleBy)
    CCScaleTo::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    CC_ACTION_COPY_END()
}

// The inherited end scales are factors here, so the change computed by the parent is replaced. A
// start scale of 2 and a factor of 1.5 give 2 * 1.5 - 2 = 1, which ends at 3.
void CCScaleBy::startWithTarget(CCNode* pTarget)
{
    CCScaleTo::startWithTarget(pTarget);
    m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
}

CCActionInterval* CCScaleBy::reverse(void)
{
    if (m_fEndScaleX == 0 || m_fEndScaleY == 0)
    {
        // scaling by zero cannot be undone
        return NULL;
    }
    // Uses the reciprocal factors: growing by 1.5 is undone by about 0.67, which brings 3 back to
    // 2.
    return CCScaleBy::create(m_fDuration, 1 / m_fEndScaleX, 1 / m_fEndScaleY);
}

// -- CCBlink

CCBlink* CCBlink::create(float duration, unsigned int uBlinks)
{
    CC_ACTION_CREATE(CCBlink, duration, uBlinks)
}

bool CCBlink::initWithDuration(float duration, unsigned int uBlinks)
{
    if (CCActionInterval::initWithDuration(duration))
    {
        m_nTimes = uBlinks;
        return true;
    }
    return false;
}

// The visibility is restored before the parent's stop(), which clears m_pTarget. Without this the
// node could stay hidden when the action is stopped in the middle of a blink.
void CCBlink::stop()
{
    if (m_pTarget)
    {
        m_pTarget->setVisible(m_bOriginalState);
    }
    CCActionInterval::stop();
}

void CCBlink::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_bOriginalState = pTarget->isVisible();
}

CCObject* CCBlink::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCBlink)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_nTimes);
    CC_ACTION_COPY_END()
}

// Each blink takes an equal slice of the time, hidden in its first half and visible in the second.
// For 2 blinks the slice is 0.5, so the node is hidden at 0.1 and visible at 0.3. The test for 0
// blinks avoids a division by zero, and the isDone() test leaves the final state to stop().
void CCBlink::update(float time)
{
    if (m_pTarget && !isDone() && m_nTimes > 0)
    {
        float slice = 1.0f / m_nTimes;
        float m = fmodf(time, slice);
        m_pTarget->setVisible(m > slice / 2 ? true : false);
    }
}

CCActionInterval* CCBlink::reverse(void)
{
    return CCBlink::create(m_fDuration, m_nTimes);
}

// -- the opacity and color actions

static CCRGBAProtocol* rgbaOf(CCNode* pTarget)
{
    // A node may implement the color interface besides deriving from CCNode, which only a dynamic
    // cast can find out. The result is NULL for other nodes and for a NULL target, and the fades
    // and tints then do nothing.
    return dynamic_cast<CCRGBAProtocol*>(pTarget);
}

CCFadeIn* CCFadeIn::create(float d){CC_ACTION_CREATE(CCFadeIn, d)}

CCObject* CCFadeIn::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCFadeIn)
    CCActionInterval::copyWithZone(pZone);
    CC_ACTION_COPY_END()
}

// Always runs from 0 to 255, whatever the opacity was before, so a half transparent node first
// disappears. The cast cuts off fractions: 0.5 gives 127.
void CCFadeIn::update(float time)
{
    CCRGBAProtocol* pRGBAProtocol = rgbaOf(m_pTarget);
    if (pRGBAProtocol)
    {
        pRGBAProtocol->setOpacity((GLubyte)(255 * time));
    }
}

CCActionInterval* CCFadeIn::reverse(void)
{
    return CCFadeOut::create(m_fDuration);
}

CCFadeOut* CCFadeOut::create(float d){CC_ACTION_CREATE(CCFadeOut, d)}

CCObject* CCFadeOut::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCFadeOut)
    CCActionInterval::copyWithZone(pZone);
    CC_ACTION_COPY_END()
}

// The mirror of CCFadeIn: starts at full opacity even if the node was already fainter.
void CCFadeOut::update(float time)
{
    CCRGBAProtocol* pRGBAProtocol = rgbaOf(m_pTarget);
    if (pRGBAProtocol)
    {
        pRGBAProtocol->setOpacity(GLubyte(255 * (1 - time)));
    }
}

CCActionInterval* CCFadeOut::reverse(void)
{
    return CCFadeIn::create(m_fDuration);
}

CCFadeTo* CCFadeTo::create(float duration, GLubyte opacity)
{
    CC_ACTION_CREATE(CCFadeTo, duration, opacity)
}

bool CCFadeTo::initWithDuration(float duration, GLubyte opacity)
{
    if (CCActionInterval::initWithDuration(duration))
    {
        m_toOpacity = opacity;
        return true;
    }
    return false;
}

CCObject* CCFadeTo::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCFadeTo)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_toOpacity);
    CC_ACTION_COPY_END()
}

// For a target without the color interface no start value is stored, and update() skips such a
// target too.
void CCFadeTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    CCRGBAProtocol* pRGBAProtocol = rgbaOf(pTarget);
    if (pRGBAProtocol)
    {
        m_fromOpacity = pRGBAProtocol->getOpacity();
    }
}

void CCFadeTo::update(float time)
{
    CCRGBAProtocol* pRGBAProtocol = rgbaOf(m_pTarget);
    if (pRGBAProtocol)
    {
        // The bytes are widened to int before the subtraction, so fading down works: from 200 to
        // 100 at 0.25 is 200 - 25 = 175.
        pRGBAProtocol->setOpacity((GLubyte)(m_fromOpacity + (m_toOpacity - m_fromOpacity) * time));
    }
}

CCTintTo* CCTintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    CC_ACTION_CREATE(CCTintTo, duration, red, green, blue)
}

bool CCTintTo::initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    if (CCActionInterval::initWithDuration(duration))
    {
        m_to = ccc3(red, green, blue);
        return true;
    }
    return false;
}

CCObject* CCTintTo::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCTintTo)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
    CC_ACTION_COPY_END()
}

// The starting color is read once, and each channel then moves from it in proportion, so all three
// arrive together.
void CCTintTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    CCRGBAProtocol* pRGBAProtocol = rgbaOf(pTarget);
    if (pRGBAProtocol)
    {
        m_from = pRGBAProtocol->getColor();
    }
}

void CCTintTo::update(float time)
{
    CCRGBAProtocol* pRGBAProtocol = rgbaOf(m_pTarget);
    if (pRGBAProtocol)
    {
        pRGBAProtocol->setColor(ccc3(GLubyte(m_from.r + (m_to.r - m_from.r) * time),
                                     GLubyte(m_from.g + (m_to.g - m_from.g) * time),
                                     GLubyte(m_from.b + (m_to.b - m_from.b) * time)));
    }
}

CCTintBy* CCTintBy::create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue)
{
    CC_ACTION_CREATE(CCTintBy, duration, deltaRed, deltaGreen, deltaBlue)
}

// The changes are signed so that a channel can also be darkened.
bool CCTintBy::initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen,
                                GLshort deltaBlue)
{
    if (CCActionInterval::initWithDuration(duration))
    {
        m_deltaR = deltaRed;
        m_deltaG = deltaGreen;
        m_deltaB = deltaBlue;
        return true;
    }
    return false;
}

CCObject* CCTintBy::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCTintBy)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDuration(m_fDuration, m_deltaR, m_deltaG, m_deltaB);
    CC_ACTION_COPY_END()
}

// The channels are stored one by one, to be combined with the signed changes in update().
void CCTintBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    CCRGBAProtocol* pRGBAProtocol = rgbaOf(pTarget);
    if (pRGBAProtocol)
    {
        ccColor3B color = pRGBAProtocol->getColor();
        m_fromR = color.r;
        m_fromG = color.g;
        m_fromB = color.b;
    }
}

void CCTintBy::update(float time)
{
    CCRGBAProtocol* pRGBAProtocol = rgbaOf(m_pTarget);
    if (pRGBAProtocol)
    {
        // The casts do not clamp, so start plus change has to stay within 0 to 255 for each
        // channel.
        pRGBAProtocol->setColor(ccc3((GLubyte)(m_fromR + m_deltaR * time),
                                     (GLubyte)(m_fromG + m_deltaG * time),
                                     (GLubyte)(m_fromB + m_deltaB * time)));
    }
}

CCActionInterval* CCTintBy::reverse(void)
{
    return CCTintBy::create(m_fDuration, -m_deltaR, -m_deltaG, -m_deltaB);
}

// -- CCDelayTime

CCDelayTime* CCDelayTime::create(float d){CC_ACTION_CREATE(CCDelayTime, d)}

CCObject* CCDelayTime::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCDelayTime)
    CCActionInterval::copyWithZone(pZone);
    CC_ACTION_COPY_END()
}

// Waiting needs no work here: the time is counted by step(), or by the container that holds the
// delay. CCSpawn uses this action to lengthen its shorter part.
void CCDelayTime::update(float time)
{
    CC_UNUSED_PARAM(time);
}

CCActionInterval* CCDelayTime::reverse(void)
{
    return CCDelayTime::create(m_fDuration);
}

// -- CCReverseTime

CCReverseTime* CCReverseTime::create(CCFiniteTimeAction* pAction)
{
    CCReverseTime* pReverseTime = new CCReverseTime();
    if (pReverseTime->initWithAction(pAction))
    {
        pReverseTime->autorelease();
        return pReverseTime;
    }
    delete pReverseTime;
    return NULL;
}

// The action already held is refused, because the release below comes before the retain and could
// destroy it.
bool CCReverseTime::initWithAction(CCFiniteTimeAction* pAction)
{
    CCAssert(pAction != NULL, "");
    CCAssert(pAction != m_pOther, "");
    if (pAction == NULL || pAction == m_pOther)
    {
        return false;
    }
    if (CCActionInterval::initWithDuration(pAction->getDuration()))
    {
        CC_SAFE_RELEASE(m_pOther);
        m_pOther = pAction;
        pAction->retain();
        return true;
    }
    return false;
}

CCObject* CCReverseTime::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCReverseTime)
    CCActionInterval::copyWithZone(pZone);
    CCFiniteTimeAction* pOther = (CCFiniteTimeAction*)m_pOther->copy();
    pRet->initWithAction(pOther);
    pOther->release();
    CC_ACTION_COPY_END()
}

// The NULL has to be in place before initWithAction(), which compares with this member and
// releases it.
CCReverseTime::CCReverseTime()
    : m_pOther(NULL)
{}

CCReverseTime::~CCReverseTime(void)
{
    CC_SAFE_RELEASE(m_pOther);
}

void CCReverseTime::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_pOther->startWithTarget(pTarget);
}

void CCReverseTime::stop(void)
{
    m_pOther->stop();
    CCActionInterval::stop();
}

// The inner action receives its progress backwards, so the very first update puts the target into
// the end state. No reverse() of the inner action is needed, only an update() that can go down as
// well as up.
void CCReverseTime::update(float time)
{
    if (m_pOther)
    {
        m_pOther->update(1 - time);
    }
}

// Playing backwards twice is the action itself. A copy is returned so that the two objects share
// no running state.
CCActionInterval* CCReverseTime::reverse(void)
{
    return (CCActionInterval*)(m_pOther->copy()->autorelease());
}

// -- CCAnimate

CCAnimate* CCAnimate::create(CCAnimation* pAnimation)
{
    CCAnimate* pAnimate = new CCAnimate();
    if (pAnimate->initWithAnimation(pAnimation))
    {
        pAnimate->autorelease();
        return pAnimate;
    }
    delete pAnimate;
    return NULL;
}

// The list of split times is created here and deleted in the destructor; initWithAnimation() only
// clears and refills it.
CCAnimate::CCAnimate()
    : m_pAnimation(NULL)
    , m_pSplitTimes(new std::vector<float>)
    , m_nNextFrame(0)
    , m_pOrigFrame(NULL)
    , m_uExecutedLoops(0)
{}

CCAnimate::~CCAnimate()
{
    CC_SAFE_RELEASE(m_pAnimation);
    CC_SAFE_RELEASE(m_pOrigFrame);
    CC_SAFE_DELETE(m_pSplitTimes);
}

CCAnimation* CCAnimate::getAnimation() const
{
    return m_pAnimation;
}

// Retains first, so the animation survives even if the old one held the last reference to it.
void CCAnimate::setAnimation(CCAnimation* pAnimation)
{
    if (m_pAnimation != pAnimation)
    {
        CC_SAFE_RETAIN(pAnimation);
        CC_SAFE_RELEASE(m_pAnimation);
        m_pAnimation = pAnimation;
    }
}

// Prepares the time table for one loop, while the action's duration covers all loops. The running
// state is reset too, so the object can be given another animation.
bool CCAnimate::initWithAnimation(CCAnimation* pAnimation)
{
    CCAssert(pAnimation != NULL, "Animate: argument Animation must be non-NULL");
    if (pAnimation == NULL)
    {
        return false;
    }

    float singleDuration = pAnimation->getDuration();
    if (!CCActionInterval::initWithDuration(singleDuration * pAnimation->getLoops()))
    {
        return false;
    }

    m_nNextFrame = 0;
    setAnimation(pAnimation);
    CC_SAFE_RELEASE_NULL(m_pOrigFrame);
    m_uExecutedLoops = 0;

    CCArray* pFrames = pAnimation->getFrames();
    unsigned int count = pFrames ? pFrames->count() : 0;
    m_pSplitTimes->clear();
    m_pSplitTimes->reserve(count);

    // each frame's start, as a fraction of one loop
    float accumUnitsOfTime = 0;
    float newUnitOfTimeValue = singleDuration / pAnimation->getTotalDelayUnits();
    CCObject* pObj = NULL;
    CCARRAY_FOREACH(pFrames, pObj)
    {
        CCAnimationFrame* frame = (CCAnimationFrame*)pObj;
        // Taken before the frame's own delay is added, so it marks the start of the frame and the
        // first one is 0. Frames of 1, 2 and 1 units in a loop of 2 s start at 0, 0.25 and 0.75.
        float value = (accumUnitsOfTime * newUnitOfTimeValue) / singleDuration;
        accumUnitsOfTime += frame->getDelayUnits();
        m_pSplitTimes->push_back(value);
    }
    return true;
}

CCObject* CCAnimate::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCAnimate)
    CCActionInterval::copyWithZone(pZone);
    // The animation is copied as well, so later changes to the original's animation object do not
    // reach the copied action.
    CCAnimation* pAnimation = (CCAnimation*)m_pAnimation->copy();
    pRet->initWithAnimation(pAnimation);
    pAnimation->release();
    CC_ACTION_COPY_END()
}

void CCAnimate::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    CCSprite* pSprite = dynamic_cast<CCSprite*>(pTarget);

    CC_SAFE_RELEASE_NULL(m_pOrigFrame);
    if (pSprite && m_pAnimation->getRestoreOriginalFrame())
    {
        // The frame shown now is kept, with a reference of its own, for stop() to put back. If the
        // animation does not ask for that, the member stays NULL.
        m_pOrigFrame = pSprite->displayFrame();
        CC_SAFE_RETAIN(m_pOrigFrame);
    }
    m_nNextFrame = 0;
    m_uExecutedLoops = 0;
}

// The target is used before the parent's stop(), which clears it. The old frame comes back only if
// the animation asks for it and a frame was stored.
void CCAnimate::stop()
{
    CCSprite* pSprite = dynamic_cast<CCSprite*>(m_pTarget);
    if (pSprite && m_pAnimation->getRestoreOriginalFrame() && m_pOrigFrame)
    {
        pSprite->setDisplayFrame(m_pOrigFrame);
    }
    CCActionInterval::stop();
}

// Shows the frames that have become due since the last call. m_nNextFrame remembers the first one
// not yet shown, so an earlier frame is not set again within a loop.
void CCAnimate::update(float t)
{
    // a loop has passed: start again at the first frame
    if (t < 1.0f)
    {
        // Turns the overall progress into loops: with 2 loops, 0.6 becomes 1.2, which is 0.2 into
        // the second. A value of exactly 1 is left out of this, as the remainder would be 0 and
        // the last frames would not be shown.
        t *= m_pAnimation->getLoops();
        unsigned int loopNumber = (unsigned int)t;
        if (loopNumber > m_uExecutedLoops)
        {
            m_nNextFrame = 0;
            m_uExecutedLoops++;
        }
        t = fmodf(t, 1.0f);
    }

    CCSprite* pSprite = dynamic_cast<CCSprite*>(m_pTarget);
    CCArray* frames = m_pAnimation->getFrames();
    unsigned int numberOfFrames = frames ? frames->count() : 0;
    if (!pSprite || numberOfFrames == 0)
    {
        return;
    }

    for (unsigned int i = m_nNextFrame; i < numberOfFrames; i++)
    {
        float splitTime = m_pSplitTimes->at(i);
        if (splitTime <= t)
        {
            CCAnimationFrame* frame = (CCAnimationFrame*)frames->objectAtIndex(i);
            // After a long frame several of these may follow in one call, and the last one set is
            // the one that remains visible.
            pSprite->setDisplayFrame(frame->getSpriteFrame());
            m_nNextFrame = i + 1;
        }
        else
        {
            // frames are in time order
            break;
        }
    }
}

// Builds a second animation with the frames in opposite order; each keeps its own delay. The
// frames are copied, and the array holds the only reference to them after the release().
CCActionInterval* CCAnimate::reverse(void)
{
    CCArray* pOldArray = m_pAnimation->getFrames();
    CCArray* pNewArray = CCArray::createWithCapacity(pOldArray ? pOldArray->count() : 1);

    CCObject* pElement = NULL;
    CCARRAY_FOREACH_REVERSE(pOldArray, pElement)
    {
        CCAnimationFrame* pFrame = (CCAnimationFrame*)pElement;
        CCObject* pCopy = pFrame->copy();
        pNewArray->addObject(pCopy);
        pCopy->release();
    }

    CCAnimation* newAnim =
        CCAnimation::create(pNewArray, m_pAnimation->getDelayPerUnit(), m_pAnimation->getLoops());
    // create() takes no such flag, so it has to be carried over separately.
    newAnim->setRestoreOriginalFrame(m_pAnimation->getRestoreOriginalFrame());
    return create(newAnim);
}

// -- CCTargetedAction

CCTargetedAction::CCTargetedAction()
    : m_pForcedTarget(NULL)
    , m_pAction(NULL)
{}

CCTargetedAction::~CCTargetedAction()
{
    CC_SAFE_RELEASE(m_pForcedTarget);
    CC_SAFE_RELEASE(m_pAction);
}

CCTargetedAction* CCTargetedAction::create(CCNode* pTarget, CCFiniteTimeAction* pAction)
{
    CCTargetedAction* p = new CCTargetedAction();
    if (p->initWithTarget(pTarget, pAction))
    {
        p->autorelease();
        return p;
    }
    delete p;
    return NULL;
}

// Takes its duration from the inner action, so both run through the same progress. The action is
// retained before the old one is released, and a missing node or action is refused.
bool CCTargetedAction::initWithTarget(CCNode* pTarget, CCFiniteTimeAction* pAction)
{
    if (pTarget == NULL || pAction == NULL)
    {
        return false;
    }
    if (CCActionInterval::initWithDuration(pAction->getDuration()))
    {
        setForcedTarget(pTarget);
        CC_SAFE_RETAIN(pAction);
        CC_SAFE_RELEASE(m_pAction);
        m_pAction = pAction;
        return true;
    }
    return false;
}

// The copy works on the same node but has its own inner action, since that one holds running
// state.
CCObject* CCTargetedAction::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCTargetedAction)
    CCActionInterval::copyWithZone(pZone);
    CCFiniteTimeAction* pAction = (CCFiniteTimeAction*)m_pAction->copy();
    pRet->initWithTarget(m_pForcedTarget, pAction);
    pAction->release();
    CC_ACTION_COPY_END()
}

// The node that runs this action is kept as its target, but the inner action is started on the
// forced one. This lets a sequence on one node include a change to another.
void CCTargetedAction::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_pAction->startWithTarget(m_pForcedTarget);
}

void CCTargetedAction::stop(void)
{
    m_pAction->stop();
}

void CCTargetedAction::update(float time)
{
    m_pAction->update(time);
}

NS_CC_END
