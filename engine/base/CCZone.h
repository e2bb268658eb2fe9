#ifndef __CC_ZONE_H__
#define __CC_ZONE_H__

#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCObject;

/** Carries the object a copyWithZone fills, when a subclass copies into its own instance. */
class CC_DLL CCZone
{
public:
    CCZone(CCObject* pObject = NULL);

public:
    CCObject* m_pCopyObject;
};

/** The object a copyWithZone fills: the zone's when a subclass passed one, else a new T
 *  (and a new zone for it in pNewZone, which the caller deletes, so base classes fill it). */
template <class T>
T* ccZoneCopyObject(CCZone*& pZone, CCZone*& pNewZone)
{
    pNewZone = NULL;
    if (pZone && pZone->m_pCopyObject)
    {
        return (T*)(pZone->m_pCopyObject);
    }
    T* pCopy = new T();
    pZone = pNewZone = new CCZone(pCopy);
    return pCopy;
}

// The body of a copyWithZone: BEGIN gives pRet (the object to fill) and leaves in pZone the
// zone for the base class's copyWithZone; END frees a zone made here and returns pRet.
#define CC_ACTION_COPY_BEGIN(__TYPE__)                                                             \
    cocos2d::CCZone* pNewZone = NULL;                                                              \
    __TYPE__* pRet = cocos2d::ccZoneCopyObject<__TYPE__>(pZone, pNewZone);

#define CC_ACTION_COPY_END()                                                                       \
    CC_SAFE_DELETE(pNewZone);                                                                      \
    return pRet;

NS_CC_END

#endif
