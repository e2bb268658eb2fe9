#ifndef __CCSCHEDULER_H__
#define __CCSCHEDULER_H__

#include "CCObject.h"
#include "ccMacros.h"
#include "CCArray.h"
#include <unordered_map>
#include <vector>

NS_CC_BEGIN

// Priority levels of the scheduler's per-frame updates.
enum {
    // the system's priority (the action manager's update uses it)
    kCCPrioritySystem = INT_MIN,
    // the lowest priority a user's update should use
    kCCPriorityNonSystemMin = kCCPrioritySystem + 1,
};

class CCSet;
class CCScheduler;

/** A selector called at an interval, a given number of times, after a delay.
 *  An interval of 0 calls it every frame. */
class CC_DLL CCTimer : public CCObject
{
public:
    CCTimer(void);

    inline float getInterval(void) const { return m_fInterval; }
    inline void setInterval(float fInterval) { m_fInterval = fInterval; }
    inline SEL_SCHEDULE getSelector() const { return m_pfnSelector; }
    inline CCObject* getTarget() const { return m_pTarget; }

    bool initWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector);
    bool initWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds,
                        unsigned int nRepeat, float fDelay);
    /** A timer for a script function. */
    bool initWithScriptHandler(int nHandler, float fSeconds);

    /** Advances the timer by dt, calling the selector (with the time elapsed) when due.
     *  The first update after scheduling only starts the count. */
    void update(float dt);

    static CCTimer* timerWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector);
    static CCTimer* timerWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds);
    static CCTimer* timerWithScriptHandler(int nHandler, float fSeconds);

    inline int getScriptHandler() { return m_nScriptHandler; }

protected:
    // update's work, for the scheduler's tick
    void tick(float dt);
    void trigger(float dt);
    void triggerScript(float dt);
    // the timers with a repeat count or a delay, and the first update of every timer
    void updateCounted(float dt);

    CCObject* m_pTarget;
    float m_fElapsed;
    bool m_bRunForever;
    bool m_bUseDelay;
    // started, running forever and past its delay: every update only adds up the time
    bool m_bPlain;
    unsigned int m_uTimesExecuted;
    unsigned int m_uRepeat; // 0 = once, 1 = twice ...
    float m_fDelay;
    float m_fInterval;
    SEL_SCHEDULE m_pfnSelector;

    int m_nScriptHandler;

    friend class CCScheduler;
    // the scheduler that runs the timer (it unschedules the timer when its repeats are done)
    CCScheduler* m_pScheduler;
};

struct _listEntry;
struct _hashSelectorEntry;
struct _hashUpdateEntry;

/** Calls the scheduled selectors and per-frame updates of its targets. The director's
 *  scheduler ticks once per frame with the frame's delta time, scaled by the time scale.
 *
 *  Per frame: the updates with priority < 0 (lowest first), those with priority 0, those
 *  with priority > 0, then the custom selectors, then the script functions. Targets are
 *  not retained (a node unschedules itself in cleanup). Changes made from inside a
 *  callback are safe: a removed entry is skipped, and a target added during the tick
 *  starts with the next one. */
class CC_DLL CCScheduler : public CCObject
{
public:
    CCScheduler();
    ~CCScheduler(void);

    inline float getTimeScale(void) { return m_fTimeScale; }
    /** Slows down (< 1) or speeds up (> 1) everything the scheduler drives. */
    inline void setTimeScale(float fTimeScale) { m_fTimeScale = fTimeScale; }

    void update(float dt);

    /** Calls the selector every interval seconds (0: every frame), repeat + 1 times
     *  (kCCRepeatForever: forever) after delay seconds. Scheduling the same selector
     *  again only sets its interval. */
    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval,
                          unsigned int repeat, float delay, bool bPaused);
    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval,
                          bool bPaused);
    /** The same, with the paused flag before the repeat count (the older argument order). */
    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval,
                          bool bPaused, unsigned int repeat, float delay);
    /** Calls pTarget->update(dt) every frame; the lower the priority, the earlier.
     *  A target has one update: scheduling it again changes nothing. */
    void scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused);

    void unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget);
    /** Whether the selector is scheduled (and not yet unscheduled) for the target. */
    bool isScheduledForTarget(SEL_SCHEDULE pfnSelector, CCObject* pTarget);
    void unscheduleUpdateForTarget(const CCObject* pTarget);
    void unscheduleAllSelectorsForTarget(CCObject* pTarget);
    /** Everything, the system's updates (the action manager) included. */
    void unscheduleAll(void);
    /** Everything with a priority at or above nMinPriority. */
    void unscheduleAllWithMinPriority(int nMinPriority);
    CC_DEPRECATED_ATTRIBUTE void unscheduleAllSelectors(void) { unscheduleAll(); }

    /** A script function every interval seconds; returns the entry id to unschedule it with. */
    unsigned int scheduleScriptFunc(unsigned int nHandler, float fInterval, bool bPaused);
    void unscheduleScriptEntry(unsigned int uScheduleScriptEntryID);

    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);
    bool isTargetPaused(CCObject* pTarget);

    /** Pauses every target and answers them (retained by the set) for resumeTargets. */
    CCSet* pauseAllTargets();
    CCSet* pauseAllTargetsWithMinPriority(int nMinPriority);
    void resumeTargets(CCSet* targetsToResume);

private:
    // A custom selector's state. The slots of all targets lie side by side, target after
    // target in the order they were first scheduled, so a tick walks one array.
    struct TimerSlot
    {
        CCObject* target;
        SEL_SCHEDULE selector;
        float elapsed;
        float interval;
        struct _hashSelectorEntry* entry;
        // kSlot* bits; 0: a live timer of a running target, started, forever, past its delay
        unsigned char state;
        bool runForever;
        bool useDelay;
        float delay;
        unsigned int repeat; // 0 = once, 1 = twice ...
        unsigned int timesExecuted;
    };
    // Where a tick (a tick run from inside a callback has its own) is in the slots.
    struct TickCursor
    {
        size_t index;
        size_t end;
        struct _hashSelectorEntry* entry;
        bool entryPaused;
        // the entry's last selector went while its turn ran: it is dropped when the turn ends
        bool entrySalvaged;
        TickCursor* outer;
    };

    struct _listEntry* findUpdateEntry(const CCObject* pTarget);
    struct _hashSelectorEntry* findSelectorEntry(const CCObject* pTarget);
    void removeHashElement(struct _hashSelectorEntry* pElement);
    void releaseAllTimers(struct _hashSelectorEntry* pElement);
    void removeUpdateEntry(struct _listEntry* pEntry);
    void purgeDeadEntries();
    void purgeDeadSlots();
    void insertSlot(size_t position, const TimerSlot& slot);
    void killSlot(size_t index);
    void setEntryPaused(struct _hashSelectorEntry* pElement, bool paused);
    TickCursor* cursorRunning(struct _hashSelectorEntry* pElement);
    void tickSelectors(float dt);
    void finishTurn(TickCursor& cursor);
    void tickCounted(TickCursor& cursor, float dt);

protected:
    float m_fTimeScale;

    // the per-frame updates, by priority; equal priorities in the order they were scheduled
    std::vector<struct _listEntry*> m_updates;
    std::unordered_map<const CCObject*, struct _listEntry*> m_updateIndex;
    // the targets of custom selectors, in the order they were first scheduled
    std::vector<struct _hashSelectorEntry*> m_selectorTargets;
    std::unordered_map<const CCObject*, struct _hashSelectorEntry*> m_selectorIndex;
    std::vector<TimerSlot> m_slots;
    TickCursor* m_pTickCursor;

    // true while update() runs: removals are deferred to its end
    bool m_bUpdateHashLocked;
    // an entry was taken out since the last purge
    bool m_bHasDeadEntries;
    // the updates a tick runs: those scheduled when it began (kept to spare an allocation a tick)
    std::vector<struct _listEntry*> m_updatesOfTick;
    CCArray* m_pScriptHandlerEntries;
};

NS_CC_END

#endif
