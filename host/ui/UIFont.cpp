/*
 * Builds font values from a name and a point size and turns them into rasterizer styles. The other
 * factories start from systemFontOfSize, which supplies the default size for zero or negative
 * input. styleForScale looks the name up in the host settings and converts points to pixels;
 * lineHeight measures a space in that style at the main screen's scale and caches the result.
 */
#include "host/ui/UIFont.h"

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "host/device/UIScreen.h"
#include "host/foundation/Settings.h"

namespace host {

namespace {

const char* const kDefaultSystemFamily = "WenQuanYi Micro Hei";

} // namespace

UIFont UIFont::systemFontOfSize(double size)
{
    UIFont font;
    font.name = kSystem;
    font.pointSize = size > 0 ? size : kSystemFontSize;
    return font;
}

UIFont UIFont::boldSystemFontOfSize(double size)
{
    UIFont font = systemFontOfSize(size);
    font.name = kSystemBold;
    return font;
}

UIFont UIFont::fontWithName(const std::string& name, double size)
{
    UIFont font = systemFontOfSize(size);
    if (!name.empty())
    {
        font.name = name;
    }
    return font;
}

UIFont UIFont::fontWithSize(double size) const
{
    UIFont font = *this;
    font.pointSize = size > 0 ? size : pointSize;
    return font;
}

bool UIFont::isBold() const
{
    // The length test keeps compare from starting before the string, and needs something ahead of
    // the suffix: "Arial-Bold" is bold, "-Bold" alone is not.
    return name == kSystemBold ||
           (name.size() > 5 && name.compare(name.size() - 5, 5, "-Bold") == 0);
}

std::string UIFont::settingKey(const std::string& name)
{
    return "ui.font." + name;
}

base::TextLayout::Style UIFont::styleForScale(double scale) const
{
    base::TextLayout::Style style;
    Settings* settings = Settings::hostSettings();
    std::string fallback = (name == kSystem || name == kSystemBold) ? kDefaultSystemFamily : name;
    style.font = settings->stringForKey(settingKey(name), fallback);
    if (name == kSystemBold && !settings->has(settingKey(name)))
    {
        // bold comes from the regular face unless a bold file is named
        style.font = settings->stringForKey(settingKey(kSystem), kDefaultSystemFamily);
    }
    // Whole pixels, at least 1: 17 points at scale 2 give 34, while 0.2 points at scale 1 round to
    // 0 and become 1.
    style.pixelSize = std::max(1, (int)std::lround(pointSize * (scale > 0 ? scale : 1)));
    style.bold = isBold();
    return style;
}

double UIFont::lineHeight() const
{
    // asked for every frame a field draws: measured once per font, size and scale
    static std::mutex s_mutex;
    static std::map<std::tuple<std::string, double, double>, double> s_heights;
    const double scale = UIScreen::mainScreen()->scale();
    const auto key = std::make_tuple(name, pointSize, scale);
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        auto found = s_heights.find(key);
        if (found != s_heights.end())
        {
            return found->second;
        }
    }
    base::TextLayout layout;
    layout.setText(" ", styleForScale(scale));
    // Layout measures in pixels, so dividing by the scale gives points. If layout fails, 1.2 times
    // the point size stands in, 20.4 for size 17.
    const double height =
        layout.layout(base::TextLayout::Options()) ? layout.height() / scale : pointSize * 1.2;
    std::lock_guard<std::mutex> lock(s_mutex);
    s_heights[key] = height;
    return height;
}

} // namespace host
