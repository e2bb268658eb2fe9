/*
 * Drives the SDK's views in tests as a person would, and reads back what the screen shows. SetUp
 * isolates the host, starts the loopback service and points the facade at it before a test touches
 * a view, and TearDown undoes that. Waiting goes through runUntil, which advances the driven clock
 * a settled frame at a time until a condition holds. Lookups walk the live view tree through
 * allViews, and the typing, tapping and alert helpers build on both. FixtureForm is a small form
 * with one digit field, for tests that need a form of their own.
 */
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXDevice.h"
#include "sdk/views/VXLoginViewController.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXViewStyle.h"
#include "sdk/views/VXSDKViews.h"

#include "sdk/core/vxsdk.h"

#include "base/text/UTF8.h"
#include "host/device/UIDevice.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/ProgressHUD.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIScrollView.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UITextField.h"
#include "host/ui/UIViewController.h"

#include "common/Wait.h"

#include <chrono>
#include <thread>

namespace sdktest {

// The frame passed in is ignored: the panel takes the login rectangle, and the field is placed in
// shares of W() and H().
void FixtureForm::initWithFrame(const host::CGRect&)
{
    beginForm(VXMultiVersionTool::getLoginRect(), 4);
    addHeader("测试表单", Header::kWithBackArea);
    m_field = VXUITextField::create(host::CGRectMake(0.1 * W(), 0.3 * H(), 0.8 * W(), 0.17 * H()));
    VXViewStyle::setPlaceholder(m_field.get(), "请填写数字");
    VXViewStyle::styleField(m_field.get());
    VXViewStyle::addFieldBox(m_field.get(), false);
    // The form holds the field through m_field, so the delegate goes back as a weak reference; a
    // strong one would keep both alive.
    m_field->setDelegate(weakAs<host::UITextFieldDelegate>());
    scrollView()->addSubview(m_field);
    registerForKeyboardNotifications();
}

void FixtureForm::useNumberPad()
{
    // The pad's top lies 162 above the bottom of rectSize(), so it ends flush with it: a height of
    // 320 gives y = 158.
    std::shared_ptr<VXNumberPadKeyboard> pad = VXNumberPadKeyboard::create(
        host::CGRectMake(0, rectSize().height - 162, rectSize().width, 162));
    pad->setDelegate(weakAs<VXNumberPadKeyboardDelegate>());
    m_field->setInputView(pad);
}

VXFormView::CharacterRule FixtureForm::characterRuleForField(const host::UITextField*) const
{
    return CharacterRule::limited(kMaxDigits, "0123456789");
}

// setText does not pass through the typing rule, so the limit is checked again here. With "123456"
// in the field, 6 < 6 fails and a seventh digit is dropped.
void FixtureForm::numberKeyboardInput(int digit)
{
    if (m_field->text().size() < kMaxDigits)
    {
        m_field->setText(m_field->text() + std::to_string(digit));
    }
}

void FixtureForm::numberKeyboardBackspace()
{
    // Popping one byte removes one whole character because the field holds ASCII digits. The empty
    // check matters, since pop_back on an empty string is undefined.
    std::string text = m_field->text();
    if (!text.empty())
    {
        text.pop_back();
        m_field->setText(text);
    }
}

void FixtureForm::finishInput()
{
    m_field->resignFirstResponder();
}

// The folder comes first because the environment is rooted in it, and the service must be running
// before its base URL is handed to the facade.
void SDKViewTest::SetUp()
{
    m_folder = std::make_unique<gctest::ScratchFolder>("sdk-views");
    m_environment = std::make_unique<SDKEnvironment>(m_folder->path());
    hosttest::UIKitTest::SetUp();
    SDKEnvironment::fixDevice();
    VXDevice::purge();
    ASSERT_TRUE(service.start());
    SDKEnvironment::configure(service.baseURL(), service.baseURL(), service.baseURL(), false);
    VXSDKViews::install();
    // as the shell keeps it
    host::UIApplication::sharedApplication()->setStatusBarHidden(true);
    notifications = std::make_unique<NotificationRecorder>();
    for (const char* name :
         {vxsdk::kLoginResultNotification, VXFormView::kCloseLoginViewControllerNotification})
    {
        // Both observers are registered under this fixture and capture it, so TearDown has to
        // remove them before the fixture goes.
        host::NSNotificationCenter::defaultCenter()->addObserver(
            this, name, [this](const host::NSNotification& notification) {
                loginEnding.push_back(notification.name);
            });
    }
}

// Runs roughly backwards through SetUp. The refused count is read while the service still runs,
// and the environment goes before the folder it lives in.
void SDKViewTest::TearDown()
{
    EXPECT_EQ(0, service.refusedCount()) << "the service refused a request of the views";
    host::NSNotificationCenter::defaultCenter()->removeObserver(this);
    notifications.reset();
    hosttest::UIKitTest::TearDown();
    VXSDKViews::uninstall();
    VXDevice::purge();
    service.stop();
    m_environment.reset();
    m_folder.reset();
}

void SDKViewTest::useDevice(const std::string& profile, const std::string& systemVersion)
{
    useProfile(profile);
    SDKEnvironment::fixDevice();
    // Has to follow fixDevice(), which sets the version back to 9.0.
    host::UIDevice::currentDevice()->setSystemVersion(systemVersion);
    VXDevice::purge();
    host::UIApplication::sharedApplication()->setStatusBarHidden(true);
}

bool SDKViewTest::runUntil(const std::function<bool()>& done, double realSeconds)
{
    return gctest::waitUntil(
        done, [this] { settledFrames(1); }, realSeconds);
}

void SDKViewTest::settledFrames(int count)
{
    // One limit of ten real seconds covers the whole call, not each frame. Once it has passed, the
    // remaining frames still run but no longer wait for the background queue.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0; i < count; ++i)
    {
        undrawnFrames(1);
        // What the frame's timers started in the background (the SMS countdowns' ticks) ends
        // before the next frame, so the next one shows it, whatever the threads' pace.
        while (!host::GlobalQueue::shared()->isIdle() && std::chrono::steady_clock::now() < limit)
        {
            std::this_thread::yield();
        }
    }
}

bool SDKViewTest::initialise()
{
    vxsdk::getInstance()->initSDK();
    // The second wait runs only if the first succeeded; it lets the overlays of the initialisation
    // go, so that a test sees just its own.
    return runUntil([] { return vxsdk::getInstance()->isInit(); }) && waitForNoOverlay();
}

VXAccountLoginUIView* SDKViewTest::openLogin()
{
    vxsdk::getInstance()->loginWithAccount("", "");
    VXAccountLoginUIView* view = nullptr;
    // The login view may be found while its container is still sliding in, so the wait also asks
    // for the end of the transition.
    runUntil([&] {
        view = find<VXAccountLoginUIView>();
        VXLoginViewController* shown = container();
        return view && shown && !shown->isTransitioning();
    });
    return view;
}

VXLoginViewController* SDKViewTest::container() const
{
    host::UIWindow* key = host::UIApplication::sharedApplication()->keyWindow();
    host::UIViewController* root = key ? key->rootViewController() : nullptr;
    // A dynamic_cast of null gives null, so a root that presents nothing needs no check of its
    // own.
    return root ? dynamic_cast<VXLoginViewController*>(root->presentedViewController()) : nullptr;
}

host::UIView* SDKViewTest::onlyAccountView() const
{
    // More than one subview means that a replaced view has not left yet, so the answer is null
    // until exactly one remains.
    VXLoginViewController* shown = container();
    if (!shown || shown->isTransitioning() || shown->view()->subviews().size() != 1)
    {
        return nullptr;
    }
    return shown->view()->subviews().front().get();
}

std::vector<host::UIView*> SDKViewTest::allViews() const
{
    std::vector<host::UIView*> views;
    std::function<void(host::UIView*)> visit = [&](host::UIView* view) {
        // A parent is listed before its subviews. The pointers are not owned and hold only while
        // the views stay in the tree.
        views.push_back(view);
        for (const std::shared_ptr<host::UIView>& subview : view->subviews())
        {
            visit(subview.get());
        }
    };
    for (host::UIWindow* window : host::UIApplication::sharedApplication()->windowsInDrawingOrder())
    {
        visit(window);
    }
    return views;
}

host::UIView* SDKViewTest::viewWithText(const std::string& text) const
{
    for (host::UIView* view : allViews())
    {
        bool shown = view->displayText() == text;
        // A view counts as visible only if neither it nor an ancestor is hidden; the walk stops at
        // the first hidden one.
        for (host::UIView* up = view; shown && up; up = up->superview())
        {
            shown = !up->isHidden();
        }
        if (shown)
        {
            return view;
        }
    }
    return nullptr;
}

void SDKViewTest::tapText(const std::string& text)
{
    host::UIView* view = viewWithText(text);
    // The assertion leaves only this helper; the calling test goes on after the failure.
    ASSERT_NE(view, nullptr) << "nothing shows \"" << text << "\"";
    tapView(view);
}

void SDKViewTest::typeInto(host::UITextField* field, const std::string& text)
{
    ASSERT_NE(field, nullptr);
    if (!field->isFirstResponder())
    {
        // as a person does, whose next field may lie under the keyboard
        if (host::UIKeyboardService::shared()->isVisible())
        {
            pressReturn();
        }
        tapView(field);
    }
    ASSERT_TRUE(field->isFirstResponder())
        << "a tap did not start editing " << field->placeholder();
    // Goes by code point, not byte: "张三" makes two insertions although it has six bytes. Text
    // already in the field is not cleared.
    for (unsigned int character : base::UTF8::toCodePoints(text))
    {
        std::string one;
        base::UTF8::append(character, &one);
        host::UIKeyboardService::shared()->insertText(one);
    }
}

void SDKViewTest::pressReturn()
{
    host::UIKeyboardService::shared()->returnKey();
    EXPECT_TRUE(runUntil([] { return !host::UIKeyboardService::shared()->isVisible(); }));
}

void SDKViewTest::pressPad(const std::string& keys)
{
    host::UIKeyboardService* keyboard = host::UIKeyboardService::shared();
    ASSERT_TRUE(runUntil([&] { return keyboard->isVisible(); }));
    // the pad slides in first
    seconds(host::UIKeyboardService::kSlideDuration + 0.05);
    auto* pad = dynamic_cast<VXNumberPadKeyboard*>(keyboard->keyboardView());
    ASSERT_NE(pad, nullptr) << "the keyboard is not the number pad";
    for (char key : keys)
    {
        // '7' - '0' gives tag 7. Zero has its own tag, and for '<' and '.' the subtraction gives
        // 12 and -2, which the branches below replace.
        int tag = key == '0' ? VXNumberPadKeyboard::kZeroTag : key - '0';
        if (key == '<')
        {
            tag = VXNumberPadKeyboard::kBackspaceTag;
        }
        else if (key == '.')
        {
            tag = VXNumberPadKeyboard::kFinishTag;
        }
        ASSERT_NE(pad->viewWithTag(tag), nullptr) << key;
        tapView(pad->viewWithTag(tag).get());
    }
}

void SDKViewTest::paste(const std::string& text)
{
    host::UIKeyboardService::shared()->paste(text);
}

void SDKViewTest::backspace()
{
    host::UIKeyboardService::shared()->deleteBackward();
}

void SDKViewTest::selectAll()
{
    host::UIKeyboardService::shared()->selectAll();
}

std::string SDKViewTest::tapAlertButton()
{
    if (!runUntil([] { return host::UIAlertView::topAlert() != nullptr; }))
    {
        ADD_FAILURE() << "no alert showed";
        return "";
    }
    host::UIAlertView* alert = host::UIAlertView::topAlert();
    // Copied before the dismissal, after which the alert is not touched again.
    const std::string message = alert->message().value_or("");
    alert->dismissWithClickedButtonIndex(0, true);
    EXPECT_TRUE(runUntil([] { return !host::UIAlertView::anyOnScreen(); }));
    frames(2);
    return message;
}

std::vector<std::string> SDKViewTest::overlayTexts() const
{
    std::vector<std::string> texts;
    for (host::ProgressHUD* hud : host::ProgressHUD::visibleHUDs())
    {
        texts.push_back(hud->labelText());
    }
    return texts;
}

bool SDKViewTest::showsOverlay(const std::string& text) const
{
    for (const std::string& shown : overlayTexts())
    {
        // The whole label must match. An empty text therefore matches an overlay with an empty
        // label, but not the absence of overlays.
        if (shown == text)
        {
            return true;
        }
    }
    return false;
}

bool SDKViewTest::waitForOverlay(const std::string& text)
{
    return runUntil([&] { return showsOverlay(text); });
}

bool SDKViewTest::waitForNoOverlay()
{
    // An overlay that has yet to appear counts as none, so callers first make sure that theirs has
    // shown.
    return runUntil([&] { return overlayTexts().empty(); });
}

} // namespace sdktest
