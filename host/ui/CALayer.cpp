#include "host/ui/CALayer.h"

#include <algorithm>

namespace host {

CALayer::~CALayer()
{
    for (const std::shared_ptr<CALayer>& sublayer : m_sublayers)
    {
        sublayer->m_superlayer = nullptr;
    }
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer)
{
    if (!layer || layer.get() == this)
    {
        return;
    }
    std::shared_ptr<CALayer> keep = layer;
    keep->removeFromSuperlayer();
    keep->m_superlayer = this;
    m_sublayers.push_back(keep);
}

void CALayer::removeFromSuperlayer()
{
    CALayer* parent = m_superlayer;
    if (!parent)
    {
        return;
    }
    m_superlayer = nullptr;
    auto& list = parent->m_sublayers;
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [this](const std::shared_ptr<CALayer>& l) { return l.get() == this; }),
        list.end());
}

} // namespace host
