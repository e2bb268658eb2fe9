#ifndef __TOUCH_DISPATCHER_CCTOUCH_DISPATCHER_H__
#define __TOUCH_DISPATCHER_CCTOUCH_DISPATCHER_H__

#include <vector>
#include "CCObject.h"
#include "CCTouchDelegateProtocol.h"

NS_CC_BEGIN

typedef enum {
    ccTouchSelectorBeganBit = 1 << 0,
    ccTouchSelectorMovedBit = 1 << 1,
    ccTouchSelectorEndedBit = 1 << 2,
    ccTouchSelectorCancelledBit = 1 << 3,
    ccTouchSelectorAllBits = (ccTouchSelectorBeganBit | ccTouchSelectorMovedBit |
                              ccTouchSelectorEndedBit | ccTouchSelectorCancelledBit),
} ccTouchSelectorFlag;

enum {
    CCTOUCHBEGAN,
    CCTOUCHMOVED,
    CCTOUCHENDED,
    CCTOUCHCANCELLED,

    ccTouchMax,
};

class CCSet;
class CCEvent;
class CCTouchHandler;

struct ccTouchHandlerHelperData
{
    // the kind of event (CCTOUCHBEGAN ...) the slot stands for
    int m_type;
};

/** What the view hands its touch sets to. */
class CC_DLL EGLTouchDelegate
{
public:
    virtual void touchesBegan(CCSet* touches, CCEvent* pEvent) = 0;
    virtual void touchesMoved(CCSet* touches, CCEvent* pEvent) = 0;
    virtual void touchesEnded(CCSet* touches, CCEvent* pEvent) = 0;
    virtual void touchesCancelled(CCSet* touches, CCEvent* pEvent) = 0;

    virtual ~EGLTouchDelegate() {}
};

/** Hands the view's touches to the registered delegates. Targeted delegates come first, in
 *  priority order (the lower the number, the earlier; among equal priorities the one added last
 *  comes first); a targeted delegate that claims a touch and swallows keeps it from every delegate
 *  after it. Standard delegates then get the touches nobody swallowed, also in priority order.
 *  Delegates added or removed while touches are being dispatched take effect when the dispatch ends.
 *  The director owns the one dispatcher (CCDirector::getTouchDispatcher()). */
class CC_DLL CCTouchDispatcher : public CCObject, public EGLTouchDelegate
{
public:
    CCTouchDispatcher();
    ~CCTouchDispatcher();
    bool init(void);

    /** While false, touches are dropped. */
    bool isDispatchEvents(void);
    void setDispatchEvents(bool bDispatchEvents);

    /** A delegate that gets the touch sets (ccTouchesBegan ...). */
    void addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority);
    /** A delegate that gets single touches (ccTouchBegan ...) and claims them. */
    void addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches);

    void removeDelegate(CCTouchDelegate* pDelegate);
    void removeAllDelegates(void);

    /** Moves a registered delegate to a new priority. */
    void setPriority(int nPriority, CCTouchDelegate* pDelegate);

    /** Dispatches one event kind (CCTOUCHBEGAN ...) of the touches. */
    void touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex);

    virtual void touchesBegan(CCSet* touches, CCEvent* pEvent);
    virtual void touchesMoved(CCSet* touches, CCEvent* pEvent);
    virtual void touchesEnded(CCSet* touches, CCEvent* pEvent);
    virtual void touchesCancelled(CCSet* touches, CCEvent* pEvent);

    /** The handler of a registered delegate (targeted or standard), or NULL. */
    CCTouchHandler* findHandler(CCTouchDelegate* pDelegate);

protected:
    typedef std::vector<CCTouchHandler*> HandlerList;

    void forceRemoveDelegate(CCTouchDelegate* pDelegate);
    void forceAddHandler(CCTouchHandler* pHandler, HandlerList& handlers);
    /** Adds a new handler (taking its one reference) now, or after the dispatch under way. */
    void addHandler(CCTouchHandler* pHandler, HandlerList& handlers);
    void forceRemoveAllDelegates(void);
    void rearrangeHandlers(HandlerList& handlers);
    CCTouchHandler* findHandler(HandlerList& handlers, CCTouchDelegate* pDelegate);
    bool isPendingRemoval(CCTouchDelegate* pDelegate) const;
    void applyPendingChanges();

protected:
    // each list holds a reference to its handlers
    HandlerList m_targetedHandlers;
    HandlerList m_standardHandlers;

    bool m_bLocked;

    // changes asked for while locked
    bool m_bToAdd;
    bool m_bToRemove;
    HandlerList m_handlersToAdd;
    std::vector<CCTouchDelegate*> m_handlersToRemove;
    bool m_bToQuit;

    bool m_bDispatchEvents;

    struct ccTouchHandlerHelperData m_sHandlerHelperData[ccTouchMax];
};

NS_CC_END

#endif
