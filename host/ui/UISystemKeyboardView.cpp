/*
 * Builds a picture of a keyboard from plain views, each holding one label, and lays them out again
 * when the panel's size changes. The keys sit in one vector in a fixed order: the letters row by
 * row, then the five wider keys. Layout finds them by position alone, so creating and placing must
 * follow the same order.
 */
#include "host/ui/UISystemKeyboardView.h"

#include <algorithm>

#include "host/ui/UILabel.h"

namespace host {

namespace {

// Both the creation loop and the layout read these rows, and the layout sizes its keys for ten to
// a row, the length of the first.
const char* const kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
const double kGap = 6;

std::shared_ptr<UIView> makeKey(const std::string& face, bool special)
{
    std::shared_ptr<UIView> key = UIView::create();
    key->setBackgroundColor(special ? UIColor::rgb(172, 179, 188) : UIColor::whiteColor());
    key->layer()->setCornerRadius(5);
    // Touches pass over the keys and reach the panel itself.
    key->setUserInteractionEnabled(false);
    std::shared_ptr<UILabel> label = UILabel::create();
    label->setText(face);
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setAdjustsFontSizeToFitWidth(true);
    // The tag by which layoutKeys() finds the label again.
    label->setTag(1);
    key->addSubview(label);
    return key;
}

} // namespace

void UISystemKeyboardView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::rgb(209, 212, 217));
    for (const char* row : kRows)
    {
        for (const char* c = row; *c; c++)
        {
            m_keys.push_back(makeKey(std::string(1, *c), false));
        }
    }
    // The order matters: layoutKeys() places these five, one after another, behind the letters.
    for (const char* face :
         {"\xE2\x87\xA7", "\xE2\x8C\xAB", "123", "\xE7\xA9\xBA\xE6\xA0\xBC", "return"})
    {
        // The fourth face is the only one of the five to get the white of the letter keys.
        m_keys.push_back(makeKey(face, std::string(face) != "\xE7\xA9\xBA\xE6\xA0\xBC"));
    }
    for (const std::shared_ptr<UIView>& key : m_keys)
    {
        addSubview(key);
    }
    layoutKeys();
}

void UISystemKeyboardView::setFrame(const CGRect& frame)
{
    // Read before the base class stores the new frame; afterwards the old size would be gone. A
    // mere move skips the layout.
    CGSize old = this->frame().size;
    UIView::setFrame(frame);
    if (old.width != frame.size.width || old.height != frame.size.height)
    {
        layoutKeys();
    }
}

void UISystemKeyboardView::layoutKeys()
{
    // A frame can be set before the keys exist, and the indexing below would then run past the
    // empty vector.
    if (m_keys.empty())
    {
        return;
    }
    const CGSize size = bounds().size;
    // Ten keys have eleven gaps, counting both edges, and four rows have five. A panel of 375 by
    // 216 gives keys of 30.9 by 46.5. The floor of 1 keeps sizes positive in a tiny panel.
    const double keyWidth = std::max(1.0, (size.width - 11 * kGap) / 10);
    const double keyHeight = std::max(1.0, (size.height - 5 * kGap) / 4);
    auto place = [&](size_t index, double x, double y, double width) {
        std::shared_ptr<UIView> key = m_keys[index];
        key->setFrame(CGRectMake(x, y, width, keyHeight));
        if (std::shared_ptr<UIView> label = key->viewWithTag(1))
        {
            label->setFrame(CGRectMake(2, 0, std::max(0.0, width - 4), keyHeight));
            if (UILabel* face = dynamic_cast<UILabel*>(label.get()))
            {
                // Half the key's height, held between 8 and 22: a height of 46.5 would give 23.25
                // and so becomes 22.
                face->setFont(
                    UIFont::systemFontOfSize(std::min(22.0, std::max(8.0, keyHeight * 0.5))));
            }
        }
    };
    size_t index = 0;
    for (int row = 0; row < 3; row++)
    {
        size_t count = std::string(kRows[row]).size();
        // Shorter rows are centred: nine keys of 30.9 with eight gaps take 326.1, so in 375 the
        // row starts at 24.45.
        double rowWidth = count * keyWidth + (count - 1) * kGap;
        double x = (size.width - rowWidth) / 2;
        double y = kGap + row * (keyHeight + kGap);
        // The index runs on across the rows, so after the last letter it points at the first of
        // the wider keys.
        for (size_t i = 0; i < count; i++, index++)
        {
            place(index, x + i * (keyWidth + kGap), y, keyWidth);
        }
    }
    const double thirdRow = kGap + 2 * (keyHeight + kGap);
    const double wide = keyWidth * 1.4;
    place(index++, kGap, thirdRow, wide);                     // shift
    place(index++, size.width - kGap - wide, thirdRow, wide); // backspace
    const double bottom = kGap + 3 * (keyHeight + kGap);
    const double side = keyWidth * 2.2;
    place(index++, kGap, bottom, side); // 123
    // The middle key takes what two side keys and four gaps leave: at 375 wide, 375 - 24 - 135.96
    // = 215.04.
    place(index++, 2 * kGap + side, bottom, size.width - 4 * kGap - 2 * side);
    place(index++, size.width - kGap - side, bottom, side); // return
}

} // namespace host
