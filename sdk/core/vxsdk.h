#ifndef SDK_CORE_VXSDK_H
#define SDK_CORE_VXSDK_H

#include "host/foundation/NSError.h"

#include <functional>
#include <memory>
#include <string>

class VXFacadeUI;

// The one object through which the host uses the account and payment SDK. The host
// configures it (application id and key, release flag, extension text), starts its
// initialisation, asks it to log the player in and to pay for an order, and forwards two
// application events (a URL opened into the application, the return to the foreground). The
// facade reports only through three notifications, each carrying a VXResult:
//   "vxsdk_init_result_notification"   the init reply, success on "VXCSH_000";
//   "vxsdk_login_result_notification"  every successful login, data {"sid": session id};
//   "vxsdk_logout_result_notification" the logout.
// Failed logins and payment outcomes are shown by the SDK's own views, never posted.
//
// Initialisation tries the configured account service base, the fallback base, then the
// configured one again while the transport fails; the first reply of any status ends it. After
// three transport failures the SDK shows its alert and posts nothing; a later initSDK starts
// afresh. Main thread only; every completion arrives on the main queue.
class vxsdk
{
public:
    static constexpr const char* kInitResultNotification = "vxsdk_init_result_notification";
    static constexpr const char* kLoginResultNotification = "vxsdk_login_result_notification";
    static constexpr const char* kLogoutResultNotification = "vxsdk_logout_result_notification";

    static constexpr int kInitAttempts = 3;
    // Time-outs of the init attempts to the configured base and to the fallback base.
    static constexpr double kConfiguredBaseTimeout = 6.0;
    static constexpr double kFallbackBaseTimeout = 8.0;

    static constexpr const char* kNetworkUnavailableMessage = "网络连接不可用,请稍后重试";
    static constexpr const char* kAlertButton = "确定";
    static constexpr const char* kInitialisingLabel = "正在初始化";
    static constexpr const char* kLogoutMessage = "注销成功";
    // Seconds a short message stays on screen.
    static constexpr double kShortMessageSeconds = 1.0;

    // What an Alipay URL opened into the application carries.
    enum class AlipayResultKind {
        kOrderPayment,
        kAuthorisation
    };
    using AlipayResultHandler = std::function<void(AlipayResultKind kind, const std::string& url)>;

    static vxsdk* getInstance();
    // Drops the facade; the next getInstance() starts as a new process would (the login and
    // order records are separate: VXLoginInfo::purge, VXPayInfo::purge).
    static void purge();

    // Configuration, stored for every later request; no other effect.
    void setAppId(const std::string& appId) { m_appId = appId; }
    void setAppKey(const std::string& appKey) { m_appKey = appKey; }
    void setIsRelease(bool isRelease) { m_isRelease = isRelease; }
    void setExt(const std::string& ext) { m_ext = ext; }
    const std::string& appId() const { return m_appId; }
    // Signs every request and enciphers the card data; never shown or logged.
    const std::string& appKey() const { return m_appKey; }
    bool isRelease() const { return m_isRelease; }
    const std::string& ext() const { return m_ext; }
    // The bundle identifier, taken when initialisation starts.
    const std::string& packageName() const { return m_packageName; }

    // True once an initialisation succeeded; the host calls initSDK only while it is false.
    bool isInit() const { return m_isInit; }
    // True from initSDK on and after any reply; only three transport failures end it, so that
    // a later initSDK can try again.
    bool isIniting() const { return m_isIniting; }
    // Init attempts of the current initialisation.
    int initNum() const { return m_initNum; }
    void initSDK();

    // Takes the host's account and password when both are non-blank and the SDK has no last
    // login of its own, then runs login().
    void loginWithAccount(const std::string& account, const std::string& password);
    // Starts an initialisation when none has been started, then presents the login container.
    void login();
    void logout();
    std::string sid() const;
    static const char* version() { return "2.2.2"; }

    // The automatic login from the last saved login.
    bool isAutoLogin();
    void autoLogin();
    bool autoLoginFlag() const { return m_autoLoginFlag; }
    void setAutoLoginFlag(bool allowed) { m_autoLoginFlag = allowed; }
    const std::string& account() const { return m_account; }
    const std::string& password() const { return m_password; }

    // The init request body.
    std::string createDataWithPackage(const std::string& packageName) const;

    // Fills the order record and presents the payment container.
    void payWithCpOrderId(const std::string& cpOrderId, const std::string& uid,
                          const std::string& goodsName, const std::string& price,
                          const std::string& gameName, const std::string& urlScheme);
    // A URL opened into the application: host "safepay" is an order-payment result, host
    // "platformapi" an authorisation result, both for the Alipay service; others are ignored.
    void parseAlipayResultWithApplication(const std::string& url,
                                          const std::string& sourceApplication);
    void weiXinPayWillEnterForeground();

    // An SDK container is on screen: set by login() and the payment entry, cleared by the
    // containers when they are dismissed.
    bool isDisplay() const { return m_isDisplay; }
    void setIsDisplay(bool display) { m_isDisplay = display; }

    // Where the SDK's views and plug-ins attach. Unset, the entries only record their input.
    void setLoginPresenter(std::function<void()> present) { m_presentLogin = std::move(present); }
    void setPaymentPresenter(std::function<void()> present)
    {
        m_presentPayment = std::move(present);
    }
    void setAlipayResultHandler(AlipayResultHandler handler)
    {
        m_alipayResult = std::move(handler);
    }
    void setIpaynowForegroundHandler(std::function<void()> handler)
    {
        m_ipaynowForeground = std::move(handler);
    }

    // The overlay and alert of the facade; a logging one until the program installs another.
    void setFacadeUI(std::shared_ptr<VXFacadeUI> ui);
    VXFacadeUI& facadeUI() const { return *m_ui; }

private:
    vxsdk();

    void sendInitRequest();
    void onInitReply(const std::string& base, const std::string& data,
                     const host::NSErrorPtr& error);
    void onAutoLoginReply(const std::string& data, const host::NSErrorPtr& error);

    std::string m_appId;
    std::string m_appKey;
    std::string m_packageName;
    std::string m_ext;
    bool m_isInit = false;
    bool m_isDisplay = false;
    bool m_isRelease = false;
    bool m_isIniting = false;
    bool m_autoLoginFlag = true;
    std::string m_account;
    std::string m_password;
    int m_initNum = 0;

    std::shared_ptr<VXFacadeUI> m_ui;
    std::function<void()> m_presentLogin;
    std::function<void()> m_presentPayment;
    AlipayResultHandler m_alipayResult;
    std::function<void()> m_ipaynowForeground;
};

#endif
