#ifndef __CC_IME_DISPATCHER_H__
#define __CC_IME_DISPATCHER_H__

#include "CCIMEDelegate.h"

NS_CC_BEGIN

/** Carries the input method's text and keyboard notifications to the IME delegates.
 *  The platform (the window's text input, the scripted input of headless runs) calls the
 *  dispatch operations; text goes to the attached delegate only, keyboard notifications to all. */
class CC_DLL CCIMEDispatcher
{
public:
    ~CCIMEDispatcher();

    static CCIMEDispatcher* sharedDispatcher();

    /** Hands text to the attached delegate; nothing without one, or for NULL text or len <= 0. */
    void dispatchInsertText(const char* pText, int nLen);
    /** The backspace key, for the attached delegate. */
    void dispatchDeleteBackward();
    /** The attached delegate's text; "" without one. */
    const char* getContentText();

    /** Whether some delegate is attached now (the keyboard is open for it). */
    bool hasAttachedDelegate() const;

    void dispatchKeyboardWillShow(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(CCIMEKeyboardNotificationInfo& info);

protected:
    friend class CCIMEDelegate;

    void addDelegate(CCIMEDelegate* pDelegate);
    bool attachDelegateWithIME(CCIMEDelegate* pDelegate);
    bool detachDelegateWithIME(CCIMEDelegate* pDelegate);
    void removeDelegate(CCIMEDelegate* pDelegate);

private:
    CCIMEDispatcher();

    class Impl;
    Impl* m_pImpl;
};

NS_CC_END

#endif
