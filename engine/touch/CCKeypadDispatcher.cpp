/*
 * Passes back and menu key events to the registered delegates, each wrapped in a handler that the
 * list owns. Outside a dispatch, adds and removals act at once through the force functions. During
 * one, m_bLocked makes them go to two queues of delegates, which dispatchKeypadMSG applies after
 * the last callback, removals before adds.
 */
#include "CCKeypadDispatcher.h"
#include <algorithm>

NS_CC_BEGIN

CCKeypadDispatcher::CCKeypadDispatcher()
    : m_bLocked(false)
    , m_bToAdd(false)
    , m_bToRemove(false)
{}

CCKeypadDispatcher::~CCKeypadDispatcher()
{
    for (CCKeypadHandler* pHandler : m_delegates)
    {
        pHandler->release();
    }
    m_delegates.clear();
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* pDelegate)
{
    if (!pDelegate)
    {
        return;
    }
    if (!m_bLocked)
    {
        forceRemoveDelegate(pDelegate);
        return;
    }
    std::vector<CCKeypadDelegate*>::iterator pendingAdd =
        std::find(m_handlersToAdd.begin(), m_handlersToAdd.end(), pDelegate);
    // Adds are applied after removals, so queuing both would leave the delegate registered; the
    // waiting add is dropped instead.
    if (pendingAdd != m_handlersToAdd.end())
    {
        m_handlersToAdd.erase(pendingAdd);
        return;
    }
    m_handlersToRemove.push_back(pDelegate);
    m_bToRemove = true;
}

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* pDelegate)
{
    if (!pDelegate)
    {
        return;
    }
    if (!m_bLocked)
    {
        forceAddDelegate(pDelegate);
        return;
    }
    std::vector<CCKeypadDelegate*>::iterator pendingRemove =
        std::find(m_handlersToRemove.begin(), m_handlersToRemove.end(), pDelegate);
    if (pendingRemove != m_handlersToRemove.end())
    {
        m_handlersToRemove.erase(pendingRemove);
        return;
    }
    m_handlersToAdd.push_back(pDelegate);
    m_bToAdd = true;
}

void CCKeypadDispatcher::forceAddDelegate(CCKeypadDelegate* pDelegate)
{
    for (CCKeypadHandler* pHandler : m_delegates)
    {
        if (pHandler->getDelegate() == pDelegate)
        {
            return;
        }
    }
    // The list takes over the reference the handler is created with; removal or the destructor
    // gives it back.
    CCKeypadHandler* pHandler = new CCKeypadHandler();
    if (pHandler->initWithDelegate(pDelegate))
    {
        m_delegates.push_back(pHandler);
    }
    else
    {
        delete pHandler;
    }
}

void CCKeypadDispatcher::forceRemoveDelegate(CCKeypadDelegate* pDelegate)
{
    for (std::vector<CCKeypadHandler*>::iterator it = m_delegates.begin(); it != m_delegates.end();
         ++it)
    {
        if ((*it)->getDelegate() == pDelegate)
        {
            CCKeypadHandler* pHandler = *it;
            // Erased before the release, because the release may destroy the delegate, whose
            // destructor could call this dispatcher again.
            m_delegates.erase(it);
            pHandler->release();
            return;
        }
    }
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType nMsgType)
{
    m_bLocked = true;

    // The copy and the extra references keep the walk valid even if a callback uses the force
    // functions, which change m_delegates at once.
    std::vector<CCKeypadHandler*> handlers(m_delegates);
    for (CCKeypadHandler* pHandler : handlers)
        pHandler->retain();
    for (CCKeypadHandler* pHandler : handlers)
    {
        CCKeypadDelegate* pDelegate = pHandler->getDelegate();
        // A delegate removed by an earlier callback still has its handler in the copy, but must
        // not be called any more.
        if (std::find(m_handlersToRemove.begin(), m_handlersToRemove.end(), pDelegate) !=
            m_handlersToRemove.end())
        {
            continue;
        }
        switch (nMsgType)
        {
        case kTypeBackClicked:
            pDelegate->keyBackClicked();
            break;
        case kTypeMenuClicked:
            pDelegate->keyMenuClicked();
            break;
        default:
            break;
        }
    }
    for (CCKeypadHandler* pHandler : handlers)
        pHandler->release();

    m_bLocked = false;
    if (m_bToRemove)
    {
        m_bToRemove = false;
        std::vector<CCKeypadDelegate*> toRemove;
        // Swapping empties the queue and lets the loop run over a list that later calls cannot
        // change.
        toRemove.swap(m_handlersToRemove);
        for (CCKeypadDelegate* pDelegate : toRemove)
        {
            forceRemoveDelegate(pDelegate);
        }
    }
    if (m_bToAdd)
    {
        m_bToAdd = false;
        std::vector<CCKeypadDelegate*> toAdd;
        toAdd.swap(m_handlersToAdd);
        for (CCKeypadDelegate* pDelegate : toAdd)
        {
            forceAddDelegate(pDelegate);
        }
    }
    // Judged by the copy taken at the start, so delegates added during the dispatch do not count.
    return !handlers.empty();
}

NS_CC_END
