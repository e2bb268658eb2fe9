/*
 * Holds a table of known devices and applies one of them, or a desktop profile, to the simulated
 * screen and device. Profiles are found by name or by their size in pixels. apply() pushes the
 * chosen values into UIScreen and UIDevice and records the profile for current().
 */
#include "host/device/DeviceProfile.h"

#include <cmath>
#include <mutex>

#include "host/device/UIScreen.h"

namespace host {

namespace {

DeviceProfile make(const char* name, double width, double height, double scale, const char* machine,
                   UIDevice::UserInterfaceIdiom idiom, double keyboard)
{
    DeviceProfile profile;
    profile.name = name;
    profile.width = width;
    profile.height = height;
    profile.scale = scale;
    profile.machine = machine;
    profile.idiom = idiom;
    profile.keyboardHeight = keyboard;
    return profile;
}

// Guards the profile that currentProfile() returns.
std::mutex s_mutex;

DeviceProfile& currentProfile()
{
    // A frame of 1 x 1 matches no device, so this starts as the desktop profile with its default
    // size.
    static DeviceProfile s_current = DeviceProfile::forFrameSize(1, 1);
    return s_current;
}

} // namespace

// Points times scale, rounded to the nearest pixel: phone5 gives 568 * 2 = 1136.
int DeviceProfile::pixelWidth() const
{
    return (int)std::lround(width * scale);
}

int DeviceProfile::pixelHeight() const
{
    return (int)std::lround(height * scale);
}

const std::vector<DeviceProfile>& DeviceProfile::knownProfiles()
{
    // public facts of the devices whose layout branches the callers have
    static const std::vector<DeviceProfile> s_profiles = {
        make("phone4", 480, 320, 2, "iPhone4,1", UIDevice::kIdiomPhone, 162),
        make("phone5", 568, 320, 2, "iPhone5,2", UIDevice::kIdiomPhone, 162),
        make("phone6", 667, 375, 2, "iPhone7,2", UIDevice::kIdiomPhone, 162),
        make("pad", 1024, 768, 1, "iPad2,1", UIDevice::kIdiomPad, 352),
        make("pad-retina", 1024, 768, 2, "iPad3,4", UIDevice::kIdiomPad, 352),
    };
    return s_profiles;
}

std::optional<DeviceProfile> DeviceProfile::named(const std::string& name)
{
    for (const DeviceProfile& profile : knownProfiles())
    {
        if (profile.name == name)
        {
            return profile;
        }
    }
    return std::nullopt;
}

std::string DeviceProfile::knownNames()
{
    std::string names;
    for (const DeviceProfile& profile : knownProfiles())
    {
        names += (names.empty() ? "" : ", ") + profile.name;
    }
    return names;
}

// Compares pixels, not points, so pad (1024 x 768) and pad-retina (2048 x 1536) stay distinct
// although their points are equal.
DeviceProfile DeviceProfile::forFrameSize(int width, int height)
{
    for (const DeviceProfile& profile : knownProfiles())
    {
        if (profile.pixelWidth() == width && profile.pixelHeight() == height)
        {
            return profile;
        }
    }
    // Each side falls back by itself when it is 1 or less: a width of 800 with a height of 0 gives
    // 800 x 640.
    DeviceProfile desktop = make("desktop", width > 1 ? width : 1136, height > 1 ? height : 640, 1,
                                 "", UIDevice::kIdiomPhone, 162);
    return desktop;
}

void DeviceProfile::apply() const
{
    UIScreen* screen = UIScreen::mainScreen();
    bool portrait = screen->isInterfacePortrait();
    // The profile's sizes are for landscape, so the bounds are set in that orientation and the
    // previous one is restored afterwards.
    screen->setInterfaceOrientationIsPortrait(false);
    screen->setBounds(CGRect::make(0, 0, width, height));
    screen->setInterfaceOrientationIsPortrait(portrait);
    screen->setScale(scale);
    // the desktop profile leaves the machine's name and the configured idiom as they are
    UIDevice* device = UIDevice::currentDevice();
    if (!machine.empty())
    {
        device->setMachine(machine);
        device->setUserInterfaceIdiom(idiom);
    }
    std::lock_guard<std::mutex> lock(s_mutex);
    currentProfile() = *this;
}

// Returns a reference to the shared profile, not a copy, so a later apply() changes what it shows.
const DeviceProfile& DeviceProfile::current()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return currentProfile();
}

} // namespace host
