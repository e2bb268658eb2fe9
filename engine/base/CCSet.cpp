/*
 * Wraps a heap-allocated std::set of pointers and holds one reference to each member. Adding
 * retains only when the pointer was really inserted, and removing releases only when it was really
 * erased, so duplicates and absent objects leave the counts balanced. A copy retains the members
 * again for itself.
 */
#include "CCSet.h"

NS_CC_BEGIN

CCSet::CCSet(void)
{
    m_pSet = new std::set<CCObject*>;
}

CCSet::CCSet(const CCSet& rSetObject)
    : CCObject()
{
    m_pSet = new std::set<CCObject*>(*rSetObject.m_pSet);
    for (CCObject* pObject : *m_pSet)
    {
        pObject->retain();
    }
}

CCSet::~CCSet(void)
{
    removeAllObjects();
    CC_SAFE_DELETE(m_pSet);
}

CCSet* CCSet::create()
{
    CCSet* pRet = new CCSet();
    pRet->autorelease();
    return pRet;
}

CCSet* CCSet::copy(void)
{
    return new CCSet(*this);
}

CCSet* CCSet::mutableCopy(void)
{
    return copy();
}

int CCSet::count(void)
{
    return (int)m_pSet->size();
}

void CCSet::addObject(CCObject* pObject)
{
    if (pObject && m_pSet->insert(pObject).second)
    {
        pObject->retain();
    }
}

void CCSet::removeObject(CCObject* pObject)
{
    if (pObject && m_pSet->erase(pObject) > 0)
    {
        pObject->release();
    }
}

void CCSet::removeAllObjects()
{
    std::set<CCObject*> objects;
    // Emptying the member set first keeps the loop on a local one, so a destructor that calls back
    // into this set cannot invalidate the iteration.
    objects.swap(*m_pSet);
    for (CCObject* pObject : objects)
    {
        pObject->release();
    }
}

bool CCSet::containsObject(CCObject* pObject)
{
    return m_pSet->find(pObject) != m_pSet->end();
}

CCSetIterator CCSet::begin(void)
{
    return m_pSet->begin();
}

CCSetIterator CCSet::end(void)
{
    return m_pSet->end();
}

CCObject* CCSet::anyObject()
{
    if (!m_pSet || m_pSet->empty())
    {
        return NULL;
    }
    return *m_pSet->begin();
}

NS_CC_END
