#ifndef HOST_PLUGINS_IPAYNOWPLUGIN_H
#define HOST_PLUGINS_IPAYNOWPLUGIN_H

#include <memory>
#include <string>

namespace host {

class PaymentSandboxViewController;
class UIViewController;

// Who hears how an Ipaynow payment ended: the result (IpaynowPlugin::Result), an error code
// and an error message (both empty on success).
class IpaynowPluginDelegate
{
public:
    virtual ~IpaynowPluginDelegate() = default;
    virtual void IpaynowPluginResult(int result, const std::string& errorCode,
                                     const std::string& errorInfo) = 0;
};

// The Ipaynow plug-in, which pays the pay data the payment service signed through the WeChat
// wallet. On the device the plug-in shows its screen over the given controller, the player
// goes to the wallet and back, and the plug-in learns the outcome when the application
// returns to the foreground and tells it so (willEnterForeground); only then does its
// delegate (held weakly) hear the result. Here the wallet is a sandbox that shows the order
// and lets the player (or the outcome PaymentPluginSettings scripts) choose the result; the
// application then goes to the background and comes back, and the delegate hears the result
// on the run-loop turn after the plug-in heard of the return (or after the return, logged,
// when the application does not tell it). Pay data or a scheme that is empty, or no
// controller to show over, start nothing: the delegate hears a failure on the next turn.
// Main thread only; one payment at a time.
class IpaynowPlugin
{
public:
    enum Result {
        kResultFail = 0,
        kResultSuccess = 1,
        kResultCancel = 2,
        kResultUnknown = 3
    };

    static constexpr const char* kLogoText = "现在支付 · 提供技术支持";

    static IpaynowPlugin* sharedPlugin();
    // Forgets the payment under way (tests start afresh).
    static void purge();

    // Whether the plug-in's screen leaves out its maker's line.
    void setLogoTextHidden(bool hidden) { m_logoTextHidden = hidden; }
    bool isLogoTextHidden() const { return m_logoTextHidden; }

    // False when the payment could not start.
    bool pay(const std::string& payData, const std::string& scheme,
             UIViewController* viewController, std::weak_ptr<IpaynowPluginDelegate> delegate);
    // The application is back in the foreground.
    void willEnterForeground();

    bool isPaying() const;
    // The sandbox while it shows.
    std::shared_ptr<PaymentSandboxViewController> sandbox() const { return m_sandbox.lock(); }

    // An outcome as the sandbox and the settings write it: "<result> [<code> [<message>]]".
    struct Outcome
    {
        int result = kResultFail;
        std::string errorCode;
        std::string errorInfo;
    };
    static bool parseOutcome(const std::string& text, Outcome* outcome);

private:
    IpaynowPlugin() = default;
    void leaveForWallet(const std::string& outcome);
    void deliver();
    static void failSoon(std::weak_ptr<IpaynowPluginDelegate> delegate, const std::string& code,
                         const std::string& message);

    enum class Phase {
        kIdle,
        kShowing,
        // the outcome waits for the return to the foreground
        kAwaitingReturn,
        // the delegate hears it on the next turn
        kResultQueued,
    };

    bool m_logoTextHidden = false;
    Phase m_phase = Phase::kIdle;
    Outcome m_outcome;
    std::weak_ptr<IpaynowPluginDelegate> m_delegate;
    std::weak_ptr<PaymentSandboxViewController> m_sandbox;
};

} // namespace host

#endif
