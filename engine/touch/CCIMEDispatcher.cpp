#include "CCIMEDispatcher.h"

#include <algorithm>
#include <vector>

NS_CC_BEGIN

class CCIMEDispatcher::Impl
{
public:
    typedef std::vector<CCIMEDelegate*> DelegateList;

    bool contains(CCIMEDelegate* delegate) const
    {
        return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
    }

    // A notification may make a delegate go away (or come); each one present when the
    // notification started and still present when its turn comes hears it once.
    template <typename Notify>
    void notifyAll(Notify notify)
    {
        DelegateList snapshot(m_delegates);
        for (CCIMEDelegate* delegate : snapshot) {
            if (contains(delegate)) notify(delegate);
        }
    }

    DelegateList m_delegates;
    CCIMEDelegate* m_attached = nullptr;
};

CCIMEDispatcher::CCIMEDispatcher()
    : m_pImpl(new Impl())
{
}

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
    if (!pDelegate || m_pImpl->contains(pDelegate)) return;
    m_pImpl->m_delegates.push_back(pDelegate);
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* pDelegate)
{
    if (!pDelegate || !m_pImpl->contains(pDelegate)) return false;

    if (CCIMEDelegate* previous = m_pImpl->m_attached) {
        // Both must agree: the attached one to leave, the new one to come.
        if (!previous->canDetachWithIME() || !pDelegate->canAttachWithIME()) return false;
        m_pImpl->m_attached = nullptr;
        previous->didDetachWithIME();
    } else if (!pDelegate->canAttachWithIME()) {
        return false;
    }

    m_pImpl->m_attached = pDelegate;
    pDelegate->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* pDelegate)
{
    if (!pDelegate || m_pImpl->m_attached != pDelegate) return false;
    if (!pDelegate->canDetachWithIME()) return false;
    m_pImpl->m_attached = nullptr;
    pDelegate->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* pDelegate)
{
    if (!pDelegate) return;
    Impl::DelegateList& list = m_pImpl->m_delegates;
    auto it = std::find(list.begin(), list.end(), pDelegate);
    if (it == list.end()) return;
    if (m_pImpl->m_attached == pDelegate) m_pImpl->m_attached = nullptr;
    list.erase(it);
}

void CCIMEDispatcher::dispatchInsertText(const char* pText, int nLen)
{
    if (!m_pImpl->m_attached || !pText || nLen <= 0) return;
    m_pImpl->m_attached->insertText(pText, nLen);
}

void CCIMEDispatcher::dispatchDeleteBackward()
{
    if (!m_pImpl->m_attached) return;
    m_pImpl->m_attached->deleteBackward();
}

const char* CCIMEDispatcher::getContentText()
{
    const char* text = m_pImpl->m_attached ? m_pImpl->m_attached->getContentText() : nullptr;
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
