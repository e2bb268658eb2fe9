/*
 * Keeps the list of registered delegates and a pointer to the attached one, and routes input to
 * them. Only a delegate in the list may attach, and removing the attached one also clears the
 * pointer. Text and backspace go straight to the attached delegate, while the four keyboard
 * notifications go through notifyAll, which copes with the list changing during the callbacks.
 */
#include "CCIMEDispatcher.h"

#include <algorithm>
#include <vector>

NS_CC_BEGIN

class CCIMEDispatcher::Impl
{
public:
    // Each registration has its own number, so a delegate that goes away and a new one that
    // happens to get the same address are never mistaken for each other.
    struct Entry
    {
        CCIMEDelegate* delegate;
        unsigned long serial;
    };
    typedef std::vector<Entry> DelegateList;

    DelegateList::iterator find(CCIMEDelegate* delegate)
    {
        return std::find_if(m_delegates.begin(), m_delegates.end(),
                            [delegate](const Entry& entry) { return entry.delegate == delegate; });
    }

    bool contains(CCIMEDelegate* delegate) { return find(delegate) != m_delegates.end(); }

    // If a delegate with serial 3 is destroyed and a new one at the same address gets serial 7,
    // the address is found but the serials differ, so the old entry is skipped.
    bool stillRegistered(const Entry& entry)
    {
        DelegateList::iterator it = find(entry.delegate);
        return it != m_delegates.end() && it->serial == entry.serial;
    }

    // A notification may make delegates go away (or come); each one present when the
    // notification started and still present when its turn comes hears it once.
    template <typename Notify>
    void notifyAll(Notify notify)
    {
        // Walking a copy keeps the loop valid when a callback changes m_delegates. A delegate
        // added by a callback is not in the copy and misses this notification.
        DelegateList snapshot(m_delegates);
        for (const Entry& entry : snapshot)
        {
            if (stillRegistered(entry))
                notify(entry.delegate);
        }
    }

    DelegateList m_delegates;
    unsigned long m_nextSerial = 1;
    CCIMEDelegate* m_attached = nullptr;
};

CCIMEDispatcher::CCIMEDispatcher()
    : m_pImpl(new Impl())
{}

CCIMEDispatcher::~CCIMEDispatcher()
{
    delete m_pImpl;
}

CCIMEDispatcher* CCIMEDispatcher::sharedDispatcher()
{
    // Never destroyed: delegates that outlive static destruction still find it.
    static CCIMEDispatcher* s_dispatcher = new CCIMEDispatcher();
    return s_dispatcher;
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* pDelegate)
{
    // A second entry would make the delegate hear each notification twice, and removeDelegate
    // erases just one.
    if (!pDelegate || m_pImpl->contains(pDelegate))
        return;
    m_pImpl->m_delegates.push_back(Impl::Entry{pDelegate, m_pImpl->m_nextSerial++});
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* pDelegate)
{
    if (!pDelegate || !m_pImpl->contains(pDelegate))
        return false;

    if (CCIMEDelegate* previous = m_pImpl->m_attached)
    {
        // Both must agree: the attached one to leave, the new one to come.
        if (!previous->canDetachWithIME() || !pDelegate->canAttachWithIME())
            return false;
        // Cleared before the callback, so hasAttachedDelegate() already answers false inside
        // didDetachWithIME().
        m_pImpl->m_attached = nullptr;
        previous->didDetachWithIME();
    }
    else if (!pDelegate->canAttachWithIME())
    {
        return false;
    }

    m_pImpl->m_attached = pDelegate;
    pDelegate->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* pDelegate)
{
    if (!pDelegate || m_pImpl->m_attached != pDelegate)
        return false;
    // A refusal leaves the delegate attached.
    if (!pDelegate->canDetachWithIME())
        return false;
    m_pImpl->m_attached = nullptr;
    pDelegate->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* pDelegate)
{
    if (!pDelegate)
        return;
    Impl::DelegateList::iterator it = m_pImpl->find(pDelegate);
    if (it == m_pImpl->m_delegates.end())
        return;
    // The delegate is not told of this detachment: the call comes from the CCIMEDelegate
    // destructor, when the overrides of derived classes can no longer be reached.
    if (m_pImpl->m_attached == pDelegate)
        m_pImpl->m_attached = nullptr;
    m_pImpl->m_delegates.erase(it);
}

void CCIMEDispatcher::dispatchInsertText(const char* pText, int nLen)
{
    if (!m_pImpl->m_attached || !pText || nLen <= 0)
        return;
    m_pImpl->m_attached->insertText(pText, nLen);
}

void CCIMEDispatcher::dispatchDeleteBackward()
{
    if (!m_pImpl->m_attached)
        return;
    m_pImpl->m_attached->deleteBackward();
}

const char* CCIMEDispatcher::getContentText()
{
    const char* text = m_pImpl->m_attached ? m_pImpl->m_attached->getContentText() : nullptr;
    // The attached delegate may itself return null, as the default getContentText() does; callers
    // get "" in that case too.
    return text ? text : "";
}

bool CCIMEDispatcher::hasAttachedDelegate() const
{
    return m_pImpl->m_attached != nullptr;
}

void CCIMEDispatcher::dispatchKeyboardWillShow(CCIMEKeyboardNotificationInfo& info)
{
    m_pImpl->notifyAll([&info](CCIMEDelegate* delegate) { delegate->keyboardWillShow(info); });
}

void CCIMEDispatcher::dispatchKeyboardDidShow(CCIMEKeyboardNotificationInfo& info)
{
    m_pImpl->notifyAll([&info](CCIMEDelegate* delegate) { delegate->keyboardDidShow(info); });
}

void CCIMEDispatcher::dispatchKeyboardWillHide(CCIMEKeyboardNotificationInfo& info)
{
    m_pImpl->notifyAll([&info](CCIMEDelegate* delegate) { delegate->keyboardWillHide(info); });
}

void CCIMEDispatcher::dispatchKeyboardDidHide(CCIMEKeyboardNotificationInfo& info)
{
    m_pImpl->notifyAll([&info](CCIMEDelegate* delegate) { delegate->keyboardDidHide(info); });
}

NS_CC_END
