/*
 * Runs the account login form with its ways on to registration, guest login, password recovery and
 * real-name verification. aLogin checks and sends the fields, and onLoginReply branches to the
 * game, the verification view, the captcha view or a short message. Where another view needs data,
 * it is created first, the data are posted as a notification and handOverTo comes last, so the
 * receiver exists when the post is made. The drop-down list works on a snapshot of the saved
 * accounts: m_tableData holds the row order and m_accountDictionary the matching passwords. The
 * count of wrong passwords lives in VXLoginInfo and so outlasts this view.
 */
#include "sdk/views/VXAccountLoginUIView.h"

#include "sdk/views/VXDevice.h"
#include "sdk/views/VXGuestRegisterUIView.h"
#include "sdk/views/VXInputValidateCodeAfterWrongPassword.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXUIButton.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXVerifyUIView.h"
#include "sdk/views/VXViewRegistry.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXStringTool.h"
#include "sdk/core/VXUserDefaultsTool.h"

#include "host/ui/UIButton.h"
#include "host/ui/UIImage.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"
#include "host/ui/UITableViewCell.h"

#include <map>

namespace {
// When showSMZ() equals this value, the link row has four text links including "实名认证"; with any
// other value it has three links with icons.
constexpr const char* kRealNameOffered = "SMZ_000";
constexpr const char* kNoLastLoginMessage = "检测不到上次登录账号，无法认证";
constexpr const char* kLoggingInLabel = "登陆中";
constexpr const char* kRegisteringLabel = "注册中";
// Used both to ask for a reusable cell and to create one; if the two differed, no cell would be
// found again.
constexpr const char* kTableItem = "tableItem";
constexpr double kCornerRadius = 4;
constexpr double kLoginButtonCornerRadius = 6;
constexpr double kForgotPasswordPadFontSize = 20;
constexpr double kListFontSize = 15;
constexpr double kBadgeFontSize = 12;

// The badge's place in its link, by iPhone class.
double badgeFactor(bool fourLinks)
{
    // The tablet value applies to the three-link row only. With four links a tablet goes on to the
    // lookup by device class like a phone.
    if (!fourLinks && VXDevice::isPad())
    {
        return 0.65;
    }
    // The first number of each pair is for four links, the second for three: class "5" gives 0.606
    // or 0.765. A class that is not listed falls back to 0.53 or 0.72.
    static const std::map<std::string, std::pair<double, double>> s_factors = {
        {"4", {0.637, 0.792}}, {"5", {0.606, 0.765}}, {"6", {0.59, 0.72}}, {"7", {0.54, 0.72}}};
    auto found = s_factors.find(VXDevice::getInstance()->deviceType());
    const std::pair<double, double> factors =
        found == s_factors.end() ? std::make_pair(0.53, 0.72) : found->second;
    return fourLinks ? factors.first : factors.second;
}
}

VXAccountLoginUIView::~VXAccountLoginUIView() = default;

// Ignores the frame passed in and takes its size from getLoginRect(). Both fields have to exist
// before updateAutoInfo fills them.
void VXAccountLoginUIView::initWithFrame(const host::CGRect&)
{
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    const bool pad = VXDevice::isPad();
    scrollView()->addSubview(
        VXViewStyle::imageView(host::CGRectMake(0.031 * W(), 0.161 * H(), 0.194 * W(), 0.44 * H()),
                               "vxsdk.bundle/vx_logo.png"));

    m_txtUserName = makeField(0.085 * H(), "请填写手机号/账号");
    VXViewStyle::useASCIIKeyboard(m_txtUserName.get());
    const double idSide = pad ? 28 : 18;
    m_txtUserName->setLeftView(
        VXViewStyle::imageView(host::CGRectMake(0, 0, idSide, idSide), "vxsdk.bundle/vx_id.png"));
    // Sits inside the account field as its right view and opens or closes the list of saved
    // accounts.
    std::shared_ptr<host::UIButton> dropDown =
        host::UIButton::buttonWithType(host::UIButtonTypeCustom);
    dropDown->setFrame(pad ? host::CGRectMake(0, 0, 25, 14) : host::CGRectMake(0, 0, 20, 12));
    dropDown->setImage(host::UIImage::imageNamed("vxsdk.bundle/select.png"),
                       host::UIControlStateNormal);
    dropDown->addTarget(retained<VXAccountLoginUIView>(),
                        &VXAccountLoginUIView::displayPreviousUserName,
                        host::UIControlEventTouchUpInside);
    m_txtUserName->setRightView(dropDown);

    m_txtPassword = makeField(0.283 * H(), "请填写密码");
    m_txtPassword->setSecureTextEntry(true);
    m_txtPassword->setLeftView(VXViewStyle::imageView(pad ? host::CGRectMake(0, 0, 19, 22)
                                                          : host::CGRectMake(0, 0, 14, 16),
                                                      "vxsdk.bundle/pwd.png"));
    // The button inside the field is measured against the field, not against the form.
    const host::CGSize field = m_txtPassword->frame().size;
    std::shared_ptr<host::UIButton> forgot =
        host::UIButton::buttonWithType(VXMultiVersionTool::vxButtonType());
    forgot->setFrame(host::CGRectMake(0, 0, 0.246 * field.width, 0.5 * field.height));
    forgot->setTitle("忘记密码", host::UIControlStateNormal);
    forgot->setTitleColor(VXViewStyle::linkColor(), host::UIControlStateNormal);
    forgot->setBackgroundColor(host::UIColor::clearColor());
    if (pad)
    {
        forgot->titleLabel()->setFont(host::UIFont::systemFontOfSize(kForgotPasswordPadFontSize));
    }
    else
    {
        forgot->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    }
    // Comes after the title and font are set, because it resizes the button to fit them; the size
    // given above is just a starting value.
    forgot->sizeToFit();
    forgot->addTarget(retained<VXAccountLoginUIView>(), &VXAccountLoginUIView::toFindPassword,
                      host::UIControlEventTouchUpInside);
    m_txtPassword->setRightView(forgot);

    // Fills in the last login or blanks both fields, so the form never starts with the password of
    // another account.
    updateAutoInfo();

    m_btnPhoneLogin =
        VXViewStyle::blueButton(host::CGRectMake(0.25 * W(), 0.509 * H(), 0.717 * W(), 0.17 * H()),
                                "登 录", VXViewStyle::kButtonFontSize, kLoginButtonCornerRadius);
    m_btnPhoneLogin->addTarget(retained<VXAccountLoginUIView>(), &VXAccountLoginUIView::aLogin,
                               host::UIControlEventTouchUpInside);
    scrollView()->addSubview(m_btnPhoneLogin);
    scrollView()->addSubview(
        VXViewStyle::separator(host::CGRectMake(0.031 * W(), 0.736 * H(), 0.938 * W(), 0.5)));
    addLinkRow();
    registerForKeyboardNotifications();
}

std::shared_ptr<VXUITextField> VXAccountLoginUIView::makeField(double y,
                                                               const std::string& placeholder)
{
    std::shared_ptr<VXUITextField> field =
        VXUITextField::create(host::CGRectMake(0.25 * W(), y, 0.717 * W(), 0.17 * H()));
    VXViewStyle::setPlaceholder(field.get(), placeholder);
    VXViewStyle::styleField(field.get());
    // UITextField hides its side views by default. Without these two modes the icons, the
    // drop-down arrow and the forgotten-password button would not appear.
    field->setLeftViewMode(host::UITextFieldViewModeAlways);
    field->setRightViewMode(host::UITextFieldViewModeAlways);
    field->setBackgroundColor(host::UIColor::whiteColor());
    field->layer()->setBorderWidth(VXViewStyle::kLineWidth);
    field->layer()->setBorderColor(VXViewStyle::lineColor());
    field->layer()->setCornerRadius(VXViewStyle::kFieldCornerRadius);
    // Weak, because this view holds the field and a strong reference back would keep both alive.
    field->setDelegate(weakAs<host::UITextFieldDelegate>());
    scrollView()->addSubview(field);
    return field;
}

void VXAccountLoginUIView::addLinkRow()
{
    // The tap actions are stored with subviews of this view, so a strong reference in them would
    // form a cycle. An action that outlives the view finds the lock empty and does nothing.
    std::weak_ptr<VXAccountLoginUIView> weak = retained<VXAccountLoginUIView>();
    // Turns a method without arguments into a tap action, so each link below just names its
    // method.
    auto action = [weak](void (VXAccountLoginUIView::*method)()) {
        return [weak, method] {
            if (std::shared_ptr<VXAccountLoginUIView> view = weak.lock())
            {
                ((*view).*method)();
            }
        };
    };
    const host::NSTextAlignment left = VXMultiVersionTool::vxTextAlignmentLeft();
    const host::NSTextAlignment centre = VXMultiVersionTool::vxTextAlignmentCenter();
    if (VXLoginInfo::getInstance()->showSMZ() == kRealNameOffered)
    {
        // This and the other rectangles handed to addLink are fractions of the link's own box, not
        // points.
        const host::CGRect middle = host::CGRectMake(0.157, 0.1, 0.686, 0.8);
        addLink("手机注册", 0.031, 0.246, host::CGRectMake(0, 0.1, 0.629, 0.8), left, "", {},
                action(&VXAccountLoginUIView::phoneRegister));
        addLink("账号注册", 0.277, 0.246, middle, centre, "", {},
                action(&VXAccountLoginUIView::accountRegister));
        addLink("游客登录", 0.523, 0.246, middle, centre, "", {},
                action(&VXAccountLoginUIView::guestLogin));
        // The cast picks the verify() without arguments; the name alone is ambiguous, as there is
        // also an overload that takes a session id and a message.
        addLink(
            "实名认证", 0.769, 0.2, host::CGRectMake(0.16, 0.1, 0.84, 0.8),
            VXMultiVersionTool::vxTextAlignmentRight(), "", {},
            action(static_cast<void (VXAccountLoginUIView::*)()>(&VXAccountLoginUIView::verify)));
        // Thin lines, one point wide, at the borders between the four links, which start at 0.277,
        // 0.523 and 0.769 of the width.
        for (double x : {0.275, 0.52, 0.77})
        {
            std::shared_ptr<host::UIView> line =
                host::UIView::create(host::CGRectMake(x * W(), 0.82 * H(), 1, 0.088 * H()));
            line->setBackgroundColor(VXViewStyle::linkSeparatorColor());
            scrollView()->addSubview(line);
        }
        return;
    }
    const host::CGRect label = host::CGRectMake(0.297, 0.1, 0.686, 0.8);
    const host::CGRect icon = host::CGRectMake(0, 0, 0.214, 1);
    addLink("手机注册", 0.031, 0.285, host::CGRectMake(0.242, 0.1, 0.543, 0.8), left,
            "vxsdk.bundle/phone_regis.png", host::CGRectMake(0, 0, 0.174, 1),
            action(&VXAccountLoginUIView::phoneRegister));
    addLink("账号注册", 0.419, 0.226, label, left, "vxsdk.bundle/newregis.png", icon,
            action(&VXAccountLoginUIView::accountRegister));
    addLink("游客登录", 0.756, 0.226, label, left, "vxsdk.bundle/guest.png", icon,
            action(&VXAccountLoginUIView::guestLogin));
}

// Places one link with its optional icon and gives its action to two areas: the link itself and a
// strip beneath it. x and width are fractions of the form, the two rectangles fractions of the
// link.
void VXAccountLoginUIView::addLink(const std::string& title, double x, double width,
                                   const host::CGRect& labelFraction,
                                   host::NSTextAlignment alignment, const std::string& icon,
                                   const host::CGRect& iconFraction, std::function<void()> action)
{
    std::shared_ptr<host::UIView> container =
        host::UIView::create(host::CGRectMake(x * W(), 0.82 * H(), width * W(), 0.088 * H()));
    const double w = container->frame().size.width;
    const double h = container->frame().size.height;
    // Scales a fractional rectangle to the box: in a box 100 wide, an x of 0.297 and a width of
    // 0.686 become 29.7 and 68.6.
    auto inContainer = [w, h](const host::CGRect& f) {
        return host::CGRectMake(f.origin.x * w, f.origin.y * h, f.size.width * w,
                                f.size.height * h);
    };
    if (!icon.empty())
    {
        container->addSubview(VXViewStyle::imageView(inContainer(iconFraction), icon));
    }
    std::shared_ptr<host::UILabel> label = VXViewStyle::label(
        inContainer(labelFraction), title,
        host::UIFont::systemFontOfSize(host::UIFont::kSystemFontSize), alignment);
    label->setAdjustsFontSizeToFitWidth(true);
    container->addSubview(label);
    // The badge hangs on this exact title, so a new wording for the link must be changed here too.
    // An empty icon stands for the four-link row, the one that passes no icons.
    if (title == "手机注册")
    {
        addBadge(container.get(), icon.empty());
    }
    addTapAction(container.get(), action);
    scrollView()->addSubview(container);
    // The strip below the link takes taps for it too, so the row is easy to hit.
    std::shared_ptr<host::UIView> below =
        host::UIView::create(host::CGRectMake(x * W(), 0.91 * H(), width * W(), 0.08 * H()));
    // The link ends at 0.908 of the height and this strip runs from 0.91 to 0.99. It gets a copy
    // of the same action.
    addTapAction(below.get(), action);
    scrollView()->addSubview(below);
}

// Both layouts place the badge to the right of the link's text. With four links on class "6" it
// runs from 0.59 to 0.84 of the box; with three it runs from 0.72 to 0.928.
void VXAccountLoginUIView::addBadge(host::UIView* container, bool fourLinks)
{
    const double w = container->frame().size.width;
    const double h = container->frame().size.height;
    const double f = badgeFactor(fourLinks);
    const host::CGRect frame = fourLinks ? host::CGRectMake(f * w, 0.17 * h, 0.25 * w, 0.7 * h)
                                         : host::CGRectMake(f * w, 0.15 * h, 0.208 * w, 0.7 * h);
    std::shared_ptr<host::UILabel> badge =
        VXViewStyle::label(frame, "推荐", host::UIFont::systemFontOfSize(kBadgeFontSize),
                           VXMultiVersionTool::vxTextAlignmentCenter());
    badge->setBackgroundColor(host::UIColor::redColor());
    badge->setTextColor(host::UIColor::whiteColor());
    badge->setAdjustsFontSizeToFitWidth(true);
    badge->layer()->setCornerRadius(3);
    // Without clipping, the label's red background would keep its square corners despite the
    // corner radius.
    badge->setClipsToBounds(true);
    container->addSubview(badge);
}

VXFormView::CharacterRule
VXAccountLoginUIView::characterRuleForField(const host::UITextField* field) const
{
    // The field is recognised by its address. Any field other than the password gets the account's
    // character set, so a third field would need its own case.
    return CharacterRule::limited(kMaxLength, field == m_txtPassword.get() ? kPasswordCharacters
                                                                           : kAccountCharacters);
}

// The open list lies over the password field, so it is closed before the base form handles the
// start of editing.
void VXAccountLoginUIView::textFieldDidBeginEditing(host::UITextField* field)
{
    closeAccountList();
    VXFormView::textFieldDidBeginEditing(field);
}

// -- the login

bool VXAccountLoginUIView::checkInputs()
{
    // The account is checked first and only the first problem is shown. An account needs at least
    // 4 characters; the password has its own minimum, and both share kMaxLength.
    if (isBlankOrOutside(m_txtUserName->text(), 4, kMaxLength))
    {
        showShortMessage(kAccountLengthMessage);
        return false;
    }
    if (isBlankOrOutside(m_txtPassword->text(), kMinPasswordLength, kMaxLength))
    {
        showShortMessage(kPasswordLengthMessage);
        return false;
    }
    return true;
}

void VXAccountLoginUIView::aLogin()
{
    if (!checkInputs())
    {
        return;
    }
    resignSelectedTextField();
    // The values are copied into the reply handler, so what gets saved after a successful login is
    // what was sent, even if the fields change in the meantime.
    const std::string account = m_txtUserName->text();
    const std::string password = m_txtPassword->text();
    sendAccountRequest(kLoggingInLabel, VXConstant::kLoginPath,
                       VXCreateRequestData().createDataWithAccountAndPassword(account, password),
                       [this, account, password](const VXReply& reply) {
                           onLoginReply(account, password, reply);
                       });
}

// Takes the outcomes in turn: connection failure, login with a session, wrong password, and
// anything else as a message. A login status without a session falls through to that last case.
void VXAccountLoginUIView::onLoginReply(const std::string& account, const std::string& password,
                                        const VXReply& reply)
{
    if (reply.isTransportError())
    {
        hideRequestOverlay();
        showConnectionFailureAlert();
        return;
    }
    const bool loggedIn = reply.statusIs(VXReply::kLoggedIn);
    const bool realNameRequired = reply.statusIs(VXReply::kLoggedInRealNameRequired);
    VXLoginInfo* login = VXLoginInfo::getInstance();
    // A login without a session id cannot enter the game: it fails like any other status.
    if ((loggedIn || realNameRequired) && reply.hasSession())
    {
        // Success clears the count, so wrong passwords from before a good login do not bring the
        // captcha any closer.
        login->setErrorCount(0);
        VXUserDefaultsTool::saveDataWithAccount(account, password);
        // Has to happen before verify() below, because openVerification reads the account back
        // from the last-login record.
        VXUserDefaultsTool::updateLastLoginWithAccount(account, password);
        VXLoginInfo::updateSid(reply.sid());
        if (loggedIn)
        {
            // A plain login goes to the game from here. If a real name is required, the session id
            // and message go to the verification view instead.
            finishLogin(reply.sid(), reply.msg(), OverlayOrder::kHiddenBeforeTheNotification);
            return;
        }
        hideRequestOverlay();
        verify(reply.sid(), reply.msg());
        return;
    }
    if (reply.statusIs(VXReply::kWrongPassword))
    {
        // This is the count before the current failure. With a limit of N, the first N wrong
        // passwords show the service's message and the one after them opens the captcha.
        const int wrongInARow = login->errorCount();
        login->setErrorCount(wrongInARow + 1);
        if (wrongInARow >= kWrongPasswordsBeforeCaptcha)
        {
            // Created before the post, so that it can already be listening when the notification
            // goes out.
            std::shared_ptr<VXInputValidateCodeAfterWrongPassword> captcha =
                host::makeView<VXInputValidateCodeAfterWrongPassword>();
            postToNextView(kSendPreviousViewToValidateCodeNotification);
            hideRequestOverlay();
            handOverTo(captcha);
            return;
        }
    }
    // Reached by wrong passwords below the limit and by each status not handled above. The form
    // stays open with its fields as they were.
    hideRequestOverlay();
    showShortMessage(reply.msg());
}

// -- real-name verification

std::string VXAccountLoginUIView::getLastLoginAccount()
{
    // No record and a record without an account both give an empty string, which openVerification
    // treats as no last login.
    std::optional<VXUserDefaultsTool::Dictionary> last = VXUserDefaultsTool::getLastLoginInfo();
    if (!last)
    {
        return "";
    }
    auto account = last->find("account");
    return account == last->end() ? std::string() : account->second;
}

// The player asked for verification through the link, so there is no session id or message to send
// along; the type tells the next view which case it is.
void VXAccountLoginUIView::verify()
{
    Json::Value info(Json::objectValue);
    info["type"] = VXVerifyUIView::kTypeAsked;
    openVerification(info);
}

// Follows a login that requires a real name. The session id and message travel with the request,
// since the login has not yet been passed on to the game.
void VXAccountLoginUIView::verify(const std::string& sid, const std::string& msg)
{
    Json::Value info(Json::objectValue);
    info["type"] = VXVerifyUIView::kTypeAfterLogin;
    info["sid"] = sid;
    info["msg"] = msg;
    openVerification(info);
}

// Common end of both verify() forms. The JSON is taken by value because the account is added to it
// here.
void VXAccountLoginUIView::openVerification(Json::Value info)
{
    resignSelectedTextField();
    std::shared_ptr<VXVerifyUIView> next = host::makeView<VXVerifyUIView>();
    const std::string account = getLastLoginAccount();
    // Without a last login the player gets a message and stays on this form; the view just created
    // is dropped, as nothing was posted and no handover took place.
    if (VXStringTool::isBlankString(account))
    {
        showShortMessage(kNoLastLoginMessage);
        return;
    }
    info["account"] = account;
    postToNextView(kSendToVerifyNotification, info);
    handOverTo(next);
}

// -- the other ways in

void VXAccountLoginUIView::guestLogin()
{
    resignSelectedTextField();
    handOverTo(host::makeView<VXGuestRegisterUIView>());
}

void VXAccountLoginUIView::phoneRegister()
{
    resignSelectedTextField();
    openRegisteredView(VXViewRegistry::kPhoneRegister);
}

void VXAccountLoginUIView::toFindPassword()
{
    resignSelectedTextField();
    openRegisteredView(VXViewRegistry::kFindPassword);
}

// Registration has two steps: the service reserves an account first, and the form opens from
// onPreRegisterReply once that has succeeded.
void VXAccountLoginUIView::accountRegister()
{
    resignSelectedTextField();
    sendAccountRequest(kRegisteringLabel, VXConstant::kReserveAccountPath,
                       VXCreateRequestData().createDataWithAccountPrer(),
                       [this](const VXReply& reply) { onPreRegisterReply(reply); });
}

void VXAccountLoginUIView::onPreRegisterReply(const VXReply& reply)
{
    // If the reservation failed, the login form stays and no registration view is made.
    if (!requestSucceeded(reply, VXReply::kAccountReserved))
    {
        return;
    }
    // Passes on the reserved id and name, so the registration form works with the account the
    // service has set aside.
    Json::Value info(Json::objectValue);
    info["uid"] = reply.stringForKey("uid");
    info["account"] = reply.stringForKey("account");
    openRegisteredView(VXViewRegistry::kAccountRegister, kSendToAccountRegisterNotification, info);
}

// Makes the view from its registered class name. Phone registration and password recovery pass
// just the name and skip the notification; account registration sends its reserved data as well.
void VXAccountLoginUIView::openRegisteredView(const std::string& className,
                                              const std::string& notification,
                                              const Json::Value& userInfo)
{
    std::shared_ptr<host::UIView> next = VXViewRegistry::make(className);
    // A name for which the registry returns no view leaves the player on this form.
    if (!next)
    {
        return;
    }
    if (!notification.empty())
    {
        postToNextView(notification, userInfo);
    }
    handOverTo(next);
}

// -- the saved accounts

void VXAccountLoginUIView::updateAutoInfo()
{
    std::optional<VXUserDefaultsTool::Dictionary> last = VXUserDefaultsTool::getLastLoginInfo();
    // Both entries are needed: with just one of them, both fields are blanked rather than half
    // filled.
    if (last && last->count("account") && last->count("password"))
    {
        m_txtUserName->setText((*last)["account"]);
        // The record holds the password enciphered, so it is deciphered before it goes into the
        // field.
        m_txtPassword->setText(VXUserDefaultsTool::decipherSavedPassword((*last)["password"]));
        return;
    }
    m_txtUserName->setText("");
    m_txtPassword->setText("");
}

// Works as a switch: a tap while the list is open only closes it. Opening reads the saved accounts
// anew each time.
void VXAccountLoginUIView::displayPreviousUserName()
{
    resignSelectedTextField();
    if (m_isTableViewAppear)
    {
        closeAccountList();
        return;
    }
    m_isTableViewAppear = true;
    m_accountDictionary = VXUserDefaultsTool::getSavedAccounts();
    m_tableData.clear();
    // Fixes the row order for this opening; the table methods find a row's account by its position
    // here.
    for (const auto& entry : m_accountDictionary)
    {
        m_tableData.push_back(entry.first);
    }
    const size_t n = m_tableData.size();
    const bool pad = VXDevice::isPad();
    // The list grows by one row's share per account up to three, then stops and scrolls. On a
    // phone 2 accounts take 0.28 of the height, while 3 or 5 both take 0.42; on a tablet the cap
    // is 0.27.
    const double height = n <= 3 ? n * (pad ? 0.09 : 0.14) * H() : (pad ? 0.27 : 0.42) * H();
    m_accountTableView =
        host::UITableView::create(host::CGRectMake(0.25 * W(), 0.253 * H(), 0.717 * W(), height));
    m_accountTableView->setDelegate(weakAs<host::UITableViewDelegate>());
    m_accountTableView->setDataSource(weakAs<host::UITableViewDataSource>());
    // Added to the view itself, not to the scroll view that holds the fields, so it lies above
    // them. Its top, 0.253, meets the bottom edge of the account field.
    addSubview(m_accountTableView);
    m_accountTableView->reloadData();
}

// May be called with no list open, as happens whenever a field starts editing; then it just leaves
// the flag false.
void VXAccountLoginUIView::closeAccountList()
{
    m_isTableViewAppear = false;
    if (m_accountTableView)
    {
        m_accountTableView->removeFromSuperview();
        m_accountTableView.reset();
    }
}

// The row count and the lookups by path.row both rely on m_tableData, so it must not change while
// a table still shows the old rows.
int VXAccountLoginUIView::tableViewNumberOfRowsInSection(host::UITableView*, int)
{
    return static_cast<int>(m_tableData.size());
}

std::shared_ptr<host::UITableViewCell>
VXAccountLoginUIView::tableViewCellForRowAtIndexPath(host::UITableView* table,
                                                     host::NSIndexPath path)
{
    std::shared_ptr<host::UITableViewCell> cell =
        table->dequeueReusableCellWithIdentifier(kTableItem);
    if (!cell)
    {
        cell = host::UITableViewCell::create(host::UITableViewCellStyleDefault, kTableItem);
    }
    const std::string& account = m_tableData[static_cast<size_t>(path.row)];
    cell->textLabel()->setText(account);
    cell->textLabel()->setTextColor(VXViewStyle::fieldTextColor());
    cell->textLabel()->setFont(host::UIFont::systemFontOfSize(kListFontSize));
    // A reused cell keeps its "×"; it only learns the row's account.
    VXUIButton* remove = nullptr;
    // Finds the delete button of a reused cell by its type and keeps the first match. Without this
    // search each reuse would add another button on top.
    for (const std::shared_ptr<host::UIView>& subview : cell->contentView()->subviews())
    {
        remove = remove ? remove : dynamic_cast<VXUIButton*>(subview.get());
    }
    if (!remove)
    {
        std::shared_ptr<VXUIButton> button =
            host::UIButton::buttonWithType<VXUIButton>(host::UIButtonTypeCustom);
        // Starts at about 0.645 of the form's width and ends at 0.716, just inside the list's
        // right edge at 0.717.
        button->setFrame(host::CGRectMake(0.717 * 0.9 * W(), 0, 0.071 * W(), table->rowHeight()));
        button->setTitle("×", host::UIControlStateNormal);
        button->setTitleColor(VXViewStyle::labelColor(), host::UIControlStateNormal);
        button->setContentHorizontalAlignment(host::UIControlContentHorizontalAlignmentCenter);
        button->setContentVerticalAlignment(host::UIControlContentVerticalAlignmentCenter);
        button->addTarget(retained<VXAccountLoginUIView>(),
                          &VXAccountLoginUIView::deleteSavedAccount,
                          host::UIControlEventTouchUpInside);
        cell->contentView()->addSubview(button);
        // The bare pointer stays valid after the local one is gone, because the content view now
        // holds the button.
        remove = button.get();
    }
    // Set for new and reused cells alike. Otherwise a reused "×" would delete the account of the
    // row it served before.
    remove->setUserData(account);
    return cell;
}

void VXAccountLoginUIView::tableViewDidSelectRowAtIndexPath(host::UITableView* table,
                                                            host::NSIndexPath path)
{
    table->deselectRowAtIndexPath(path, true);
    const std::string account = m_tableData[static_cast<size_t>(path.row)];
    m_txtUserName->setText(account);
    // The password comes from the snapshot taken when the list opened. The key is present, since
    // the row names were copied from the same dictionary.
    m_txtPassword->setText(VXUserDefaultsTool::decipherSavedPassword(m_accountDictionary[account]));
    closeAccountList();
}

// Deletes by the account stored in the button, not by row number.
void VXAccountLoginUIView::deleteSavedAccount(VXUIButton* button)
{
    if (!button)
    {
        return;
    }
    VXUserDefaultsTool::deleteSelectedAccount(button->userDataText());
    if (m_accountTableView)
    {
        m_accountTableView->reloadData();
    }
    // Closing first resets the flag, so the next call opens a list read anew from the saved
    // accounts. Without it that call would only close the old one.
    closeAccountList();
    displayPreviousUserName();
    // Sets both fields back to the last login, or blanks them if there is none; anything typed in
    // the meantime is replaced.
    updateAutoInfo();
}
