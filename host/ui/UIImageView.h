#ifndef HOST_UI_UIIMAGEVIEW_H
#define HOST_UI_UIIMAGEVIEW_H

#include "host/ui/UIImage.h"
#include "host/ui/UIView.h"

namespace host {

// An image in a view: stretched to the frame by default (its cap insets kept), or fitted
// inside it keeping its proportions (aspect fit). No interaction by default.
class UIImageView : public UIView
{
public:
    static std::shared_ptr<UIImageView> create(const CGRect& frame = CGRectZero);
    // The frame is the image's size.
    static std::shared_ptr<UIImageView> createWithImage(const std::shared_ptr<UIImage>& image);

    UIImageView();
    void initWithImage(const std::shared_ptr<UIImage>& image);

    const std::shared_ptr<UIImage>& image() const { return m_image; }
    void setImage(const std::shared_ptr<UIImage>& image) { m_image = image; }

    CGSize sizeThatFits(const CGSize& size) const override;
    void drawContent(UIDrawContext& context) override;
    std::vector<std::string> imageNames() const override;

    // Where an image of the size lands in the rectangle under the content mode.
    static CGRect placeImage(const CGSize& image, const CGRect& rect, UIViewContentMode mode);

private:
    std::shared_ptr<UIImage> m_image;
};

} // namespace host

#endif
