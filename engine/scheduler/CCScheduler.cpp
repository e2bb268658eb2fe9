/*
 * Runs per-frame updates of targets, then their timed selectors, then script handlers, in that
 * order within one update. Timed selectors lie in one flat array of slots, grouped by target,
 * which a tick walks front to back with a cursor. Callbacks may schedule and unschedule during the
 * walk: insertions correct the cursors, while removals mark slots and entries dead, and
 * purgeDeadEntries frees them once the outermost tick is over. CCTimer applies the same counting
 * rules in a separate object, and the script handlers are driven through such timers.
 */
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

// A target's custom selectors: its slots are [firstSlot, firstSlot + slotCount) of the
// scheduler's slots, liveCount of them not yet unscheduled.
struct _hashSelectorEntry
{
    CCObject* target;
    bool paused;
    // taken out while the scheduler ran; freed at the end of its tick
    bool dead;
    size_t firstSlot;
    size_t slotCount;
    // Kept apart from slotCount, because dead slots stay in the range until the purge; at 0 the
    // target has no selector left.
    size_t liveCount;
};

// TimerSlot::state bits
enum {
    kSlotDead = 1,
    // A copy of the entry's paused flag, so that the tick can read it from the slot without
    // visiting the entry.
    kSlotPaused = 2,
    // not started yet, or with a repeat count or a delay still to wait
    kSlotCounted = 4,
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
    // -1 marks a timer that has not started: its first update sets this to 0 and fires nothing, so
    // the time of that frame is not counted.
    m_fElapsed = -1;
    m_fInterval = fSeconds;
    m_fDelay = fDelay;
    m_bUseDelay = (fDelay > 0.0f);
    m_uRepeat = nRepeat;
    m_bRunForever = (nRepeat == kCCRepeatForever);
    // Even an endless timer without a delay begins as not plain, so that its first update goes
    // through updateCounted, which starts the count and then sets the flag.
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
            // The time is copied and reset before the call, so nothing is written to the timer
            // after the callback has run. With an interval of 0.5 and frames of 0.2 it fires at
            // 0.6, passes 0.6 and counts on from 0; the 0.1 over is not carried.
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
            // The time beyond the delay counts towards the first interval: with a delay of 1 and
            // 1.25 elapsed, the callback gets 1.25 and 0.25 is carried over.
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

    // The first run is not a repeat: a repeat count of 2 gives three runs, since 3 is the first
    // count above 2.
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
    , m_pTickCursor(NULL)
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

// The index entry goes at once, so a target scheduled again during the tick gets a new entry at
// the back of the list, while this one stays in memory for the walk that may still point at it.
// Outside a tick pElement is freed before this returns, so callers must not use it afterwards.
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
    for (size_t i = pElement->firstSlot; i < pElement->firstSlot + pElement->slotCount; ++i)
    {
        killSlot(i);
    }
}

// A slot leaves the array only when no tick walks it, so a running tick's indices hold.
void CCScheduler::killSlot(size_t index)
{
    TimerSlot& slot = m_slots[index];
    // A slot can come here twice, for instance when its selector is unscheduled and then the whole
    // target; liveCount must drop once.
    if (slot.state & kSlotDead)
    {
        return;
    }
    slot.state |= kSlotDead;
    slot.entry->liveCount--;
    m_bHasDeadEntries = true;
}

void CCScheduler::insertSlot(size_t position, const TimerSlot& slot)
{
    m_slots.insert(m_slots.begin() + position, slot);
    // the targets lie in the slots in the order of the list: those after this one move up
    for (auto it = m_selectorTargets.rbegin(); it != m_selectorTargets.rend(); ++it)
    {
        if (*it == slot.entry)
        {
            break;
        }
        (*it)->firstSlot++;
    }
    // A running tick walks on to the same slot and through every target it began with, the
    // selectors they gain included; a target new to the scheduler waits for the next tick.
    const bool newTarget = slot.entry->slotCount == 0;
    for (TickCursor* cursor = m_pTickCursor; cursor; cursor = cursor->outer)
    {
        // With a tick at index 3 and end 5, a slot put in at 2 gives index 4 and end 6: the same
        // slot stays current and the last one is still reached.
        if (position <= cursor->index)
        {
            cursor->index++;
        }
        if (position < cursor->end || (position == cursor->end && !newTarget))
        {
            cursor->end++;
        }
    }
}

// Packs the living slots together in order and recomputes the targets' ranges on the way: the
// first slot kept for a target sets its firstSlot, and each one raises slotCount. From A1, dead,
// B1, B2, target B's range moves from 2 to 1. It must not run during a tick, whose cursor holds
// indices into the array.
void CCScheduler::purgeDeadSlots()
{
    for (_hashSelectorEntry* pElement : m_selectorTargets)
    {
        pElement->slotCount = 0;
    }
    size_t kept = 0;
    for (size_t i = 0; i < m_slots.size(); ++i)
    {
        TimerSlot& slot = m_slots[i];
        if (slot.state & kSlotDead)
        {
            continue;
        }
        if (slot.entry->slotCount++ == 0)
        {
            slot.entry->firstSlot = kept;
        }
        if (kept != i)
        {
            m_slots[kept] = slot;
        }
        kept++;
    }
    m_slots.resize(kept);
    for (_hashSelectorEntry* pElement : m_selectorTargets)
    {
        if (pElement->slotCount == 0)
        {
            pElement->firstSlot = kept;
        }
    }
}

void CCScheduler::setEntryPaused(_hashSelectorEntry* pElement, bool paused)
{
    pElement->paused = paused;
    // Dead slots get the bit as well: the tick reads a target's pause state from the first slot of
    // its range, and that one may be dead.
    for (size_t i = pElement->firstSlot; i < pElement->firstSlot + pElement->slotCount; ++i)
    {
        if (paused)
        {
            m_slots[i].state |= kSlotPaused;
        }
        else
        {
            m_slots[i].state &= ~kSlotPaused;
        }
    }
}

// Finds a tick that is in the middle of this target's selectors, searching from the innermost tick
// outwards. With a result, the callers leave the entry's removal to the end of that turn instead
// of taking it out at once.
CCScheduler::TickCursor* CCScheduler::cursorRunning(_hashSelectorEntry* pElement)
{
    for (TickCursor* cursor = m_pTickCursor; cursor; cursor = cursor->outer)
    {
        if (cursor->entry == pElement)
        {
            return cursor;
        }
    }
    return NULL;
}

void CCScheduler::removeUpdateEntry(_listEntry* pEntry)
{
    // During a tick the entry may still be in the list being walked, so it is marked and stays in
    // the index, where scheduling the target again finds it.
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
    // the slots first: they point at the entries
    purgeDeadSlots();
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
        // An empty range at the end of the array, matching the entry's place at the end of the
        // target list; insertSlot relies on both having the same order.
        pElement->firstSlot = m_slots.size();
        pElement->slotCount = 0;
        pElement->liveCount = 0;
        m_selectorTargets.push_back(pElement);
        m_selectorIndex[pTarget] = pElement;
    }
    else
    {
        CCAssert(pElement->paused == bPaused, "");
    }

    for (size_t i = pElement->firstSlot; i < pElement->firstSlot + pElement->slotCount; ++i)
    {
        TimerSlot& slot = m_slots[i];
        if (!(slot.state & kSlotDead) && pfnSelector == slot.selector)
        {
            CCLOG("CCScheduler#scheduleSelector. Selector already scheduled. Updating interval "
                  "from: %.4f to %.4f",
                  slot.interval, fInterval);
            // The interval alone changes; the time counted so far, the delay and the repeat count
            // stay. A selector with no delay pending that is 0.4 into its wait fires at its next
            // tick if the interval becomes 0.3.
            slot.interval = fInterval;
            return;
        }
    }

    TimerSlot slot;
    slot.target = pTarget;
    slot.selector = pfnSelector;
    // the first update only starts the count
    slot.elapsed = -1;
    slot.interval = fInterval;
    slot.entry = pElement;
    // Starts as counted even when it will run forever, since the first tick has to take the path
    // that starts the clock.
    slot.state = kSlotCounted | (pElement->paused ? kSlotPaused : 0);
    slot.runForever = (repeat == kCCRepeatForever);
    slot.useDelay = (delay > 0.0f);
    slot.delay = delay;
    slot.repeat = repeat;
    slot.timesExecuted = 0;
    // after the target's other selectors
    insertSlot(pElement->firstSlot + pElement->slotCount, slot);
    // Raised after insertSlot, which takes a slotCount of 0 as the sign of a target new to the
    // scheduler.
    pElement->slotCount++;
    pElement->liveCount++;
}

bool CCScheduler::isScheduledForTarget(SEL_SCHEDULE pfnSelector, CCObject* pTarget)
{
    _hashSelectorEntry* pElement = findSelectorEntry(pTarget);
    if (!pElement)
    {
        return false;
    }
    for (size_t i = pElement->firstSlot; i < pElement->firstSlot + pElement->slotCount; ++i)
    {
        if (!(m_slots[i].state & kSlotDead) && pfnSelector == m_slots[i].selector)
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
    for (size_t i = pElement->firstSlot; i < pElement->firstSlot + pElement->slotCount; ++i)
    {
        if ((m_slots[i].state & kSlotDead) || pfnSelector != m_slots[i].selector)
        {
            continue;
        }
        killSlot(i);
        // The last selector went. If a tick is inside this target's turn, the entry is kept until
        // the turn ends, because a callback may still schedule a selector for the same target;
        // finishTurn then looks at the count again.
        if (pElement->liveCount == 0)
        {
            TickCursor* cursor = cursorRunning(pElement);
            if (cursor)
            {
                cursor->entrySalvaged = true;
            }
            else
            {
                removeHashElement(pElement);
            }
        }
        if (!m_bUpdateHashLocked)
        {
            // Outside a tick the slot is packed away at once. If the entry was removed above, that
            // purge has already cleared the flag and this call returns immediately.
            purgeDeadEntries();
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
    // With priorities -1, 0, 0, 5 a new 0 goes in before the 5, so equal priorities run in the
    // order they were scheduled. A running tick walks its own copy and is not disturbed.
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
        // The slots die right away, so selectors of this target that a running tick has not
        // reached yet are skipped; the entry alone may wait for the end of the turn.
        releaseAllTimers(pElement);
        TickCursor* cursor = cursorRunning(pElement);
        if (cursor)
        {
            cursor->entrySalvaged = true;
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
    // The lock makes the calls below mark instead of free, so the pointers in the two copied
    // vectors stay valid throughout.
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
        setEntryPaused(pElement, false);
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
        setEntryPaused(pElement, true);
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
    // The selectors' entry answers first; the per-frame entry is asked when the target has no
    // timed selectors.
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
            setEntryPaused(pElement, true);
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
    // The member list keeps its storage from tick to tick. A tick inside a tick must not refill
    // it, since the outer loop is still walking it.
    std::vector<_listEntry*>& updates = m_bUpdateHashLocked ? nestedUpdates : m_updatesOfTick;
    const bool wasLocked = m_bUpdateHashLocked;
    m_bUpdateHashLocked = true;

    if (m_fTimeScale != 1.0f)
    {
        // Intervals and delays are measured in scaled time: at a scale of 0.5 a frame of 0.02
        // counts as 0.01, so an interval takes twice as long to pass.
        dt *= m_fTimeScale;
    }

    // the per-frame updates, lowest priority first; an entry added now starts next tick
    updates.assign(m_updates.begin(), m_updates.end());
    for (_listEntry* pEntry : updates)
    {
        // Both flags are read at the entry's turn, so an update that pauses or unschedules a later
        // target takes effect in this same tick. The entry is still in memory, since the lock puts
        // off its deletion.
        if (!pEntry->paused && !pEntry->markedForDeletion)
        {
            pEntry->target->update(dt);
        }
    }

    tickSelectors(dt);

    // the script functions
    if (m_pScriptHandlerEntries)
    {
        // Backwards, so that removing entry i does not shift those still to come. A handler
        // scheduled by a running one lands at the end, behind i, and waits for the next tick.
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

    m_bUpdateHashLocked = wasLocked;
    // An inner tick finds the lock already set and leaves the freeing to the outer one, whose list
    // and cursor may still refer to the entries.
    if (!wasLocked)
    {
        purgeDeadEntries();
    }
}

void CCScheduler::tickSelectors(float dt)
{
    // The cursor lives on the stack and links to that of an outer tick, so insertSlot can correct
    // the positions along the whole chain. It is unlinked before this method returns.
    TickCursor cursor = {0, m_slots.size(), NULL, false, false, m_pTickCursor};
    m_pTickCursor = &cursor;
    for (; cursor.index < cursor.end; ++cursor.index)
    {
        TimerSlot& slot = m_slots[cursor.index];
        if (slot.entry != cursor.entry)
        {
            // A target's slots are adjacent, so a change of entry means the previous target's turn
            // is over; an entry that lost its last selector during that turn is removed now.
            if (cursor.entrySalvaged)
            {
                finishTurn(cursor);
            }
            cursor.entry = slot.entry;
            // a target paused by its own selector still runs the rest of its turn
            cursor.entryPaused = (slot.state & kSlotPaused) != 0;
        }
        if (cursor.entryPaused)
        {
            continue;
        }
        // True for a slot that is started, endless, past its delay and not dead. The paused bit is
        // masked out because entryPaused has decided that for the whole turn.
        if ((slot.state & ~kSlotPaused) == 0)
        {
            slot.elapsed += dt;
            if (slot.elapsed >= slot.interval)
            {
                float elapsed = slot.elapsed;
                // Reset before the call: the callback may add selectors and move the array, so
                // slot is not used again after it.
                slot.elapsed = 0;
                (slot.target->*slot.selector)(elapsed);
            }
        }
        else if (!(slot.state & kSlotDead))
        {
            tickCounted(cursor, dt);
        }
    }
    // No further slot follows to end the last target's turn, so it is ended here.
    if (cursor.entrySalvaged)
    {
        finishTurn(cursor);
    }
    m_pTickCursor = cursor.outer;
}

// The end of the turn of a target whose last selector went while the turn ran.
void CCScheduler::finishTurn(TickCursor& cursor)
{
    _hashSelectorEntry* pElement = cursor.entry;
    cursor.entry = NULL;
    cursor.entrySalvaged = false;
    // The count is above 0 when the target scheduled a selector again before its turn ended; the
    // entry then lives on. A nested tick may have removed the entry already, which dead shows.
    if (!pElement->dead && pElement->liveCount == 0)
    {
        removeHashElement(pElement);
    }
}

// The slots not in the common case: the first update, a delay, a repeat count.
void CCScheduler::tickCounted(TickCursor& cursor, float dt)
{
    TimerSlot* slot = &m_slots[cursor.index];
    if (slot->elapsed == -1)
    {
        slot->elapsed = 0;
        slot->timesExecuted = 0;
        if (slot->runForever && !slot->useDelay)
        {
            // From the next tick on, the slot takes the short path in tickSelectors.
            slot->state &= ~kSlotCounted;
        }
        return;
    }

    slot->elapsed += dt;
    float elapsed = 0;
    if (slot->useDelay)
    {
        if (slot->elapsed < slot->delay)
        {
            return;
        }
        elapsed = slot->elapsed;
        slot->elapsed = slot->elapsed - slot->delay;
        slot->useDelay = false;
        if (slot->runForever)
        {
            slot->state &= ~kSlotCounted;
        }
    }
    else if (slot->elapsed >= slot->interval)
    {
        elapsed = slot->elapsed;
        slot->elapsed = 0;
    }
    else
    {
        return;
    }
    slot->timesExecuted += 1;
    // With a delay of 1, an interval of 0.5 and a repeat of 2, ticks of 0.25 after the starting
    // one run the selector at 1, 1.5 and 2; the third run gives 3 > 2 and ends it. This is worked
    // out before the call, while the slot pointer still holds.
    const bool done = !slot->runForever && slot->timesExecuted > slot->repeat;
    CCObject* target = slot->target;
    SEL_SCHEDULE selector = slot->selector;
    // the call may move the slots
    (target->*selector)(elapsed);
    if (done)
    {
        unscheduleSelector(selector, target);
    }
}

NS_CC_END
