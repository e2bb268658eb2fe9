#ifndef SERVICES_DYNAMICLAYER_H
#define SERVICES_DYNAMICLAYER_H

#include "CCLayer.h"

namespace QZRM {

// A plain layer that the root scene holds, hidden, from the start: a fixed place where the
// scripts keep nodes of their own.
class DynamicLayer : public cocos2d::CCLayer
{
public:
    static DynamicLayer* create();
    virtual ~DynamicLayer();
};

// The layer, created and initialised on first use. Null when initialisation fails; the next
// call tries again. The scene's child reference keeps the layer alive.
DynamicLayer* sharedDynamicLayer();

} // namespace QZRM

#endif
