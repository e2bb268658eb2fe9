/*
 * Stores one size, in landscape, and derives the other answers from it by swapping sides, so
 * turning the interface changes a flag and not the size. The public methods take m_mutex; the
 * shared helper relies on them for that.
 */
#include "host/device/UIScreen.h"

#include <algorithm>

#include "host/device/UIDevice.h"

namespace host {

UIScreen* UIScreen::mainScreen()
{
    static UIScreen s_screen;
    return &s_screen;
}

// Takes no lock: the caller must already hold m_mutex, which cannot be locked twice by one thread.
CGSize UIScreen::orientedSize(bool portrait) const
{
    CGSize size = m_landscapeSize;
    if (portrait)
    {
        std::swap(size.width, size.height);
    }
    return size;
}

CGRect UIScreen::bounds() const
{
    // the version is read outside the lock: the device reads its own settings
    const bool portraitQueries = UIDevice::currentDevice()->systemVersionNumber() < 8;
    std::lock_guard<std::mutex> lock(m_mutex);
    CGSize size = orientedSize(portraitQueries || m_portrait);
    return CGRect::make(0, 0, size.width, size.height);
}

CGRect UIScreen::interfaceBounds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CGSize size = orientedSize(m_portrait);
    return CGRect::make(0, 0, size.width, size.height);
}

double UIScreen::scale() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_scale;
}

UIScreenMode UIScreen::currentMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UIScreenMode mode;
    // The sides are crossed to give portrait pixels: 1136 x 640 at scale 2 becomes 1280 x 2272.
    mode.size.width = m_landscapeSize.height * m_scale;
    mode.size.height = m_landscapeSize.width * m_scale;
    return mode;
}

void UIScreen::setBounds(const CGRect& bounds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CGSize size = bounds.size;
    // The size is read in the orientation set at this moment, so set the orientation first. In
    // portrait, 640 x 1136 is stored as 1136 x 640.
    if (m_portrait)
    {
        std::swap(size.width, size.height);
    }
    m_landscapeSize = size;
}

void UIScreen::setScale(double scale)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Zero, negative and NaN scales become 1.
    m_scale = scale > 0 ? scale : 1.0;
}

void UIScreen::setInterfaceOrientationIsPortrait(bool portrait)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_portrait = portrait;
}

bool UIScreen::isInterfacePortrait() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_portrait;
}

} // namespace host
