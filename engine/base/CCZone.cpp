/*
 * Stores the object pointer a copy will fill, without retaining it.
 */
#include "CCZone.h"

NS_CC_BEGIN

CCZone::CCZone(CCObject* pObject)
{
    m_pCopyObject = pObject;
}

NS_CC_END
