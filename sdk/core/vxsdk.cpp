/*
 * Drives the host's calls through initialisation, login, logout and payment, and hands results
 * back as notifications or on-screen messages. initSDK() sends a request whose reply comes back
 * through whileAlive() to onInitReply(), which stores the answering base in VXLoginInfo or tries
 * again. Automatic login takes two steps: isAutoLogin() must return true first, since it fills the
 * account and password that autoLogin() sends. The login and payment screens and the Alipay
 * handling are callbacks, and a missing one is logged.
 */
#include "sdk/core/vxsdk.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXFacadeUI.h"
#include "sdk/core/VXHttpTool.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXPayInfo.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/VXSendMsgToGame.h"
#include "sdk/core/VXStringTool.h"
#include "sdk/core/VXUserDefaultsTool.h"

#include "host/foundation/NSBundle.h"

#include "base/Log.h"

#include <cctype>
#include <optional>

namespace {
std::shared_ptr<vxsdk>& instanceSlot()
{
    static std::shared_ptr<vxsdk> s_instance;
    return s_instance;
}

// Replies of requests still in flight when the facade is dropped reach nobody.
template <typename Handler>
host::NSURLConnection::CompletionHandler whileAlive(Handler handler)
{
    // The handler is tied to the facade now in the slot, so a reply that arrives after a purge
    // does not reach a newly made facade either.
    std::weak_ptr<vxsdk> facade = instanceSlot();
    return [facade, handler](const host::NSHTTPURLResponse&, const std::string& data,
                             const host::NSErrorPtr& error) {
        // The lock holds the facade for the whole handler, even if an observer it notifies calls
        // purge().
        if (std::shared_ptr<vxsdk> alive = facade.lock())
        {
            handler(*alive, data, error);
        }
    };
}

// The host part of a URL ("safepay" of "scheme://safepay/?..."), lower-case.
std::string hostOfURL(const std::string& url)
{
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos)
    {
        return "";
    }
    // With no "/", "?" or "#" after the scheme the count is still huge, and substr() takes the
    // rest of the text.
    std::string authority =
        url.substr(scheme + 3, url.find_first_of("/?#", scheme + 3) - (scheme + 3));
    const std::size_t user = authority.rfind('@');
    if (user != std::string::npos)
    {
        authority = authority.substr(user + 1);
    }
    std::string host = authority.substr(0, authority.find(':'));
    for (char& c : host)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return host;
}
}

vxsdk* vxsdk::getInstance()
{
    std::shared_ptr<vxsdk>& slot = instanceSlot();
    if (!slot)
    {
        slot.reset(new vxsdk());
    }
    return slot.get();
}

void vxsdk::purge()
{
    instanceSlot().reset();
}

vxsdk::vxsdk()
    : m_ui(std::make_shared<VXFacadeUI>())
{}

void vxsdk::setFacadeUI(std::shared_ptr<VXFacadeUI> ui)
{
    // A null argument brings back the default, because m_ui is used without a check elsewhere.
    m_ui = ui ? std::move(ui) : std::make_shared<VXFacadeUI>();
}

void vxsdk::initSDK()
{
    if (m_isIniting || m_isInit)
    {
        return;
    }
    m_isIniting = true;
    m_initNum = 0;
    m_packageName = host::NSBundle::mainBundle()->bundleIdentifier();
    m_ui->showProgress(kInitialisingLabel);
    sendInitRequest();
}

void vxsdk::sendInitRequest()
{
    const int attempt = ++m_initNum;
    // Odd attempts go to the configured base and even ones to the fallback: 1, 3, 5 against 2, 4.
    // Each kind has its own timeout.
    const bool toConfiguredBase = attempt % 2 == 1;
    const std::string base = toConfiguredBase
                                 ? VXConstant::getBaseAuthUrl()
                                 : VXSDKSettings::shared()->fallbackAccountServiceURL();
    VXHttpTool::sendPOST(
        base + VXConstant::kInitPath, createDataWithPackage(m_packageName),
        toConfiguredBase ? kConfiguredBaseTimeout : kFallbackBaseTimeout,
        whileAlive([base](vxsdk& facade, const std::string& data, const host::NSErrorPtr& error) {
            // The base travels with the request so that the reply is credited to the address that
            // gave it.
            facade.onInitReply(base, data, error);
        }));
}

void vxsdk::onInitReply(const std::string& base, const std::string& data,
                        const host::NSErrorPtr& error)
{
    VXReply reply(data, error);
    if (reply.isTransportError())
    {
        // Only a transport error leads to another attempt; m_initNum already counts the one that
        // just failed. A reply of any status ends the series.
        if (m_initNum < kInitAttempts)
        {
            sendInitRequest();
            return;
        }
        m_ui->hideProgress();
        m_ui->showAlert("", kNetworkUnavailableMessage, kAlertButton);
        // No notification follows, so the host would wait for ever: the next initSDK (the
        // shell's, when the application becomes active again) starts afresh.
        m_isIniting = false;
        base::Log::write("sdk: the account service did not answer " +
                         std::to_string(kInitAttempts) + " init attempts (" +
                         error->localizedDescription() + ")");
        return;
    }
    const bool initialised = reply.statusIs(VXReply::kInitialised);
    if (initialised)
    {
        // Stored before the notification below, because observers run at once and may call login()
        // from there.
        VXLoginInfo* login = VXLoginInfo::getInstance();
        login->setAuthUrl(base);
        login->setShowSMZ(reply.stringForKey("showSMZ"));
        m_isInit = true;
    }
    m_ui->hideProgress();
    VXSendMsgToGame::sendMsgToGameWithStatus(initialised, reply.msg(), "", kInitResultNotification);
}

void vxsdk::loginWithAccount(const std::string& account, const std::string& password)
{
    // The host's credentials are recorded only while no last-login record exists;
    // deleteSelectedAccount() leaves such a record behind, so it still blocks them.
    if (!VXStringTool::isBlankString(account) && !VXStringTool::isBlankString(password) &&
        !VXUserDefaultsTool::getLastLoginInfo())
    {
        VXLoginInfo* login = VXLoginInfo::getInstance();
        login->setAccount(account);
        login->setPassword(password);
    }
    login();
}

void vxsdk::login()
{
    if (!m_isInit && !m_isIniting)
    {
        initSDK();
    }
    m_isDisplay = true;
    if (m_presentLogin)
    {
        m_presentLogin();
    }
    else
    {
        base::Log::write("sdk: no login container to present");
    }
}

void vxsdk::logout()
{
    // Only the session id goes; the saved last login stays, so isAutoLogin() can still succeed
    // afterwards.
    VXLoginInfo::clearSid();
    VXSendMsgToGame::sendMsgToGameWithStatus(true, kLogoutMessage, "", kLogoutResultNotification);
}

std::string vxsdk::sid() const
{
    return VXLoginInfo::getInstance()->sid();
}

bool vxsdk::isAutoLogin()
{
    if (!m_autoLoginFlag)
    {
        return false;
    }
    std::optional<VXUserDefaultsTool::Dictionary> last = VXUserDefaultsTool::getLastLoginInfo();
    if (!last)
    {
        return false;
    }
    // operator[] on this local copy gives an empty text for a missing entry, which the blank test
    // then rejects.
    const std::string account = (*last)["account"];
    const std::string enciphered = (*last)["password"];
    if (VXStringTool::isBlankString(account) || VXStringTool::isBlankString(enciphered))
    {
        return false;
    }
    const std::string password = VXUserDefaultsTool::decipherSavedPassword(enciphered);
    if (password.empty())
    {
        // Logging in with an empty password can only fail.
        base::Log::write(
            "sdk: the saved password of the last login does not decipher; no automatic login");
        return false;
    }
    // Set only once every check has passed; autoLogin() reads both fields without checks of its
    // own.
    m_account = account;
    m_password = password;
    return true;
}

void vxsdk::autoLogin()
{
    m_ui->showProgress("自动登录中(" + m_account + ")");
    VXHttpTool::sendAsynchronousHttpRequestWithURL(
        VXConstant::loginAppendURL(VXConstant::kLoginPath),
        VXCreateRequestData().createDataWithAccountAndPassword(m_account, m_password),
        whileAlive([](vxsdk& facade, const std::string& data, const host::NSErrorPtr& error) {
            facade.onAutoLoginReply(data, error);
        }));
}

void vxsdk::onAutoLoginReply(const std::string& data, const host::NSErrorPtr& error)
{
    VXReply reply(data, error);
    if (reply.isTransportError())
    {
        m_ui->hideProgress();
        m_ui->showAlert("", kNetworkUnavailableMessage, kAlertButton);
        return;
    }
    // A login without a session id cannot enter the game: it fails like any other status.
    if (reply.statusIs(VXReply::kLoggedIn) && reply.hasSession())
    {
        // The error count and session id are in place before the post, so an observer that calls
        // sid() at once gets the new one.
        VXLoginInfo::getInstance()->setErrorCount(0);
        VXLoginInfo::updateSid(reply.sid());
        Json::Value data(Json::objectValue);
        data["sid"] = reply.sid();
        VXSendMsgToGame::sendMsgToGameWithStatus(true, reply.msg(), data, kLoginResultNotification);
        m_ui->hideProgress();
        return;
    }
    // Any other status ends here with the service's text on screen; this method posts no
    // notification for it.
    m_ui->hideProgress();
    m_ui->showMessage(reply.msg(), kShortMessageSeconds);
}

std::string vxsdk::createDataWithPackage(const std::string& packageName) const
{
    return VXCreateRequestData().createDataWithPackage(packageName);
}

void vxsdk::payWithCpOrderId(const std::string& cpOrderId, const std::string& uid,
                             const std::string& goodsName, const std::string& price,
                             const std::string& gameName, const std::string& urlScheme)
{
    m_isDisplay = true;
    // Filled before the callback runs, because the payment views read the order from VXPayInfo.
    VXPayInfo::getInstance()->fill(cpOrderId, uid, goodsName, price, gameName, urlScheme);
    if (m_presentPayment)
    {
        m_presentPayment();
    }
    else
    {
        base::Log::write("sdk: no payment container to present");
    }
}

void vxsdk::parseAlipayResultWithApplication(const std::string& url,
                                             const std::string& sourceApplication)
{
    const std::string host = hostOfURL(url);
    AlipayResultKind kind;
    if (host == "safepay")
    {
        kind = AlipayResultKind::kOrderPayment;
    }
    else if (host == "platformapi")
    {
        kind = AlipayResultKind::kAuthorisation;
    }
    else
    {
        return;
    }
    if (m_alipayResult)
    {
        m_alipayResult(kind, url);
    }
    else
    {
        base::Log::write("sdk: no Alipay service to hand a result to");
    }
}

void vxsdk::weiXinPayWillEnterForeground()
{
    // Without a callback the call does nothing and, unlike the login, payment and Alipay entries,
    // logs nothing.
    if (m_ipaynowForeground)
    {
        m_ipaynowForeground();
    }
}
