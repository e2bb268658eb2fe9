#include "services/DynamicLayer.h"

USING_NS_CC;

namespace QZRM {

static DynamicLayer* s_pDynamicLayer = NULL;

DynamicLayer* DynamicLayer::create()
{
    DynamicLayer* layer = new DynamicLayer();
    if (!layer->init())
    {
        delete layer;
        return NULL;
    }
    layer->autorelease();
    return layer;
}

DynamicLayer::~DynamicLayer()
{
    // the singleton slot must not outlive the layer it names
    if (s_pDynamicLayer == this)
    {
        s_pDynamicLayer = NULL;
    }
}

DynamicLayer* sharedDynamicLayer()
{
    if (!s_pDynamicLayer)
    {
        s_pDynamicLayer = DynamicLayer::create();
    }
    return s_pDynamicLayer;
}

} // namespace QZRM
