/*
 * Assembles host UI elements in the SDK's look and returns them without a parent, so the caller
 * must add them to its own view. Nothing is remembered between calls: the result depends on the
 * arguments, the fixed palette and, for some elements, the device kind and system version asked at
 * that moment. label() is the base of the hyphen line, the icon title and the notice, which then
 * override what differs. The field functions change a field the caller already holds.
 */
#include "sdk/views/VXViewStyle.h"

#include "sdk/views/VXDevice.h"
#include "sdk/views/VXMultiVersionTool.h"

#include "host/ui/CALayer.h"
#include "host/ui/NSAttributedString.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIImage.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UITextField.h"

namespace {
// Below this a text of many lines is no longer readable; it stays at this size and clips.
constexpr double kSmallestLinesFontSize = 8;
// Each step costs one more text measurement in shrinkLinesToFit(), so a finer step fits more
// closely but measures more often.
constexpr double kFontSizeStep = 0.5;
constexpr double kOldPhoneNoticeFontSize = 13;
}

std::shared_ptr<host::UIButton> VXViewStyle::blueButton(const host::CGRect& frame,
                                                        const std::string& title, double fontSize,
                                                        double cornerRadius)
{
    std::shared_ptr<host::UIButton> button =
        host::UIButton::buttonWithType(VXMultiVersionTool::vxButtonType());
    button->setFrame(frame);
    button->setBackgroundColor(buttonColor());
    button->setTitle(title, host::UIControlStateNormal);
    button->setTitleColor(host::UIColor::whiteColor(), host::UIControlStateNormal);
    button->setTitleColor(highlightedTitleColor(), host::UIControlStateHighlighted);
    button->titleLabel()->setFont(host::UIFont::systemFontOfSize(fontSize));
    button->layer()->setCornerRadius(cornerRadius);
    return button;
}

std::shared_ptr<host::UILabel> VXViewStyle::label(const host::CGRect& frame,
                                                  const std::string& text, const host::UIFont& font,
                                                  host::NSTextAlignment alignment)
{
    std::shared_ptr<host::UILabel> label = host::UILabel::create(frame);
    label->setText(text);
    label->setFont(font);
    label->setTextAlignment(alignment);
    label->setBackgroundColor(host::UIColor::clearColor());
    return label;
}

std::shared_ptr<host::UILabel> VXViewStyle::separator(const host::CGRect& frame)
{
    std::shared_ptr<host::UILabel> line = host::UILabel::create(frame);
    line->setBackgroundColor(lineColor());
    return line;
}

std::shared_ptr<host::UIView> VXViewStyle::hyphenSeparator(const host::CGRect& frame, int hyphens)
{
    // The frame is thinner than the text's line: the hyphens show across it as a label's text
    // does, and a clipping band as wide as the frame and as tall as a line cuts them off at
    // its ends.
    const double lineHeight = host::UIFont::kSystemFontSize * 2;
    // The band is centred on the frame's middle line: with a frame at y 100 of height 2 and a line
    // height of 28, it runs from 87 to 115.
    std::shared_ptr<host::UIView> band = host::UIView::create(
        host::CGRectMake(frame.origin.x, frame.origin.y + frame.size.height / 2 - lineHeight / 2,
                         frame.size.width, lineHeight));
    band->setClipsToBounds(true);
    // The label's offset undoes the band's shift, so in the parent's coordinates it lies exactly
    // on the frame; in the example above, 87 + 14 - 1 = 100. The hyphen count becomes an unsigned
    // string length and so must not be negative.
    std::shared_ptr<host::UILabel> line = label(
        host::CGRectMake(0, lineHeight / 2 - frame.size.height / 2, frame.size.width,
                         frame.size.height),
        std::string(hyphens, '-'), host::UIFont::systemFontOfSize(host::UIFont::kSystemFontSize),
        host::NSTextAlignmentLeft);
    // A label truncates its tail with an ellipsis by default; clipping keeps the line made of
    // hyphens up to the cut.
    line->setLineBreakMode(host::NSLineBreakByClipping);
    band->addSubview(line);
    return band;
}

std::shared_ptr<host::UIView> VXViewStyle::iconTitle(const host::CGRect& frame,
                                                     const std::string& icon, double iconShare,
                                                     double labelInset, const std::string& text,
                                                     const host::UIColor& color)
{
    std::shared_ptr<host::UIView> bar = host::UIView::create(frame);
    const double w = frame.size.width;
    const double h = frame.size.height;
    // In a 100 x 20 bar with iconShare 0.2 and labelInset 0.1, the icon gets (0, 4, 20, 12) and
    // the label (20, 2, 80, 16). Both shares are fractions, and labelInset must stay below 0.5 or
    // the label has no height left.
    bar->addSubview(imageView(host::CGRectMake(0, 0.2 * h, iconShare * w, 0.6 * h), icon));
    std::shared_ptr<host::UILabel> title =
        label(host::CGRectMake(iconShare * w, labelInset * h, (1 - iconShare) * w,
                               (1 - 2 * labelInset) * h),
              text, host::UIFont::systemFontOfSize(host::UIFont::kSystemFontSize),
              host::NSTextAlignmentLeft);
    title->setTextColor(color);
    title->setAdjustsFontSizeToFitWidth(true);
    bar->addSubview(title);
    return bar;
}

std::shared_ptr<host::UIImageView> VXViewStyle::imageView(const host::CGRect& frame,
                                                          const std::string& name)
{
    std::shared_ptr<host::UIImageView> view = host::UIImageView::create(frame);
    view->setImage(host::UIImage::imageNamed(name));
    view->setContentMode(host::UIViewContentModeScaleAspectFit);
    return view;
}

void VXViewStyle::setPlaceholder(host::UITextField* field, const std::string& text)
{
    // Attributed placeholders exist only from system version 6, so older systems must take this
    // branch and return before the attributed one is touched.
    if (VXMultiVersionTool::systemVersion() < 6.0)
    {
        field->setPlaceholder(text);
        field->setPlaceholderColor(placeholderColor());
        return;
    }
    host::NSAttributedString placeholder(text);
    // The range is measured on the attributed string itself, not on the bytes of the text, so it
    // matches that string's own way of counting and colours all of it.
    placeholder.addForegroundColor(placeholderColor(),
                                   host::NSRange::make(0, placeholder.length()));
    field->setAttributedPlaceholder(placeholder);
}

void VXViewStyle::styleField(host::UITextField* field)
{
    field->setTextColor(fieldTextColor());
    // On other devices the font is not touched, so a font the caller has set there stays.
    if (VXDevice::isPad())
    {
        field->setFont(host::UIFont::systemFontOfSize(kPadFieldFontSize));
    }
    field->setContentVerticalAlignment(host::UIControlContentVerticalAlignmentCenter);
}

void VXViewStyle::useASCIIKeyboard(host::UITextField* field)
{
    field->setKeyboardType(host::UIKeyboardTypeASCIICapable);
    field->setAutocorrectionType(host::UITextAutocorrectionTypeNo);
    field->setAutocapitalizationType(host::UITextAutocapitalizationTypeNone);
}

void VXViewStyle::addFieldBox(host::UITextField* field, bool clips, double cornerRadius)
{
    std::shared_ptr<host::CALayer> box = host::CALayer::layer();
    // The bounds are copied once, so the field needs its final size before this call; the box does
    // not follow a later resize. Each call adds another layer, so call it once per field.
    box->setFrame(field->bounds());
    box->setBackgroundColor(host::UIColor::whiteColor());
    box->setCornerRadius(cornerRadius);
    box->setBorderWidth(kLineWidth);
    box->setBorderColor(lineColor());
    box->setMasksToBounds(clips);
    field->layer()->addSublayer(box);
}

std::shared_ptr<host::UILabel> VXViewStyle::notice(const host::CGRect& frame,
                                                   const std::string& text,
                                                   const host::UIColor& color, double padFontSize)
{
    double size = host::UIFont::kSystemFontSize;
    // The tablet test comes first, so the system version matters only on phones and padFontSize
    // only on tablets.
    if (VXDevice::isPad())
    {
        size = padFontSize;
    }
    else if (VXMultiVersionTool::systemVersion() < 7.0)
    {
        size = kOldPhoneNoticeFontSize;
    }
    std::shared_ptr<host::UILabel> notice = label(frame, text, host::UIFont::systemFontOfSize(size),
                                                  VXMultiVersionTool::vxTextAlignmentLeft());
    notice->setTextColor(color);
    // Zero lifts the line limit. It has to be set before the shrinking below, which measures the
    // text wrapped over as many lines as it needs.
    notice->setNumberOfLines(0);
    // Whatever size it starts at, the text stays inside its frame.
    shrinkLinesToFit(notice.get());
    return notice;
}

void VXViewStyle::shrinkLinesToFit(host::UILabel* label)
{
    const host::CGSize frame = label->frame().size;
    host::UIFont font = label->font();
    // Tries sizes from the label's own downwards and stops at the first that fits. Starting at 9,
    // it measures 9 and 8.5 and then settles on 8 without measuring. A label already at 8 or
    // smaller skips the loop and keeps its size.
    while (font.pointSize > kSmallestLinesFontSize)
    {
        // The font must be on the label before sizeThatFits() is asked, because the label measures
        // with the font it currently has.
        label->setFont(font);
        if (label->sizeThatFits(host::CGSizeMake(frame.width, 0)).height <= frame.height)
        {
            return;
        }
        font = font.fontWithSize(font.pointSize - kFontSizeStep);
    }
    label->setFont(font);
}
