#ifndef HOST_UI_UICOLOR_H
#define HOST_UI_UICOLOR_H

#include <string>

namespace host {

// A colour: red, green, blue and alpha from 0 to 1, not premultiplied. A value (copied where
// it is set), so a layer's CGColor is the colour itself.
struct UIColor
{
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    static UIColor colorWithRed(double red, double green, double blue, double alpha);
    static UIColor colorWithWhite(double white, double alpha);
    // From 0-255 components, as the SDK's palette is written.
    static UIColor rgb(int red, int green, int blue, double alpha = 1.0);
    static UIColor whiteColor() { return colorWithWhite(1, 1); }
    static UIColor blackColor() { return colorWithWhite(0, 1); }
    static UIColor clearColor() { return colorWithWhite(0, 0); }
    static UIColor redColor() { return colorWithRed(1, 0, 0, 1); }
    static UIColor grayColor() { return colorWithWhite(0.5, 1); }
    static UIColor lightGrayColor() { return colorWithWhite(2.0 / 3.0, 1); }
    static UIColor darkGrayColor() { return colorWithWhite(1.0 / 3.0, 1); }

    bool isClear() const { return alpha <= 0; }
    UIColor colorWithAlphaComponent(double alpha) const;
    // The same colour with its alpha multiplied (a view's alpha over its colours).
    UIColor fadedBy(double opacity) const;
    const UIColor& CGColor() const { return *this; }

    // "(58,140,225)" or "(58,140,225,0.5)" for dumps; "clear" for nothing.
    std::string description() const;

    bool operator==(const UIColor& other) const
    {
        return red == other.red && green == other.green && blue == other.blue &&
               alpha == other.alpha;
    }
    bool operator!=(const UIColor& other) const { return !(*this == other); }
};

} // namespace host

#endif
