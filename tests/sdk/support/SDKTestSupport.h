#ifndef TESTS_SDK_SUPPORT_SDKTESTSUPPORT_H
#define TESTS_SDK_SUPPORT_SDKTESTSUPPORT_H

#include "sdk/core/VXFacadeUI.h"
#include "sdk/core/VXResult.h"
#include "loopback/AccountService.h"
#include "host/net/NSURLRequest.h"
#include "host/support/HostTestSupport.h"
#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sdktest {

// The application id and key of the test vectors.
constexpr const char* kAppId = "1001";
constexpr const char* kAppKey = "12345678";
constexpr const char* kSavedPasswordKey = "abcdef12345";

// What the facade showed, in order: "progress <label>", "hide", "message <text>",
// "alert <title>|<message>|<button>".
class RecordingFacadeUI : public VXFacadeUI
{
public:
    void showProgress(const std::string& label) override;
    void hideProgress() override;
    void showMessage(const std::string& text, double seconds) override;
    void showAlert(const std::string& title, const std::string& message,
                   const std::string& button) override;

    std::vector<std::string> events;
    double lastMessageSeconds = 0;
};

// The results of the SDK's three notifications, as the host receives them.
class NotificationRecorder
{
public:
    NotificationRecorder();
    ~NotificationRecorder();
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    struct Received
    {
        std::string name;
        std::shared_ptr<const VXResult> result;
    };
    std::vector<Received> received;

    std::vector<Received> named(const std::string& name) const;
};

// The SDK's side of a test, for as long as the object lives: the host's services isolated in
// the folder (user defaults, main queue, only 127.0.0.1 reachable), a device with fixed
// identifiers and en0 address, the SDK's singletons and settings fresh (the saved-password key
// of the vectors set), the sent requests observed. Everything is undone when it goes.
class SDKEnvironment
{
public:
    explicit SDKEnvironment(const std::string& root);
    ~SDKEnvironment();
    SDKEnvironment(const SDKEnvironment&) = delete;
    SDKEnvironment& operator=(const SDKEnvironment&) = delete;

    // The device's fixed identifiers and en0 address, on system version 9.0 (again, after a
    // test changed the device).
    static void fixDevice();

    // Configures the facade as the shell does at launch: the SDK settings of the bundled
    // sample package with its service addresses pointed at the loopback services, the
    // application id, key and release flag from them, and "channelId|subChannel" of the
    // package's config.plist as the extension text.
    static void configureAsTheShell(const std::string& configuredService,
                                    const std::string& fallbackService, bool release = false);
    // The facade's part of that: the application id, key and release flag of the SDK settings
    // as they stand, the extension text from the package's config.plist.
    static void configureFacadeAsTheShell(const std::string& package);
    // Points the facade and the settings at the services directly (id and key of the vectors).
    static void configure(const std::string& accountService, const std::string& paymentService,
                          const std::string& fallbackService, bool release);

    const std::vector<host::NSURLRequest>& sentRequests() const { return m_sent; }

private:
    std::vector<host::NSURLRequest> m_sent;
};

// One test of the SDK's core: the SDK's environment in a scratch folder with a recording UI on
// the facade.
class SDKTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void configureAsTheShell(const std::string& configuredService,
                             const std::string& fallbackService, bool release = false)
    {
        SDKEnvironment::configureAsTheShell(configuredService, fallbackService, release);
    }
    void configure(const std::string& accountService, const std::string& paymentService,
                   const std::string& fallbackService, bool release)
    {
        SDKEnvironment::configure(accountService, paymentService, fallbackService, release);
    }

    // Pumps the main queue until `done` (bounded by real time, a guard against a hang).
    bool pumpUntil(const std::function<bool()>& done);

    RecordingFacadeUI& ui() { return *m_ui; }
    const std::vector<host::NSURLRequest>& sentRequests() const
    {
        return m_environment->sentRequests();
    }
    std::string documentsFolder() const;

    gctest::ScratchFolder m_folder;
    std::unique_ptr<SDKEnvironment> m_environment;
    std::shared_ptr<RecordingFacadeUI> m_ui;
};

// A body's JSON object (null when it is none).
Json::Value jsonOf(const std::string& body);

} // namespace sdktest

#endif
