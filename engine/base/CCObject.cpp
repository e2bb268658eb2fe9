#include "CCObject.h"

#include <atomic>

#include "CCAutoreleasePool.h"
#include "ccMacros.h"
#include "CCScriptSupport.h"

NS_CC_BEGIN

CCObject* CCCopying::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    CCAssert(0, "not implement");
    return 0;
}

CCObject::CCObject(void)
    : m_nLuaID(0)
    , m_uReference(1) // the creator holds the first reference
    , m_bManaged(false)
{
    m_uID = nextID();
}

unsigned int CCObject::nextID()
{
    // Objects are made on the texture loader's thread too (its images): ids stay unique.
    static std::atomic<unsigned int> uObjectCount(0);
    return uObjectCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

void CCObject::leaveOwners()
{
    // Only an over-released object can die while a pool still lists it; take it out so
    // the pool does not release freed memory.
    if (m_bManaged)
    {
        CCPoolManager::sharedPoolManager()->removeObject(this);
    }

    // Only objects the scripts saw ask for the script engine: the loader thread frees images.
    if (m_nLuaID)
    {
        CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (pEngine)
        {
            pEngine->removeScriptObjectByCCObject(this);
        }
    }
}

CCObject* CCObject::copy()
{
    return copyWithZone(0);
}

void CCObject::release(void)
{
    CCAssert(m_uReference > 0, "reference count should greater than 0");
    if (m_uReference == 0)
    {
        return;
    }
    --m_uReference;
    if (m_uReference == 0)
    {
        delete this;
    }
}

void CCObject::retain(void)
{
    CCAssert(m_uReference > 0, "reference count should greater than 0");
    ++m_uReference;
}

CCObject* CCObject::autorelease(void)
{
    CCPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

bool CCObject::isSingleReference(void)
{
    return m_uReference == 1;
}

unsigned int CCObject::retainCount(void)
{
    return m_uReference;
}

bool CCObject::isEqual(const CCObject* pObject)
{
    return this == pObject;
}

NS_CC_END
