#ifndef HOST_UI_UIFONT_H
#define HOST_UI_UIFONT_H

#include <string>

#include "base/text/TextLayout.h"

namespace host {

// A font: a name and a size in points. The names "System" and "System-Bold" are the system
// font; any other name ("Helvetica") is a family. Which font file draws each name is a host
// setting ("ui.font.<name>", a file path or a fontconfig family), so screenshots and measured
// sizes come out the same on every machine; by default the system font is WenQuanYi Micro
// Hei, which has the Chinese the views show, and bold is drawn by emboldening it.
struct UIFont
{
    static constexpr const char* kSystem = "System";
    static constexpr const char* kSystemBold = "System-Bold";
    static constexpr double kSystemFontSize = 17;

    std::string name = kSystem;
    double pointSize = kSystemFontSize;

    static UIFont systemFontOfSize(double size);
    static UIFont boldSystemFontOfSize(double size);
    // A font of the family; an empty name is the system font.
    static UIFont fontWithName(const std::string& name, double size);
    static double systemFontSize() { return kSystemFontSize; }

    const std::string& fontName() const { return name; }
    UIFont fontWithSize(double size) const;
    bool isBold() const;

    // The rasterizer's style for this font at a screen scale (pixels per point).
    base::TextLayout::Style styleForScale(double scale) const;
    // Ascender plus descender, in points.
    double lineHeight() const;

    // The setting that names the font file of a font name ("ui.font.System").
    static std::string settingKey(const std::string& name);

    bool operator==(const UIFont& other) const
    {
        return name == other.name && pointSize == other.pointSize;
    }
    bool operator!=(const UIFont& other) const { return !(*this == other); }
};

} // namespace host

#endif
