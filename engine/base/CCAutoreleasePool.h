#ifndef __AUTORELEASEPOOL_H__
#define __AUTORELEASEPOOL_H__

#include "CCObject.h"
#include "CCArray.h"

NS_CC_BEGIN

/** Holds one reference of each object added; clear() drops them all. */
class CC_DLL CCAutoreleasePool : public CCObject
{
    CCArray* m_pManagedObjectArray;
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
    CCArray* m_pReleasePoolStack;
    CCAutoreleasePool* m_pCurReleasePool;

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
