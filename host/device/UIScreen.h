#ifndef HOST_DEVICE_UISCREEN_H
#define HOST_DEVICE_UISCREEN_H

#include "host/foundation/CGGeometry.h"

#include <mutex>

namespace host {

// The screen the views are laid out on: bounds in points and the scale from points to
// pixels. The program sets them from its frame size (--size); by default 1136 x 640 at scale 1.
class UIScreen {
public:
    static UIScreen* mainScreen();

    CGRect bounds() const;
    double scale() const;
    void setBounds(const CGRect& bounds);
    void setScale(double scale);

private:
    UIScreen() = default;
    mutable std::mutex m_mutex;
    CGRect m_bounds = CGRect::make(0, 0, 1136, 640);
    double m_scale = 1.0;
};

} // namespace host

#endif
