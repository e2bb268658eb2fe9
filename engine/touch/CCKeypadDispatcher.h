#ifndef __CCKEYPAD_DISPATCHER_H__
#define __CCKEYPAD_DISPATCHER_H__

#include <vector>
#include "CCObject.h"
#include "CCKeypadDelegate.h"

NS_CC_BEGIN

typedef enum {
    // the back key was pressed
    kTypeBackClicked = 1,
    // the menu key was pressed
    kTypeMenuClicked,
} ccKeypadMSGType;

/** Hands the back and menu keys to every registered delegate, in the order they were added.
 *  Changes made while a key is being dispatched take effect when the dispatch ends.
 *  The director owns the one dispatcher (CCDirector::getKeypadDispatcher()). */
class CC_DLL CCKeypadDispatcher : public CCObject
{
public:
    CCKeypadDispatcher();
    ~CCKeypadDispatcher();

    void addDelegate(CCKeypadDelegate* pDelegate);
    void removeDelegate(CCKeypadDelegate* pDelegate);

    void forceAddDelegate(CCKeypadDelegate* pDelegate);
    void forceRemoveDelegate(CCKeypadDelegate* pDelegate);

    /** True when there was at least one delegate to tell. */
    bool dispatchKeypadMSG(ccKeypadMSGType nMsgType);

protected:
    // each entry holds a reference to its handler
    std::vector<CCKeypadHandler*> m_delegates;
    bool m_bLocked;
    bool m_bToAdd;
    bool m_bToRemove;
    std::vector<CCKeypadDelegate*> m_handlersToAdd;
    std::vector<CCKeypadDelegate*> m_handlersToRemove;
};

NS_CC_END

#endif
