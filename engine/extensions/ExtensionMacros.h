#ifndef __EXTENSION_MACROS_H__
#define __EXTENSION_MACROS_H__

// NS_CC_EXT_BEGIN / NS_CC_EXT_END / USING_NS_CC_EXT live with the engine's other namespace macros.
#include "CCPlatformMacros.h"

#endif
