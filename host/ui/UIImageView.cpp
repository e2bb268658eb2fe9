/*
 * Shows one image inside a view. Drawing asks placeImage for the target rectangle, computed from
 * the image's size in points, the view's bounds and its content mode, and passes it to the drawing
 * context. Without an image nothing is drawn and the fitting size is the current frame's.
 */
#include "host/ui/UIImageView.h"

#include <algorithm>

#include "host/ui/render/UIDrawContext.h"

namespace host {

std::shared_ptr<UIImageView> UIImageView::create(const CGRect& frame)
{
    return makeView<UIImageView>(frame);
}

std::shared_ptr<UIImageView> UIImageView::createWithImage(const std::shared_ptr<UIImage>& image)
{
    std::shared_ptr<UIImageView> view = alloc<UIImageView>();
    view->initWithImage(image);
    return view;
}

UIImageView::UIImageView()
{
    m_userInteractionEnabled = false;
}

void UIImageView::initWithImage(const std::shared_ptr<UIImage>& image)
{
    CGSize size = image ? image->size() : CGSize();
    initWithFrame(CGRectMake(0, 0, size.width, size.height));
    m_image = image;
}

CGSize UIImageView::sizeThatFits(const CGSize&) const
{
    return m_image ? m_image->size() : frame().size;
}

CGRect UIImageView::placeImage(const CGSize& image, const CGRect& rect, UIViewContentMode mode)
{
    // Guards the divisions below against an image with no area.
    if (image.width <= 0 || image.height <= 0)
    {
        return rect;
    }
    switch (mode)
    {
    case UIViewContentModeScaleAspectFit:
    case UIViewContentModeScaleAspectFill:
    {
        // A 100 x 50 image in a 200 x 200 rectangle has ratios 2 and 4. Fit takes 2, giving 200 x
        // 100 with 50 free above and below; fill takes 4, giving 400 x 200 that sticks out 100 on
        // each side.
        double sx = rect.size.width / image.width;
        double sy = rect.size.height / image.height;
        double s = mode == UIViewContentModeScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        double w = image.width * s, h = image.height * s;
        return CGRectMake(rect.origin.x + (rect.size.width - w) / 2,
                          rect.origin.y + (rect.size.height - h) / 2, w, h);
    }
    case UIViewContentModeCenter:
        return CGRectMake(rect.origin.x + (rect.size.width - image.width) / 2,
                          rect.origin.y + (rect.size.height - image.height) / 2, image.width,
                          image.height);
    // Modes not handled above stretch the image over the whole rectangle.
    default:
        return rect;
    }
}

void UIImageView::drawContent(UIDrawContext& context)
{
    if (!m_image)
    {
        return;
    }
    context.drawImage(*m_image, placeImage(m_image->size(), bounds(), contentMode()));
}

std::vector<std::string> UIImageView::imageNames() const
{
    if (!m_image)
    {
        return {};
    }
    return {m_image->name()};
}

} // namespace host
