/*
 * Offers the ways to recover a password and carries the chosen one through to its next step.
 * initWithFrame builds only the empty form and subscribes; the notification then brings the
 * contacts, and addSuitableRadioButton stores them and builds the options. A selected option sends
 * its index to the service, and onResetTypeReply chooses the next view, an alert or a short
 * message by the reply's status. The request and the reply both use the account and contacts
 * stored from the notification, so that has to arrive before an option can be tapped.
 */
#include "sdk/views/VXSelectTypeForFindPasswordUIView.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXFindPasswordUIView.h"
#include "sdk/views/VXInputValidateCodeToFindPasswordUIView.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXReply.h"

#include "host/ui/NSAttributedString.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"

namespace {
constexpr double kCornerRadius = 5;
constexpr const char* kWaitLabel = "请稍等";
constexpr const char* kSMSTitle = "手机找回（推荐）";
constexpr const char* kMailTitle = "邮箱找回";
// "推荐" in the SMS option's title.
constexpr size_t kRecommendedFrom = 5;
// Position and length count characters, not bytes: 手机找回 takes 0 to 3 and the full-width bracket 4,
// so the two coloured characters are 5 and 6. A new title needs new numbers.
constexpr size_t kRecommendedLength = 2;
}

void VXSelectTypeForFindPasswordUIView::initWithFrame(const host::CGRect&)
{
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    addHeader("找回密码", Header::kWithBackArea);
    scrollView()->addSubview(VXFindPasswordUIView::helpLineLabel(
        host::CGRectMake(0.27 * W(), 0.86 * H(), 0.46 * W(), 0.086 * H())));
    // No option can be built yet, because which contacts are bound is known only from this
    // notification.
    observe(
        VXFindPasswordUIView::kGetBoundInfoNotification,
        [this](const host::NSNotification& notification) { addSuitableRadioButton(notification); });
}

void VXSelectTypeForFindPasswordUIView::addSuitableRadioButton(
    const host::NSNotification& notification)
{
    const Json::Value& info = notification.userInfo;
    if (!info.isObject())
    {
        return;
    }
    // A missing key or a value that is not a string becomes nullopt, which means "not bound"
    // everywhere below. An empty string still counts as a contact and gets its option.
    auto optionalText = [&](const char* key) {
        return info[key].isString() ? std::optional<std::string>(info[key].asString())
                                    : std::nullopt;
    };
    m_phone = optionalText("phone");
    m_email = optionalText("email");
    m_inputAccount = textOf(info, "account");
    if (m_phone)
    {
        m_smsOption = addOption(kBySMS, 0.4, kSMSTitle);
    }
    if (m_email)
    {
        // The second row, at 0.55 of the height, is used only below an SMS option; a mail option
        // on its own moves up to the first row at 0.4.
        m_mailOption = addOption(kByMail, m_phone ? 0.55 : 0.4, kMailTitle);
    }
    // Both radios are created with kGroup, so this one registration by group covers whichever of
    // them exist.
    VXRadioButton::addObserverForGroupId(VXFindPasswordUIView::kGroup, retained<host::NSObject>());
}

std::shared_ptr<VXRadioButton>
VXSelectTypeForFindPasswordUIView::addOption(uint32_t index, double y, const std::string& title)
{
    // Above the scroll view, on the view itself.
    std::shared_ptr<VXRadioButton> radio = VXRadioButton::create(
        VXFindPasswordUIView::kGroup, index, "vxsdk.bundle/uncheck.png", "vxsdk.bundle/checked.png",
        false, std::nullopt, host::CGSizeMake(0, 0), false, false);
    // The radio was created with a zero size argument, so this sets only its origin and keeps the
    // width and height it reports itself.
    radio->setFrame(host::CGRectMake(0.08 * W(), y * H(), radio->frame().size.width,
                                     radio->frame().size.height));
    addSubview(radio);

    // The label's left edge mixes a share of the width with 20 fixed points: in a form 300 wide
    // the radio starts at 24 and the label at 53.
    std::shared_ptr<host::UILabel> label =
        VXViewStyle::label(host::CGRectMake(0.11 * W() + 20, y * H(), 0.8 * W(), 20), title,
                           host::UIFont::systemFontOfSize(host::UIFont::kSystemFontSize),
                           VXMultiVersionTool::vxTextAlignmentLeft());
    label->setTextColor(VXViewStyle::labelColor());
    label->setAdjustsFontSizeToFitWidth(true);
    // Before version 6 the SMS option keeps the plain title set above, in one colour.
    if (index == kBySMS && VXMultiVersionTool::systemVersion() >= 6.0)
    {
        host::NSAttributedString text(title);
        text.addForegroundColor(host::UIColor::redColor(),
                                host::NSRange::make(kRecommendedFrom, kRecommendedLength));
        label->setAttributedText(text);
    }
    addSubview(label);
    return radio;
}

// The index given to addOption comes back here and is sent as the request's type, 1 for SMS and 2
// for mail. Renumbering kBySMS or kByMail would therefore change what the service is asked for.
void VXSelectTypeForFindPasswordUIView::radioButtonSelectedAtIndex(uint32_t index,
                                                                   const std::string&)
{
    sendAccountRequest(
        kWaitLabel, VXConstant::kSendResetCodePath,
        VXCreateRequestData().createDataWithAccountAndType(m_inputAccount, static_cast<int>(index)),
        [this](const VXReply& reply) { onResetTypeReply(reply); });
}

void VXSelectTypeForFindPasswordUIView::onResetTypeReply(const VXReply& reply)
{
    // Hidden before the branches, since each of them leaves this view or puts something else on
    // it.
    hideRequestOverlay();
    if (reply.isTransportError())
    {
        showConnectionFailureAlert([this] { endAtTheLoginView(); });
        return;
    }
    if (reply.statusIs(VXReply::kResetCodeSent))
    {
        std::shared_ptr<VXInputValidateCodeToFindPasswordUIView> next =
            host::makeView<VXInputValidateCodeToFindPasswordUIView>();
        Json::Value info(Json::objectValue);
        // The key is left out, not sent empty, when no phone is bound.
        if (m_phone)
        {
            info["phone"] = *m_phone;
        }
        info["account"] = m_inputAccount;
        // The next view is made before this post, because a notification reaches only observers
        // that already exist.
        postToNextView(VXInputValidateCodeToFindPasswordUIView::kSendBoundPhoneNotification, info);
        handOverTo(next);
        return;
    }
    if (reply.statusIs(VXReply::kResetMailSent))
    {
        showAlert("", kMailSentFormatHead + m_email.value_or(""), [this] { endAtTheLoginView(); });
        return;
    }
    // Any other status shows the service's own message and stays here, so the options remain
    // available for another try.
    showShortMessage(reply.msg());
}

void VXSelectTypeForFindPasswordUIView::endAtTheLoginView()
{
    handOverTo(host::makeView<VXAccountLoginUIView>());
}

void VXSelectTypeForFindPasswordUIView::backToPreviousView()
{
    handOverTo(host::makeView<VXFindPasswordUIView>());
}
