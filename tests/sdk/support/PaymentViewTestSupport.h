#ifndef TESTS_SDK_SUPPORT_PAYMENTVIEWTESTSUPPORT_H
#define TESTS_SDK_SUPPORT_PAYMENTVIEWTESTSUPPORT_H

#include "sdk/support/SDKViewTestSupport.h"

#include "host/ui/UIApplication.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class UIAlertView;
}
class VXPayViewController;
class VXSelectPayTypeUIView;

namespace sdktest {

// What the shell relays to the facade of the application's events, as the program does: the
// URLs opened into the application (the wallet's results) and the return to the foreground.
class RelayingAppDelegate : public host::UIApplicationDelegate
{
public:
    void applicationWillEnterForeground(host::UIApplication* application) override;
    bool applicationOpenURL(host::UIApplication* application, const std::string& url,
                            const std::string& sourceApplication,
                            const Json::Value& annotation) override;
};

// One test of the payment views: the SDK's views as SDKViewTest has them, the payment views
// and plug-ins joined to the facade as the program joins them, the application relaying its
// events to the facade, and the plug-ins' sandboxes answering what each test scripts. Every
// script, plug-in and view is undone afterwards.
class PaymentViewTest : public SDKViewTest
{
protected:
    static constexpr const char* kOrderId = "O-1";
    static constexpr const char* kUserId = "U-1";
    static constexpr const char* kGoods = "元宝礼包";
    static constexpr const char* kGame = "示例游戏";
    static constexpr const char* kScheme = "org.sample.game";

    void SetUp() override;
    void TearDown() override;
    void useDevice(const std::string& profile, const std::string& systemVersion = "9.0");

    // The facade's payment entry as the platform bridge calls it; the channel selection once
    // the container has slid in.
    VXSelectPayTypeUIView* openPayment(const std::string& price = "1999");
    // The presented payment container, or null.
    VXPayViewController* container() const;
    // The plug-in's sandbox answers this from now on.
    void script(const std::string& plugin, const std::string& outcome);

    // Waits for the top alert; null when none came.
    host::UIAlertView* waitForAlert();
    // Taps the top alert's button and waits until it has gone.
    void dismissAlert();
    // Whether the container has gone and the facade no longer shows anything.
    bool paymentClosed() const;
    // Runs frames while nothing is expected to change, so a wrong change would show.
    void settle(int count = 30) { undrawnFrames(count); }

    std::shared_ptr<RelayingAppDelegate> appDelegate;

private:
    // A landscape-only root in the window, as the game's is, and the delegate of the application.
    void useGameRoot();
};

} // namespace sdktest

#endif
