/*
 * Draws a digit keypad, reports its keys to a delegate, and offers two static helpers that apply a
 * key to a text field. initWithFrame works out the size, adds the twelve keys and then the
 * separator lines. Each key carries its meaning in its tag, which clickKeyButton reads to choose
 * the delegate call. A key press changes no text by itself; that is left to the delegate, which
 * can pass its field to appendDigit or removeLastCharacter.
 */
#include "sdk/views/VXNumberPadKeyboard.h"

#include "sdk/views/VXDevice.h"
#include "sdk/views/VXMultiVersionTool.h"

#include "base/text/UTF8.h"
#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIImage.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UITextField.h"

namespace {
const host::UIColor kKeyLight = host::UIColor::rgb(252, 252, 252);
const host::UIColor kKeyDark = host::UIColor::rgb(186, 189, 194);
const host::UIColor kSeparator = host::UIColor::rgb(188, 192, 199);
constexpr double kDigitFontSize = 27;
constexpr double kPadFinishFontSize = 24;
constexpr double kLabelHeight = 28;
constexpr double kArrowWidth = 22;
constexpr double kArrowHeight = 17;

bool isFunctionKey(int tag)
{
    return tag == VXNumberPadKeyboard::kFinishTag || tag == VXNumberPadKeyboard::kBackspaceTag;
}
}

std::shared_ptr<VXNumberPadKeyboard> VXNumberPadKeyboard::create(const host::CGRect& frame)
{
    return host::makeView<VXNumberPadKeyboard>(frame);
}

void VXNumberPadKeyboard::appendDigit(host::UITextField* field, int digit, size_t maxLength)
{
    // The length is counted in UTF-16 units before the digit is added: with a maxLength of 11, a
    // text of 10 takes one more digit and a text of 11 takes none. The digit should be 0 to 9,
    // because a larger number would add several characters after a single length check.
    if (field && base::UTF8::utf16Length(field->text()) < maxLength)
    {
        field->setText(field->text() + std::to_string(digit));
    }
}

void VXNumberPadKeyboard::removeLastCharacter(host::UITextField* field)
{
    if (!field || field->text().empty())
    {
        return;
    }
    // Working on code points removes a character of several bytes as a whole; dropping just the
    // last byte would leave invalid UTF-8.
    std::vector<unsigned int> characters = base::UTF8::toCodePoints(field->text());
    characters.pop_back();
    field->setText(base::UTF8::fromCodePoints(characters));
}

VXNumberPadKeyboardDelegate* VXNumberPadKeyboard::delegate() const
{
    // The locked pointer ends with this statement, so the result does not keep the delegate alive.
    // It is null when the delegate is gone or was not set.
    return m_delegate.lock().get();
}

void VXNumberPadKeyboard::initWithFrame(const host::CGRect& frame)
{
    host::UIView::initWithFrame(frame);
    const host::CGRect screen = host::UIScreen::mainScreen()->bounds();
    m_width = static_cast<float>(VXMultiVersionTool::systemVersion() < 8.0 ? screen.size.height
                                                                           : screen.size.width);
    // A device that reports no idiom gets the phone's pad.
    m_height = static_cast<float>(VXDevice::isPad() ? kPadHeight : kPhoneHeight);
    // Replaces the size that came with the frame. The keys and lines are laid out from the same
    // m_width and m_height, so both must be set before the loop below.
    setBounds(host::CGRectMake(0, 0, m_width, m_height));
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            addSubview(creatButtonWithX(row, column));
        }
    }
    // Added after the keys so that the lines lie on top of them.
    addSeparators();
}

std::shared_ptr<host::UIButton> VXNumberPadKeyboard::creatButtonWithX(int row, int column)
{
    const double W = m_width;
    const double H = m_height;
    // Tags count row by row from 1: row 0, column 0 gives 1, and the last row gives 10, 11 and 12,
    // which are the finish, zero and backspace tags. A change to this formula has to keep those
    // constants in step.
    const int tag = 3 * row + column + 1;
    std::shared_ptr<host::UIButton> key = host::UIButton::buttonWithType(host::UIButtonTypeCustom);
    // On a pad of 480 by 162, the key of row 1 and column 2 sits at (320, 40.5) and measures 160
    // by 40.5.
    key->setFrame(host::CGRectMake(W * column / 3, row * H / 4, W / 3, H / 4));
    key->setTag(tag);
    const bool function = isFunctionKey(tag);
    // Function keys are dark at rest and light while pressed; digit keys are the reverse.
    key->setBackgroundColor(function ? kKeyDark : kKeyLight);
    key->setImage(host::UIImage::imageWithColor(function ? kKeyLight : kKeyDark, key->frame().size,
                                                host::UIScreen::mainScreen()->scale()),
                  host::UIControlStateHighlighted);
    key->addTarget(
        lifetimeToken(),
        [this](host::UIControl* sender) { clickKeyButton(dynamic_cast<host::UIButton*>(sender)); },
        host::UIControlEventTouchUpInside);

    // Centres the label vertically in the key: a phone key 40.5 high leaves 6.25 above it, a
    // tablet key 88 high leaves 30.
    const host::CGRect labelFrame =
        host::CGRectMake(0, (H / 4 - kLabelHeight) / 2, 0.33 * W, kLabelHeight);
    if (tag == kBackspaceTag)
    {
        // 0.165 W is half the label width of 0.33 W, so the arrow is centred on the same axis as
        // the other keys' labels.
        std::shared_ptr<host::UIImageView> arrow = host::UIImageView::create(host::CGRectMake(
            0.165 * W - kArrowWidth / 2, (H / 4 - kArrowHeight) / 2, kArrowWidth, kArrowHeight));
        arrow->setImage(host::UIImage::imageNamed("vxsdk.bundle/arrowInKeyboard.png"));
        key->addSubview(arrow);
        return key;
    }
    std::shared_ptr<host::UILabel> face = host::UILabel::create(labelFrame);
    face->setTextColor(host::UIColor::blackColor());
    face->setTextAlignment(VXMultiVersionTool::vxTextAlignmentCenter());
    face->setBackgroundColor(host::UIColor::clearColor());
    if (tag == kFinishTag)
    {
        face->setText("完成");
        if (VXDevice::isPad())
        {
            face->setFont(host::UIFont::systemFontOfSize(kPadFinishFontSize));
        }
    }
    else
    {
        // The zero key is tagged 11, so its text cannot be taken from the tag as it is for 1 to 9.
        face->setText(tag == kZeroTag ? "0" : std::to_string(tag));
        face->setFont(host::UIFont::systemFontOfSize(kDigitFontSize));
    }
    key->addSubview(face);
    return key;
}

void VXNumberPadKeyboard::addSeparators()
{
    const double W = m_width;
    const double H = m_height;
    for (double x : {W / 3, 2 * W / 3})
    {
        std::shared_ptr<host::UIView> line = host::UIView::create(host::CGRectMake(x, 0, 1, H));
        line->setBackgroundColor(kSeparator);
        // With interaction off, a touch that lands on a line goes to the key beneath it.
        line->setUserInteractionEnabled(false);
        addSubview(line);
    }
    for (double y : {H / 4, H / 2, 3 * H / 4})
    {
        std::shared_ptr<host::UIView> line = host::UIView::create(host::CGRectMake(0, y, W, 1));
        line->setBackgroundColor(kSeparator);
        line->setUserInteractionEnabled(false);
        addSubview(line);
    }
}

void VXNumberPadKeyboard::clickKeyButton(host::UIButton* key)
{
    // Holding the locked pointer to the end of the call keeps the delegate alive while it handles
    // the key, even if its handler drops other references to it.
    std::shared_ptr<VXNumberPadKeyboardDelegate> receiver = m_delegate.lock();
    if (!key || !receiver)
    {
        return;
    }
    // Tags outside 1 to 12 match no branch below and are ignored.
    const int tag = key->tag();
    if (tag == kFinishTag)
    {
        receiver->finishInput();
    }
    else if (tag == kBackspaceTag)
    {
        receiver->numberKeyboardBackspace();
    }
    else if (tag == kZeroTag)
    {
        receiver->numberKeyboardInput(0);
    }
    else if (tag >= 1 && tag <= 9)
    {
        receiver->numberKeyboardInput(tag);
    }
}
