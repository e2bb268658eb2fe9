#ifndef HOST_DEVICE_UIDEVICE_H
#define HOST_DEVICE_UIDEVICE_H

#include <mutex>
#include <optional>
#include <string>

namespace host {

// The device profile the shell and the SDK read. Every value comes from the machine (or the
// host settings) unless a test or the program sets it.
class UIDevice
{
public:
    enum UserInterfaceIdiom {
        kIdiomUnspecified = -1,
        kIdiomPhone = 0,
        kIdiomPad = 1
    };

    static UIDevice* currentDevice();

    // The operating system's version text. By default the host setting "device.systemVersion",
    // else the machine's VERSION_ID of /etc/os-release, else "9.0".
    std::string systemVersion() const;
    // The version read as a decimal number the way the platform's numeric conversion reads a
    // text: leading blanks, then digits with at most one decimal point ("7.1.2" gives 7.1,
    // "8" gives 8, "" gives 0).
    double systemVersionNumber() const;
    static double decimalValueOf(const std::string& text);

    // By default the host setting "device.interfaceIdiom" ("phone", "pad", "none"), else phone.
    UserInterfaceIdiom userInterfaceIdiom() const;
    // "iPhone" or "iPad" after the idiom.
    std::string model() const;
    // The machine field of uname ("x86_64" on a PC).
    std::string machine() const;
    // The machine's host name.
    std::string name() const;
    std::string systemName() const { return "Linux"; }

    // A stable identifier of this application on this machine, derived from /etc/machine-id and
    // the bundle identifier; none when the machine has no id.
    std::optional<std::string> identifierForVendor() const;
    // A stable advertising identifier derived from the machine id; empty when there is none.
    std::string advertisingIdentifier() const;

    void setSystemVersion(const std::string& version);
    void setUserInterfaceIdiom(UserInterfaceIdiom idiom);
    void setMachine(const std::string& machine);
    void setName(const std::string& name);
    // An empty optional means "this device offers no vendor identifier".
    void setIdentifierForVendor(const std::optional<std::string>& identifier);
    void setAdvertisingIdentifier(const std::string& identifier);
    // Forgets every value set, so the machine's values apply again.
    void resetToMachineValues();

private:
    UIDevice() = default;
    static std::string machineId();

    mutable std::mutex m_mutex;
    std::optional<std::string> m_systemVersion;
    std::optional<UserInterfaceIdiom> m_idiom;
    std::optional<std::string> m_machine;
    std::optional<std::string> m_name;
    bool m_vendorSet = false;
    std::optional<std::string> m_vendor;
    std::optional<std::string> m_advertising;
};

} // namespace host

#endif
