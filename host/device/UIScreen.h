#ifndef HOST_DEVICE_UISCREEN_H
#define HOST_DEVICE_UISCREEN_H

#include "host/foundation/CGGeometry.h"

#include <mutex>

namespace host {

// The platform's description of a display mode: its size in pixels, portrait.
struct UIScreenMode
{
    CGSize size;
};

// The screen the views are laid out on: bounds in points and the scale from points to
// pixels. The device profile (DeviceProfile) sets them; by default 1136 x 640 at scale 1.
//
// bounds() answers as the device does: from system version 8 in the interface's orientation,
// below 8 always in portrait (the callers swap width and height themselves). The windows are
// laid out in interfaceBounds(), which follows the interface on every version.
class UIScreen
{
public:
    static UIScreen* mainScreen();

    CGRect bounds() const;
    CGRect interfaceBounds() const;
    double scale() const;
    // The screen's pixels, portrait (640 x 1136 on a phone of class 5).
    UIScreenMode currentMode() const;

    // The bounds in the current interface orientation.
    void setBounds(const CGRect& bounds);
    void setScale(double scale);
    void setInterfaceOrientationIsPortrait(bool portrait);
    bool isInterfacePortrait() const;

private:
    UIScreen() = default;
    CGSize orientedSize(bool portrait) const;

    mutable std::mutex m_mutex;
    // long side first
    CGSize m_landscapeSize = CGSize{1136, 640};
    double m_scale = 1.0;
    bool m_portrait = false;
};

} // namespace host

#endif
