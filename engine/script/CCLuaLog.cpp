#include "CCLuaLog.h"

#include "CCCommon.h"

extern "C" void CCLuaLog(const char* pszText)
{
    cocos2d::CCLog("%s", pszText ? pszText : "");
}
