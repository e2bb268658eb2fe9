/*
 * Gives the engine version as text at run time; it and COCOS2D_VERSION in the header both say
 * 2.0.4 and have to change together.
 */
#include "cocos2d.h"

NS_CC_BEGIN

const char* cocos2dVersion()
{
    return "cocos2d-2.0-x-2.0.4";
}

NS_CC_END
