/*
 * Shows the bundled agreement in a read-only text view that stands in for the form that opened it.
 * openFrom makes the view, which subscribes during initWithFrame, then posts the form to it and
 * starts the transition. getPreviousView stores that form, and backToPreviousView hands over to it
 * again.
 */
#include "sdk/views/VXServiceRuleUIView.h"

#include "sdk/views/VXMultiVersionTool.h"

#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSStringEncoding.h"
#include "host/ui/UIScrollView.h"
#include "host/ui/UITextView.h"

namespace {
constexpr double kCornerRadius = 4;
constexpr double kTextFontSize = 10;
}

std::string VXServiceRuleUIView::ruleContent()
{
    const std::string path =
        host::NSBundle::mainBundle()->pathForResource("ruleContent", "txt", "vxsdk.bundle");
    std::string text;
    if (path.empty() || !host::NSFileManager::defaultManager()->contentsAtPath(path, text) ||
        !host::NSStringEncoding::isValidUTF8(text))
    {
        // The read may already have filled text with bytes that are not UTF-8, so a fresh empty
        // text is returned instead of that variable.
        return "";
    }
    return text;
}

std::shared_ptr<VXServiceRuleUIView> VXServiceRuleUIView::openFrom(VXFormView* form)
{
    std::shared_ptr<VXServiceRuleUIView> rule = host::makeView<VXServiceRuleUIView>();
    // This has to follow makeView: an earlier post would find no subscriber, and the back area
    // would have no form to return to.
    form->postToNextView(kSendPreviousViewNotification);
    // No completion: the form leaves the container but lives on as the view to return to.
    host::UIView::transitionFromView(form->retained<host::UIView>(), rule, 0, 0);
    return rule;
}

void VXServiceRuleUIView::initWithFrame(const host::CGRect&)
{
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    addHeader(kTitle, Header::kAgreement);
    m_ruleText =
        host::UITextView::create(host::CGRectMake(0.05 * W(), 0.146 * H(), 0.9 * W(), 0.77 * H()));
    m_ruleText->setText(ruleContent());
    m_ruleText->setFont(host::UIFont::systemFontOfSize(kTextFontSize));
    m_ruleText->setEditable(false);
    m_ruleText->setAutoresizingMask(host::UIViewAutoresizingFlexibleHeight);
    scrollView()->addSubview(m_ruleText);
    observe(kSendPreviousViewNotification,
            [this](const host::NSNotification& notification) { getPreviousView(notification); });
}

void VXServiceRuleUIView::getPreviousView(const host::NSNotification& notification)
{
    // This strong reference keeps the form and its entries alive while it is out of the container.
    m_previousUIView = viewOfNotification(notification);
}

void VXServiceRuleUIView::backToPreviousView()
{
    // When no form was received, the back area does nothing.
    if (m_previousUIView)
    {
        handOverTo(m_previousUIView);
    }
}
