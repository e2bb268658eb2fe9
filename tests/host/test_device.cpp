/*
 * Exercises the device side of the host: version and idiom, screen and profiles, credentials,
 * pasteboard, URLs, notifications and network state. Nearly all of it sits in process-wide
 * objects, so the fixture points the services at a scratch folder before a test and undoes the
 * changes afterwards. Device values can come from a test's setter, from the settings or from the
 * machine, in that order of precedence where the tests compare them. The keyring test at the end
 * works without the fixture, since it needs the desktop's own credential backend, and cleans up by
 * itself.
 */
#include "host/device/CredentialStore.h"
#include "host/device/DeviceProfile.h"
#include "host/device/LocalNotificationCenter.h"
#include "host/device/NetworkInterfaces.h"
#include "host/device/UIDevice.h"
#include "host/device/UIPasteboard.h"
#include "host/device/UIScreen.h"
#include "host/device/URLOpener.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/Settings.h"
#include "host/net/Reachability.h"
#include "host/support/HostTestSupport.h"

#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "common/LogCapture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The members are built before SetUp() and destroyed after TearDown(), so the scratch folder
// outlives the services that were pointed at it.
class DeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hosttest::isolateHostServices(m_folder.path());
        host::UIDevice::currentDevice()->resetToMachineValues();
    }
    // Runs even when an ASSERT ended the test early. The tests that change the screen, the
    // pasteboard's sink or the reachability probe put those back at their own end.
    void TearDown() override
    {
        host::UIDevice::currentDevice()->resetToMachineValues();
        host::NetworkInterfaces::clearAddressOverrides();
        host::URLOpener::shared()->clearOpenedURLs();
        host::LocalNotificationCenter::shared()->clearRecords();
        hosttest::restoreHostServices();
    }

    gctest::ScratchFolder m_folder;
    gctest::LogCapture m_log;
};

TEST_F(DeviceTest, VersionTextsReadAsDecimalsLikeThePlatform)
{
    // Reading stops at the second point, so "7.1.2" counts as 7.1. Leading blanks are skipped, and
    // a text without a leading number gives 0 rather than an error.
    const std::pair<const char*, double> cases[] = {
        {"7.1.2", 7.1},  {"8.0", 8.0}, {"8", 8.0},  {"6.0", 6.0},
        {" 10.3", 10.3}, {"", 0},      {"beta", 0}, {"12.", 12.0},
    };
    for (const auto& c : cases)
    {
        EXPECT_DOUBLE_EQ(c.second, host::UIDevice::decimalValueOf(c.first))
            << '"' << c.first << '"';
    }
    host::UIDevice* device = host::UIDevice::currentDevice();
    host::Settings::hostSettings()->setValue(host::Settings::kSystemVersion, "7.1");
    EXPECT_EQ("7.1", device->systemVersion());
    // The settings still say "7.1" here, so this shows that a value set in code wins over them.
    device->setSystemVersion("8.0");
    EXPECT_DOUBLE_EQ(8.0, device->systemVersionNumber());
    device->resetToMachineValues();
    host::Settings::hostSettings()->removeValue(host::Settings::kSystemVersion);
    // With the set value and the setting both gone, the machine's own version is left. The test
    // cannot know it, so it only asks for a positive number.
    EXPECT_GT(device->systemVersionNumber(), 0);
}

TEST_F(DeviceTest, IdiomFromSettingsOrSetByTests)
{
    host::UIDevice* device = host::UIDevice::currentDevice();
    EXPECT_EQ(host::UIDevice::kIdiomPhone, device->userInterfaceIdiom());
    // The setting takes effect without a reset, although the idiom has already been asked for
    // once, and the model name follows it.
    host::Settings::hostSettings()->setValue(host::Settings::kInterfaceIdiom, "pad");
    EXPECT_EQ(host::UIDevice::kIdiomPad, device->userInterfaceIdiom());
    EXPECT_EQ("iPad", device->model());
    // The settings still say "pad", and the value set in code goes before them.
    device->setUserInterfaceIdiom(host::UIDevice::kIdiomUnspecified);
    EXPECT_EQ(host::UIDevice::kIdiomUnspecified, device->userInterfaceIdiom());
}

TEST_F(DeviceTest, IdentifiersAreStableAndReplaceable)
{
    host::UIDevice* device = host::UIDevice::currentDevice();
    EXPECT_FALSE(device->machine().empty());
    // A machine may have no vendor identifier, so its form is checked only when there is one.
    if (auto vendor = device->identifierForVendor())
    {
        // The length of a UUID as text: 32 hex digits and 4 hyphens.
        EXPECT_EQ(36u, vendor->size());
        EXPECT_EQ(vendor, device->identifierForVendor());
        EXPECT_NE(*vendor, device->advertisingIdentifier());
    }
    // No value stands for a device without the identifier; it must not be replaced by the
    // machine's own on the next call.
    device->setIdentifierForVendor(std::nullopt);
    EXPECT_FALSE(device->identifierForVendor());
    device->setAdvertisingIdentifier("");
    EXPECT_EQ("", device->advertisingIdentifier());
}

TEST_F(DeviceTest, InterfaceAddresses)
{
    // Asks the real machine, whose loopback interface is expected to be called "lo". A name that
    // no interface has gives an empty text.
    EXPECT_EQ("127.0.0.1", host::NetworkInterfaces::ipv4AddressOfInterface("lo"));
    EXPECT_EQ("", host::NetworkInterfaces::ipv4AddressOfInterface("no-such-interface0"));
    // The override answers for an interface the machine need not have. TearDown() clears it.
    host::NetworkInterfaces::setAddressForInterface("en0", "192.168.1.20");
    EXPECT_EQ("192.168.1.20", host::NetworkInterfaces::ipv4AddressOfInterface("en0"));
}

TEST_F(DeviceTest, ScreenBoundsAndScale)
{
    host::UIScreen* screen = host::UIScreen::mainScreen();
    screen->setBounds(host::CGRect::make(0, 0, 1024, 768));
    screen->setScale(2);
    EXPECT_EQ(host::CGRect::make(0, 0, 1024, 768), screen->bounds());
    EXPECT_EQ(2, screen->scale());
    // A scale of 0 is taken as 1. Sizes in points come from dividing pixels by the scale, so 0
    // must not get through.
    screen->setScale(0);
    EXPECT_EQ(1, screen->scale());
    // Leaves 1136 x 640 points at scale 1, the same state in which the profile test leaves the
    // screen.
    screen->setBounds(host::CGRect::make(0, 0, 1136, 640));
}

TEST_F(DeviceTest, ProfilesSetTheScreenAndTheDeviceTheLayoutsRead)
{
    struct Case
    {
        // The frame in pixels, held landscape.
        int width, height;
        const char* profile;
        double scale;
        const char* machine;
    };
    const Case cases[] = {
        {960, 640, "phone4", 2, "iPhone4,1"},     {1136, 640, "phone5", 2, "iPhone5,2"},
        {1334, 750, "phone6", 2, "iPhone7,2"},    {1024, 768, "pad", 1, "iPad2,1"},
        {2048, 1536, "pad-retina", 2, "iPad3,4"},
    };
    host::UIScreen* screen = host::UIScreen::mainScreen();
    host::UIDevice* device = host::UIDevice::currentDevice();
    // Must come before the loop: from version 8 on the bounds follow the landscape frame, as the
    // rows expect, while an older version would turn them.
    device->setSystemVersion("8.4");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.profile);
        host::DeviceProfile profile = host::DeviceProfile::forFrameSize(c.width, c.height);
        EXPECT_EQ(profile.name, c.profile);
        profile.apply();
        EXPECT_EQ(screen->scale(), c.scale);
        // Points are pixels divided by the scale: 1136 x 640 at scale 2 gives 568 x 320, and 2048
        // x 1536 gives the same 1024 x 768 as the pad at scale 1.
        EXPECT_EQ(screen->bounds(),
                  host::CGRect::make(0, 0, c.width / c.scale, c.height / c.scale));
        // the mode is the screen's pixels, portrait
        EXPECT_EQ(screen->currentMode().size.width, c.height);
        EXPECT_EQ(screen->currentMode().size.height, c.width);
        EXPECT_EQ(device->machine(), c.machine);
    }
    // The last row applied was a pad, so the device must now say so.
    EXPECT_EQ(device->userInterfaceIdiom(), host::UIDevice::kIdiomPad);
    // below 8 the bounds are portrait
    device->setSystemVersion("7.1");
    // The same 1024 x 768 points as before, with the sides exchanged; no profile is applied again,
    // so the bounds are worked out from the version when they are asked for.
    EXPECT_EQ(screen->bounds(), host::CGRect::make(0, 0, 768, 1024));
    // a size no device has: points are pixels, and the machine is the host's own
    device->resetToMachineValues();
    host::DeviceProfile desktop = host::DeviceProfile::forFrameSize(800, 600);
    EXPECT_EQ(desktop.name, "desktop");
    desktop.apply();
    EXPECT_EQ(screen->scale(), 1);
    // The reset has brought back the machine's own version, on which the direction of bounds()
    // depends, so the landscape rectangle is read from interfaceBounds().
    EXPECT_EQ(screen->interfaceBounds(), host::CGRect::make(0, 0, 800, 600));
    EXPECT_NE(device->machine(), "iPad3,4");
    EXPECT_FALSE(host::DeviceProfile::named("phone3"));
    // Applying a phone profile first replaces what the desktop profile set; the scale and bounds
    // are then put to plain pixels for the tests that follow.
    host::DeviceProfile::forFrameSize(1136, 640).apply();
    screen->setScale(1);
    screen->setBounds(host::CGRect::make(0, 0, 1136, 640));
    device->resetToMachineValues();
}

TEST_F(DeviceTest, CredentialsLiveInAPrivateFileAndNeverInTheLog)
{
    host::CredentialStore* store = host::CredentialStore::shared();
    // Stops the test here if another backend was chosen, before a test password can be written
    // into a user's keyring.
    ASSERT_EQ(host::CredentialStore::kPrivateFile, store->backend());
    const std::string service = host::CredentialStore::defaultService();
    EXPECT_FALSE(store->password(service, "player"));
    ASSERT_TRUE(store->setPassword(service, "player", "s3cret-密码"));
    ASSERT_TRUE(store->setPassword(service, "other", "x"));

    // Drops the shared object but not what it stored. The pointer has to be fetched again, and the
    // new object can know the password only from the file.
    host::CredentialStore::purge();
    store = host::CredentialStore::shared();
    EXPECT_EQ("s3cret-密码", store->password(service, "player").value_or("absent"));

    struct stat info
    {};
    ASSERT_EQ(0, stat(store->filePath().c_str(), &info));
    // The mask removes the file type bits from the mode, leaving the permissions: reading and
    // writing for the owner, nothing for others.
    EXPECT_EQ(0600u, info.st_mode & 0777);
    std::string folder = store->filePath().substr(0, store->filePath().rfind('/'));
    ASSERT_EQ(0, stat(folder.c_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777);
    EXPECT_EQ(std::string::npos, store->filePath().find("/Documents/"));

    EXPECT_TRUE(store->removePassword(service, "player"));
    EXPECT_FALSE(store->password(service, "player"));
    EXPECT_EQ("x", store->password(service, "other").value_or("absent"));
    // Removing what was never stored counts as success, since the password is absent afterwards
    // either way.
    EXPECT_TRUE(store->removePassword(service, "never-stored"));

    // Nesting this deep would exhaust the stack of a recursive parser without a depth limit. The
    // store has to answer that there is no password.
    ASSERT_TRUE(gctest::writeFile(store->filePath(), std::string(100000, '[')));
    EXPECT_FALSE(store->password(service, "other"));
    ASSERT_TRUE(gctest::writeFile(store->filePath(), "{damaged"));
    EXPECT_FALSE(store->password(service, "other"));
    // A damaged file does not block the store: the next password is written in its place and can
    // be read back.
    EXPECT_TRUE(store->setPassword(service, "player", "again"));
    EXPECT_EQ("again", store->password(service, "player").value_or("absent"));
    for (const std::string& line : m_log.lines())
    {
        // Only the ASCII part is searched for, so the check does not depend on how the log writes
        // other characters.
        EXPECT_EQ(std::string::npos, line.find("s3cret")) << line;
        EXPECT_EQ(std::string::npos, line.find("again")) << line;
    }
}

TEST_F(DeviceTest, PasteboardKeepsTheTextAndFeedsTheDesktopSink)
{
    host::UIPasteboard* pasteboard = host::UIPasteboard::generalPasteboard();
    std::string desktop;
    pasteboard->setSystemSink([&](const std::string& text) { desktop = text; });
    // The counter belongs to the whole process and may already have moved, so only its difference
    // is compared.
    int before = pasteboard->changeCount();
    pasteboard->setString("分享的内容");
    EXPECT_EQ("分享的内容", pasteboard->string());
    EXPECT_EQ("分享的内容", desktop);
    EXPECT_EQ(before + 1, pasteboard->changeCount());
    // The sink refers to a local variable of this test and must be gone before the test returns.
    pasteboard->setSystemSink(nullptr);
}

TEST_F(DeviceTest, OpenedURLsAreRecordedAndInvalidOnesRefused)
{
    host::URLOpener* opener = host::URLOpener::shared();
    // Keeps the test from starting a browser or another application; the addresses are still
    // recorded.
    opener->setOpensOnDesktop(false);
    EXPECT_TRUE(opener->openURL("https://example.org/usercenter?from=vxsdk&username=a"));
    EXPECT_TRUE(opener->openURL("weixin://pay"));
    // In turn: nothing at all, no scheme, an empty scheme, nothing after the colon, a blank
    // inside, and a scheme that begins with a digit.
    for (const char* bad : {"", "no scheme", "://x", "http:", "http://a b", "1http://x"})
    {
        EXPECT_FALSE(opener->openURL(bad)) << bad;
    }
    // The accepted addresses stand in the order of the calls, and the refused ones leave no trace.
    EXPECT_EQ((std::vector<std::string>{"https://example.org/usercenter?from=vxsdk&username=a",
                                        "weixin://pay"}),
              opener->openedURLs());
}

TEST_F(DeviceTest, LocalNotificationsAreRecorded)
{
    host::LocalNotificationCenter* center = host::LocalNotificationCenter::shared();
    host::UILocalNotification notification;
    notification.alertBody = "用户中心";
    notification.userInfo["vxsdk_usercenter_url"] = "https://example.org/uc";
    // The same notification scheduled twice gets two identifiers, so cancelling the first leaves
    // the second in place.
    int first = center->scheduleLocalNotification(notification);
    int second = center->scheduleLocalNotification(notification);
    center->cancelLocalNotification(first);
    ASSERT_EQ(1u, center->scheduledLocalNotifications().size());
    EXPECT_EQ(second, center->scheduledLocalNotifications()[0].identifier);
    EXPECT_EQ("https://example.org/uc",
              center->scheduledLocalNotifications()[0].userInfo["vxsdk_usercenter_url"].asString());
    center->presentLocalNotificationNow(notification);
    // Presenting at once goes into a list of its own and needs no scheduling.
    EXPECT_EQ(1u, center->presentedLocalNotifications().size());
}

TEST_F(DeviceTest, ReachabilityProbeIsReplaceable)
{
    // Made before the probe is replaced, to show that the probe is looked up when the status is
    // asked for and not when the object is created.
    auto probe = host::Reachability::reachabilityWithHostName("www.example.org");
    host::Reachability::setProbe([](const std::string& host) {
        return host == "www.example.org" ? host::Reachability::ReachableViaWWAN
                                         : host::Reachability::NotReachable;
    });
    EXPECT_EQ(host::Reachability::ReachableViaWWAN, probe->currentReachabilityStatus());
    EXPECT_EQ(host::Reachability::NotReachable,
              host::Reachability::reachabilityWithHostName("other")->currentReachabilityStatus());
    // Takes the test's function out again, so later users do not get its answers.
    host::Reachability::setProbe(nullptr);
    // The machine's probe, without any name lookup: numeric loopback and an empty name.
    EXPECT_EQ(host::Reachability::ReachableViaWiFi, host::Reachability::machineProbe("127.0.0.1"));
    EXPECT_EQ(host::Reachability::NotReachable, host::Reachability::machineProbe(""));
}

} // namespace

namespace {

// Runs only where a Secret Service keyring answers on the session bus (a desktop session);
// elsewhere the private file, tested above, takes its place.
TEST(CredentialKeyringTest, PasswordsRoundTripThroughTheKeyring)
{
    gctest::ScratchFolder folder;
    // The old object is dropped before the settings change, so that shared() below makes one under
    // the new settings.
    host::CredentialStore::purge();
    host::CredentialStore::usePrivateFile("");
    host::Settings::hostSettings()->setValue(host::Settings::kCredentialFile,
                                             folder.file("credentials.json"));
    host::CredentialStore* store = host::CredentialStore::shared();
    if (store->backend() != host::CredentialStore::kSecretService)
    {
        // GTEST_SKIP returns from the test, so the cleanup at the end would not be reached and is
        // done here first.
        host::CredentialStore::purge();
        host::Settings::hostSettings()->removeValue(host::Settings::kCredentialFile);
        GTEST_SKIP() << "no Secret Service keyring on this session bus";
    }
    // The process number keeps runs at the same time apart, and the entry away from those of a
    // real installation.
    const std::string service = "org.gameclient.Test." + std::to_string(getpid());
    ASSERT_TRUE(store->setPassword(service, "player", "p4ss"));
    EXPECT_EQ("p4ss", store->password(service, "player").value_or("absent"));
    // With the keyring in use, nothing may be written to the private file as well.
    EXPECT_FALSE(
        host::NSFileManager::defaultManager()->fileExistsAtPath(folder.file("credentials.json")));
    // The keyring outlives the test, so the entry has to be taken out by hand; a scratch folder
    // does not help here.
    EXPECT_TRUE(store->removePassword(service, "player"));
    EXPECT_FALSE(store->password(service, "player"));
    host::CredentialStore::purge();
    host::Settings::hostSettings()->removeValue(host::Settings::kCredentialFile);
}

} // namespace
