#ifndef BASE_TEXT_TEXTLIMITS_H
#define BASE_TEXT_TEXTLIMITS_H

namespace base {

// What text that comes from outside (the update service's notice, the game server's rich
// text, UI descriptions, the scripts' font sizes) may ask of the text rasterizer: the memory
// a glyph takes grows with the square of its size, so a size no screen could show would
// otherwise cost gigabytes for a handful of bytes.
class TextLimits
{
public:
    // The largest font size, in design points, before the screen's scale.
    static constexpr float kLargestFontSize = 200;
};

} // namespace base

#endif
