#ifndef WORLD_MAP_MAPMASK_H
#define WORLD_MAP_MAPMASK_H

// MapMask: a piece of the map's own picture, cut out by one mask record and drawn again over
// the characters that walk behind it. It is rendered once, when the map loads, from the tiles
// through an alpha picture of the mask, so drawing it later costs one sprite.

#include "CCSprite.h"
#include "world/map/MapFile.h"

namespace QZRM {

class WebMap;

class MapMask : public cocos2d::CCSprite
{
public:
    // A mask for the record, its picture rendered from the map's tiles; null when the record
    // has no area or its picture cannot be made.
    static MapMask* createWithRecord(const MapMaskRecord& record, WebMap* map);
    bool initWithRecord(const MapMaskRecord& record, WebMap* map);

    // Renders the map through the alpha sprite into the mask's own texture. The map is left
    // moved so that the mask's area lies at its origin.
    bool renderMapImage(WebMap* map, cocos2d::CCSprite* alpha);
};

} // namespace QZRM

#endif
