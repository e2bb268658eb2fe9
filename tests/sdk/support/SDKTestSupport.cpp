/*
 * Gives each SDK test a known starting state and records what the SDK does. SDKTest::SetUp creates
 * an SDKEnvironment on the test's folder, which isolates the host services, resets the SDK's
 * shared objects and observes its requests; the facade then gets a RecordingFacadeUI. A configure
 * call fills in the settings and the facade before the SDK is used. The shared objects outlive a
 * test, so they are reset both when the environment is made and when it goes.
 */
#include "sdk/support/SDKTestSupport.h"

#include "sdk/core/VXHttpTool.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXPayInfo.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/vxsdk.h"

#include "host/device/NetworkInterfaces.h"
#include "host/device/UIDevice.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/foundation/NSPropertyListSerialization.h"

namespace sdktest {

namespace {
// The two literals are joined at compile time, so GC_SOURCE_DIR has to be defined as a quoted
// string.
const std::string kSamplePackage = GC_SOURCE_DIR "/sample";

void resetSDK()
{
    vxsdk::purge();
    VXLoginInfo::purge();
    VXPayInfo::purge();
    VXSDKSettings::purge();
    // The observer holds a pointer to the environment that set it and must not stay behind when
    // that environment is destroyed.
    VXHttpTool::setRequestObserver(nullptr);
}
}

void RecordingFacadeUI::showProgress(const std::string& label)
{
    // All calls go into one list with a leading word for the kind, so a test can check the order
    // of progress, messages and alerts together.
    events.push_back("progress " + label);
}

void RecordingFacadeUI::hideProgress()
{
    events.push_back("hide");
}

void RecordingFacadeUI::showMessage(const std::string& text, double seconds)
{
    events.push_back("message " + text);
    // The duration is kept apart from the event text, and only the latest one is remembered.
    lastMessageSeconds = seconds;
}

void RecordingFacadeUI::showAlert(const std::string& title, const std::string& message,
                                  const std::string& button)
{
    events.push_back("alert " + title + "|" + message + "|" + button);
}

// Listens to the three result notifications of the facade and turns each into a VXResult on
// arrival, so received holds them in the order they were posted.
NotificationRecorder::NotificationRecorder()
{
    for (const char* name : {vxsdk::kInitResultNotification, vxsdk::kLoginResultNotification,
                             vxsdk::kLogoutResultNotification})
    {
        host::NSNotificationCenter::defaultCenter()->addObserver(
            this, name, [this](const host::NSNotification& notification) {
                received.push_back({notification.name, VXResult::fromNotification(notification)});
            });
    }
}

NotificationRecorder::~NotificationRecorder()
{
    // The recorder is the key under which all three callbacks were added, so one call removes
    // them. They write to received and must not outlive it.
    host::NSNotificationCenter::defaultCenter()->removeObserver(this);
}

std::vector<NotificationRecorder::Received>
NotificationRecorder::named(const std::string& name) const
{
    // The matches are copies in order of arrival; the list is empty when none came.
    std::vector<Received> found;
    for (const Received& entry : received)
    {
        if (entry.name == name)
        {
            found.push_back(entry);
        }
    }
    return found;
}

// The order matters: the host services are isolated before anything uses them, and the settings
// value and the observer come after resetSDK, which would otherwise wipe both.
SDKEnvironment::SDKEnvironment(const std::string& root)
{
    hosttest::isolateHostServices(root);
    host::NSBundle::setMainBundlePath(kSamplePackage);
    fixDevice();
    resetSDK();
    // The first name is the setting's key in VXSDKSettings; the second, unqualified one is the
    // tests' own value for it.
    VXSDKSettings::shared()->setValue(VXSDKSettings::kSavedPasswordKey, kSavedPasswordKey);
    VXHttpTool::setRequestObserver(
        [this](const host::NSURLRequest& request) { m_sent.push_back(request); });
}

SDKEnvironment::~SDKEnvironment()
{
    // Replies still in flight land on the main queue, which goes with the host services.
    resetSDK();
    // The device and address overrides are undone before the host services are restored, leaving
    // the next test the machine's own values.
    host::UIDevice::currentDevice()->resetToMachineValues();
    host::NetworkInterfaces::clearAddressOverrides();
    hosttest::restoreHostServices();
}

// Fixed values make the device data in requests the same on every machine.
void SDKEnvironment::fixDevice()
{
    host::UIDevice* device = host::UIDevice::currentDevice();
    device->setSystemVersion("9.0");
    device->setIdentifierForVendor(std::string("VENDOR-0001"));
    device->setAdvertisingIdentifier("IDFA-0001");
    host::NetworkInterfaces::setAddressForInterface("en0", "192.168.1.20");
}

void SDKTest::SetUp()
{
    m_environment = std::make_unique<SDKEnvironment>(m_folder.path());
    m_ui = std::make_shared<RecordingFacadeUI>();
    // The environment's constructor purges the facade, so the recording UI has to be set
    // afterwards or it would be lost with the old instance.
    vxsdk::getInstance()->setFacadeUI(m_ui);
}

void SDKTest::TearDown()
{
    m_environment.reset();
}

void SDKEnvironment::configureAsTheShell(const std::string& configuredService,
                                         const std::string& fallbackService, bool release)
{
    VXSDKSettings* settings = VXSDKSettings::shared();
    // A failed load returns from this function only: the facade then stays unconfigured while the
    // calling test goes on.
    ASSERT_TRUE(settings->loadFile(kSamplePackage + "/" + VXSDKSettings::kFileName));
    // Only the address that belongs to the chosen mode is replaced: with release true the account
    // service, otherwise the test service. The other keeps the value from the file.
    settings->setValue(release ? VXSDKSettings::kAccountServiceURL : VXSDKSettings::kTestServiceURL,
                       configuredService);
    settings->setValue(VXSDKSettings::kFallbackAccountServiceURL, fallbackService);
    // This has to be stored before the facade is configured, because the facade's mode is read
    // back from the settings.
    settings->setValue(VXSDKSettings::kIsRelease, release);

    configureFacadeAsTheShell(kSamplePackage);
}

// Reads the application id, key and mode from the settings, which must be loaded already; only the
// channel comes from the package's config.plist.
void SDKEnvironment::configureFacadeAsTheShell(const std::string& package)
{
    VXSDKSettings* settings = VXSDKSettings::shared();
    const Json::Value config =
        host::NSPropertyListSerialization::dictionaryWithContentsOfFile(package + "/config.plist");
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setAppId(settings->appId());
    sdk->setAppKey(settings->appKey());
    sdk->setIsRelease(settings->isRelease());
    // A channelId of "ch1" and a subChannel of "sub1" give "ch1|sub1", the form that configure()
    // sets directly.
    sdk->setExt(config["channelId"].asString() + "|" + config["subChannel"].asString());
}

void SDKEnvironment::configure(const std::string& accountService, const std::string& paymentService,
                               const std::string& fallbackService, bool release)
{
    VXSDKSettings* settings = VXSDKSettings::shared();
    settings->setValue(VXSDKSettings::kAccountServiceURL, accountService);
    settings->setValue(VXSDKSettings::kPaymentServiceURL, paymentService);
    // The test service gets the same address as the account service, so requests reach the same
    // server whether release is true or false.
    settings->setValue(VXSDKSettings::kTestServiceURL, accountService);
    settings->setValue(VXSDKSettings::kFallbackAccountServiceURL, fallbackService);
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setAppId(kAppId);
    sdk->setAppKey(kAppKey);
    sdk->setIsRelease(release);
    sdk->setExt("ch1|sub1");
}

bool SDKTest::pumpUntil(const std::function<bool()>& done)
{
    // The wait is capped at 20 seconds, so a reply that never comes fails the test instead of
    // hanging it.
    return hosttest::pumpUntil(done, 20.0);
}

std::string SDKTest::documentsFolder() const
{
    return host::NSFileManager::documentsDirectory();
}

Json::Value jsonOf(const std::string& body)
{
    Json::Value value;
    // The parser's verdict is not passed on, so callers should check the members they need.
    host::NSJSONSerialization::JSONObjectWithData(body, value);
    return value;
}

} // namespace sdktest
