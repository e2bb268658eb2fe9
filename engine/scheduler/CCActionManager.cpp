#include "CCActionManager.h"

#include "CCNode.h"
#include "CCScheduler.h"
#include "CCSet.h"
#include "ccMacros.h"

NS_CC_BEGIN

// A target's actions. The element holds a reference of the target while it lives.
struct _hashElement
{
    CCArray* actions;
    CCObject* target;
    unsigned int actionIndex;
    CCAction* currentAction;
    bool currentActionSalvaged;
    bool paused;
    // taken out while the manager ran; freed at the end of its update
    bool dead;
};

CCActionManager::CCActionManager(void)
    : m_pCurrentTarget(NULL)
    , m_bCurrentTargetSalvaged(false)
    , m_bLocked(false)
{}

CCActionManager::~CCActionManager(void)
{
    removeAllActions();
    purgeDeadElements();
}

_hashElement* CCActionManager::findElement(CCObject* pTarget)
{
    auto it = m_targetIndex.find(pTarget);
    return it == m_targetIndex.end() ? NULL : it->second;
}

void CCActionManager::deleteHashElement(_hashElement* pElement)
{
    m_targetIndex.erase(pElement->target);
    pElement->dead = true;
    if (!m_bLocked)
    {
        purgeDeadElements();
    }
}

void CCActionManager::purgeDeadElements()
{
    // Out of the list first: releasing a target may run code that uses the manager.
    std::vector<_hashElement*> dead;
    for (auto it = m_targets.begin(); it != m_targets.end();)
    {
        if ((*it)->dead)
        {
            dead.push_back(*it);
            it = m_targets.erase(it);
        }
        else
        {
            ++it;
        }
    }
    for (_hashElement* pElement : dead)
    {
        CC_SAFE_RELEASE(pElement->actions);
        pElement->target->release();
        delete pElement;
    }
}

void CCActionManager::removeActionAtIndex(unsigned int uIndex, _hashElement* pElement)
{
    CCAction* pAction = (CCAction*)pElement->actions->data->arr[uIndex];

    // the running action lives until its step returns
    if (pAction == pElement->currentAction && !pElement->currentActionSalvaged)
    {
        pElement->currentAction->retain();
        pElement->currentActionSalvaged = true;
    }

    pElement->actions->removeObjectAtIndex(uIndex, true);

    // keep the update's place (unsigned wrap-around from 0 is intended)
    if (pElement->actionIndex >= uIndex)
    {
        pElement->actionIndex--;
    }

    if (pElement->actions->count() == 0)
    {
        if (m_pCurrentTarget == pElement)
        {
            m_bCurrentTargetSalvaged = true;
        }
        else
        {
            deleteHashElement(pElement);
        }
    }
}

void CCActionManager::pauseTarget(CCObject* pTarget)
{
    _hashElement* pElement = findElement(pTarget);
    if (pElement)
    {
        pElement->paused = true;
    }
}

void CCActionManager::resumeTarget(CCObject* pTarget)
{
    _hashElement* pElement = findElement(pTarget);
    if (pElement)
    {
        pElement->paused = false;
    }
}

CCSet* CCActionManager::pauseAllRunningActions()
{
    CCSet* idsWithActions = new CCSet();
    idsWithActions->autorelease();
    for (_hashElement* pElement : m_targets)
    {
        if (!pElement->dead && !pElement->paused)
        {
            pElement->paused = true;
            idsWithActions->addObject(pElement->target);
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

    _hashElement* pElement = findElement(pTarget);
    if (!pElement)
    {
        pElement = new _hashElement();
        pElement->actions = new CCArray(4);
        pElement->target = pTarget;
        pElement->actionIndex = 0;
        pElement->currentAction = NULL;
        pElement->currentActionSalvaged = false;
        pElement->paused = paused;
        pElement->dead = false;
        pTarget->retain();
        m_targets.push_back(pElement);
        m_targetIndex[pTarget] = pElement;
    }

    // One action object runs on one target at a time; a second run would step it twice.
    if (pElement->actions->containsObject(pAction))
    {
        CCLog("cocos2d: CCActionManager::addAction: the action is already running");
        return;
    }

    pElement->actions->addObject(pAction);
    pAction->startWithTarget(pTarget);
}

void CCActionManager::removeAllActions(void)
{
    std::vector<_hashElement*> targets(m_targets);
    for (_hashElement* pElement : targets)
    {
        if (!pElement->dead)
        {
            removeAllActionsFromTarget(pElement->target);
        }
    }
}

void CCActionManager::removeAllActionsFromTarget(CCObject* pTarget)
{
    if (pTarget == NULL)
    {
        return;
    }
    _hashElement* pElement = findElement(pTarget);
    if (!pElement)
    {
        return;
    }
    if (pElement->currentAction && pElement->actions->containsObject(pElement->currentAction) &&
        !pElement->currentActionSalvaged)
    {
        pElement->currentAction->retain();
        pElement->currentActionSalvaged = true;
    }
    pElement->actions->removeAllObjects();
    if (m_pCurrentTarget == pElement)
    {
        m_bCurrentTargetSalvaged = true;
    }
    else
    {
        deleteHashElement(pElement);
    }
}

void CCActionManager::removeAction(CCAction* pAction)
{
    if (pAction == NULL)
    {
        return;
    }
    _hashElement* pElement = findElement(pAction->getOriginalTarget());
    if (pElement)
    {
        unsigned int i = pElement->actions->indexOfObject(pAction);
        if (i != CC_INVALID_INDEX)
        {
            removeActionAtIndex(i, pElement);
        }
    }
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* pTarget)
{
    CCAssert((int)tag != kCCActionTagInvalid, "");
    _hashElement* pElement = findElement(pTarget);
    if (!pElement)
    {
        return;
    }
    unsigned int limit = pElement->actions->count();
    for (unsigned int i = 0; i < limit; ++i)
    {
        CCAction* pAction = (CCAction*)pElement->actions->data->arr[i];
        if (pAction->getTag() == (int)tag && pAction->getOriginalTarget() == pTarget)
        {
            removeActionAtIndex(i, pElement);
            break;
        }
    }
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* pTarget)
{
    CCAssert((int)tag != kCCActionTagInvalid, "");
    _hashElement* pElement = findElement(pTarget);
    if (!pElement)
    {
        return NULL;
    }
    unsigned int limit = pElement->actions->count();
    for (unsigned int i = 0; i < limit; ++i)
    {
        CCAction* pAction = (CCAction*)pElement->actions->data->arr[i];
        if (pAction->getTag() == (int)tag)
        {
            return pAction;
        }
    }
    return NULL;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* pTarget)
{
    _hashElement* pElement = findElement(pTarget);
    return pElement ? pElement->actions->count() : 0;
}

void CCActionManager::update(float dt)
{
    m_bLocked = true;

    // targets that get their first action now start with the next update
    size_t targetCount = m_targets.size();
    for (size_t t = 0; t < targetCount; t++)
    {
        _hashElement* pElement = m_targets[t];
        if (pElement->dead)
        {
            continue;
        }
        m_pCurrentTarget = pElement;
        m_bCurrentTargetSalvaged = false;

        if (!pElement->paused)
        {
            for (pElement->actionIndex = 0; pElement->actionIndex < pElement->actions->count();
                 ++(pElement->actionIndex))
            {
                pElement->currentAction =
                    (CCAction*)pElement->actions->data->arr[pElement->actionIndex];
                if (pElement->currentAction == NULL)
                {
                    continue;
                }
                pElement->currentActionSalvaged = false;

                pElement->currentAction->step(dt);

                if (pElement->currentActionSalvaged)
                {
                    // removed during its own step: the last reference is ours
                    pElement->currentAction->release();
                }
                else if (pElement->currentAction->isDone())
                {
                    pElement->currentAction->stop();

                    CCAction* pAction = pElement->currentAction;
                    pElement->currentAction = NULL;
                    removeAction(pAction);
                }
                pElement->currentAction = NULL;
            }
        }

        if (m_bCurrentTargetSalvaged && !pElement->dead && pElement->actions->count() == 0)
        {
            deleteHashElement(pElement);
        }
    }

    m_pCurrentTarget = NULL;
    m_bLocked = false;
    purgeDeadElements();
}

NS_CC_END
