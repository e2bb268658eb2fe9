#ifndef SDK_VIEWS_VXNUMBERPADKEYBOARD_H
#define SDK_VIEWS_VXNUMBERPADKEYBOARD_H

#include "host/ui/UIView.h"

#include <memory>

namespace host {
class UIButton;
class UITextField;
}

// What the number pad reports; the form that is its delegate edits its own field.
class VXNumberPadKeyboardDelegate
{
public:
    virtual ~VXNumberPadKeyboardDelegate() = default;
    virtual void numberKeyboardInput(int digit) = 0;
    virtual void numberKeyboardBackspace() = 0;
    virtual void finishInput() = 0;
};

// The SDK's digit keypad, the input view of the forms' phone-number and code fields in place
// of the system keyboard. Twelve keys tagged 1 to 12 from the top left, three a row: the
// digits 1 to 9, then "完成" (10), "0" (11) and backspace (12). The pad sizes itself whatever
// frame it is given: as wide as the screen (below system version 8 the portrait bounds'
// height) and 352 points high on a tablet, 162 otherwise. It holds no input state and does
// not keep its delegate; without one, keys do nothing.
class VXNumberPadKeyboard : public host::UIView
{
public:
    static constexpr int kFinishTag = 10;
    static constexpr int kZeroTag = 11;
    static constexpr int kBackspaceTag = 12;
    static constexpr double kPadHeight = 352;
    static constexpr double kPhoneHeight = 162;

    static std::shared_ptr<VXNumberPadKeyboard> create(const host::CGRect& frame);

    void initWithFrame(const host::CGRect& frame) override;

    float KeyBoardWidth() const { return m_width; }
    float KeyBoardHeight() const { return m_height; }
    void setDelegate(std::weak_ptr<VXNumberPadKeyboardDelegate> delegate)
    {
        m_delegate = std::move(delegate);
    }
    VXNumberPadKeyboardDelegate* delegate() const;

    // What the forms do with a key, writing into the field directly (no typing rule): the digit
    // goes at the end of a text shorter than maxLength characters and is ignored otherwise;
    // backspace takes the last character away, and does nothing to an empty text.
    static void appendDigit(host::UITextField* field, int digit, size_t maxLength);
    static void removeLastCharacter(host::UITextField* field);

    // The key of the row (0 to 3) and column (0 to 2).
    std::shared_ptr<host::UIButton> creatButtonWithX(int row, int column);
    void clickKeyButton(host::UIButton* key);

private:
    void addSeparators();

    float m_width = 0;
    float m_height = 0;
    std::weak_ptr<VXNumberPadKeyboardDelegate> m_delegate;
};

#endif
