#ifndef UI_UINUMBERS_H
#define UI_UINUMBERS_H

#include "base/text/TextLimits.h"

namespace QZRM {

// The numbers of UI descriptions (and those scripts give the same widgets), held to what a
// screen can show. Descriptions are outside input: a window file downloaded into the override
// folder may say anything, and every later integer conversion of a size or a position relies
// on the reader (UIDescriptionReader) having bounded it:
//  - a number that is not finite once it is a float (1e49, -1e49) is a fault of the
//    description, as a member of the wrong type is, and the file builds nothing;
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

    // Values in numbers (read from a description, computed by the layout, or given by a script)
    // to their ranges; NaN gives 0.
    static float boundSide(float value);
    static float boundOffset(float value);
    static float boundScale(float value);
    static unsigned int boundFontSize(unsigned int size);
};

} // namespace QZRM

#endif
