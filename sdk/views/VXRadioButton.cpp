/*
 * Draws a radio button as an inner custom button and keeps the choice within a group by way of two
 * shared tables, one of buttons and one of observers. Creation builds the inner button and enters
 * the view in the table, then sets the group, pictures, title and size. A tap turns the button on,
 * tells the group's observer, then turns off the other buttons with the same group id. Both tables
 * hold weak pointers and have no lock, so they extend no lifetime and must be used from one
 * thread.
 */
#include "sdk/views/VXRadioButton.h"

#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXViewStyle.h"

#include "host/ui/CALayer.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIImage.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {
// Built at first use, so the order of static initialisation does not matter. Entries may have
// expired: a reader has to lock one and test the result.
std::vector<std::weak_ptr<VXRadioButton>>& registry()
{
    static std::vector<std::weak_ptr<VXRadioButton>> s_registry;
    return s_registry;
}

std::map<std::string, std::weak_ptr<host::NSObject>>& observers()
{
    static std::map<std::string, std::weak_ptr<host::NSObject>> s_observers;
    return s_observers;
}

void dropGoneButtons()
{
    std::vector<std::weak_ptr<VXRadioButton>>& all = registry();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const std::weak_ptr<VXRadioButton>& b) { return b.expired(); }),
              all.end());
}

// Converting a negative double to an unsigned type is undefined, so those values are caught first:
// -3 gives 0, while 20.9 gives 20.
uint32_t wholePoints(double value)
{
    return value <= 0 ? 0 : static_cast<uint32_t>(value);
}
}

host::UIColor VXRadioButton::highlightColor()
{
    return VXViewStyle::buttonColor();
}

std::shared_ptr<VXRadioButton>
VXRadioButton::create(const std::string& groupId, uint32_t index,
                      const std::string& beforeClickPicture, const std::string& afterClickPicture,
                      bool isBackground, const std::optional<host::NSAttributedString>& buttonTitle,
                      const host::CGSize& buttonSize, bool isChecked, bool isChangeBackGroundColor)
{
    std::shared_ptr<VXRadioButton> button = host::alloc<VXRadioButton>();
    button->initWithGroupId(groupId, index, beforeClickPicture, afterClickPicture, isBackground,
                            buttonTitle, buttonSize, isChecked, isChangeBackGroundColor);
    return button;
}

void VXRadioButton::initWithFrame(const host::CGRect& frame)
{
    host::UIView::initWithFrame(frame);
    defaultInit();
}

void VXRadioButton::defaultInit()
{
    m_button = host::UIButton::buttonWithType(host::UIButtonTypeCustom);
    m_button->addTarget(
        lifetimeToken(), [this](host::UIControl*) { handleButtonTap(); },
        host::UIControlEventTouchUpInside);
    setCenter(host::CGPointMake(frame().size.width / 2, frame().size.height / 2));
    addSubview(m_button);
    // The group id is still empty at this point. That is enough, because buttonSelected compares
    // m_groupId at the time of the tap, not at registration.
    registerInstance(retained<VXRadioButton>());
}

void VXRadioButton::initWithGroupId(const std::string& groupId, uint32_t index,
                                    const std::string& beforeClickPicture,
                                    const std::string& afterClickPicture, bool isBackground,
                                    const std::optional<host::NSAttributedString>& buttonTitle,
                                    const host::CGSize& buttonSize, bool isChecked,
                                    bool isChangeBackGroundColor)
{
    // This has to come first: the lines below write to m_button, which defaultInit makes.
    init();
    if (isBackground)
    {
        m_isBackGround = true;
    }
    else if (isChangeBackGroundColor)
    {
        m_button->layer()->setBorderWidth(1);
        m_button->layer()->setBorderColor(highlightColor());
        m_button->layer()->setCornerRadius(6);
    }
    m_groupId = groupId;
    m_index = index;
    for (const auto& picture : {std::make_pair(beforeClickPicture, host::UIControlStateNormal),
                                std::make_pair(afterClickPicture, host::UIControlStateSelected)})
    {
        if (picture.first.empty())
        {
            continue;
        }
        std::shared_ptr<host::UIImage> image = host::UIImage::imageNamed(picture.first);
        if (isBackground)
        {
            m_button->setBackgroundImage(image, picture.second);
        }
        else
        {
            m_button->setImage(image, picture.second);
        }
    }
    if (buttonTitle)
    {
        // Only a background-style button on system 6 or later keeps the attributed title. In the
        // other cases the attributes are dropped and the bare string takes the highlight colour:
        // version 7 with isBackground false still ends up here.
        if (VXMultiVersionTool::systemVersion() < 6.0 || !m_isBackGround)
        {
            m_button->setTitle(buttonTitle->string(), host::UIControlStateNormal);
            m_button->setTitleColor(highlightColor(), host::UIControlStateNormal);
        }
        else
        {
            m_button->setAttributedTitle(*buttonTitle, host::UIControlStateNormal);
        }
    }
    // Both sides must be zero to get the default: (0, 0) gives 20 x 20, while (0, 30.5) gives 0 x
    // 30.
    const bool defaultSize = buttonSize.width == 0 && buttonSize.height == 0;
    m_width = defaultSize ? kDefaultSize : wholePoints(buttonSize.width);
    m_height = defaultSize ? kDefaultSize : wholePoints(buttonSize.height);
    setFrame(host::CGRectMake(0, 0, m_width, m_height));
    m_button->setFrame(host::CGRectMake(0, 0, m_width, m_height));
    // Sets the chosen look without going through buttonSelected, so the observer does not hear of
    // an initial choice.
    if (isChecked)
    {
        m_button->setSelected(true);
        if (!m_isBackGround)
        {
            m_button->setBackgroundColor(highlightColor());
            m_button->setTitleColor(host::UIColor::whiteColor(), host::UIControlStateSelected);
        }
    }
    if (isChangeBackGroundColor)
    {
        m_isChangeBackGroundColor = true;
    }
}

bool VXRadioButton::isOn() const
{
    return m_button && m_button->isSelected();
}

void VXRadioButton::handleButtonTap()
{
    // The button goes on before the group hears of it, so during the observer's callback the
    // previous choice is still on as well. A tap on a button that is already on takes the same
    // path and tells the observer again.
    m_button->setSelected(true);
    if (m_isChangeBackGroundColor)
    {
        m_button->setBackgroundColor(highlightColor());
    }
    if (!m_isBackGround)
    {
        m_button->setTitleColor(host::UIColor::whiteColor(), host::UIControlStateSelected);
    }
    buttonSelected(this);
}

void VXRadioButton::otherButtonSelected(VXRadioButton*)
{
    // A button that is already off keeps its colours; only one that was on is repainted.
    if (!m_button->isSelected())
    {
        return;
    }
    m_button->setSelected(false);
    if (m_isBackGround)
    {
        m_button->setBackgroundColor(host::UIColor::clearColor());
    }
    else
    {
        m_button->setBackgroundColor(host::UIColor::whiteColor());
        m_button->setTitleColor(highlightColor(), host::UIControlStateNormal);
    }
}

void VXRadioButton::setSelected()
{
    m_button->setSelected(true);
}

void VXRadioButton::setUnSelected()
{
    m_button->setSelected(false);
}

void VXRadioButton::addObserverForGroupId(const std::string& groupId,
                                          const std::shared_ptr<host::NSObject>& observer)
{
    if (groupId.empty() || !observer)
    {
        return;
    }
    observers()[groupId] = observer;
}

void VXRadioButton::registerInstance(const std::shared_ptr<VXRadioButton>& button)
{
    // Cleaning before each addition keeps the table from growing with buttons that have gone.
    dropGoneButtons();
    if (button)
    {
        registry().push_back(button);
    }
}

void VXRadioButton::buttonSelected(VXRadioButton* button)
{
    // Keep the chosen button while its observer and its group react.
    std::shared_ptr<VXRadioButton> keep = button->retained<VXRadioButton>();
    auto found = observers().find(button->m_groupId);
    if (found != observers().end())
    {
        // The locked pointer keeps the observer alive through its callback. The entry of a gone
        // observer is erased, and since no callback ran in that case the iterator is still valid.
        // A live observer that is not a VXRadioButtonDelegate is passed over and stays.
        std::shared_ptr<host::NSObject> observer = found->second.lock();
        if (auto* delegate = dynamic_cast<VXRadioButtonDelegate*>(observer.get()))
        {
            delegate->radioButtonSelectedAtIndex(button->m_index, button->m_groupId);
        }
        else if (!observer)
        {
            observers().erase(found);
        }
    }
    // An observer may add or drop buttons meanwhile: the registry is read afresh each step.
    for (size_t i = 0; i < registry().size(); ++i)
    {
        std::shared_ptr<VXRadioButton> other = registry()[i].lock();
        if (other && other.get() != button && other->m_groupId == button->m_groupId)
        {
            other->otherButtonSelected(button);
        }
    }
    // Cleaning waits for the end of the loop: erasing inside it would shift the entries under the
    // index and skip a button.
    dropGoneButtons();
}

size_t VXRadioButton::registeredCount()
{
    dropGoneButtons();
    return registry().size();
}
