#ifndef WORLD_MAPLAYER_H
#define WORLD_MAPLAYER_H

#include "CCLayer.h"
#include "world/path/PathGrid.h"

namespace QZRM {

// The world view's layer: the map with its objects, drawn under the UI layer.
class MapLayer : public cocos2d::CCLayer, public PathGrid
{
public:
    // The layer, created on first use (autoreleased: the root scene's child reference keeps
    // it alive); null when it cannot be initialised.
    static MapLayer* sharedMapLayer();

    virtual ~MapLayer();
    virtual bool init();

    // One altitude for the whole program: masks add it to their depth when a map loads.
    static int getAltitude();
    static void setAltitude(int altitude);

private:
    MapLayer();
};

} // namespace QZRM

#endif
