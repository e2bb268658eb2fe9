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

NS_CC_END

#endif
