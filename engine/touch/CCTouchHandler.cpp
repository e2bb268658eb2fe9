/*
 * Ties a touch delegate to its priority, its enabled-callback bits and, for targeted delegates,
 * the set of touches it has claimed. Each create function allocates a handler, runs
 * initWithDelegate and returns it autoreleased, or returns NULL when that refuses. The delegate
 * comes in through setDelegate, so each reference taken there is given back either by the next
 * setDelegate or by the destructor.
 */
#include "CCTouchHandler.h"
#include "CCSet.h"

NS_CC_BEGIN

// Delegates registered with the dispatcher are CCObjects (layers, widgets); the handler keeps
// them alive while it holds them.
static void retainDelegate(CCTouchDelegate* pDelegate)
{
    // The cast goes sideways from the delegate interface to CCObject. A delegate that is no
    // CCObject gives NULL and stays uncounted, so its owner must keep it alive for as long as the
    // handler points to it.
    CCObject* pObject = dynamic_cast<CCObject*>(pDelegate);
    if (pObject)
    {
        pObject->retain();
    }
}

static void releaseDelegate(CCTouchDelegate* pDelegate)
{
    CCObject* pObject = dynamic_cast<CCObject*>(pDelegate);
    if (pObject)
    {
        pObject->release();
    }
}

// CCTouchHandler

CCTouchDelegate* CCTouchHandler::getDelegate()
{
    return m_pDelegate;
}

void CCTouchHandler::setDelegate(CCTouchDelegate* pDelegate)
{
    // Setting the same delegate again must not add a second reference, as the destructor gives
    // back just one.
    if (pDelegate == m_pDelegate)
    {
        return;
    }
    // The new delegate is retained before the old one is released: if the old one held the last
    // other reference to it, the reverse order could destroy it here. NULL just clears the field.
    if (pDelegate)
    {
        retainDelegate(pDelegate);
    }
    if (m_pDelegate)
    {
        releaseDelegate(m_pDelegate);
    }
    m_pDelegate = pDelegate;
}

int CCTouchHandler::getPriority(void)
{
    return m_nPriority;
}

// Only stores the number; no handler list is reordered here.
void CCTouchHandler::setPriority(int nPriority)
{
    m_nPriority = nPriority;
}

int CCTouchHandler::getEnabledSelectors(void)
{
    return m_nEnabledSelectors;
}

// Replaces the whole mask instead of adding to it: with 5 (began and ended) stored, passing 2
// leaves moved alone.
void CCTouchHandler::setEnalbedSelectors(int nValue)
{
    m_nEnabledSelectors = nValue;
}

CCTouchHandler* CCTouchHandler::handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority)
{
    return create(pDelegate, nPriority);
}

CCTouchHandler* CCTouchHandler::create(CCTouchDelegate* pDelegate, int nPriority)
{
    CCTouchHandler* pHandler = new CCTouchHandler();
    if (pHandler->initWithDelegate(pDelegate, nPriority))
    {
        // The reference from new passes to the autorelease pool, so a caller that keeps the
        // handler has to retain it.
        pHandler->autorelease();
        return pHandler;
    }
    delete pHandler;
    return NULL;
}

bool CCTouchHandler::initWithDelegate(CCTouchDelegate* pDelegate, int nPriority)
{
    if (!pDelegate)
    {
        return false;
    }
    setDelegate(pDelegate);
    m_nPriority = nPriority;
    // No callback bit is set at first; they have to be given through setEnalbedSelectors.
    m_nEnabledSelectors = 0;
    return true;
}

CCTouchHandler::~CCTouchHandler(void)
{
    if (m_pDelegate)
    {
        releaseDelegate(m_pDelegate);
        m_pDelegate = NULL;
    }
}

// CCStandardTouchHandler

bool CCStandardTouchHandler::initWithDelegate(CCTouchDelegate* pDelegate, int nPriority)
{
    return CCTouchHandler::initWithDelegate(pDelegate, nPriority);
}

CCStandardTouchHandler* CCStandardTouchHandler::handlerWithDelegate(CCTouchDelegate* pDelegate,
                                                                    int nPriority)
{
    return create(pDelegate, nPriority);
}

CCStandardTouchHandler* CCStandardTouchHandler::create(CCTouchDelegate* pDelegate, int nPriority)
{
    CCStandardTouchHandler* pHandler = new CCStandardTouchHandler();
    if (pHandler->initWithDelegate(pDelegate, nPriority))
    {
        pHandler->autorelease();
        return pHandler;
    }
    delete pHandler;
    return NULL;
}

// CCTargetedTouchHandler

bool CCTargetedTouchHandler::isSwallowsTouches(void)
{
    return m_bSwallowsTouches;
}

void CCTargetedTouchHandler::setSwallowsTouches(bool bSwallowsTouches)
{
    m_bSwallowsTouches = bSwallowsTouches;
}

CCSet* CCTargetedTouchHandler::getClaimedTouches(void)
{
    return m_pClaimedTouches;
}

CCTargetedTouchHandler* CCTargetedTouchHandler::handlerWithDelegate(CCTouchDelegate* pDelegate,
                                                                    int nPriority, bool bSwallow)
{
    return create(pDelegate, nPriority, bSwallow);
}

CCTargetedTouchHandler* CCTargetedTouchHandler::create(CCTouchDelegate* pDelegate, int nPriority,
                                                       bool bSwallow)
{
    CCTargetedTouchHandler* pHandler = new CCTargetedTouchHandler();
    if (pHandler->initWithDelegate(pDelegate, nPriority, bSwallow))
    {
        pHandler->autorelease();
        return pHandler;
    }
    delete pHandler;
    return NULL;
}

bool CCTargetedTouchHandler::initWithDelegate(CCTouchDelegate* pDelegate, int nPriority,
                                              bool bSwallow)
{
    // The three-argument overload hides the inherited one, hence the qualified call. A NULL
    // delegate fails here, before a set is allocated.
    if (!CCTouchHandler::initWithDelegate(pDelegate, nPriority))
    {
        return false;
    }
    // A repeated init keeps the set it has, together with the touches in it.
    if (!m_pClaimedTouches)
    {
        m_pClaimedTouches = new CCSet();
    }
    m_bSwallowsTouches = bSwallow;
    return true;
}

CCTargetedTouchHandler::~CCTargetedTouchHandler(void)
{
    // The set is still NULL when init failed, which the macro allows for.
    CC_SAFE_RELEASE(m_pClaimedTouches);
}

NS_CC_END
