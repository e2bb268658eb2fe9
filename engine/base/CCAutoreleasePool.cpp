/*
 * Delays the release of objects: each autoreleased object waits in the top pool of a stack until
 * that pool is cleared. The shared manager forwards additions to the top pool, creating one if the
 * stack is empty, and clears or pops pools. A pool takes over a reference already held instead of
 * retaining, so clear() calls release() once per entry.
 */
#include "CCAutoreleasePool.h"

#include <algorithm>

#include "ccMacros.h"

NS_CC_BEGIN

static CCPoolManager* s_pPoolManager = NULL;

CCAutoreleasePool::CCAutoreleasePool(void) {}

CCAutoreleasePool::~CCAutoreleasePool(void)
{
    clear();
}

void CCAutoreleasePool::addObject(CCObject* pObject)
{
    m_managedObjects.push_back(pObject);
    pObject->m_bManaged = true;
}

// Drops every entry of the object, duplicates included, without releasing any reference.
void CCAutoreleasePool::removeObject(CCObject* pObject)
{
    m_managedObjects.erase(std::remove(m_managedObjects.begin(), m_managedObjects.end(), pObject),
                           m_managedObjects.end());
    pObject->m_bManaged = false;
}

void CCAutoreleasePool::clear()
{
    // Releasing may free objects whose destructors autorelease others: those land in the
    // fresh list and wait for the next clear.
    while (!m_managedObjects.empty())
    {
        std::vector<CCObject*> objects;
        objects.swap(m_managedObjects);
        for (CCObject* pObject : objects)
        {
            // Flags go down in a pass of their own: an object added again during a release below
            // is flagged anew and must stay so.
            pObject->m_bManaged = false;
        }
        for (CCObject* pObject : objects)
        {
            pObject->release();
        }
    }
}

CCPoolManager* CCPoolManager::sharedPoolManager()
{
    if (s_pPoolManager == NULL)
    {
        s_pPoolManager = new CCPoolManager();
    }
    return s_pPoolManager;
}

void CCPoolManager::purgePoolManager()
{
    CC_SAFE_DELETE(s_pPoolManager);
}

CCPoolManager::CCPoolManager() {}

CCPoolManager::~CCPoolManager()
{
    finalize();
    for (CCAutoreleasePool* pPool : m_releasePoolStack)
    {
        delete pPool;
    }
    m_releasePoolStack.clear();
}

void CCPoolManager::finalize()
{
    // Runs bottom to top: objects autoreleased while a lower pool empties go to the top pool,
    // which is cleared last.
    for (CCAutoreleasePool* pPool : m_releasePoolStack)
    {
        pPool->clear();
    }
}

void CCPoolManager::push()
{
    m_releasePoolStack.push_back(new CCAutoreleasePool());
}

void CCPoolManager::pop()
{
    if (m_releasePoolStack.empty())
    {
        return;
    }
    CCAutoreleasePool* pPool = m_releasePoolStack.back();
    // Cleared while still on the stack, so objects autoreleased meanwhile land in this pool and
    // are drained by the loop in clear().
    pPool->clear();
    // The bottom pool stays for the life of the manager.
    if (m_releasePoolStack.size() > 1)
    {
        m_releasePoolStack.pop_back();
        delete pPool;
    }
}

void CCPoolManager::removeObject(CCObject* pObject)
{
    for (CCAutoreleasePool* pPool : m_releasePoolStack)
    {
        pPool->removeObject(pObject);
    }
}

void CCPoolManager::addObject(CCObject* pObject)
{
    getCurReleasePool()->addObject(pObject);
}

CCAutoreleasePool* CCPoolManager::getCurReleasePool()
{
    if (m_releasePoolStack.empty())
    {
        push();
    }
    return m_releasePoolStack.back();
}

NS_CC_END
