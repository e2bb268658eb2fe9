/*
 * Collects a real name and an identity card number for one account and sends them for
 * registration. The account and the reason for asking arrive by notification after the view is
 * made, and getNotification stores them. submit checks the fields and sends the request;
 * onRealNameReply then uses the stored type either to return to a new login view or to finish a
 * login that was waiting for this step.
 */
#include "sdk/views/VXVerifyUIView.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXStringTool.h"

#include "base/text/UTF8.h"
#include "host/ui/UIButton.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"

namespace {
constexpr const char* kExplanation = "根据有关部门的规定，网络游戏用户需要使用有效身份信息进行实名"
                                     "注册，为享受健康游戏生活，请玩家尽快实名注册。"
                                     "我们承诺将严格保护您的个人信息，不会对外泄露。";
constexpr const char* kAccountLabelPrefix = "当前认证账号：";
constexpr const char* kNameMissingMessage = "请输入真实姓名";
constexpr const char* kCardNumberMessage = "请输入15位或18位身份证号";
constexpr const char* kVerifyingLabel = "认证中";
constexpr double kCornerRadius = 5;
constexpr double kButtonCornerRadius = 4;
constexpr double kPadExplanationFontSize = 18;
}

void VXVerifyUIView::initWithFrame(const host::CGRect&)
{
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    m_goBackView = addHeader("实名认证", Header::kWithBackArea);

    scrollView()->addSubview(
        VXViewStyle::notice(host::CGRectMake(0.083 * W(), 0.17 * H(), 0.832 * W(), 0.15 * H()),
                            kExplanation, VXViewStyle::noticeTextColor(), kPadExplanationFontSize));

    m_txtRealName = makeField(0.34 * H(), "请输入真实姓名");
    m_txtCardNum = makeField(0.538 * H(), "请输入身份证号");
    VXViewStyle::useASCIIKeyboard(m_txtCardNum.get());

    // Starts empty, as the account to show is known only once the notification arrives.
    m_verifyAccount = VXViewStyle::label(
        host::CGRectMake(0.082 * W(), 0.725 * H(), 0.832 * W(), 0.05 * H()), "",
        host::UIFont::systemFontOfSize(12), VXMultiVersionTool::vxTextAlignmentLeft());
    m_verifyAccount->setTextColor(VXViewStyle::noticeTextColor());
    scrollView()->addSubview(m_verifyAccount);

    std::shared_ptr<host::UIButton> submitButton =
        VXViewStyle::blueButton(host::CGRectMake(0.083 * W(), 0.79 * H(), 0.832 * W(), 0.16 * H()),
                                "提 交", VXViewStyle::kButtonFontSize, kButtonCornerRadius);
    submitButton->addTarget(retained<VXVerifyUIView>(), &VXVerifyUIView::submit,
                            host::UIControlEventTouchUpInside);
    scrollView()->addSubview(submitButton);

    observe(VXAccountLoginUIView::kSendToVerifyNotification,
            [this](const host::NSNotification& notification) { getNotification(notification); });
    registerForKeyboardNotifications();
}

// Both inputs are built here, so they share width, style and delegate and differ only in position
// and placeholder.
std::shared_ptr<VXUITextField> VXVerifyUIView::makeField(double y, const std::string& placeholder)
{
    std::shared_ptr<VXUITextField> field =
        VXUITextField::create(host::CGRectMake(0.083 * W(), y, 0.832 * W(), 0.17 * H()));
    VXViewStyle::setPlaceholder(field.get(), placeholder);
    VXViewStyle::styleField(field.get());
    VXViewStyle::addFieldBox(field.get(), false);
    // The view owns the field, so the field refers back to it weakly; strong references both ways
    // would keep the two alive for ever.
    field->setDelegate(weakAs<host::UITextFieldDelegate>());
    scrollView()->addSubview(field);
    return field;
}

void VXVerifyUIView::getNotification(const host::NSNotification& notification)
{
    const Json::Value& info = notification.userInfo;
    // Without an object there are no keys to read, so the view keeps its state and the account
    // label stays as it is.
    if (!info.isObject())
    {
        return;
    }
    // A missing key reads as an empty text, so one absent value does not keep the others from
    // being stored.
    m_type = info["type"].asString();
    m_uaccount = info["account"].asString();
    m_verifyAccount->setText(kAccountLabelPrefix + m_uaccount);
    // Any type but kTypeAsked means a login is waiting. Its session and message are kept for
    // finishLogin, and the back area is hidden because it would leave for a new login view and
    // drop them.
    if (m_type != kTypeAsked)
    {
        m_goBackView->setHidden(true);
        m_loginSid = info["sid"].asString();
        m_loginMsg = info["msg"].asString();
    }
}

// Stops at the first problem, the name before the card number, so one message is shown at a time.
bool VXVerifyUIView::checkInputs()
{
    if (VXStringTool::isBlankString(m_txtRealName->text()))
    {
        showShortMessage(kNameMissingMessage);
        return false;
    }
    const std::string& card = m_txtCardNum->text();
    // Counts UTF-16 units, not bytes: a full-width digit takes three bytes but counts as one. A
    // length of 16 or 17 is refused like any other than 15 and 18. The blank test below is still
    // needed, because 18 spaces would have an accepted length.
    const size_t length = base::UTF8::utf16Length(card);
    if (VXStringTool::isBlankString(card) || (length != 15 && length != 18))
    {
        showShortMessage(kCardNumberMessage);
        return false;
    }
    return true;
}

void VXVerifyUIView::submit()
{
    if (!checkInputs())
    {
        return;
    }
    // The account is the one from the notification, not something entered here; the name and
    // number are passed on as typed.
    sendAccountRequest(kVerifyingLabel, VXConstant::kRealNamePath,
                       VXCreateRequestData().createDataWithAccountAndRealNameAndCardNum(
                           m_uaccount, m_txtRealName->text(), m_txtCardNum->text()),
                       [this](const VXReply& reply) { onRealNameReply(reply); });
}

void VXVerifyUIView::onRealNameReply(const VXReply& reply)
{
    // Unless the status is kRealNameSaved nothing below runs, so a waiting login stays unfinished.
    if (!requestSucceeded(reply, VXReply::kRealNameSaved))
    {
        return;
    }
    if (m_type == kTypeAsked)
    {
        std::shared_ptr<VXAccountLoginUIView> login = host::makeView<VXAccountLoginUIView>();
        // Shown on the new login view, because this view is about to be replaced and a message on
        // it would go with it.
        showShortMessageOn(login.get(), reply.msg());
        handOverTo(login);
        return;
    }
    // The login the service held back until now: its own session and message.
    finishLogin(m_loginSid, m_loginMsg, OverlayOrder::kHiddenBeforeTheNotification);
}

void VXVerifyUIView::backToPreviousView()
{
    // Makes a new login view and passes nothing on to it. getNotification hides the back area for
    // every type but kTypeAsked, so this is the way out of a verification the user asked for.
    handOverTo(host::makeView<VXAccountLoginUIView>());
}
