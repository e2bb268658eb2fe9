/*
 * Lays out a tick box and a link inside the row's frame and ties the box to a form's confirm
 * button. The box's selected state is the only record of consent: isAgreed reads it, and
 * selectAgree flips it and then copies it to the button. A row must come from create, because
 * isAgreed and selectAgree use the box that build makes.
 */
#include "sdk/views/VXAgreementRow.h"

#include "sdk/views/VXDevice.h"
#include "sdk/views/VXFormView.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXServiceRuleUIView.h"
#include "sdk/views/VXViewStyle.h"

#include "host/ui/UIButton.h"
#include "host/ui/UIImage.h"
#include "host/ui/UILabel.h"

namespace {
constexpr double kPadLinkFontSize = 16;
constexpr double kDisabledAlpha = 0.5;
}

std::shared_ptr<VXAgreementRow>
VXAgreementRow::create(const host::CGRect& frame, VXFormView* form,
                       const std::shared_ptr<host::UIButton>& confirmButton)
{
    std::shared_ptr<VXAgreementRow> row = host::makeView<VXAgreementRow>(frame);
    row->build(form, confirmButton);
    return row;
}

void VXAgreementRow::build(VXFormView* form, const std::shared_ptr<host::UIButton>& confirmButton)
{
    // Held weakly, so a form that contains this row is not kept alive by it.
    m_form = form->retained<host::UIView>();
    m_confirmButton = confirmButton;
    setBackgroundColor(host::UIColor::clearColor());
    const double w = frame().size.width;
    const double h = frame().size.height;

    m_box = host::UIButton::buttonWithType(host::UIButtonTypeCustom);
    // In a row of 300 by 40 the box is 12.9 wide and 30 high at y 5.68, and the link starts at x
    // 18.9, a gap of 6.
    m_box->setFrame(host::CGRectMake(0, 0.142 * h, 0.043 * w, 0.75 * h));
    m_box->setImage(host::UIImage::imageNamed("vxsdk.bundle/uncheck_40.png"),
                    host::UIControlStateNormal);
    m_box->setImage(host::UIImage::imageNamed("vxsdk.bundle/checked_40.png"),
                    host::UIControlStateSelected);
    // Set directly, not through selectAgree, so the confirm button is left untouched here and has
    // to arrive enabled at full alpha.
    m_box->setSelected(true);
    m_box->addTarget(retained<VXAgreementRow>(), &VXAgreementRow::selectAgree,
                     host::UIControlEventTouchUpInside);
    addSubview(m_box);

    m_link = host::UIButton::buttonWithType(VXMultiVersionTool::vxButtonType());
    m_link->setFrame(host::CGRectMake(0.063 * w, 0, 0.5 * w, h));
    m_link->setTitle(kLinkTitle, host::UIControlStateNormal);
    m_link->setTitleColor(VXViewStyle::linkColor(), host::UIControlStateNormal);
    m_link->setContentHorizontalAlignment(host::UIControlContentHorizontalAlignmentLeft);
    m_link->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    m_link->setBackgroundColor(host::UIColor::clearColor());
    if (VXDevice::isPad())
    {
        m_link->titleLabel()->setFont(host::UIFont::systemFontOfSize(kPadLinkFontSize));
    }
    m_link->addTarget(retained<VXAgreementRow>(), &VXAgreementRow::displayRule,
                      host::UIControlEventTouchUpInside);
    addSubview(m_link);
}

bool VXAgreementRow::isAgreed() const
{
    return m_box->isSelected();
}

void VXAgreementRow::selectAgree()
{
    m_box->setSelected(!m_box->isSelected());
    // If the button is gone, the box has still flipped.
    if (std::shared_ptr<host::UIButton> confirm = m_confirmButton.lock())
    {
        confirm->setEnabled(m_box->isSelected());
        confirm->setAlpha(m_box->isSelected() ? 1.0 : kDisabledAlpha);
    }
}

void VXAgreementRow::displayRule()
{
    std::shared_ptr<host::UIView> form = m_form.lock();
    // An expired form gives a null pointer, which the cast passes on, so the tap does nothing.
    if (VXFormView* opener = dynamic_cast<VXFormView*>(form.get()))
    {
        VXServiceRuleUIView::openFrom(opener);
    }
}
