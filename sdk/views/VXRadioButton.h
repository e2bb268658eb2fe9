#ifndef SDK_VIEWS_VXRADIOBUTTON_H
#define SDK_VIEWS_VXRADIOBUTTON_H

#include "host/ui/NSAttributedString.h"
#include "host/ui/UIView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace host {
class UIButton;
}

class VXRadioButton;

// What the one observer of a group hears: the index of the button chosen (before the other
// buttons of the group are switched off).
class VXRadioButtonDelegate
{
public:
    virtual ~VXRadioButtonDelegate() = default;
    virtual void radioButtonSelectedAtIndex(uint32_t index, const std::string& groupId) = 0;
};

// A radio button of a named group: choosing it switches off every other button of the same
// group id and tells the group's observer. It is a view holding an inner custom button that
// draws the two pictures (as background images or as images) and the title and takes the
// taps; the highlight colour is the SDK's button blue.
//
// The buttons of every group are known to the class, as is one observer per group. Both are
// held weakly: a button or an observer that goes (its form closed) is dropped, so the class
// keeps nothing alive and does not grow with every form shown. A group id used again by a
// later form therefore reaches only the buttons still on screen. Initial states (isChecked,
// setSelected, setUnSelected) are not reconciled across the group. Main thread only.
class VXRadioButton : public host::UIView
{
public:
    static constexpr uint32_t kDefaultSize = 20;

    // initWithGroupId:index:beforeClickPicture:afterClickPicture:isBackground:buttonTitle:
    // buttonSize:isChecked:isChangeBackGroundColor:, on a new radio button. Picture names may
    // be empty (none); a size of (0, 0) is 20 x 20, any other is truncated to whole points.
    static std::shared_ptr<VXRadioButton>
    create(const std::string& groupId, uint32_t index, const std::string& beforeClickPicture,
           const std::string& afterClickPicture, bool isBackground,
           const std::optional<host::NSAttributedString>& buttonTitle,
           const host::CGSize& buttonSize, bool isChecked, bool isChangeBackGroundColor);

    void initWithFrame(const host::CGRect& frame) override;
    void initWithGroupId(const std::string& groupId, uint32_t index,
                         const std::string& beforeClickPicture,
                         const std::string& afterClickPicture, bool isBackground,
                         const std::optional<host::NSAttributedString>& buttonTitle,
                         const host::CGSize& buttonSize, bool isChecked,
                         bool isChangeBackGroundColor);

    host::UIButton* button() const { return m_button.get(); }
    const std::string& groupId() const { return m_groupId; }
    uint32_t index() const { return m_index; }
    uint32_t kRadioButtonWidth() const { return m_width; }
    uint32_t kRadioButtonHeight() const { return m_height; }
    bool isBackGround() const { return m_isBackGround; }
    bool isChangeBackGroundColor() const { return m_isChangeBackGroundColor; }
    bool isOn() const;

    // The inner button's action: this button on, then the group told.
    void handleButtonTap();
    // Another button of the group was chosen: this one goes off.
    void otherButtonSelected(VXRadioButton* chosen);
    // The state set by the form itself: no colour change, nobody told.
    void setSelected();
    void setUnSelected();

    // The observer of the group (ignored for an empty group id or no observer); a second one
    // for the same group replaces the first.
    static void addObserverForGroupId(const std::string& groupId,
                                      const std::shared_ptr<host::NSObject>& observer);
    static void registerInstance(const std::shared_ptr<VXRadioButton>& button);
    static void buttonSelected(VXRadioButton* button);
    // The radio buttons still alive.
    static size_t registeredCount();
    static host::UIColor highlightColor();

private:
    void defaultInit();

    std::shared_ptr<host::UIButton> m_button;
    std::string m_groupId;
    uint32_t m_index = 0;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    bool m_isBackGround = false;
    bool m_isChangeBackGroundColor = false;
};

#endif
