#ifndef __COCOS2D_EXT_H__
#define __COCOS2D_EXT_H__

#include "ExtensionMacros.h"
#include "CCScale9Sprite.h"
#include "CCScrollView.h"

#endif
