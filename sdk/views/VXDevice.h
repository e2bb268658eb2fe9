#ifndef SDK_VIEWS_VXDEVICE_H
#define SDK_VIEWS_VXDEVICE_H

#include <string>

// The device class the SDK's layouts read: the iPhone class from the machine name ("4" for
// "iPhone3,1" to "iPhone4,1", "5", "6", "7", "8"; the empty text for any other machine,
// tablets and later phones included) and the share of the screen height the forms keep free
// above the keyboard (0.3 on a tablet, 0.15 otherwise). Both are read once, when the instance
// is made. Main thread only.
class VXDevice
{
public:
    static VXDevice* getInstance();
    // Drops the instance; the next getInstance() reads the device again (tests change it).
    static void purge();

    const std::string& deviceType() const { return m_deviceType; }
    float rectSizeHeightPercent() const { return m_rectSizeHeightPercent; }

    // The class of the device's machine name.
    static std::string getDeviceType();
    static std::string deviceTypeOfMachine(const std::string& machine);
    static float getRectSizeHeightPercent();

    // Whether the device reports the tablet idiom (a device that cannot tell is a phone).
    static bool isPad();

private:
    VXDevice();

    std::string m_deviceType;
    float m_rectSizeHeightPercent;
};

#endif
