/*
 * Lets a player in as a guest after showing a notice, and offers a device that already has a guest
 * the way to a regular account. The stored guest state decides at build time whether one or two
 * buttons appear. Logging in sends a request whose reply updates the guest record and the session
 * before the shared end of a login runs. The other two ways out replace this view with the binding
 * view or a new login view.
 */
#include "sdk/views/VXGuestRegisterUIView.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXViewRegistry.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXStringTool.h"
#include "sdk/core/VXUserDefaultsTool.h"

#include "base/Log.h"
#include "host/ui/UIButton.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"

namespace {
constexpr const char* kLoggingInLabel = "登陆中";
constexpr double kCornerRadius = 5;
constexpr double kButtonCornerRadius = 4;
constexpr double kHeadingFontSize = 16;
constexpr double kPadNoticeFontSize = 20;
}

void VXGuestRegisterUIView::initWithFrame(const host::CGRect&)
{
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    addHeader("游客登录", Header::kWithBackArea);

    std::shared_ptr<host::UILabel> heading =
        VXViewStyle::label(host::CGRectMake(0.247 * W(), 0.183 * H(), 0.507 * W(), 0.077 * H()),
                           "免责声明", host::UIFont::systemFontOfSize(kHeadingFontSize),
                           VXMultiVersionTool::vxTextAlignmentCenter());
    heading->setAdjustsFontSizeToFitWidth(true);
    scrollView()->addSubview(heading);

    scrollView()->addSubview(
        VXViewStyle::notice(host::CGRectMake(0.085 * W(), 0.299 * H(), 0.83 * W(), 0.394 * H()),
                            kNotice, VXViewStyle::labelColor(), kPadNoticeFontSize));

    // The helper below captures by reference, this pointer included, which holds because it is
    // called only within initWithFrame.
    std::shared_ptr<VXGuestRegisterUIView> self = retained<VXGuestRegisterUIView>();
    auto addButton = [&](const host::CGRect& frame, const std::string& title,
                         void (VXGuestRegisterUIView::*action)()) {
        std::shared_ptr<host::UIButton> button = VXViewStyle::blueButton(
            frame, title, VXViewStyle::kButtonFontSize, kButtonCornerRadius);
        button->addTarget(self, action, host::UIControlEventTouchUpInside);
        scrollView()->addSubview(button);
    };
    // Read once while the form is built, so the buttons do not change while this view shows. A
    // single button spans 0.083 to 0.915 of the width; the pair spans 0.085 to 0.457 and 0.542 to
    // 0.914, which leaves a gap of 0.085 between them.
    if (VXUserDefaultsTool::isGuestFirstLogin())
    {
        addButton(host::CGRectMake(0.083 * W(), 0.762 * H(), 0.832 * W(), 0.17 * H()), "同意并登录",
                  &VXGuestRegisterUIView::guestLogin);
    }
    else
    {
        addButton(host::CGRectMake(0.085 * W(), 0.762 * H(), 0.372 * W(), 0.17 * H()), "同意并登录",
                  &VXGuestRegisterUIView::guestLogin);
        addButton(host::CGRectMake(0.542 * W(), 0.762 * H(), 0.372 * W(), 0.17 * H()), "转正式账号",
                  &VXGuestRegisterUIView::toGuestBound);
    }
}

void VXGuestRegisterUIView::guestLogin()
{
    // The handler may use the bare this pointer because sendAccountRequest keeps the form alive
    // until the reply has been handled.
    sendAccountRequest(kLoggingInLabel, VXConstant::kGuestLoginPath,
                       VXCreateRequestData().createGuestLoginData(),
                       [this](const VXReply& reply) { onGuestLoginReply(reply); });
}

void VXGuestRegisterUIView::onGuestLoginReply(const VXReply& reply)
{
    // Two statuses count as success here, but loginReplySucceeded compares with just one. The
    // reply's own status is chosen when it is kGuestLoggedIn; anything else is measured against
    // kGuestCreated, so a newly made guest passes and any other status fails with its message.
    const char* status =
        reply.statusIs(VXReply::kGuestLoggedIn) ? VXReply::kGuestLoggedIn : VXReply::kGuestCreated;
    if (!loginReplySucceeded(reply, status))
    {
        return;
    }
    const std::string account = reply.stringForKey("account");
    if (VXStringTool::isBlankString(account))
    {
        // Without a name there is no guest to keep; the one kept before (if any) stays.
        base::Log::write("sdk: the guest login named no account; the guest record stays as it was");
    }
    else
    {
        VXUserDefaultsTool::updateGuestAccount(account);
    }
    // finishLogin does not store the session itself, unlike finishAccountLogin, so it is stored
    // first, before the game hears of the login.
    VXLoginInfo::updateSid(reply.sid());
    finishLogin(reply.sid(), reply.msg(), OverlayOrder::kHiddenAfterTheNotification);
}

void VXGuestRegisterUIView::toGuestBound()
{
    // When the registry makes no view, nothing is handed over and this form stays in place.
    if (std::shared_ptr<host::UIView> next = VXViewRegistry::make(VXViewRegistry::kGuestBind))
    {
        handOverTo(next);
    }
}

void VXGuestRegisterUIView::backToPreviousView()
{
    handOverTo(host::makeView<VXAccountLoginUIView>());
}
