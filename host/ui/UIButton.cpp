/*
 * Keeps a button's titles, colours and images in one map per kind, keyed by control state, and
 * works out what to show only when it is needed. The setters just store values. layoutContent
 * reads the current state, resolves each value through lookup, copies the results into the label
 * and image view the button owns, and places both. It runs on each draw and at the start of
 * sizeThatFits, so a changed state or title shows up at the next draw without any notification
 * from the setters.
 */
#include "host/ui/UIButton.h"

#include <algorithm>

#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"
#include "host/ui/render/UIDrawContext.h"

namespace host {

namespace {

const double kDefaultTitleSize = 15;
// the system type's padding around its content when it sizes itself
const double kSystemPadding = 6;

} // namespace

UIButton::UIButton()
{
    // Both subviews exist from construction on, so the layout code can use them without null
    // checks; initWithFrame attaches them.
    m_titleLabel = UILabel::create();
    m_titleLabel->setFont(UIFont::systemFontOfSize(kDefaultTitleSize));
    m_imageView = UIImageView::create();
}

void UIButton::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    // The test on the superview lets initWithFrame run again without adding the subviews twice.
    // The image goes in first, so the title lies above it.
    if (m_titleLabel->superview() != this)
    {
        addSubview(m_imageView);
        addSubview(m_titleLabel);
    }
}

template <class T>
const T* UIButton::lookup(const std::map<UIControlState, T>& values, UIControlState state)
{
    // The whole bit combination is tried first, so a value stored for highlighted plus selected
    // beats one stored for either bit alone.
    auto found = values.find(state);
    if (found != values.end())
    {
        return &found->second;
    }
    // a pressed selected button looks pressed first, then selected
    for (UIControlState single :
         {UIControlStateHighlighted, UIControlStateSelected, UIControlStateDisabled})
    {
        // With values for selected and normal only, a state of highlighted plus selected finds
        // nothing under highlighted, goes on, and returns the selected value.
        if (state & single)
        {
            found = values.find(single);
            if (found != values.end())
                return &found->second;
        }
    }
    // Null means that not even the normal state has a value. The returned pointer refers into the
    // map, so it must be used before the entry is erased.
    found = values.find(UIControlStateNormal);
    return found != values.end() ? &found->second : nullptr;
}

void UIButton::setTitle(const std::string& title, UIControlState state)
{
    m_titles[state] = title;
}

void UIButton::setTitleColor(const UIColor& color, UIControlState state)
{
    m_titleColors[state] = color;
}

void UIButton::setAttributedTitle(const NSAttributedString& title, UIControlState state)
{
    m_attributedTitles[state] = title;
}

void UIButton::setImage(const std::shared_ptr<UIImage>& image, UIControlState state)
{
    // A null image removes the entry instead of storing it, since a stored null would be found by
    // lookup and block the fallback to the normal state.
    if (image)
    {
        m_images[state] = image;
    }
    else
    {
        m_images.erase(state);
    }
}

void UIButton::setBackgroundImage(const std::shared_ptr<UIImage>& image, UIControlState state)
{
    if (image)
    {
        m_backgroundImages[state] = image;
    }
    else
    {
        m_backgroundImages.erase(state);
    }
}

std::optional<std::string> UIButton::titleForState(UIControlState state) const
{
    const std::string* title = lookup(m_titles, state);
    return title ? std::optional<std::string>(*title) : std::nullopt;
}

UIColor UIButton::titleColorForState(UIControlState state) const
{
    if (const UIColor* color = lookup(m_titleColors, state))
    {
        // a system button's title dims while pressed unless a pressed colour is given
        if (m_type == UIButtonTypeSystem && (state & UIControlStateHighlighted) &&
            m_titleColors.find(UIControlStateHighlighted) == m_titleColors.end())
        {
            // Only the alpha is scaled: an opaque title drops to an alpha of 0.2 while pressed.
            return color->fadedBy(0.2);
        }
        return *color;
    }
    if (m_type == UIButtonTypeSystem)
    {
        // Reached only when lookup found no colour. Disabled is tested before highlighted, so the
        // grey wins when both bits are set.
        if (state & UIControlStateDisabled)
        {
            return UIColor::rgb(142, 142, 147);
        }
        UIColor tint = UIColor::rgb(0, 122, 255);
        return (state & UIControlStateHighlighted) ? tint.fadedBy(0.2) : tint;
    }
    return UIColor::whiteColor();
}

std::optional<NSAttributedString> UIButton::attributedTitleForState(UIControlState state) const
{
    const NSAttributedString* title = lookup(m_attributedTitles, state);
    return title ? std::optional<NSAttributedString>(*title) : std::nullopt;
}

std::shared_ptr<UIImage> UIButton::imageForState(UIControlState state) const
{
    const std::shared_ptr<UIImage>* image = lookup(m_images, state);
    return image ? *image : nullptr;
}

std::shared_ptr<UIImage> UIButton::backgroundImageForState(UIControlState state) const
{
    const std::shared_ptr<UIImage>* image = lookup(m_backgroundImages, state);
    return image ? *image : nullptr;
}

std::string UIButton::currentTitle() const
{
    // An attributed title found through the fallback also wins: one stored for normal hides a
    // plain title stored for highlighted.
    if (std::optional<NSAttributedString> attributed = attributedTitleForState(state()))
    {
        return attributed->string();
    }
    return titleForState(state()).value_or("");
}

CGSize UIButton::contentSize(double titleWidthLimit) const
{
    // Image and title sit side by side, so widths add up and the larger height counts: a 20 x 20
    // image and a 50 x 18 title give 70 x 20. The label must already hold the current title.
    CGSize image = currentImage() ? currentImage()->size() : CGSize();
    CGSize title = m_titleLabel->text().empty()
                       ? CGSize()
                       : m_titleLabel->sizeThatFits(CGSizeMake(titleWidthLimit, 0));
    return CGSizeMake(image.width + title.width, std::max(image.height, title.height));
}

void UIButton::layoutContent()
{
    const UIControlState current = state();
    if (std::optional<NSAttributedString> attributed = attributedTitleForState(current))
    {
        m_titleLabel->setAttributedText(*attributed);
    }
    else
    {
        m_titleLabel->setText(titleForState(current).value_or(""));
    }
    m_titleLabel->setTextColor(titleColorForState(current));
    std::shared_ptr<UIImage> image = currentImage();
    m_imageView->setImage(image);

    const CGRect box = bounds();
    CGSize imageSize = image ? image->size() : CGSize();
    // an image larger than the button is fitted into it, its proportions kept, as the device
    // does; otherwise it keeps its size
    const bool sized = box.size.width > 0 && box.size.height > 0;
    if (sized && (imageSize.width > box.size.width || imageSize.height > box.size.height))
    {
        // The smaller ratio makes both sides fit: a 100 x 50 image in a 50 x 50 button gets
        // min(0.5, 1) = 0.5 and becomes 50 x 25. A button without area skips this, as the image
        // would shrink to nothing.
        const double fit =
            std::min(box.size.width / imageSize.width, box.size.height / imageSize.height);
        imageSize = CGSizeMake(imageSize.width * fit, imageSize.height * fit);
    }
    // the title takes what is left (and shrinks there if asked)
    double titleRoom = std::max(0.0, box.size.width - imageSize.width);
    CGSize titleSize = m_titleLabel->text().empty()
                           ? CGSize()
                           : m_titleLabel->sizeThatFits(CGSizeMake(titleRoom, 0));
    // In a button 100 wide with an image of 30, a title that wants 90 is cut to the remaining 70.
    titleSize.width = std::min(titleSize.width, titleRoom);
    const double contentWidth = imageSize.width + titleSize.width;
    // Image and title are centred as one block: 20 + 40 in a width of 100 starts at 20, which puts
    // the title at 40.
    double x = box.origin.x + (box.size.width - contentWidth) / 2;
    if (contentHorizontalAlignment() == UIControlContentHorizontalAlignmentLeft)
    {
        x = box.origin.x;
    }
    else if (contentHorizontalAlignment() == UIControlContentHorizontalAlignmentRight)
    {
        x = box.origin.x + box.size.width - contentWidth;
    }
    else if (contentHorizontalAlignment() == UIControlContentHorizontalAlignmentFill)
    {
        x = box.origin.x;
        // Fill keeps the image at its own width and gives the title all the rest.
        titleSize.width = titleRoom;
    }
    // Gives the top edge for an item of the given height. Fill starts at the top and leaves the
    // height alone; the default centres, so 20 in 40 starts 10 down.
    auto vertical = [&](double height) {
        switch (contentVerticalAlignment())
        {
        case UIControlContentVerticalAlignmentTop:
            return box.origin.y;
        case UIControlContentVerticalAlignmentBottom:
            return box.origin.y + box.size.height - height;
        case UIControlContentVerticalAlignmentFill:
            return box.origin.y;
        default:
            return box.origin.y + (box.size.height - height) / 2;
        }
    };
    m_imageView->setFrame(
        CGRectMake(x, vertical(imageSize.height), imageSize.width, imageSize.height));
    m_imageView->setHidden(!image);
    // the label gets the button's height, so a shrinking title is centred as the device does
    m_titleLabel->setFrame(
        CGRectMake(x + imageSize.width, box.origin.y, titleSize.width, box.size.height));
    if (contentVerticalAlignment() != UIControlContentVerticalAlignmentCenter)
    {
        // Top, bottom and fill need a frame of the title's own height, because a label as high as
        // the button has no room to move.
        m_titleLabel->setFrame(CGRectMake(x + imageSize.width, vertical(titleSize.height),
                                          titleSize.width, titleSize.height));
    }
    m_titleLabel->setHidden(m_titleLabel->text().empty());
}

CGSize UIButton::sizeThatFits(const CGSize&) const
{
    // contentSize measures the label's text, which is only current after a layout, hence the
    // const_cast. Asking for the size therefore updates the subviews too; the size passed in is
    // ignored.
    const_cast<UIButton*>(this)->layoutContent();
    CGSize content = contentSize(0);
    if (std::shared_ptr<UIImage> background = currentBackgroundImage())
    {
        // The background sets a minimum for each side: content of 70 x 20 over a 90 x 16
        // background gives 90 x 20.
        content.width = std::max(content.width, background->size().width);
        content.height = std::max(content.height, background->size().height);
    }
    if (m_type == UIButtonTypeSystem)
    {
        // Padding goes above and below only, so a height of 20 becomes 32 and the width stays.
        content.height += 2 * kSystemPadding;
    }
    return content;
}

void UIButton::drawContent(UIDrawContext& context)
{
    // The setters and state changes do not lay out by themselves, so this call is what makes them
    // visible.
    layoutContent();
    if (std::shared_ptr<UIImage> background = currentBackgroundImage())
    {
        context.drawImage(*background, bounds());
    }
}

std::vector<std::string> UIButton::imageNames() const
{
    std::vector<std::string> names;
    if (std::shared_ptr<UIImage> image = currentImage())
    {
        // The image's name comes before the background's; a missing one is left out, not reported
        // as empty.
        names.push_back(image->name());
    }
    if (std::shared_ptr<UIImage> background = currentBackgroundImage())
    {
        names.push_back(background->name());
    }
    return names;
}

void UIButton::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    UIControl::describe(facts);
    facts->push_back({"type", m_type == UIButtonTypeSystem ? "system" : "custom"});
}

} // namespace host
