/*
 * Ties each delegate's lifetime to its registration with the shared dispatcher, and forwards
 * attach and detach requests there, where the veto hooks are asked.
 */
#include "CCIMEDelegate.h"
#include "CCIMEDispatcher.h"

NS_CC_BEGIN

CCIMEDelegate::CCIMEDelegate()
{
    CCIMEDispatcher::sharedDispatcher()->addDelegate(this);
}

CCIMEDelegate::~CCIMEDelegate()
{
    CCIMEDispatcher::sharedDispatcher()->removeDelegate(this);
}

bool CCIMEDelegate::attachWithIME()
{
    return CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool CCIMEDelegate::detachWithIME()
{
    return CCIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

NS_CC_END
