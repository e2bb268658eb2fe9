/*
 * Steps the actions of its targets on every update and keeps that walk valid while the actions'
 * own code adds or removes actions and targets. Targets sit in a vector and are found through a
 * hash index. A place in the vector stays good as long as an Operation is alive, because emptied
 * targets are just marked dead until the outermost one ends. The update records which target,
 * action and position it is at; the removal methods read this to correct the position and to keep
 * a running action alive until its step returns.
 */
#include "CCActionManager.h"

#include <algorithm>
#include <cstring>

#include "CCNode.h"
#include "CCScheduler.h"
#include "CCSet.h"
#include "ccMacros.h"

NS_CC_BEGIN

// -- ActionList

CCActionManager::ActionList::ActionList()
    : m_count(0)
    , m_capacity(kInside)
{}

CCActionManager::ActionList::ActionList(ActionList&& other) noexcept
    : m_count(other.m_count)
    , m_capacity(other.m_capacity)
{
    // The union holds either the inside pointers or the address of the outside array, and copying
    // its bytes carries over whichever is in use. The source then goes back to the empty inside
    // form, so its destructor does not delete the array that now belongs here.
    std::memcpy(m_inside, other.m_inside, sizeof m_inside);
    other.m_count = 0;
    other.m_capacity = kInside;
}

CCActionManager::ActionList& CCActionManager::ActionList::operator=(ActionList&& other) noexcept
{
    if (this != &other)
    {
        free();
        m_count = other.m_count;
        m_capacity = other.m_capacity;
        std::memcpy(m_inside, other.m_inside, sizeof m_inside);
        other.m_count = 0;
        other.m_capacity = kInside;
    }
    return *this;
}

CCActionManager::ActionList::~ActionList()
{
    free();
}

void CCActionManager::ActionList::free()
{
    if (m_capacity > kInside)
    {
        delete[] m_outside;
    }
    m_count = 0;
    m_capacity = kInside;
}

bool CCActionManager::ActionList::contains(const CCAction* pAction) const
{
    CCAction* const* actions = items();
    return std::find(actions, actions + m_count, pAction) != actions + m_count;
}

void CCActionManager::ActionList::append(CCAction* pAction)
{
    if (m_count == m_capacity)
    {
        const unsigned int capacity = m_capacity * 2;
        CCAction** grown = new CCAction*[capacity];
        // The items are copied before free() deletes them, and m_outside is set after the copy
        // because it shares its bytes with the inside pointers. free() also zeroes the count,
        // hence the saved value. The capacity doubles: the third action moves the list from 2
        // inside places to an array of 4, the fifth to one of 8.
        std::memcpy(grown, items(), m_count * sizeof(CCAction*));
        const unsigned int count = m_count;
        free();
        m_outside = grown;
        m_count = count;
        m_capacity = capacity;
    }
    items()[m_count++] = pAction;
}

void CCActionManager::ActionList::removeAt(unsigned int index)
{
    CCAction** actions = items();
    // index must be below the count. Removing index 1 of 4 moves 4 - 1 - 1 = 2 pointers down; for
    // the last index nothing moves.
    std::memmove(actions + index, actions + index + 1, (m_count - index - 1) * sizeof(CCAction*));
    --m_count;
}

void CCActionManager::ActionList::takeAll(std::vector<CCAction*>& actions)
{
    actions.assign(items(), items() + m_count);
    m_count = 0;
}

// -- Operation

class CCActionManager::Operation
{
public:
    explicit Operation(CCActionManager& manager)
        : m_manager(manager)
    {
        // Operations nest: update opens one, and an action removed from inside a step opens a
        // second, so the count goes 1, 2, 1, 0 and the cleanup happens at 0.
        ++m_manager.m_nOperations;
    }
    ~Operation() { m_manager.endOperation(); }

private:
    CCActionManager& m_manager;
};

// -- CCActionManager

CCActionManager::CCActionManager(void)
    : m_deadTargets(0)
    , m_nOperations(0)
    , m_currentTarget(kNoTarget)
    , m_pCurrentAction(NULL)
    , m_currentActionIndex(0)
    , m_bCurrentActionSalvaged(false)
{}

CCActionManager::~CCActionManager(void)
{
    removeAllActions();
}

size_t CCActionManager::findTarget(CCObject* pTarget)
{
    auto it = m_targetIndex.find(pTarget);
    return it == m_targetIndex.end() ? kNoTarget : it->second;
}

void CCActionManager::endOperation()
{
    if (--m_nOperations > 0 || m_targetsToRelease.empty())
    {
        return;
    }
    // no place is held now; releasing a target may run code that uses the manager
    if (m_deadTargets * 2 > m_targets.size())
    {
        // With 5 places, 3 dead give 6 > 5 and compact; 2 dead give 4 and wait.
        compactTargets();
    }
    std::vector<CCObject*> targets;
    // The swap leaves the member list empty, so targets emptied by code that runs during these
    // releases are collected there while this loop walks its own list.
    targets.swap(m_targetsToRelease);
    for (CCObject* pTarget : targets)
    {
        pTarget->release();
    }
}

void CCActionManager::compactTargets()
{
    size_t kept = 0;
    for (size_t t = 0; t < m_targets.size(); ++t)
    {
        if (m_targets[t].dead)
        {
            continue;
        }
        if (kept != t)
        {
            // Living entries slide down in their old order: with A, dead, B, the entry B goes from
            // place 2 to 1 and its index follows. Dead ones left the index when they were marked.
            m_targets[kept] = std::move(m_targets[t]);
            m_targetIndex[m_targets[kept].target] = kept;
        }
        ++kept;
    }
    m_targets.erase(m_targets.begin() + static_cast<std::ptrdiff_t>(kept), m_targets.end());
    m_deadTargets = 0;
}

// An emptied target is let go, except the one whose actions the update steps: its turn
// ends first.
void CCActionManager::removeTargetIfEmpty(size_t target)
{
    TargetActions& entry = m_targets[target];
    if (entry.dead || entry.actions.count() != 0 || target == m_currentTarget)
    {
        return;
    }
    // Out of the index at once, so an action added to the same target before the operation ends
    // gets a new place at the back, with its own reference to the target. The old reference is
    // queued, since releasing it here could run code in the middle of a removal.
    m_targetIndex.erase(entry.target);
    entry.dead = true;
    ++m_deadTargets;
    m_targetsToRelease.push_back(entry.target);
}

void CCActionManager::removeActionAtIndex(unsigned int uIndex, size_t target)
{
    Operation operation(*this);
    ActionList& actions = m_targets[target].actions;
    CCAction* pAction = actions.at(uIndex);

    // the running action lives until its step returns
    const bool current = target == m_currentTarget;
    if (current && pAction == m_pCurrentAction && !m_bCurrentActionSalvaged)
    {
        // The list's reference is dropped below while this action's step() is still on the call
        // stack; update gives the extra one back.
        pAction->retain();
        m_bCurrentActionSalvaged = true;
    }
    actions.removeAt(uIndex);

    // keep the update's place (unsigned wrap-around from 0 is intended)
    if (current && m_currentActionIndex >= uIndex)
    {
        // With A, B, C and B running at 1, removing A makes the position 0, and the loop's
        // increment then reaches C at 1. When the action at 0 removes itself, the position wraps
        // and the increment brings it back to 0.
        m_currentActionIndex--;
    }
    // The release may run code that adds targets and moves the vector, so the actions reference is
    // not used past this point; the place number still holds because of the Operation.
    pAction->release();
    removeTargetIfEmpty(target);
}

void CCActionManager::pauseTarget(CCObject* pTarget)
{
    const size_t target = findTarget(pTarget);
    if (target != kNoTarget)
    {
        m_targets[target].paused = true;
    }
}

void CCActionManager::resumeTarget(CCObject* pTarget)
{
    const size_t target = findTarget(pTarget);
    if (target != kNoTarget)
    {
        m_targets[target].paused = false;
    }
}

CCSet* CCActionManager::pauseAllRunningActions()
{
    CCSet* idsWithActions = new CCSet();
    idsWithActions->autorelease();
    for (TargetActions& entry : m_targets)
    {
        // Targets already paused stay out of the set, so handing it to resumeTargets later does
        // not wake them.
        if (!entry.dead && !entry.paused)
        {
            entry.paused = true;
            idsWithActions->addObject(entry.target);
        }
    }
    return idsWithActions;
}

void CCActionManager::resumeTargets(CCSet* targetsToResume)
{
    if (!targetsToResume)
    {
        return;
    }
    for (CCSetIterator it = targetsToResume->begin(); it != targetsToResume->end(); ++it)
    {
        resumeTarget(*it);
    }
}

void CCActionManager::addAction(CCAction* pAction, CCNode* pTarget, bool paused)
{
    CCAssert(pAction != NULL, "");
    CCAssert(pTarget != NULL, "");
    if (pAction == NULL || pTarget == NULL)
    {
        return;
    }

    Operation operation(*this);
    size_t target = findTarget(pTarget);
    if (target == kNoTarget)
    {
        target = m_targets.size();
        // The paused argument counts just for a target that has no entry yet; one with an entry
        // keeps its state.
        m_targets.push_back(TargetActions{pTarget, ActionList(), paused, false});
        m_targetIndex[pTarget] = target;
        pTarget->retain();
    }

    // One action object runs on one target at a time; a second run would step it twice.
    ActionList& actions = m_targets[target].actions;
    if (actions.contains(pAction))
    {
        CCLog("cocos2d: CCActionManager::addAction: the action is already running");
        return;
    }

    actions.append(pAction);
    pAction->retain();
    pAction->startWithTarget(pTarget);
}

void CCActionManager::removeAllActions(void)
{
    Operation operation(*this);
    // the targets that have actions now; one added meanwhile keeps its own
    const size_t count = m_targets.size();
    for (size_t target = 0; target < count; ++target)
    {
        if (!m_targets[target].dead)
        {
            removeAllActionsFromTarget(m_targets[target].target);
        }
    }
}

void CCActionManager::removeAllActionsFromTarget(CCObject* pTarget)
{
    if (pTarget == NULL)
    {
        return;
    }
    const size_t target = findTarget(pTarget);
    if (target == kNoTarget)
    {
        return;
    }
    Operation operation(*this);
    ActionList& actions = m_targets[target].actions;
    if (target == m_currentTarget && m_pCurrentAction && !m_bCurrentActionSalvaged &&
        actions.contains(m_pCurrentAction))
    {
        m_pCurrentAction->retain();
        m_bCurrentActionSalvaged = true;
    }
    std::vector<CCAction*> removed;
    actions.takeAll(removed);
    removeTargetIfEmpty(target);
    // releasing may run code that uses the manager: the list is empty by then, the last
    // action added going first
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
    {
        (*it)->release();
    }
}

void CCActionManager::removeAction(CCAction* pAction)
{
    if (pAction == NULL)
    {
        return;
    }
    // update comes here after stop(), so the lookup goes by the original target. An action missing
    // from that target's list is left alone.
    const size_t target = findTarget(pAction->getOriginalTarget());
    if (target == kNoTarget)
    {
        return;
    }
    const ActionList& actions = m_targets[target].actions;
    for (unsigned int i = 0; i < actions.count(); ++i)
    {
        if (actions.at(i) == pAction)
        {
            removeActionAtIndex(i, target);
            return;
        }
    }
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* pTarget)
{
    CCAssert((int)tag != kCCActionTagInvalid, "");
    const size_t target = findTarget(pTarget);
    if (target == kNoTarget)
    {
        return;
    }
    const ActionList& actions = m_targets[target].actions;
    for (unsigned int i = 0; i < actions.count(); ++i)
    {
        CCAction* pAction = actions.at(i);
        if (pAction->getTag() == (int)tag && pAction->getOriginalTarget() == pTarget)
        {
            removeActionAtIndex(i, target);
            return;
        }
    }
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* pTarget)
{
    CCAssert((int)tag != kCCActionTagInvalid, "");
    const size_t target = findTarget(pTarget);
    if (target == kNoTarget)
    {
        return NULL;
    }
    const ActionList& actions = m_targets[target].actions;
    for (unsigned int i = 0; i < actions.count(); ++i)
    {
        if (actions.at(i)->getTag() == (int)tag)
        {
            return actions.at(i);
        }
    }
    return NULL;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* pTarget)
{
    const size_t target = findTarget(pTarget);
    return target == kNoTarget ? 0 : m_targets[target].actions.count();
}

// An action's step may add and remove actions and targets, which moves the targets' storage:
// the places are read again after every step.
void CCActionManager::update(float dt)
{
    Operation operation(*this);
    // targets that get their first action now start with the next update
    const size_t targetCount = m_targets.size();
    for (size_t target = 0; target < targetCount; ++target)
    {
        if (m_targets[target].dead || m_targets[target].paused)
        {
            continue;
        }
        m_currentTarget = target;
        // The count is read again each round, so an action appended behind the running one gets
        // its first step in this same update.
        for (m_currentActionIndex = 0; m_currentActionIndex < m_targets[target].actions.count();
             ++m_currentActionIndex)
        {
            CCAction* pAction = m_targets[target].actions.at(m_currentActionIndex);
            m_pCurrentAction = pAction;
            m_bCurrentActionSalvaged = false;

            pAction->step(dt);

            if (m_bCurrentActionSalvaged)
            {
                // removed during its own step: the last reference is ours
                m_pCurrentAction = NULL;
                pAction->release();
            }
            else if (pAction->isDone())
            {
                pAction->stop();
                m_pCurrentAction = NULL;
                // m_pCurrentAction is cleared first, so the removal treats this as an ordinary
                // action and takes no extra reference, which would not be given back at this
                // point.
                removeAction(pAction);
            }
            m_pCurrentAction = NULL;
        }
        // Cleared before the check below, because removeTargetIfEmpty leaves the current target
        // alone.
        m_currentTarget = kNoTarget;
        if (m_targets[target].actions.count() == 0)
        {
            removeTargetIfEmpty(target);
        }
    }
}

NS_CC_END
