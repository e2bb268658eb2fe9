#ifndef HOST_UI_RENDER_TEXTPICTURE_H
#define HOST_UI_RENDER_TEXTPICTURE_H

#include <memory>

#include "base/text/TextLayout.h"
#include "host/ui/NSAttributedString.h"

namespace host {

class GLTexture;

// How a text shows: its characters (with their own fonts and colours), the defaults for the
// rest, and the box rules of labels, titles, fields and text views.
struct TextStyle
{
    NSAttributedString text;
    UIFont font = UIFont::systemFontOfSize(UIFont::kSystemFontSize);
    UIColor color = UIColor::blackColor();
    NSTextAlignment alignment = NSTextAlignmentLeft;
    int numberOfLines = 1; // 0: any
    NSLineBreakMode lineBreakMode = NSLineBreakByTruncatingTail;
    bool shrinksToFit = false;     // a single line shrinks to the width first
    double minimumScaleFactor = 0; // 0: the kit's smallest (kDefaultMinimumScale)
    double maxWidth = 0;           // points; 0: no limit

    bool operator==(const TextStyle& other) const;
    bool operator!=(const TextStyle& other) const { return !(*this == other); }
};

// A laid-out text: its size in points, the font size it came out at after shrinking, and its
// picture (premultiplied RGBA at the screen's scale, a texture made at first draw). Remade
// when the style or the scale changes.
class TextPicture
{
public:
    // How far shrink-to-fit may go when the caller names no minimum: half the font size.
    static constexpr double kDefaultMinimumScale = 0.5;

    struct Measure
    {
        CGSize size;          // points
        double fontScale = 1; // the share of the font sizes used
        size_t lines = 0;
        bool truncated = false;
    };

    static Measure measure(const TextStyle& style, double scale);

    // The picture of the text; size gets its size in points. Null for an empty text.
    GLTexture* texture(const TextStyle& style, double scale, CGSize* size);
    const Measure& lastMeasure() const { return m_measure; }
    void clear();

    // The text of the style laid out at the scale, its font sizes times fontScale.
    static bool layOut(const TextStyle& style, double scale, double fontScale,
                       base::TextLayout* layout);

private:
    TextStyle m_style;
    double m_scale = 0;
    bool m_valid = false;
    Measure m_measure;
    std::shared_ptr<GLTexture> m_texture;
};

} // namespace host

#endif
