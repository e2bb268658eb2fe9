#ifndef __TOUCH_DISPATCHER_CCTOUCH_HANDLER_H__
#define __TOUCH_DISPATCHER_CCTOUCH_HANDLER_H__

#include "CCObject.h"
#include "CCTouchDelegateProtocol.h"
#include "CCTouchDispatcher.h"

NS_CC_BEGIN

class CCSet;

/** The dispatcher's record of one delegate: the delegate (retained), its priority and which
 *  of its callbacks are enabled. */
class CC_DLL CCTouchHandler : public CCObject
{
public:
    CCTouchHandler()
        : m_pDelegate(NULL)
        , m_nPriority(0)
        , m_nEnabledSelectors(0)
    {}
    virtual ~CCTouchHandler(void);

    CCTouchDelegate* getDelegate();
    void setDelegate(CCTouchDelegate* pDelegate);

    int getPriority(void);
    void setPriority(int nPriority);

    int getEnabledSelectors(void);
    void setEnalbedSelectors(int nValue);

    virtual bool initWithDelegate(CCTouchDelegate* pDelegate, int nPriority);

    static CCTouchHandler* handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority);
    static CCTouchHandler* create(CCTouchDelegate* pDelegate, int nPriority);

protected:
    CCTouchDelegate* m_pDelegate;
    int m_nPriority;
    int m_nEnabledSelectors;
};

/** A delegate that takes the whole set of touches of an event. */
class CC_DLL CCStandardTouchHandler : public CCTouchHandler
{
public:
    virtual bool initWithDelegate(CCTouchDelegate* pDelegate, int nPriority);

    static CCStandardTouchHandler* handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority);
    static CCStandardTouchHandler* create(CCTouchDelegate* pDelegate, int nPriority);
};

/** A delegate that takes touches one by one and keeps the ones it claimed; when it swallows,
 *  a claimed touch goes to no delegate after it. */
class CC_DLL CCTargetedTouchHandler : public CCTouchHandler
{
public:
    CCTargetedTouchHandler()
        : m_bSwallowsTouches(false)
        , m_pClaimedTouches(NULL)
    {}
    ~CCTargetedTouchHandler(void);

    bool isSwallowsTouches(void);
    void setSwallowsTouches(bool bSwallowsTouches);

    /** The touches this delegate claimed and that have not ended yet. */
    CCSet* getClaimedTouches(void);

    bool initWithDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallow);

    static CCTargetedTouchHandler* handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority,
                                                       bool bSwallow);
    static CCTargetedTouchHandler* create(CCTouchDelegate* pDelegate, int nPriority, bool bSwallow);

protected:
    bool m_bSwallowsTouches;
    CCSet* m_pClaimedTouches;
};

NS_CC_END

#endif
