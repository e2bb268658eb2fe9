#ifndef HOST_DEVICE_DEVICEPROFILE_H
#define HOST_DEVICE_DEVICEPROFILE_H

#include <optional>
#include <string>
#include <vector>

#include "host/device/UIDevice.h"

namespace host {

// A device the program stands in for: what the layouts read of it (screen bounds in points,
// scale, machine name, idiom) and the height of its system keyboard. The profile is chosen by
// the host setting "device.profile" or the program's --device option, else by the frame size
// (1136 x 640 pixels is a phone of class 5 at scale 2, 2048 x 1536 a retina pad); a frame
// size no device has gives the "desktop" profile: points are pixels and the machine is the
// host's own.
struct DeviceProfile
{
    static constexpr const char* kSettingKey = "device.profile";

    std::string name;
    // landscape, in points
    double width = 0;
    double height = 0;
    double scale = 1;
    // empty: the host machine's name
    std::string machine;
    UIDevice::UserInterfaceIdiom idiom = UIDevice::kIdiomPhone;
    double keyboardHeight = 162;

    int pixelWidth() const;
    int pixelHeight() const;

    static const std::vector<DeviceProfile>& knownProfiles();
    static std::optional<DeviceProfile> named(const std::string& name);
    // The device whose screen has this many pixels (landscape), or the desktop profile.
    static DeviceProfile forFrameSize(int width, int height);
    // The names, for usage texts: "phone4, phone5, phone6, pad, pad-retina".
    static std::string knownNames();

    // Sets the screen (bounds and scale) and, for a known device, the device's machine name and
    // idiom to the profile.
    void apply() const;

    // The profile applied last (the desktop one of 1136 x 640 before any).
    static const DeviceProfile& current();
};

} // namespace host

#endif
