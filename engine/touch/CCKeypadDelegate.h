#ifndef __CCKEYPAD_DELEGATE_H__
#define __CCKEYPAD_DELEGATE_H__

#include "CCObject.h"

NS_CC_BEGIN

/** What an object that reacts to the device's back and menu keys implements. */
class CC_DLL CCKeypadDelegate
{
public:
    virtual ~CCKeypadDelegate() {}
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

/** The keypad dispatcher's record of one delegate (retained when it is a CCObject). */
class CC_DLL CCKeypadHandler : public CCObject
{
public:
    CCKeypadHandler()
        : m_pDelegate(NULL)
    {}
    virtual ~CCKeypadHandler(void);

    CCKeypadDelegate* getDelegate();
    void setDelegate(CCKeypadDelegate* pDelegate);

    virtual bool initWithDelegate(CCKeypadDelegate* pDelegate);

    static CCKeypadHandler* handlerWithDelegate(CCKeypadDelegate* pDelegate);
    static CCKeypadHandler* create(CCKeypadDelegate* pDelegate);

protected:
    CCKeypadDelegate* m_pDelegate;
};

NS_CC_END

#endif
