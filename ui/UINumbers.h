#ifndef UI_UINUMBERS_H
#define UI_UINUMBERS_H

#include <json/json.h>

#include "base/text/TextLimits.h"

namespace QZRM {

// The numbers of UI descriptions (and those scripts give the same widgets), held to what a
// screen can show. Descriptions are outside input: a window file downloaded into the override
// folder may say anything, and every later integer conversion of a size or a position relies
// on the reader having bounded it. The members of a description are read here, once:
//  - a number that is not finite once it is a float (1e49, -1e49) is refused as a member of
//    the wrong type is: the JSON library's logic error is thrown, and the file builds nothing;
//  - a finite number is held to the range of its kind (below), so 1e30 is the largest value
//    of its kind and a negative size is 0.
class UINumbers
{
public:
    // A box's width or height, in points: no texture is wider than this, and no screen.
    static constexpr float kLargestSide = 16384;
    // A position, either way from the origin, in points: four largest boxes off the screen.
    static constexpr float kLargestOffset = 65536;
    // A fraction or factor (relative sizes and positions, anchors, skin percentages, picture
    // scales), either way from 0.
    static constexpr float kLargestScale = 64;
    // A font size in design points; a size of 0 stands for the widget's default.
    static constexpr unsigned int kLargestFontSize =
        (unsigned int)base::TextLimits::kLargestFontSize;
    // The columns or rows of a grid: what its 8-bit counters hold.
    static constexpr unsigned int kLargestCount = 255;

    // The member as a float (0 when missing); refused when not finite.
    static float number(const Json::Value& object, const char* key);
    // The member as a side, an offset or a scale, bounded to its range.
    static float side(const Json::Value& object, const char* key);
    static float offset(const Json::Value& object, const char* key);
    static float scale(const Json::Value& object, const char* key);
    // The member as a whole offset (truncated toward zero, as an integer read truncates).
    static int wholeOffset(const Json::Value& object, const char* key);
    // The member as a font size: missing or 0 gives fallback; at most kLargestFontSize.
    static unsigned int fontSize(const Json::Value& object, const char* key, unsigned int fallback);
    // The member as a whole side (a negative value is refused, as an unsigned read refuses
    // it), at most kLargestSide.
    static unsigned int wholeSide(const Json::Value& object, const char* key);
    // The member as a count, at most kLargestCount.
    static unsigned int count(const Json::Value& object, const char* key);

    // Values already in numbers (computed by the layout, or given by a script) to the same
    // ranges; NaN gives 0.
    static float boundSide(float value);
    static float boundOffset(float value);
    static float boundScale(float value);
    static unsigned int boundFontSize(unsigned int size);
};

} // namespace QZRM

#endif
