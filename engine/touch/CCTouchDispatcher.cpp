/*
 * Delivers touch events first to targeted handlers, one touch at a time, then to standard handlers
 * as a set of the touches that were not swallowed. Each handler list is sorted by priority and
 * holds a reference to its handlers. The four public entry points check the dispatch switch and
 * pass the kind of event to touches(), which sets m_bLocked while delegates run. Adds, removals
 * and a remove-all requested meanwhile are put off until applyPendingChanges(), after the lock is
 * lifted.
 */
#include "CCTouchDispatcher.h"
#include <algorithm>
#include "CCTouchHandler.h"
#include "CCTouch.h"
#include "CCSet.h"

NS_CC_BEGIN

CCTouchDispatcher::CCTouchDispatcher()
    : m_bLocked(false)
    , m_bToAdd(false)
    , m_bToRemove(false)
    , m_bToQuit(false)
    , m_bDispatchEvents(true)
{
    for (int i = 0; i < ccTouchMax; ++i)
    {
        // Each slot's type equals its index, so touches() reads back the same value it was called
        // with.
        m_sHandlerHelperData[i].m_type = i;
    }
}

bool CCTouchDispatcher::init(void)
{
    m_bDispatchEvents = true;
    m_bLocked = false;
    m_bToAdd = m_bToRemove = m_bToQuit = false;
    return true;
}

CCTouchDispatcher::~CCTouchDispatcher()
{
    forceRemoveAllDelegates();
    // Handlers still waiting in the queue are in neither list, so their first reference has to be
    // given back here.
    for (CCTouchHandler* pHandler : m_handlersToAdd)
    {
        pHandler->release();
    }
    m_handlersToAdd.clear();
}

bool CCTouchDispatcher::isDispatchEvents(void)
{
    return m_bDispatchEvents;
}

void CCTouchDispatcher::setDispatchEvents(bool bDispatchEvents)
{
    m_bDispatchEvents = bDispatchEvents;
}

// Handlers stay sorted by priority, the lowest number first. A new handler goes in front of
// those of equal priority, so among equals the one added last is asked first.
void CCTouchDispatcher::forceAddHandler(CCTouchHandler* pHandler, HandlerList& handlers)
{
    size_t index = 0;
    for (CCTouchHandler* h : handlers)
    {
        if (h->getDelegate() == pHandler->getDelegate())
        {
            // one registration per delegate: a second one would make it get every touch twice
            return;
        }
        // Counting the lower priorities gives the insertion point because the list is sorted. With
        // -1, 0, 0, 5 in the list, a new 0 gets index 1, in front of both zeros. The loop does not
        // stop at that point, since the duplicate check above has to see the later handlers too.
        if (h->getPriority() < pHandler->getPriority())
        {
            ++index;
        }
    }
    pHandler->retain();
    handlers.insert(handlers.begin() + index, pHandler);
}

void CCTouchDispatcher::addHandler(CCTouchHandler* pHandler, HandlerList& handlers)
{
    if (!m_bLocked)
    {
        forceAddHandler(pHandler, handlers);
        // Drops the creator's reference. An inserted handler lives on through the list's own
        // retain, while one rejected as a duplicate is destroyed here.
        pHandler->release();
        return;
    }
    std::vector<CCTouchDelegate*>::iterator pending =
        std::find(m_handlersToRemove.begin(), m_handlersToRemove.end(), pHandler->getDelegate());
    if (pending != m_handlersToRemove.end())
    {
        // removed and added again within one dispatch: it simply stays
        m_handlersToRemove.erase(pending);
        pHandler->release();
        return;
    }
    // the list of pending adds keeps the handler's first reference
    m_handlersToAdd.push_back(pHandler);
    m_bToAdd = true;
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority)
{
    // While locked the duplicate check is skipped: the delegate may have a removal queued, and
    // addHandler() must see this request to cancel it. A real duplicate is rejected later by
    // forceAddHandler().
    if (!pDelegate || (!m_bLocked && findHandler(m_standardHandlers, pDelegate)))
    {
        return;
    }
    CCStandardTouchHandler* pHandler = new CCStandardTouchHandler();
    if (!pHandler->initWithDelegate(pDelegate, nPriority))
    {
        delete pHandler;
        return;
    }
    addHandler(pHandler, m_standardHandlers);
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority,
                                            bool bSwallowsTouches)
{
    if (!pDelegate || (!m_bLocked && findHandler(m_targetedHandlers, pDelegate)))
    {
        return;
    }
    // The concrete class matters later: applyPendingChanges() uses it to choose the list, and
    // touches() casts each entry of the targeted list to it.
    CCTargetedTouchHandler* pHandler = new CCTargetedTouchHandler();
    if (!pHandler->initWithDelegate(pDelegate, nPriority, bSwallowsTouches))
    {
        delete pHandler;
        return;
    }
    addHandler(pHandler, m_targetedHandlers);
}

static void removeHandlerOf(std::vector<CCTouchHandler*>& handlers, CCTouchDelegate* pDelegate)
{
    for (std::vector<CCTouchHandler*>::iterator it = handlers.begin(); it != handlers.end(); ++it)
    {
        if ((*it)->getDelegate() == pDelegate)
        {
            CCTouchHandler* pHandler = *it;
            // Leaves the list before the release, which may destroy the delegate and run code that
            // calls the dispatcher again. The erase also invalidates the iterator, so the function
            // returns at once.
            handlers.erase(it);
            pHandler->release();
            return;
        }
    }
}

void CCTouchDispatcher::forceRemoveDelegate(CCTouchDelegate* pDelegate)
{
    // One delegate can be registered in both lists, so both are searched.
    removeHandlerOf(m_targetedHandlers, pDelegate);
    removeHandlerOf(m_standardHandlers, pDelegate);
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* pDelegate)
{
    if (pDelegate == NULL)
    {
        return;
    }
    if (!m_bLocked)
    {
        forceRemoveDelegate(pDelegate);
        return;
    }
    // An add still waiting for the dispatch to end is simply dropped.
    for (std::vector<CCTouchHandler*>::iterator it = m_handlersToAdd.begin();
         it != m_handlersToAdd.end(); ++it)
    {
        if ((*it)->getDelegate() == pDelegate)
        {
            CCTouchHandler* pHandler = *it;
            m_handlersToAdd.erase(it);
            pHandler->release();
            return;
        }
    }
    // Queued at most once, so the single erase in addHandler() is enough to cancel the removal.
    if (!isPendingRemoval(pDelegate))
    {
        m_handlersToRemove.push_back(pDelegate);
    }
    m_bToRemove = true;
}

void CCTouchDispatcher::forceRemoveAllDelegates(void)
{
    for (CCTouchHandler* pHandler : m_standardHandlers)
    {
        pHandler->release();
    }
    m_standardHandlers.clear();
    for (CCTouchHandler* pHandler : m_targetedHandlers)
    {
        pHandler->release();
    }
    m_targetedHandlers.clear();
}

void CCTouchDispatcher::removeAllDelegates(void)
{
    if (!m_bLocked)
    {
        forceRemoveAllDelegates();
    }
    else
    {
        // touches() tests this flag before each delegate call, so the remaining delegates hear
        // nothing more of the current event. Handlers queued during the same dispatch go as well,
        // because applyPendingChanges() acts on the flag last.
        m_bToQuit = true;
    }
}

CCTouchHandler* CCTouchDispatcher::findHandler(CCTouchDelegate* pDelegate)
{
    CCTouchHandler* pHandler = findHandler(m_targetedHandlers, pDelegate);
    return pHandler ? pHandler : findHandler(m_standardHandlers, pDelegate);
}

CCTouchHandler* CCTouchDispatcher::findHandler(HandlerList& handlers, CCTouchDelegate* pDelegate)
{
    for (CCTouchHandler* pHandler : handlers)
    {
        if (pHandler->getDelegate() == pDelegate)
        {
            return pHandler;
        }
    }
    return NULL;
}

bool CCTouchDispatcher::isPendingRemoval(CCTouchDelegate* pDelegate) const
{
    return std::find(m_handlersToRemove.begin(), m_handlersToRemove.end(), pDelegate) !=
           m_handlersToRemove.end();
}

void CCTouchDispatcher::rearrangeHandlers(HandlerList& handlers)
{
    // stable, so equal priorities keep their order
    std::stable_sort(handlers.begin(), handlers.end(), [](CCTouchHandler* a, CCTouchHandler* b) {
        return a->getPriority() < b->getPriority();
    });
}

void CCTouchDispatcher::setPriority(int nPriority, CCTouchDelegate* pDelegate)
{
    CCTouchHandler* pHandler = findHandler(pDelegate);
    if (!pHandler || pHandler->getPriority() == nPriority)
    {
        return;
    }
    pHandler->setPriority(nPriority);
    // m_bToAdd is set here even with no handler waiting, because that branch of
    // applyPendingChanges() also sorts both lists again.
    if (m_bLocked)
    {
        // the lists are being walked; the new order applies from the next event
        m_bToAdd = true;
        return;
    }
    rearrangeHandlers(m_targetedHandlers);
    rearrangeHandlers(m_standardHandlers);
}

void CCTouchDispatcher::touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex)
{
    if (!pTouches || uIndex >= ccTouchMax)
    {
        return;
    }
    m_bLocked = true;

    // Walk copies: a delegate may add or remove delegates (or itself) while it handles a touch.
    HandlerList targeted(m_targetedHandlers);
    HandlerList standard(m_standardHandlers);
    // The copies hold plain pointers, so each handler gets an extra reference that lasts until
    // after the final callback.
    for (CCTouchHandler* pHandler : targeted)
        pHandler->retain();
    for (CCTouchHandler* pHandler : standard)
        pHandler->retain();

    // The standard delegates get what the targeted ones did not swallow.
    CCSet* pMutableTouches = pTouches->mutableCopy();
    const int type = m_sHandlerHelperData[uIndex].m_type;

    // The walk goes over the caller's set while swallowed touches leave the copy; erasing from the
    // set being walked would disturb its iterator.
    for (CCSetIterator setIter = pTouches->begin(); setIter != pTouches->end(); ++setIter)
    {
        CCTouch* pTouch = (CCTouch*)(*setIter);
        for (CCTouchHandler* pBase : targeted)
        {
            CCTargetedTouchHandler* pHandler = (CCTargetedTouchHandler*)pBase;
            // The copied list still contains delegates that an earlier callback removed, so this
            // is tested again before each call.
            if (isPendingRemoval(pHandler->getDelegate()) || m_bToQuit)
            {
                continue;
            }
            bool bClaimed = false;
            // Only a beginning touch is offered to handlers that have not claimed it. Later events
            // reach just the handlers that recorded it as claimed, whatever the touch's position
            // is by then.
            if (type == CCTOUCHBEGAN)
            {
                bClaimed = pHandler->getDelegate()->ccTouchBegan(pTouch, pEvent);
                if (bClaimed)
                {
                    pHandler->getClaimedTouches()->addObject(pTouch);
                }
            }
            else if (pHandler->getClaimedTouches()->containsObject(pTouch))
            {
                bClaimed = true;
                switch (type)
                {
                case CCTOUCHMOVED:
                    pHandler->getDelegate()->ccTouchMoved(pTouch, pEvent);
                    break;
                case CCTOUCHENDED:
                    pHandler->getDelegate()->ccTouchEnded(pTouch, pEvent);
                    // The claim ends with the touch. If it stayed, the handler would get later
                    // events of the same touch object without having claimed it again.
                    pHandler->getClaimedTouches()->removeObject(pTouch);
                    break;
                case CCTOUCHCANCELLED:
                    pHandler->getDelegate()->ccTouchCancelled(pTouch, pEvent);
                    pHandler->getClaimedTouches()->removeObject(pTouch);
                    break;
                }
            }

            // Swallowing ends the walk for this touch, so handlers further down the list are not
            // asked. Without it, several targeted handlers can claim the same touch and the
            // standard ones still receive it.
            if (bClaimed && pHandler->isSwallowsTouches())
            {
                pMutableTouches->removeObject(pTouch);
                break;
            }
        }
    }

    // If touches A and B begin together and a swallowing handler claims A, the standard delegates
    // get a set with B alone. A later move of A by itself leaves the set empty, and they are not
    // called.
    if (pMutableTouches->count() > 0)
    {
        for (CCTouchHandler* pHandler : standard)
        {
            if (isPendingRemoval(pHandler->getDelegate()) || m_bToQuit)
            {
                continue;
            }
            switch (type)
            {
            case CCTOUCHBEGAN:
                pHandler->getDelegate()->ccTouchesBegan(pMutableTouches, pEvent);
                break;
            case CCTOUCHMOVED:
                pHandler->getDelegate()->ccTouchesMoved(pMutableTouches, pEvent);
                break;
            case CCTOUCHENDED:
                pHandler->getDelegate()->ccTouchesEnded(pMutableTouches, pEvent);
                break;
            case CCTOUCHCANCELLED:
                pHandler->getDelegate()->ccTouchesCancelled(pMutableTouches, pEvent);
                break;
            }
        }
    }

    pMutableTouches->release();
    for (CCTouchHandler* pHandler : targeted)
        pHandler->release();
    for (CCTouchHandler* pHandler : standard)
        pHandler->release();

    // Unlocked first, so that a delegate destroyed while the changes are applied can have its own
    // removeDelegate() call act at once instead of being queued.
    m_bLocked = false;
    applyPendingChanges();
}

void CCTouchDispatcher::applyPendingChanges()
{
    if (m_bToRemove)
    {
        m_bToRemove = false;
        std::vector<CCTouchDelegate*> toRemove;
        // The queue is emptied into a local list, so calls made while handlers are released cannot
        // alter what is being walked.
        toRemove.swap(m_handlersToRemove);
        for (CCTouchDelegate* pDelegate : toRemove)
        {
            forceRemoveDelegate(pDelegate);
        }
    }
    if (m_bToAdd)
    {
        m_bToAdd = false;
        HandlerList toAdd;
        toAdd.swap(m_handlersToAdd);
        for (CCTouchHandler* pHandler : toAdd)
        {
            if (dynamic_cast<CCTargetedTouchHandler*>(pHandler))
            {
                forceAddHandler(pHandler, m_targetedHandlers);
            }
            else
            {
                forceAddHandler(pHandler, m_standardHandlers);
            }
            // Gives up the queue's reference; the handler survives if forceAddHandler() put it in
            // a list.
            pHandler->release();
        }
        // A setPriority() call during the dispatch may have left a list unsorted. If the first of
        // 0, 1, 2 was changed to 5, the list holds 5, 1, 2 until this sorts it to 1, 2, 5.
        rearrangeHandlers(m_targetedHandlers);
        rearrangeHandlers(m_standardHandlers);
    }
    if (m_bToQuit)
    {
        m_bToQuit = false;
        forceRemoveAllDelegates();
    }
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* pEvent)
{
    // Events that arrive while the switch is off are dropped, not kept for later; the three
    // functions below do the same.
    if (m_bDispatchEvents)
    {
        this->touches(touches, pEvent, CCTOUCHBEGAN);
    }
}

void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* pEvent)
{
    if (m_bDispatchEvents)
    {
        this->touches(touches, pEvent, CCTOUCHMOVED);
    }
}

void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* pEvent)
{
    if (m_bDispatchEvents)
    {
        this->touches(touches, pEvent, CCTOUCHENDED);
    }
}

void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* pEvent)
{
    if (m_bDispatchEvents)
    {
        this->touches(touches, pEvent, CCTOUCHCANCELLED);
    }
}

NS_CC_END
