/*
 * Turns the system version, the screen bounds and the device class into the rectangles and the
 * button type the views use. The rectangles all start from getRectSize, which settles the
 * landscape width and height; the two panel rectangles then pass their factors through
 * insetScreen.
 */
#include "sdk/views/VXMultiVersionTool.h"

#include "sdk/views/VXDevice.h"

#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"

double VXMultiVersionTool::systemVersion()
{
    return host::UIDevice::currentDevice()->systemVersionNumber();
}

host::CGSize VXMultiVersionTool::getRectSize()
{
    const host::CGRect bounds = host::UIScreen::mainScreen()->bounds();
    const float width = static_cast<float>(bounds.size.width);
    const float height = static_cast<float>(bounds.size.height);
    // Bounds of 320 by 480 on system 7.1 come back as 480 by 320.
    if (systemVersion() < 8.0)
    {
        return host::CGSizeMake(height, width);
    }
    return host::CGSizeMake(width, height);
}

host::CGRect VXMultiVersionTool::getPayRect()
{
    const host::CGSize size = getRectSize();
    return host::CGRectMake(0, 0, size.width, size.height);
}

host::CGRect VXMultiVersionTool::insetScreen(double fx, double fy)
{
    const host::CGSize size = getRectSize();
    const float W = static_cast<float>(size.width);
    const float H = static_cast<float>(size.height);
    const float dx = static_cast<float>(fx * W);
    const float dy = static_cast<float>(fy * H);
    // Each margin comes off both sides, which keeps the panel centred: with W = 1024 and fx = 0.2,
    // dx is 204.8 and the width 614.4.
    return host::CGRectMake(dx, dy, W - 2 * dx, H - 2 * dy);
}

host::CGRect VXMultiVersionTool::getLoginRect()
{
    if (VXDevice::isPad())
    {
        return insetScreen(0.2, 0.28);
    }
    return insetScreen(0.083, VXDevice::getDeviceType() == "4" ? 0.158 : 0.092);
}

host::CGRect VXMultiVersionTool::getFindPasswordRect()
{
    return VXDevice::isPad() ? insetScreen(0.2, 0.2) : insetScreen(0.15, 0.1);
}

host::UIButtonType VXMultiVersionTool::vxButtonType()
{
    return systemVersion() >= 7.0 ? host::UIButtonTypeSystem : host::UIButtonTypeCustom;
}
