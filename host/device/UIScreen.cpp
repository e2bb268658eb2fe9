#include "host/device/UIScreen.h"

namespace host {

UIScreen* UIScreen::mainScreen()
{
    static UIScreen s_screen;
    return &s_screen;
}

CGRect UIScreen::bounds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bounds;
}

double UIScreen::scale() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_scale;
}

void UIScreen::setBounds(const CGRect& bounds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bounds = bounds;
}

void UIScreen::setScale(double scale)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scale = scale > 0 ? scale : 1.0;
}

} // namespace host
