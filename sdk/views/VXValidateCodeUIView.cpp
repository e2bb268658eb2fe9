/*
 * Shows a random code beside a refresh icon and replaces it on a tap. initWithFrame and
 * changeValidateCode write the code into the label and code() reads it back from there, so a
 * comparison has to call code() at the time of the check; a value kept from earlier may have been
 * replaced by a tap.
 */
#include "sdk/views/VXValidateCodeUIView.h"

#include "sdk/views/VXDevice.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXViewStyle.h"

#include "host/ui/UIGestureRecognizer.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"

#include <cstring>
#include <random>

void VXValidateCodeUIView::initWithFrame(const host::CGRect& frame)
{
    host::UIView::initWithFrame(frame);
    const bool pad = VXDevice::isPad();
    const double side = pad ? 30 : 20;
    const double labelWidth = pad ? 70 : 50;
    m_vCodeLabel = VXViewStyle::label(host::CGRectMake(0, 0, labelWidth, side), getRandomCode(),
                                      host::UIFont::systemFontOfSize(pad ? 22 : 17),
                                      VXMultiVersionTool::vxTextAlignmentCenter());
    m_vCodeLabel->setTextColor(VXViewStyle::accentColor());
    addSubview(m_vCodeLabel);
    // The application's own picture, not the SDK bundle's.
    addSubview(
        VXViewStyle::imageView(host::CGRectMake(labelWidth, 0, side, side), "refresh_65.png"));
    // The recogniser sits on the whole view, so a tap on the letters works as well as one on the
    // icon.
    addGestureRecognizer(host::UITapGestureRecognizer::create(
        lifetimeToken(), [this](host::UIGestureRecognizer*) { changeValidateCode(); }));
}

std::string VXValidateCodeUIView::code() const
{
    // Empty until initWithFrame has made the label.
    return m_vCodeLabel ? m_vCodeLabel->text() : std::string();
}

std::string VXValidateCodeUIView::getRandomCode()
{
    static std::random_device s_random;
    const size_t letters = std::strlen(kAlphabet);
    // Both bounds are inclusive: the alphabet has 56 characters, so the indices run from 0 to 55.
    // Without the minus one, index 56 would pick the string's terminating null.
    std::uniform_int_distribution<size_t> pick(0, letters - 1);
    std::string code;
    for (int i = 0; i < kCodeLength; ++i)
    {
        code += kAlphabet[pick(s_random)];
    }
    return code;
}

void VXValidateCodeUIView::changeValidateCode()
{
    m_vCodeLabel->setText(getRandomCode());
}
