#ifndef __PLATFOMR_CCNS_H__
#define __PLATFOMR_CCNS_H__

#include "CCGeometry.h"

NS_CC_BEGIN

/** "{{x,y},{w,h}}" to a rect; CCRectZero when the text is malformed. */
CCRect CC_DLL CCRectFromString(const char* pszContent);

/** "{x,y}" to a point; CCPointZero when the text is malformed. */
CCPoint CC_DLL CCPointFromString(const char* pszContent);

/** "{w,h}" to a size; CCSizeZero when the text is malformed. */
CCSize CC_DLL CCSizeFromString(const char* pszContent);

NS_CC_END

#endif
