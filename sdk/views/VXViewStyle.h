#ifndef SDK_VIEWS_VXVIEWSTYLE_H
#define SDK_VIEWS_VXVIEWSTYLE_H

#include "host/ui/UIColor.h"
#include "host/ui/UIFont.h"
#include "host/ui/UIKitDefines.h"

#include <memory>
#include <string>

namespace host {
class UIButton;
class UIImageView;
class UILabel;
class UITextField;
class UIView;
}

// The one look of the SDK's views: the palette (red, green, blue out of 255), the line width
// and the builders of the elements every view repeats (the blue buttons, the labels, the
// fields' frames and placeholders, the image views). Element frames are fractions of the
// view's rectangle; only fonts, icons, corner radii and line widths are fixed sizes.
class VXViewStyle
{
public:
    static host::UIColor viewBackgroundColor() { return host::UIColor::rgb(244, 245, 247); }
    // Lines, separators and field borders.
    static host::UIColor lineColor() { return host::UIColor::rgb(170, 177, 187); }
    static host::UIColor placeholderColor() { return host::UIColor::rgb(174, 174, 174); }
    static host::UIColor fieldTextColor() { return host::UIColor::rgb(111, 114, 120); }
    static host::UIColor labelColor() { return host::UIColor::rgb(90, 102, 127); }
    static host::UIColor linkColor() { return host::UIColor::rgb(111, 155, 235); }
    static host::UIColor buttonColor() { return host::UIColor::rgb(58, 140, 225); }
    static host::UIColor highlightedTitleColor() { return host::UIColor::colorWithWhite(1, 0.2); }
    // The SMS-code buttons' and the captcha's orange.
    static host::UIColor accentColor() { return host::UIColor::rgb(255, 102, 0); }
    // The notices of the guest and real-name views.
    static host::UIColor noticeTextColor() { return host::UIColor::rgb(51, 51, 51); }
    // The thin separators of the login view's link row.
    static host::UIColor linkSeparatorColor() { return host::UIColor::rgb(195, 195, 195); }

    static constexpr double kLineWidth = 0.5;
    static constexpr double kFieldCornerRadius = 4;
    // The size of the fields' text on a tablet (phones keep the system size).
    static constexpr double kPadFieldFontSize = 22;
    static constexpr double kButtonFontSize = 20;

    // A button of the system type from version 7 (custom before) in the button blue with a
    // white title that dims while pressed, its action on touch up inside.
    static std::shared_ptr<host::UIButton> blueButton(const host::CGRect& frame,
                                                      const std::string& title, double fontSize,
                                                      double cornerRadius);
    // A clear, single-line label.
    static std::shared_ptr<host::UILabel> label(const host::CGRect& frame, const std::string& text,
                                                const host::UIFont& font,
                                                host::NSTextAlignment alignment);
    // An empty label in the line colour: the views' separators.
    static std::shared_ptr<host::UILabel> separator(const host::CGRect& frame);
    // The payment views' separators: a line of hyphens (the label's own font and colour)
    // across the frame, cut where the frame ends, however many hyphens it holds.
    static std::shared_ptr<host::UIView> hyphenSeparator(const host::CGRect& frame, int hyphens);
    // The payment views' titles and links: an icon in the middle 60 % of the height over the
    // first iconShare of the width, and a clear label shrinking to its width over the rest,
    // labelInset of the height away from the top and the bottom.
    static std::shared_ptr<host::UIView> iconTitle(const host::CGRect& frame,
                                                   const std::string& icon, double iconShare,
                                                   double labelInset, const std::string& text,
                                                   const host::UIColor& color);
    // An aspect-fit image of the application package ("vxsdk.bundle/back.png").
    static std::shared_ptr<host::UIImageView> imageView(const host::CGRect& frame,
                                                        const std::string& name);

    // The placeholder in its grey: an attributed placeholder from system version 6, the
    // placeholder label's colour before.
    static void setPlaceholder(host::UITextField* field, const std::string& text);
    // The fields' common traits: text colour, the tablet's font, content centred vertically.
    static void styleField(host::UITextField* field);
    // The traits of a field for names and passwords: the ASCII-capable keyboard, no
    // autocorrection, no automatic capitals.
    static void useASCIIKeyboard(host::UITextField* field);
    // For a field without a background of its own: a white rounded box over its bounds as a
    // decoration layer, with the line-coloured border.
    static void addFieldBox(host::UITextField* field, bool clips,
                            double cornerRadius = kFieldCornerRadius);

    // A notice of many lines in the colour: the pad's font size on a tablet, 13 on a phone
    // below system version 7, else the system size, shrunk until the text fits its frame.
    static std::shared_ptr<host::UILabel> notice(const host::CGRect& frame, const std::string& text,
                                                 const host::UIColor& color, double padFontSize);
    // A label of many lines takes the largest font size, at most its own, whose text fits
    // its frame: what "shrinks to fit" means for a text of many lines.
    static void shrinkLinesToFit(host::UILabel* label);
};

#endif
