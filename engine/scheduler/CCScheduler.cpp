#include "CCScheduler.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCScriptSupport.h"
#include "CCSet.h"

NS_CC_BEGIN

// A target's per-frame update.
struct _listEntry
{
    CCObject* target;
    int priority;
    bool paused;
    // unscheduled while the scheduler ran; dropped at the end of its tick
    bool markedForDeletion;
};

// A target's custom selectors.
struct _hashSelectorEntry
{
    CCObject* target;
    // retained; a plain vector, so the tick reaches each timer through one load
    std::vector<CCTimer*> timers;
    bool paused;
    // taken out while the scheduler ran; freed at the end of its tick
    bool dead;
    unsigned int timerIndex;
    CCTimer* currentTimer;
    bool currentTimerSalvaged;
};

// -- CCTimer

CCTimer::CCTimer()
    : m_pTarget(NULL)
    , m_fElapsed(-1)
    , m_bRunForever(false)
    , m_bUseDelay(false)
    , m_bPlain(false)
    , m_uTimesExecuted(0)
    , m_uRepeat(0)
    , m_fDelay(0.0f)
    , m_fInterval(0.0f)
    , m_pfnSelector(NULL)
    , m_nScriptHandler(0)
    , m_pScheduler(NULL)
{}

CCTimer* CCTimer::timerWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector)
{
    CCTimer* pTimer = new CCTimer();
    pTimer->initWithTarget(pTarget, pfnSelector, 0.0f, kCCRepeatForever, 0.0f);
    pTimer->autorelease();
    return pTimer;
}

CCTimer* CCTimer::timerWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds)
{
    CCTimer* pTimer = new CCTimer();
    pTimer->initWithTarget(pTarget, pfnSelector, fSeconds, kCCRepeatForever, 0.0f);
    pTimer->autorelease();
    return pTimer;
}

CCTimer* CCTimer::timerWithScriptHandler(int nHandler, float fSeconds)
{
    CCTimer* pTimer = new CCTimer();
    pTimer->initWithScriptHandler(nHandler, fSeconds);
    pTimer->autorelease();
    return pTimer;
}

bool CCTimer::initWithScriptHandler(int nHandler, float fSeconds)
{
    m_nScriptHandler = nHandler;
    m_fElapsed = -1;
    m_fInterval = fSeconds;
    m_bRunForever = true;
    m_bUseDelay = false;
    m_bPlain = false;
    m_uRepeat = kCCRepeatForever;
    return true;
}

bool CCTimer::initWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector)
{
    return initWithTarget(pTarget, pfnSelector, 0, kCCRepeatForever, 0.0f);
}

bool CCTimer::initWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds,
                             unsigned int nRepeat, float fDelay)
{
    m_pTarget = pTarget;
    m_pfnSelector = pfnSelector;
    m_fElapsed = -1;
    m_fInterval = fSeconds;
    m_fDelay = fDelay;
    m_bUseDelay = (fDelay > 0.0f);
    m_uRepeat = nRepeat;
    m_bRunForever = (nRepeat == kCCRepeatForever);
    m_bPlain = false;
    return true;
}

inline void CCTimer::trigger(float dt)
{
    if (m_pTarget && m_pfnSelector)
    {
        (m_pTarget->*m_pfnSelector)(dt);
    }
    if (m_nScriptHandler)
    {
        triggerScript(dt);
    }
}

void CCTimer::triggerScript(float dt)
{
    CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (pEngine)
    {
        pEngine->executeSchedule(m_nScriptHandler, dt);
    }
}

void CCTimer::update(float dt)
{
    tick(dt);
}

// Small and in this file, so that the scheduler's tick takes the common case, a timer running
// forever without a delay, in line.
inline void CCTimer::tick(float dt)
{
    if (m_bPlain)
    {
        m_fElapsed += dt;
        if (m_fElapsed >= m_fInterval)
        {
            float elapsed = m_fElapsed;
            m_fElapsed = 0;
            trigger(elapsed);
        }
        return;
    }
    updateCounted(dt);
}

void CCTimer::updateCounted(float dt)
{
    if (m_fElapsed == -1)
    {
        m_fElapsed = 0;
        m_uTimesExecuted = 0;
        m_bPlain = m_bRunForever && !m_bUseDelay;
        return;
    }

    m_fElapsed += dt;
    bool fired = false;
    if (m_bUseDelay)
    {
        if (m_fElapsed >= m_fDelay)
        {
            float elapsed = m_fElapsed;
            m_fElapsed = m_fElapsed - m_fDelay;
            m_uTimesExecuted += 1;
            m_bUseDelay = false;
            m_bPlain = m_bRunForever;
            fired = true;
            trigger(elapsed);
        }
    }
    else if (m_fElapsed >= m_fInterval)
    {
        float elapsed = m_fElapsed;
        m_fElapsed = 0;
        m_uTimesExecuted += 1;
        fired = true;
        trigger(elapsed);
    }

    if (fired && !m_bRunForever && m_uTimesExecuted > m_uRepeat)
    {
        // the timer is held by the scheduler while it runs, so this is safe from inside
        CCScheduler* pScheduler =
            m_pScheduler ? m_pScheduler : CCDirector::sharedDirector()->getScheduler();
        pScheduler->unscheduleSelector(m_pfnSelector, m_pTarget);
    }
}

// -- CCScheduler

CCScheduler::CCScheduler(void)
    : m_fTimeScale(1.0f)
    , m_pCurrentTarget(NULL)
    , m_bCurrentTargetSalvaged(false)
    , m_bUpdateHashLocked(false)
    , m_bHasDeadEntries(false)
    , m_pScriptHandlerEntries(NULL)
{}

CCScheduler::~CCScheduler(void)
{
    unscheduleAll();
    purgeDeadEntries();
    CC_SAFE_RELEASE(m_pScriptHandlerEntries);
}

_listEntry* CCScheduler::findUpdateEntry(const CCObject* pTarget)
{
    auto it = m_updateIndex.find(pTarget);
    return it == m_updateIndex.end() ? NULL : it->second;
}

_hashSelectorEntry* CCScheduler::findSelectorEntry(const CCObject* pTarget)
{
    auto it = m_selectorIndex.find(pTarget);
    return it == m_selectorIndex.end() ? NULL : it->second;
}

void CCScheduler::removeHashElement(_hashSelectorEntry* pElement)
{
    m_selectorIndex.erase(pElement->target);
    releaseAllTimers(pElement);
    pElement->dead = true;
    m_bHasDeadEntries = true;
    if (!m_bUpdateHashLocked)
    {
        purgeDeadEntries();
    }
}

void CCScheduler::releaseAllTimers(_hashSelectorEntry* pElement)
{
    // emptied first, so a timer freed here cannot be reached through the entry again
    std::vector<CCTimer*> timers;
    timers.swap(pElement->timers);
    for (CCTimer* pTimer : timers)
    {
        pTimer->release();
    }
}

void CCScheduler::removeUpdateEntry(_listEntry* pEntry)
{
    if (m_bUpdateHashLocked)
    {
        pEntry->markedForDeletion = true;
        m_bHasDeadEntries = true;
        return;
    }
    m_updateIndex.erase(pEntry->target);
    m_updates.erase(std::remove(m_updates.begin(), m_updates.end(), pEntry), m_updates.end());
    delete pEntry;
}

void CCScheduler::purgeDeadEntries()
{
    // most ticks remove nothing: the lists are walked only after a removal
    if (!m_bHasDeadEntries)
    {
        return;
    }
    m_bHasDeadEntries = false;
    for (auto it = m_selectorTargets.begin(); it != m_selectorTargets.end();)
    {
        _hashSelectorEntry* pElement = *it;
        if (pElement->dead)
        {
            delete pElement;
            it = m_selectorTargets.erase(it);
        }
        else
        {
            ++it;
        }
    }
    for (auto it = m_updates.begin(); it != m_updates.end();)
    {
        _listEntry* pEntry = *it;
        if (pEntry->markedForDeletion)
        {
            auto indexed = m_updateIndex.find(pEntry->target);
            if (indexed != m_updateIndex.end() && indexed->second == pEntry)
            {
                m_updateIndex.erase(indexed);
            }
            delete pEntry;
            it = m_updates.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval,
                                   bool bPaused)
{
    scheduleSelector(pfnSelector, pTarget, fInterval, kCCRepeatForever, 0.0f, bPaused);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval,
                                   bool bPaused, unsigned int repeat, float delay)
{
    scheduleSelector(pfnSelector, pTarget, fInterval, repeat, delay, bPaused);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval,
                                   unsigned int repeat, float delay, bool bPaused)
{
    CCAssert(pfnSelector, "Argument selector must be non-NULL");
    CCAssert(pTarget, "Argument target must be non-NULL");
    if (!pfnSelector || !pTarget)
    {
        return;
    }

    _hashSelectorEntry* pElement = findSelectorEntry(pTarget);
    if (!pElement)
    {
        pElement = new _hashSelectorEntry();
        pElement->target = pTarget;
        pElement->paused = bPaused;
        pElement->dead = false;
        pElement->timerIndex = 0;
        pElement->currentTimer = NULL;
        pElement->currentTimerSalvaged = false;
        m_selectorTargets.push_back(pElement);
        m_selectorIndex[pTarget] = pElement;
    }
    else
    {
        CCAssert(pElement->paused == bPaused, "");
    }

    for (CCTimer* timer : pElement->timers)
    {
        if (pfnSelector == timer->getSelector())
        {
            CCLOG("CCScheduler#scheduleSelector. Selector already scheduled. Updating interval "
                  "from: %.4f to %.4f",
                  timer->getInterval(), fInterval);
            timer->setInterval(fInterval);
            return;
        }
    }

    CCTimer* pTimer = new CCTimer();
    pTimer->initWithTarget(pTarget, pfnSelector, fInterval, repeat, delay);
    pTimer->m_pScheduler = this;
    // the reference new gave is the entry's
    pElement->timers.push_back(pTimer);
}

bool CCScheduler::isScheduledForTarget(SEL_SCHEDULE pfnSelector, CCObject* pTarget)
{
    _hashSelectorEntry* pElement = findSelectorEntry(pTarget);
    if (!pElement)
    {
        return false;
    }
    for (CCTimer* timer : pElement->timers)
    {
        if (pfnSelector == timer->getSelector())
        {
            return true;
        }
    }
    return false;
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget)
{
    if (pTarget == 0 || pfnSelector == 0)
    {
        return;
    }
    _hashSelectorEntry* pElement = findSelectorEntry(pTarget);
    if (!pElement)
    {
        return;
    }
    for (unsigned int i = 0; i < pElement->timers.size(); ++i)
    {
        CCTimer* pTimer = pElement->timers[i];
        if (pfnSelector != pTimer->getSelector())
        {
            continue;
        }
        // the running timer lives until its update returns
        if (pTimer == pElement->currentTimer && !pElement->currentTimerSalvaged)
        {
            pElement->currentTimer->retain();
            pElement->currentTimerSalvaged = true;
        }
        pElement->timers.erase(pElement->timers.begin() + i);
        pTimer->release();

        // The tick's index moves back with the removal, so the loop's increment lands on
        // the timer that took this place (unsigned wrap-around from 0 is intended).
        if (pElement->timerIndex >= i)
        {
            pElement->timerIndex--;
        }

        if (pElement->timers.empty())
        {
            if (m_pCurrentTarget == pElement)
            {
                m_bCurrentTargetSalvaged = true;
            }
            else
            {
                removeHashElement(pElement);
            }
        }
        return;
    }
}

void CCScheduler::scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused)
{
    if (!pTarget)
    {
        return;
    }
    _listEntry* pExisting = findUpdateEntry(pTarget);
    if (pExisting)
    {
        CCAssert(pExisting->markedForDeletion,
                 "CCScheduler: the target's update is already scheduled");
        // unscheduled earlier in this tick: it simply stays
        pExisting->markedForDeletion = false;
        return;
    }

    _listEntry* pEntry = new _listEntry();
    pEntry->target = pTarget;
    pEntry->priority = nPriority;
    pEntry->paused = bPaused;
    pEntry->markedForDeletion = false;

    // after every entry of lower or equal priority
    auto pos =
        std::upper_bound(m_updates.begin(), m_updates.end(), nPriority,
                         [](int priority, const _listEntry* e) { return priority < e->priority; });
    m_updates.insert(pos, pEntry);
    m_updateIndex[pTarget] = pEntry;
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* pTarget)
{
    if (pTarget == NULL)
    {
        return;
    }
    _listEntry* pEntry = findUpdateEntry(pTarget);
    if (pEntry)
    {
        removeUpdateEntry(pEntry);
    }
}

void CCScheduler::unscheduleAllSelectorsForTarget(CCObject* pTarget)
{
    if (pTarget == NULL)
    {
        return;
    }
    _hashSelectorEntry* pElement = findSelectorEntry(pTarget);
    if (pElement)
    {
        if (pElement->currentTimer && !pElement->currentTimerSalvaged)
        {
            pElement->currentTimer->retain();
            pElement->currentTimerSalvaged = true;
        }
        releaseAllTimers(pElement);
        pElement->timerIndex = 0;

        if (m_pCurrentTarget == pElement)
        {
            m_bCurrentTargetSalvaged = true;
        }
        else
        {
            removeHashElement(pElement);
        }
    }
    unscheduleUpdateForTarget(pTarget);
}

void CCScheduler::unscheduleAll(void)
{
    unscheduleAllWithMinPriority(kCCPrioritySystem);
}

void CCScheduler::unscheduleAllWithMinPriority(int nMinPriority)
{
    // the entries are dropped together at the end, not one walk of the lists each
    const bool wasLocked = m_bUpdateHashLocked;
    m_bUpdateHashLocked = true;
    // custom selectors run at priority 0
    std::vector<_hashSelectorEntry*> targets(m_selectorTargets);
    for (_hashSelectorEntry* pElement : targets)
    {
        if (!pElement->dead && nMinPriority <= 0)
        {
            unscheduleAllSelectorsForTarget(pElement->target);
        }
    }

    std::vector<_listEntry*> updates(m_updates);
    for (_listEntry* pEntry : updates)
    {
        if (!pEntry->markedForDeletion && pEntry->priority >= nMinPriority)
        {
            unscheduleUpdateForTarget(pEntry->target);
        }
    }

    if (m_pScriptHandlerEntries)
    {
        m_pScriptHandlerEntries->removeAllObjects();
    }
    m_bUpdateHashLocked = wasLocked;
    if (!wasLocked)
    {
        purgeDeadEntries();
    }
}

unsigned int CCScheduler::scheduleScriptFunc(unsigned int nHandler, float fInterval, bool bPaused)
{
    CCSchedulerScriptHandlerEntry* pEntry =
        CCSchedulerScriptHandlerEntry::create(nHandler, fInterval, bPaused);
    if (!m_pScriptHandlerEntries)
    {
        m_pScriptHandlerEntries = CCArray::createWithCapacity(20);
        m_pScriptHandlerEntries->retain();
    }
    m_pScriptHandlerEntries->addObject(pEntry);
    return pEntry->getEntryId();
}

void CCScheduler::unscheduleScriptEntry(unsigned int uScheduleScriptEntryID)
{
    if (!m_pScriptHandlerEntries)
    {
        return;
    }
    for (int i = (int)m_pScriptHandlerEntries->count() - 1; i >= 0; i--)
    {
        CCSchedulerScriptHandlerEntry* pEntry =
            (CCSchedulerScriptHandlerEntry*)m_pScriptHandlerEntries->data->arr[i];
        if (pEntry->getEntryId() == (int)uScheduleScriptEntryID)
        {
            // removed at the next tick, so a handler may unschedule itself
            pEntry->markedForDeletion();
            break;
        }
    }
}

void CCScheduler::resumeTarget(CCObject* pTarget)
{
    if (!pTarget)
    {
        return;
    }
    _hashSelectorEntry* pElement = findSelectorEntry(pTarget);
    if (pElement)
    {
        pElement->paused = false;
    }
    _listEntry* pEntry = findUpdateEntry(pTarget);
    if (pEntry)
    {
        pEntry->paused = false;
    }
}

void CCScheduler::pauseTarget(CCObject* pTarget)
{
    if (!pTarget)
    {
        return;
    }
    _hashSelectorEntry* pElement = findSelectorEntry(pTarget);
    if (pElement)
    {
        pElement->paused = true;
    }
    _listEntry* pEntry = findUpdateEntry(pTarget);
    if (pEntry)
    {
        pEntry->paused = true;
    }
}

bool CCScheduler::isTargetPaused(CCObject* pTarget)
{
    if (!pTarget)
    {
        return false;
    }
    _hashSelectorEntry* pElement = findSelectorEntry(pTarget);
    if (pElement)
    {
        return pElement->paused;
    }
    _listEntry* pEntry = findUpdateEntry(pTarget);
    if (pEntry)
    {
        return pEntry->paused;
    }
    return false;
}

CCSet* CCScheduler::pauseAllTargets()
{
    return pauseAllTargetsWithMinPriority(kCCPrioritySystem);
}

CCSet* CCScheduler::pauseAllTargetsWithMinPriority(int nMinPriority)
{
    CCSet* idsWithSelectors = new CCSet();
    idsWithSelectors->autorelease();

    for (_hashSelectorEntry* pElement : m_selectorTargets)
    {
        if (!pElement->dead)
        {
            pElement->paused = true;
            idsWithSelectors->addObject(pElement->target);
        }
    }
    for (_listEntry* pEntry : m_updates)
    {
        if (!pEntry->markedForDeletion && pEntry->priority >= nMinPriority)
        {
            pEntry->paused = true;
            idsWithSelectors->addObject(pEntry->target);
        }
    }
    return idsWithSelectors;
}

void CCScheduler::resumeTargets(CCSet* pTargetsToResume)
{
    if (!pTargetsToResume)
    {
        return;
    }
    for (CCSetIterator it = pTargetsToResume->begin(); it != pTargetsToResume->end(); ++it)
    {
        resumeTarget(*it);
    }
}

void CCScheduler::update(float dt)
{
    // a tick run from inside a tick (a callback ticking its own scheduler) keeps its own list
    std::vector<_listEntry*> nestedUpdates;
    std::vector<_listEntry*>& updates = m_bUpdateHashLocked ? nestedUpdates : m_updatesOfTick;
    m_bUpdateHashLocked = true;

    if (m_fTimeScale != 1.0f)
    {
        dt *= m_fTimeScale;
    }

    // the per-frame updates, lowest priority first; an entry added now starts next tick
    updates.assign(m_updates.begin(), m_updates.end());
    for (_listEntry* pEntry : updates)
    {
        if (!pEntry->paused && !pEntry->markedForDeletion)
        {
            pEntry->target->update(dt);
        }
    }

    // the custom selectors, target by target
    size_t targetCount = m_selectorTargets.size();
    for (size_t t = 0; t < targetCount; t++)
    {
        _hashSelectorEntry* pElement = m_selectorTargets[t];
        if (pElement->dead)
        {
            continue;
        }
        m_pCurrentTarget = pElement;
        m_bCurrentTargetSalvaged = false;

        if (!pElement->paused)
        {
            // the size is read again each time: a selector may add or remove timers
            for (pElement->timerIndex = 0; pElement->timerIndex < pElement->timers.size();
                 ++(pElement->timerIndex))
            {
                CCTimer* pTimer = pElement->timers[pElement->timerIndex];
                pElement->currentTimer = pTimer;
                pElement->currentTimerSalvaged = false;

                // the scheduler made every timer it holds: the call needs no dispatch
                pTimer->tick(dt);

                if (pElement->currentTimerSalvaged)
                {
                    // unscheduled while it ran: the last reference is ours
                    pTimer->release();
                }
                pElement->currentTimer = NULL;
            }
        }

        if (m_bCurrentTargetSalvaged && !pElement->dead && pElement->timers.empty())
        {
            removeHashElement(pElement);
        }
        m_pCurrentTarget = NULL;
    }

    // the script functions
    if (m_pScriptHandlerEntries)
    {
        for (int i = (int)m_pScriptHandlerEntries->count() - 1; i >= 0; i--)
        {
            CCSchedulerScriptHandlerEntry* pEntry =
                (CCSchedulerScriptHandlerEntry*)m_pScriptHandlerEntries->data->arr[i];
            if (pEntry->isMarkedForDeletion())
            {
                m_pScriptHandlerEntries->removeObjectAtIndex(i);
            }
            else if (!pEntry->isPaused())
            {
                pEntry->getTimer()->update(dt);
            }
        }
    }

    m_bUpdateHashLocked = false;
    m_pCurrentTarget = NULL;
    purgeDeadEntries();
}

NS_CC_END
