/*
 * Runs a small engine scene with a login form of host views above it, to show touches and the
 * keyboard shared between the two. DemoAppDelegate brings up the game's window first and then adds
 * the form. The field callbacks filter typing and keep m_editing current, which tells the keyboard
 * handler which field must stay visible. The login button and the password field's return key both
 * end in login, which checks lengths, shows an overlay, waits on the main queue and raises an
 * alert; dismissing the alert removes the form's view.
 */
#include "app/support/DemoLogin.h"

#include <cctype>

#include "app/shell/RootViewController.h"
#include "base/text/UTF8.h"
#include "cocos2d.h"
#include "host/device/UIScreen.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/ProgressHUD.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIGestureRecognizer.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"
#include "host/ui/UIWindow.h"

USING_NS_CC;
using namespace host;

namespace apptest {

namespace {

// The SDK's palette.
const UIColor kViewBackground = UIColor::rgb(244, 245, 247);
const UIColor kLine = UIColor::rgb(170, 177, 187);
const UIColor kPlaceholder = UIColor::rgb(174, 174, 174);
const UIColor kFieldText = UIColor::rgb(111, 114, 120);
const UIColor kLink = UIColor::rgb(111, 155, 235);
const UIColor kButton = UIColor::rgb(58, 140, 225);
// In UTF-16 units. It limits typing and is also the upper bound that login checks.
const size_t kMaxCharacters = 12;

// Orange marks where the engine was touched.
class TouchMarker : public CCLayer
{
public:
    static TouchMarker* create()
    {
        TouchMarker* layer = new TouchMarker();
        layer->init();
        // Autoreleased: the caller must add the layer to a parent to keep it.
        layer->autorelease();
        return layer;
    }
    bool init() override
    {
        CCLayer::init();
        m_marker = CCLayerColor::create(ccc4(255, 102, 0, 255), 24, 24);
        m_marker->setVisible(false);
        addChild(m_marker);
        setTouchEnabled(true);
        return true;
    }
    void ccTouchesBegan(CCSet* touches, CCEvent*) override
    {
        // One touch of the set is enough; when several fingers land together, the others are
        // neither logged nor marked.
        CCTouch* touch = (CCTouch*)touches->anyObject();
        CCPoint inView = touch->getLocationInView();
        CCLog("demo: engine touch %.0f,%.0f", inView.x, inView.y);
        // The log wants the view's coordinates, with the origin at the top left; a node's position
        // needs the engine's, with the origin at the bottom left.
        CCPoint at = touch->getLocation();
        // Half the marker's 24 is taken off to centre it: a touch at (100, 80) places its corner
        // at (88, 68).
        m_marker->setPosition(ccp(at.x - 12, at.y - 12));
        m_marker->setVisible(true);
    }

private:
    CCLayerColor* m_marker = nullptr;
};

// Draws the field's border as a sublayer. The sublayer takes the field's bounds as they are now,
// so the field must have its final size before this call.
void frameLayerField(const std::shared_ptr<UITextField>& field)
{
    std::shared_ptr<CALayer> frame = CALayer::layer();
    frame->setFrame(field->bounds());
    frame->setBackgroundColor(UIColor::whiteColor());
    frame->setCornerRadius(4);
    frame->setBorderWidth(0.5);
    frame->setBorderColor(kLine);
    frame->setMasksToBounds(true);
    field->layer()->addSublayer(frame);
    // text starts a little inside the frame
    std::shared_ptr<UIView> inset = UIView::create(CGRectMake(0, 0, 10, 10));
    // The inset is only spacing; a tap on it should reach the field.
    inset->setUserInteractionEnabled(false);
    field->setLeftView(inset);
    field->setLeftViewMode(UITextFieldViewModeAlways);
}

} // namespace

bool DemoEngine::applicationDidFinishLaunching()
{
    CCDirector* director = CCDirector::sharedDirector();
    // The view comes first: the window size read below, and so the whole layout, depends on it.
    director->setOpenGLView(CCEGLView::sharedOpenGLView());
    director->setAnimationInterval(1.0 / 60);
    director->setProjection(kCCDirectorProjection2D);
    CCSize size = director->getWinSize();
    CCScene* scene = CCScene::create();
    scene->addChild(CCLayerColor::create(ccc4(27, 42, 74, 255), size.width, size.height));
    CCLabelTTF* caption =
        CCLabelTTF::create("engine scene: touches outside the form reach it", "", size.height / 26);
    // Measured from the bottom, 6% up, which keeps the caption clear of the form: the panel ends
    // 84% of the way down the screen.
    caption->setPosition(ccp(size.width / 2, size.height * 0.06));
    scene->addChild(caption);
    scene->addChild(TouchMarker::create());
    director->runWithScene(scene);
    return true;
}

DemoLoginController::~DemoLoginController()
{
    // The notification callbacks capture a bare this, so they must be gone before the object is.
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void DemoLoginController::loadView()
{
    const CGRect screen = UIScreen::mainScreen()->interfaceBounds();
    const double W = screen.size.width * 0.55;
    const double H = screen.size.height * 0.76;
    // Centred across but nearer the top, which leaves room for the keyboard: on a 1000 by 600
    // screen the panel is 550 by 456 at (225, 48).
    std::shared_ptr<UIView> panel =
        UIView::create(CGRectMake((screen.size.width - W) / 2, screen.size.height * 0.08, W, H));
    panel->setBackgroundColor(kViewBackground);
    panel->layer()->setCornerRadius(6);
    // Without clipping, content scrolled up for the keyboard would show outside the panel.
    panel->setClipsToBounds(true);
    setView(panel);
}

void DemoLoginController::viewDidLoad()
{
    UIView* panel = view();
    const double W = panel->bounds().size.width;
    const double H = panel->bounds().size.height;
    const bool pad = UIScreen::mainScreen()->interfaceBounds().size.width >= 1024;
    m_scroll = UIScrollView::create(panel->bounds());
    panel->addSubview(m_scroll);

    std::shared_ptr<UILabel> title =
        UILabel::create(CGRectMake(0.2 * W, 0.01 * H, 0.6 * W, 0.12 * H));
    title->setText("账号登录");
    title->setFont(UIFont::systemFontOfSize(pad ? 24 : 20));
    title->setTextAlignment(NSTextAlignmentCenter);
    title->setAdjustsFontSizeToFitWidth(true);
    m_scroll->addSubview(title);
    std::shared_ptr<UIView> separator = UIView::create(CGRectMake(0, 0.136 * H, W, 0.5));
    separator->setBackgroundColor(kLine);
    m_scroll->addSubview(separator);

    const double fieldFont = pad ? 22 : 15;
    // Here y is a fraction of the panel's height: with H = 456, 0.2 puts a field's top at 91.2 and
    // its height of 0.15 H is 68.4.
    auto makeField = [&](const std::string& placeholder, double y, int tag) {
        std::shared_ptr<UITextField> field =
            UITextField::create(CGRectMake(0.083 * W, y * H, 0.832 * W, 0.15 * H));
        NSAttributedString hint(placeholder);
        hint.addForegroundColor(kPlaceholder, NSRange::make(0, hint.length()));
        field->setAttributedPlaceholder(hint);
        field->setTextColor(kFieldText);
        field->setFont(UIFont::systemFontOfSize(fieldFont));
        field->setTag(tag);
        field->setAutocorrectionType(UITextAutocorrectionTypeNo);
        field->setAutocapitalizationType(UITextAutocapitalizationTypeNone);
        field->setKeyboardType(UIKeyboardTypeASCIICapable);
        // A weak reference, since the controller owns the field and a strong one back would keep
        // both alive.
        field->setDelegate(weakAs<UITextFieldDelegate>());
        frameLayerField(field);
        m_scroll->addSubview(field);
        return field;
    };
    m_account = makeField("请填写账号", 0.2, 100);
    m_password = makeField("请填写密码", 0.4, 200);
    m_password->setSecureTextEntry(true);

    std::shared_ptr<UIButton> forgot = UIButton::buttonWithType(UIButtonTypeSystem);
    forgot->setTitle("忘记密码", UIControlStateNormal);
    forgot->setTitleColor(kLink, UIControlStateNormal);
    forgot->titleLabel()->setFont(UIFont::systemFontOfSize(pad ? 18 : 13));
    forgot->sizeToFit();
    CGRect forgotFrame = forgot->frame();
    // Room beyond the fitted title, so that the text does not touch the field's edge.
    forgotFrame.size.width += 10;
    forgot->setFrame(forgotFrame);
    m_password->setRightView(forgot);
    m_password->setRightViewMode(UITextFieldViewModeAlways);

    m_login = UIButton::buttonWithType(UIButtonTypeSystem);
    m_login->setFrame(CGRectMake(0.083 * W, 0.62 * H, 0.832 * W, 0.16 * H));
    m_login->setBackgroundColor(kButton);
    m_login->setTitle("登 录", UIControlStateNormal);
    m_login->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    m_login->setTitleColor(UIColor::colorWithWhite(1, 0.2), UIControlStateHighlighted);
    m_login->titleLabel()->setFont(UIFont::systemFontOfSize(pad ? 24 : 18));
    m_login->layer()->setCornerRadius(6);
    m_login->addTarget(retained<DemoLoginController>(), &DemoLoginController::login,
                       UIControlEventTouchUpInside);
    m_scroll->addSubview(m_login);

    std::shared_ptr<UILabel> footer =
        UILabel::create(CGRectMake(0.083 * W, 0.83 * H, 0.832 * W, 0.12 * H));
    footer->setText("还没有账号？注册一个");
    footer->setTextColor(UIColor::rgb(90, 102, 127));
    footer->setFont(UIFont::systemFontOfSize(pad ? 16 : 12));
    footer->setTextAlignment(NSTextAlignmentCenter);
    m_scroll->addSubview(footer);

    // Held weakly because the panel holds this recognizer while the keyboard is up; a strong
    // capture would close a cycle.
    std::weak_ptr<UIView> weakPanel = viewShared();
    // Only created here. keyboardDidShow attaches it and keyboardWillHide takes it off, so it sees
    // taps only while there is editing to end.
    m_tapAnywhere =
        UITapGestureRecognizer::create(lifetimeToken(), [weakPanel](UIGestureRecognizer*) {
            if (std::shared_ptr<UIView> panel = weakPanel.lock())
            {
                panel->endEditing(true);
            }
        });
    NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
    center->addObserver(this, UIKeyboardService::kDidShowNotification,
                        [this](const NSNotification& n) { keyboardDidShow(n.userInfo); });
    center->addObserver(this, UIKeyboardService::kWillHideNotification,
                        [this](const NSNotification&) { keyboardWillHide(); });
}

bool DemoLoginController::textFieldShouldChangeCharactersInRange(UITextField* field, NSRange range,
                                                                 const std::string& replacement)
{
    // One unfit character refuses the whole replacement, so a paste is never trimmed. An empty
    // replacement, which is a deletion, passes the loop.
    for (char c : replacement)
    {
        // The cast matters: bytes of multi-byte UTF-8 characters can be negative as char, and
        // std::isalnum is undefined for such values.
        if (!std::isalnum((unsigned char)c))
        {
            return false;
        }
    }
    // The length as it would be after the edit: 10 characters with 3 selected and 5 pasted give
    // 12, which is allowed; pasting 6 gives 13 and is refused.
    size_t length = base::UTF8::utf16Length(field->text()) - range.length +
                    base::UTF8::utf16Length(replacement);
    return length <= kMaxCharacters;
}

bool DemoLoginController::textFieldShouldReturn(UITextField* field)
{
    // Return in the account field moves on to the password; in the other field it submits the
    // form.
    if (field == m_account.get())
    {
        m_password->becomeFirstResponder();
    }
    else
    {
        field->resignFirstResponder();
        login();
    }
    return true;
}

void DemoLoginController::keyboardDidShow(const Json::Value& info)
{
    view()->addGestureRecognizer(m_tapAnywhere);
    // the forms' rule: the field's bottom plus a margin must stay above the keyboard
    const Json::Value& begin = info[UIKeyboardService::kFrameBeginKey];
    const double screenHeight = UIScreen::mainScreen()->interfaceBounds().size.height;
    const double statusBar = UIApplication::sharedApplication()->statusBarFrame().size.height;
    // The top edge of the keyboard, from its height alone: a screen of 600 and a keyboard of 250
    // give 350.
    const double keyboardY = screenHeight - begin["height"].asDouble();
    // With neither field being edited there is nothing to keep in view; the recognizer added above
    // stays until the keyboard hides.
    if (!m_editing)
    {
        return;
    }
    // Panel origin, field origin and field height, plus 15% of the screen as margin. On the 600
    // high screen the password field gives 48 + 182.4 + 68.4 + 90 = 388.8, the account field
    // 297.6.
    const double bottom = view()->frame().origin.y + m_editing->frame().origin.y +
                          m_editing->frame().size.height + screenHeight * 0.15;
    if (bottom > keyboardY)
    {
        // With the keyboard's top at 350, the password field scrolls by 38.8 plus the status bar,
        // while the account field stays put. The offset is absolute, so a repeated notification
        // does not add to it.
        m_scroll->setContentOffset(CGPointMake(0, bottom - keyboardY + statusBar), true);
    }
}

void DemoLoginController::keyboardWillHide()
{
    view()->removeGestureRecognizer(m_tapAnywhere.get());
    // Goes back to the top whether or not the keyboard had moved the form.
    m_scroll->setContentOffset(CGPointMake(0, 0), true);
}

void DemoLoginController::shortMessage(const std::string& text)
{
    std::shared_ptr<ProgressHUD> message = ProgressHUD::showHUDAddedTo(view(), true);
    message->setMode(ProgressHUD::kModeText);
    message->setLabelText(text);
    // Set before hide, so that the message leaves the panel once hidden instead of piling up
    // there.
    message->setRemoveFromSuperViewOnHide(true);
    message->hide(true, 1.0);
}

void DemoLoginController::login()
{
    // Ends editing first, so the keyboard is dismissed before a message or the overlay appears.
    view()->endEditing(true);
    const size_t account = base::UTF8::utf16Length(m_account->text());
    const size_t password = base::UTF8::utf16Length(m_password->text());
    // The typing filter can enforce only the maximum, as a short text must be allowed while it is
    // being typed; the minimum is checked here. The account is judged first, so with both fields
    // too short only its message appears.
    if (account < 4 || account > kMaxCharacters)
    {
        shortMessage("请输入4至12位账号");
        return;
    }
    if (password < 6 || password > kMaxCharacters)
    {
        shortMessage("请输入6至12位密码");
        return;
    }
    m_request = ProgressHUD::showHUDAddedTo(view(), true);
    m_request->setLabelText("登陆中");
    // The delayed block holds the form weakly: if the controller is gone before the 1.5 seconds
    // are over, the block does nothing.
    std::weak_ptr<DemoLoginController> weak = retained<DemoLoginController>();
    MainQueue::shared()->performAfterDelay(kRequestSeconds, [weak] {
        std::shared_ptr<DemoLoginController> self = weak.lock();
        if (!self)
        {
            return;
        }
        self->m_request->setRemoveFromSuperViewOnHide(true);
        self->m_request->hide(true);
        // Nothing is sent or compared: any pair that passes the length checks is welcomed. The
        // account text is read now, not when the button was pressed.
        UIAlertView::create("温馨提示", "登录成功,欢迎 " + self->m_account->text(),
                            self->weakAs<UIAlertViewDelegate>(), std::string("确定"))
            ->show();
    });
}

void DemoLoginController::alertViewDidDismissWithButtonIndex(UIAlertView*, int)
{
    // the form goes; the game stays
    view()->removeFromSuperview();
}

bool DemoAppDelegate::applicationDidFinishLaunchingWithOptions(UIApplication* application,
                                                               const Json::Value& options)
{
    // The base class goes first because it sets up the window and the root controller whose view
    // receives the form.
    if (!GameHostDelegate::applicationDidFinishLaunchingWithOptions(application, options))
    {
        return false;
    }
    // Kept in a member, as the fields and the alert refer to the controller only weakly.
    m_form = alloc<DemoLoginController>();
    m_form->init();
    rootController()->view()->addSubview(m_form->viewShared());
    return true;
}

} // namespace apptest
