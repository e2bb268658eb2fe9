#ifndef HOST_UI_UIBUTTON_H
#define HOST_UI_UIBUTTON_H

#include <map>
#include <optional>

#include "host/ui/NSAttributedString.h"
#include "host/ui/UIControl.h"
#include "host/ui/UIImage.h"

namespace host {

class UIImageView;
class UILabel;

// A button: per-state titles (plain or attributed), title colours, images and background
// images, laid out centred (or as the content alignment says) with the image before the
// title; an image larger than the button is fitted into it. A value not set for a state falls
// back to the normal state's, and an attributed title wins over a plain one. The system type
// has the platform's blue title that dims while pressed; the custom type a white one.
class UIButton : public UIControl
{
public:
    static std::shared_ptr<UIButton> buttonWithType(UIButtonType type)
    {
        return buttonWithType<UIButton>(type);
    }
    // A button of a subclass (the SDK's VXUIButton).
    template <class T>
    static std::shared_ptr<T> buttonWithType(UIButtonType type)
    {
        std::shared_ptr<T> button = alloc<T>();
        button->setButtonType(type);
        button->initWithFrame(CGRectZero);
        return button;
    }

    UIButton();
    void initWithFrame(const CGRect& frame) override;

    UIButtonType buttonType() const { return m_type; }

    void setTitle(const std::string& title, UIControlState state);
    void setTitleColor(const UIColor& color, UIControlState state);
    void setAttributedTitle(const NSAttributedString& title, UIControlState state);
    void setImage(const std::shared_ptr<UIImage>& image, UIControlState state);
    void setBackgroundImage(const std::shared_ptr<UIImage>& image, UIControlState state);

    std::optional<std::string> titleForState(UIControlState state) const;
    UIColor titleColorForState(UIControlState state) const;
    std::optional<NSAttributedString> attributedTitleForState(UIControlState state) const;
    std::shared_ptr<UIImage> imageForState(UIControlState state) const;
    std::shared_ptr<UIImage> backgroundImageForState(UIControlState state) const;

    // The plain text of what the title shows now (an attributed title's characters).
    std::string currentTitle() const;
    std::shared_ptr<UIImage> currentImage() const { return imageForState(state()); }
    std::shared_ptr<UIImage> currentBackgroundImage() const
    {
        return backgroundImageForState(state());
    }

    UILabel* titleLabel() const { return m_titleLabel.get(); }
    UIImageView* imageView() const { return m_imageView.get(); }

    CGSize sizeThatFits(const CGSize& size) const override;
    void drawContent(UIDrawContext& context) override;
    std::string displayText() const override { return currentTitle(); }
    std::vector<std::string> imageNames() const override;
    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

    // Puts the title label and the image view where the state and the alignment say.
    void layoutContent();

protected:
    void setButtonType(UIButtonType type) { m_type = type; }

private:
    template <class T>
    static const T* lookup(const std::map<UIControlState, T>& values, UIControlState state);
    CGSize contentSize(double titleWidthLimit) const;

    UIButtonType m_type = UIButtonTypeCustom;
    std::map<UIControlState, std::string> m_titles;
    std::map<UIControlState, UIColor> m_titleColors;
    std::map<UIControlState, NSAttributedString> m_attributedTitles;
    std::map<UIControlState, std::shared_ptr<UIImage>> m_images;
    std::map<UIControlState, std::shared_ptr<UIImage>> m_backgroundImages;
    std::shared_ptr<UILabel> m_titleLabel;
    std::shared_ptr<UIImageView> m_imageView;
};

} // namespace host

#endif
