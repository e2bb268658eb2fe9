#ifndef __CC_IME_DELEGATE_H__
#define __CC_IME_DELEGATE_H__

#include "CCGeometry.h"

NS_CC_BEGIN

/** What the platform tells about the on-screen keyboard: its rectangles before and after the
 *  animation and the animation's length in seconds. */
typedef struct
{
    CCRect begin;
    CCRect end;
    float duration;
} CCIMEKeyboardNotificationInfo;

/** Something that can take text from the input method (the keyboard). Every delegate is known to
 *  the IME dispatcher from construction to destruction and hears every keyboard notification;
 *  at most one at a time is attached and receives the text. */
class CC_DLL CCIMEDelegate
{
public:
    virtual ~CCIMEDelegate();

    virtual bool attachWithIME();
    virtual bool detachWithIME();

protected:
    friend class CCIMEDispatcher;

    /** Asked before attaching; false refuses. */
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    /** Asked before detaching; false refuses. */
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}

    virtual void insertText(const char* text, int len)
    {
        CC_UNUSED_PARAM(text);
        CC_UNUSED_PARAM(len);
    }
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return 0; }

    virtual void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) { CC_UNUSED_PARAM(info); }
    virtual void keyboardDidShow(CCIMEKeyboardNotificationInfo& info) { CC_UNUSED_PARAM(info); }
    virtual void keyboardWillHide(CCIMEKeyboardNotificationInfo& info) { CC_UNUSED_PARAM(info); }
    virtual void keyboardDidHide(CCIMEKeyboardNotificationInfo& info) { CC_UNUSED_PARAM(info); }

protected:
    CCIMEDelegate();
};

NS_CC_END

#endif
