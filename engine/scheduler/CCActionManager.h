#ifndef __ACTION_CCACTION_MANAGER_H__
#define __ACTION_CCACTION_MANAGER_H__

#include "CCAction.h"
#include "CCArray.h"
#include "CCObject.h"
#include <cstddef>
#include <unordered_map>
#include <vector>

NS_CC_BEGIN

class CCSet;

/** Runs the actions of every target, once per frame, from the scheduler at the system's
 *  priority. Targets and actions are retained while they have actions; an action that
 *  finishes is stopped and removed. Actions and targets may be added or removed from
 *  inside an action's step (an action may even remove its own target). */
class CC_DLL CCActionManager : public CCObject
{
public:
    CCActionManager(void);
    ~CCActionManager(void);

    /** Adds the action to the target and starts it on the target; paused targets do not
     *  advance their actions. */
    void addAction(CCAction* pAction, CCNode* pTarget, bool paused);

    void removeAllActions(void);
    void removeAllActionsFromTarget(CCObject* pTarget);
    void removeAction(CCAction* pAction);
    void removeActionByTag(unsigned int tag, CCObject* pTarget);

    /** The first action of the target with the tag; NULL when none. */
    CCAction* getActionByTag(unsigned int tag, CCObject* pTarget);
    unsigned int numberOfRunningActionsInTarget(CCObject* pTarget);

    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);

    /** Pauses every running target and answers them (retained by the set). */
    CCSet* pauseAllRunningActions();
    void resumeTargets(CCSet* targetsToResume);

    virtual void update(float dt);

protected:
    // A target's actions in the order they were added, with room for two inside: the
    // update reads a usual target's actions where it reads the target. It holds the
    // pointers only; the manager retains and releases.
    class ActionList
    {
    public:
        ActionList();
        ActionList(ActionList&& other) noexcept;
        ActionList& operator=(ActionList&& other) noexcept;
        ~ActionList();

        unsigned int count() const { return m_count; }
        CCAction* at(unsigned int index) const { return items()[index]; }
        bool contains(const CCAction* pAction) const;
        void append(CCAction* pAction);
        void removeAt(unsigned int index);
        // Hands the actions over and is left empty.
        void takeAll(std::vector<CCAction*>& actions);

    private:
        static const unsigned int kInside = 2;

        CCAction* const* items() const { return m_capacity > kInside ? m_outside : m_inside; }
        CCAction** items() { return m_capacity > kInside ? m_outside : m_inside; }
        void free();

        union
        {
            CCAction* m_inside[kInside];
            CCAction** m_outside;
        };
        unsigned int m_count;
        unsigned int m_capacity;
    };

    struct TargetActions
    {
        CCObject* target;
        ActionList actions;
        bool paused;
        // without actions and out of the index: its place goes at the next compaction, and
        // its reference of the target when the operation that emptied it ends
        bool dead;
    };

    // Holds the places of the targets while an operation (which may run actions' code,
    // and so other operations) is under way; the last to end lets the emptied targets go.
    class Operation;

    static const size_t kNoTarget = static_cast<size_t>(-1);

    size_t findTarget(CCObject* pTarget);
    void removeActionAtIndex(unsigned int uIndex, size_t target);
    void removeTargetIfEmpty(size_t target);
    void endOperation();
    void compactTargets();

    // the targets, in the order they got their first action; an emptied one stays in its
    // place, dead, until the dead outnumber the living
    std::vector<TargetActions> m_targets;
    std::unordered_map<CCObject*, size_t> m_targetIndex;
    size_t m_deadTargets;
    // the targets of the places emptied during the operations under way
    std::vector<CCObject*> m_targetsToRelease;
    int m_nOperations;

    // the target whose actions the update steps, the action it steps and where it is
    size_t m_currentTarget;
    CCAction* m_pCurrentAction;
    unsigned int m_currentActionIndex;
    // removed while it stepped: the manager holds it until its step returns
    bool m_bCurrentActionSalvaged;
};

NS_CC_END

#endif
