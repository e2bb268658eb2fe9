#ifndef UI_UISETTINGS_H
#define UI_UISETTINGS_H

// The toolkit's fixed names and measures: the font every widget text is drawn in, the window
// width that description text sizes are given for, the click sound and the tap event code
// that buttons, radio panels and links hand to the scripts, the pictures of the scroll bar
// and the text cursor (resource paths every game package provides).
namespace QZRM {

struct UISettings
{
    // Text sizes in descriptions are meant for a window this many points wide.
    static constexpr float kDesignWidth = 960.0f;
    // Rich text stops growing its text with the window beyond this width.
    static constexpr int kRichTextMaxWidth = 1280;
    // The event value of a tap.
    static constexpr int kTapEvent = 32;
    // Played after a tap that reached a script, unless the player switched sound off.
    static constexpr const char* kClickSound = "sound/ios_effect/click.mp3";

    // The scroll bar of scrolling panels: a track along the right edge and a thumb in it,
    // both stretched nine-patch pictures, this many points wide.
    static constexpr const char* kScrollTrackImage = "image/system/slip_01.png";
    static constexpr const char* kScrollThumbImage = "image/system/downbar02.png";
    static constexpr float kScrollBarWidth = 5.0f;
    // The text cursor of text fields.
    static constexpr const char* kTextCursorImage = "image/system/downbar02.png";
    // Text fields and text boxes measure and draw their text at this size (design points).
    static constexpr float kTextFieldFontSize = 18.0f;

    // The font of every text: "黑体", which the font layer maps to an installed CJK font.
    // Tests that measure text pin a font file here.
    static const char* fontName();
    static void setFontName(const char* fontName);
};

} // namespace QZRM

#endif
