#ifndef HOST_UI_CALAYER_H
#define HOST_UI_CALAYER_H

#include <memory>
#include <vector>

#include "host/ui/NSObject.h"
#include "host/ui/UIColor.h"
#include "host/ui/UIKitDefines.h"

namespace host {

// A plain drawing layer: a rectangle with a fill, rounded corners and a border. Every view has
// one (its corner radius, border and clipping); layers added to it with addSublayer are
// decorations drawn beneath the view's own content and subviews (a field's white rounded
// frame under its text).
class CALayer : public NSObject
{
public:
    static std::shared_ptr<CALayer> layer() { return alloc<CALayer>(); }

    // In the owning layer's coordinates.
    CGRect frame() const { return m_frame; }
    void setFrame(const CGRect& frame) { m_frame = frame; }
    UIColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const UIColor& color) { m_background = color; }
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius) { m_cornerRadius = radius > 0 ? radius : 0; }
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width) { m_borderWidth = width > 0 ? width : 0; }
    UIColor borderColor() const { return m_borderColor; }
    void setBorderColor(const UIColor& color) { m_borderColor = color; }
    bool masksToBounds() const { return m_masksToBounds; }
    void setMasksToBounds(bool masks) { m_masksToBounds = masks; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }

    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void removeFromSuperlayer();
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return m_sublayers; }
    CALayer* superlayer() const { return m_superlayer; }

    CALayer() = default;
    ~CALayer() override;

private:
    CGRect m_frame;
    UIColor m_background = UIColor::clearColor();
    double m_cornerRadius = 0;
    double m_borderWidth = 0;
    UIColor m_borderColor = UIColor::blackColor();
    bool m_masksToBounds = false;
    bool m_hidden = false;
    std::vector<std::shared_ptr<CALayer>> m_sublayers;
    CALayer* m_superlayer = nullptr;
};

} // namespace host

#endif
