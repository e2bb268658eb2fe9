#ifndef UI_UILAYER_H
#define UI_UILAYER_H

#include "CCLayer.h"

namespace QZRM {

// The UI toolkit's layer: the open windows, drawn over the map layer.
class UILayer : public cocos2d::CCLayer
{
public:
    // The layer, created on first use (autoreleased: the root scene's child reference keeps
    // it alive); null when it cannot be initialised.
    static UILayer* sharedUILayer();

    virtual ~UILayer();
    virtual bool init();

private:
    UILayer();
};

} // namespace QZRM

#endif
