/*
 * Holds a skin either ready-made or as a prototype still to be copied. copyFrom chooses between
 * the two, get turns a waiting prototype into a copy, and clear gives back whichever reference is
 * held.
 */
#include "ui/UISkinSlot.h"

#include "ui/UISkin.h"

USING_NS_CC;

namespace QZRM {

UISkinSlot::UISkinSlot()
    : m_pSkin(NULL)
    , m_pPrototype(NULL)
    , m_bSized(false)
{}

UISkinSlot::~UISkinSlot()
{
    clear();
}

void UISkinSlot::clear()
{
    CC_SAFE_RELEASE_NULL(m_pSkin);
    CC_SAFE_RELEASE_NULL(m_pPrototype);
    m_bSized = false;
}

void UISkinSlot::hold(UISkin* skin)
{
    // Retained before clear, so handing in the skin already held does not free it.
    CC_SAFE_RETAIN(skin);
    clear();
    m_pSkin = skin;
}

UISkin* UISkinSlot::get()
{
    if (!m_pSkin && m_pPrototype)
    {
        // copy() returns a reference the caller owns, so no retain follows.
        m_pSkin = (UISkin*)m_pPrototype->copy();
        CC_SAFE_RELEASE_NULL(m_pPrototype);
        if (m_bSized)
        {
            m_pSkin->resize(m_size);
        }
    }
    return m_pSkin;
}

void UISkinSlot::resize(const CCSize& size)
{
    if (m_pSkin)
    {
        m_pSkin->resize(size);
    }
    else if (m_pPrototype)
    {
        // Only the latest size is kept; get applies it once the copy exists.
        m_bSized = true;
        m_size = size;
    }
}

void UISkinSlot::copyFrom(const UISkinSlot& other, bool lazily, const CCSize* size)
{
    if (other.isEmpty())
    {
        return;
    }
    UISkin* prototype = other.m_pSkin && !lazily ? NULL
                        : other.m_pSkin          ? other.m_pSkin
                                                 : other.m_pPrototype;
    clear();
    if (prototype)
    {
        prototype->retain();
        m_pPrototype = prototype;
        if (size)
        {
            resize(*size);
        }
        return;
    }
    m_pSkin = (UISkin*)other.m_pSkin->copy();
    if (size)
    {
        m_pSkin->resize(*size);
    }
}

} // namespace QZRM
