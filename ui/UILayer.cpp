#include "ui/UILayer.h"

USING_NS_CC;

namespace QZRM {

static UILayer* s_pUILayer = NULL;

UILayer::UILayer()
{
}

UILayer::~UILayer()
{
    // the slot must not name a destroyed layer; the next call builds a new one
    if (s_pUILayer == this)
    {
        s_pUILayer = NULL;
    }
}

bool UILayer::init()
{
    return CCLayer::init();
}

UILayer* UILayer::sharedUILayer()
{
    if (!s_pUILayer)
    {
        UILayer* layer = new UILayer();
        if (!layer->init())
        {
            delete layer;
            return NULL;
        }
        layer->autorelease();
        s_pUILayer = layer;
    }
    return s_pUILayer;
}

} // namespace QZRM
