#ifndef __AUTORELEASEPOOL_H__
#define __AUTORELEASEPOOL_H__

#include <vector>
#include "CCObject.h"

NS_CC_BEGIN

/** Holds one reference of each object added; clear() drops them all. */
class CC_DLL CCAutoreleasePool : public CCObject
{
    // one entry per autorelease call; each holds one reference of the object
    std::vector<CCObject*> m_managedObjects;

public:
    CCAutoreleasePool(void);
    ~CCAutoreleasePool(void);

    void addObject(CCObject* pObject);
    void removeObject(CCObject* pObject);

    void clear();
};

/** The stack of autorelease pools; the director pops the top pool once per frame. */
class CC_DLL CCPoolManager
{
    std::vector<CCAutoreleasePool*> m_releasePoolStack;

    CCAutoreleasePool* getCurReleasePool();

public:
    CCPoolManager();
    ~CCPoolManager();
    void finalize();
    void push();
    void pop();

    void removeObject(CCObject* pObject);
    void addObject(CCObject* pObject);

    static CCPoolManager* sharedPoolManager();
    static void purgePoolManager();

    friend class CCAutoreleasePool;
};

NS_CC_END

#endif
