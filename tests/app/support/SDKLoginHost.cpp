/*
 * Starts the game host, then configures and initialises the account SDK and logs in as soon as the
 * initialisation succeeds. Two notification observers carry the SDK's answers into one record
 * shared by the process, which the static accessors read. That record outlives the host, so forget
 * must be called between runs that are to be judged apart.
 */
#include "app/support/SDKLoginHost.h"

#include "sdk/support/SDKTestSupport.h"

#include "sdk/core/VXResult.h"
#include "sdk/core/vxsdk.h"

#include "base/Log.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSNotificationCenter.h"

namespace apptest {

namespace {

struct Heard
{
    bool initialised = false;
    int logins = 0;
    std::string sid;
};

Heard& heard()
{
    static Heard s_heard;
    return s_heard;
}

} // namespace

SDKLoginHost::~SDKLoginHost()
{
    // The observers are registered under this pointer, so they must go with the object.
    host::NSNotificationCenter::defaultCenter()->removeObserver(this);
}

bool SDKLoginHost::applicationDidFinishLaunchingWithOptions(host::UIApplication* application,
                                                            const Json::Value& options)
{
    if (!GameHostDelegate::applicationDidFinishLaunchingWithOptions(application, options))
    {
        return false;
    }
    sdktest::SDKEnvironment::configureFacadeAsTheShell(host::NSBundle::mainBundle()->bundlePath());
    host::NSNotificationCenter* center = host::NSNotificationCenter::defaultCenter();
    // Both observers are in place before initSDK is called, so an answer that comes at once is
    // heard too.
    center->addObserver(
        this, vxsdk::kInitResultNotification, [](const host::NSNotification& notification) {
            std::shared_ptr<const VXResult> result = VXResult::fromNotification(notification);
            base::Log::write(std::string("sdkhost: initialised ") +
                             (result && result->isSuccess ? "yes" : "no"));
            if (result && result->isSuccess)
            {
                heard().initialised = true;
                // the shell logs in once the update road has run; here at once
                vxsdk::getInstance()->loginWithAccount("", "");
            }
        });
    center->addObserver(
        this, vxsdk::kLoginResultNotification, [](const host::NSNotification& notification) {
            std::shared_ptr<const VXResult> result = VXResult::fromNotification(notification);
            // Failed logins count as well; a missing result or a missing sid leaves an empty
            // session id.
            heard().logins++;
            heard().sid = result ? result->data["sid"].asString() : "";
            // Only the length is written: sid-1 is logged as 5 characters.
            base::Log::write("sdkhost: logged in with a session of " +
                             std::to_string(heard().sid.size()) + " characters");
        });
    vxsdk::getInstance()->initSDK();
    return true;
}

bool SDKLoginHost::initialised()
{
    return heard().initialised;
}

int SDKLoginHost::loginNotifications()
{
    return heard().logins;
}

const std::string& SDKLoginHost::lastSid()
{
    return heard().sid;
}

void SDKLoginHost::forget()
{
    heard() = Heard();
}

} // namespace apptest
