#ifndef SDK_PAY_VXFORUNIPAYORIENTATIONVIEWCONTROLLER_H
#define SDK_PAY_VXFORUNIPAYORIENTATIONVIEWCONTROLLER_H

#include "host/plugins/UPPayPlugin.h"
#include "host/ui/UIColor.h"
#include "host/ui/UIViewController.h"

#include <memory>
#include <string>

namespace host {
struct NSNotification;
}

// On a phone the bank's plug-in runs in portrait, which the landscape game and payment
// container cannot show: this portrait-only host stands in as the key window's root
// controller for the time of one payment. The channel selection installs it (keeping the
// game's root in rootViewController) and hands it the transaction number through
// "sendUnionTNNotificationForIphone"; once its view has appeared it starts the plug-in once,
// and when the plug-in reports, whatever the result, it puts the game's root back: the player
// returns straight to the game, with no alert. A host that never got a number has nothing
// to pay: it puts the root back at once and says the order could not be had.
class VXForUniPayOrientationViewController : public host::UIViewController,
                                             public host::UPPayPluginDelegate
{
public:
    static host::UIColor backgroundColor() { return host::UIColor::rgb(23, 123, 186); }

    ~VXForUniPayOrientationViewController() override;

    const std::shared_ptr<host::UIViewController>& rootViewController() const
    {
        return m_rootViewController;
    }
    void setRootViewController(std::shared_ptr<host::UIViewController> root)
    {
        m_rootViewController = std::move(root);
    }
    const std::string& unionTN() const { return m_unionTN; }
    // True from the view's loading until the start of the plug-in was attempted.
    bool flag() const { return m_flag; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void redirectToUnionPay(const host::NSNotification& notification);
    void toUnionPay();
    void UPPayPluginResult(const std::string& result) override;

    host::UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return true; }
    bool
    shouldAutorotateToInterfaceOrientation(host::UIInterfaceOrientation orientation) const override;

private:
    // The game's root controller is the key window's root again; this host goes with it.
    void restoreRootViewController();

    std::shared_ptr<host::UIViewController> m_rootViewController;
    std::string m_unionTN;
    bool m_flag = false;
};

#endif
