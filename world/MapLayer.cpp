#include "world/MapLayer.h"

USING_NS_CC;

namespace QZRM {

static MapLayer* s_pMapLayer = NULL;
static int s_nAltitude = 0;

int MapLayer::getAltitude()
{
    return s_nAltitude;
}

void MapLayer::setAltitude(int altitude)
{
    s_nAltitude = altitude;
}

MapLayer::MapLayer()
{
}

MapLayer::~MapLayer()
{
    // the slot must not name a destroyed layer; the next call builds a new one
    if (s_pMapLayer == this)
    {
        s_pMapLayer = NULL;
    }
}

bool MapLayer::init()
{
    return CCLayer::init();
}

MapLayer* MapLayer::sharedMapLayer()
{
    if (!s_pMapLayer)
    {
        MapLayer* layer = new MapLayer();
        if (!layer->init())
        {
            delete layer;
            return NULL;
        }
        layer->autorelease();
        CCLog("create maplayer");
        s_pMapLayer = layer;
    }
    return s_pMapLayer;
}

} // namespace QZRM
