#ifndef __ACTION_CCACTION_MANAGER_H__
#define __ACTION_CCACTION_MANAGER_H__

#include "CCAction.h"
#include "CCArray.h"
#include "CCObject.h"
#include <unordered_map>
#include <vector>

NS_CC_BEGIN

class CCSet;
struct _hashElement;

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
    void removeActionAtIndex(unsigned int uIndex, struct _hashElement* pElement);
    void deleteHashElement(struct _hashElement* pElement);
    struct _hashElement* findElement(CCObject* pTarget);
    void purgeDeadElements();

protected:
    // the targets, in the order they got their first action
    std::vector<struct _hashElement*> m_targets;
    std::unordered_map<CCObject*, struct _hashElement*> m_targetIndex;
    struct _hashElement* m_pCurrentTarget;
    bool m_bCurrentTargetSalvaged;
    // true while update() runs: removed targets are freed at its end
    bool m_bLocked;
};

NS_CC_END

#endif
