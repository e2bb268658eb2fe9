/*
 * Wraps a keypad delegate in a reference-counted handler, which keeps the delegate alive if that
 * is also a CCObject. Creation yields an autoreleased handler, or NULL for a NULL delegate.
 */
#include "CCKeypadDelegate.h"

NS_CC_BEGIN

CCKeypadDelegate* CCKeypadHandler::getDelegate()
{
    return m_pDelegate;
}

CCKeypadHandler::~CCKeypadHandler()
{
    CCObject* pObject = dynamic_cast<CCObject*>(m_pDelegate);
    if (pObject)
    {
        pObject->release();
    }
}

void CCKeypadHandler::setDelegate(CCKeypadDelegate* pDelegate)
{
    if (pDelegate == m_pDelegate)
    {
        return;
    }
    // The cast gives NULL for a delegate that is no CCObject, which is then held without a
    // reference. The new one is retained first, in case releasing the old one would drop its last
    // other reference.
    CCObject* pNew = dynamic_cast<CCObject*>(pDelegate);
    if (pNew)
    {
        pNew->retain();
    }
    CCObject* pOld = dynamic_cast<CCObject*>(m_pDelegate);
    if (pOld)
    {
        pOld->release();
    }
    m_pDelegate = pDelegate;
}

bool CCKeypadHandler::initWithDelegate(CCKeypadDelegate* pDelegate)
{
    if (!pDelegate)
    {
        return false;
    }
    setDelegate(pDelegate);
    return true;
}

CCKeypadHandler* CCKeypadHandler::handlerWithDelegate(CCKeypadDelegate* pDelegate)
{
    return create(pDelegate);
}

CCKeypadHandler* CCKeypadHandler::create(CCKeypadDelegate* pDelegate)
{
    CCKeypadHandler* pHandler = new CCKeypadHandler();
    if (pHandler->initWithDelegate(pDelegate))
    {
        pHandler->autorelease();
        return pHandler;
    }
    delete pHandler;
    return NULL;
}

NS_CC_END
