/*
 * Answers what the device is by trying sources in a fixed order: a value set by the program, then
 * (for version and idiom) a host setting, then what the machine itself reports or a fixed default.
 * The set values share m_mutex, which a getter holds just long enough to look at its own value and
 * drops before it reads settings or files. Machine values are not cached, so a getter reads them
 * afresh on each call that gets that far. The two identifiers are digests of seeds built from the
 * machine id, so they stay the same between runs without being stored.
 */
#include "host/device/UIDevice.h"

#include "host/crypto/MD5.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSUUID.h"
#include "host/foundation/Settings.h"

#include <cctype>
#include <cstdlib>
#include <sys/utsname.h>
#include <unistd.h>

namespace host {

namespace {
const char* kFallbackSystemVersion = "9.0";

// The newline in the search text ties the match to the start of a line, so a key that merely ends
// in VERSION_ID is not taken for it.
std::string osReleaseVersion()
{
    std::string text;
    if (!NSFileManager::defaultManager()->contentsAtPath("/etc/os-release", text))
    {
        return "";
    }
    std::size_t at = text.find("\nVERSION_ID=");
    if (at == std::string::npos)
    {
        return "";
    }
    // 12 is the length of "\nVERSION_ID=", so start is the first character of the value. For
    // VERSION_ID="22.04" that is the opening quote.
    std::size_t start = at + 12;
    std::size_t end = text.find('\n', start);
    std::string value =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Quotes go only as a pair; the size test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// The same seed gives the same identifier, so changing the wording of a seed changes the identity
// of every installation.
std::string uuidFrom(const std::string& seed)
{
    return NSUUID::stringFromNameDigest(MD5::digest(seed));
}
}

UIDevice* UIDevice::currentDevice()
{
    static UIDevice s_device;
    return &s_device;
}

std::string UIDevice::systemVersion() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_systemVersion)
        {
            return *m_systemVersion;
        }
    }
    std::string configured = Settings::hostSettings()->stringForKey(Settings::kSystemVersion);
    if (!configured.empty())
    {
        return configured;
    }
    std::string machine = osReleaseVersion();
    // The text must begin with a number above zero to count: "22.04" is returned as it is, while
    // an empty text or "rolling" reads as 0 and gives the fallback.
    return decimalValueOf(machine) > 0 ? machine : kFallbackSystemVersion;
}

double UIDevice::systemVersionNumber() const
{
    return decimalValueOf(systemVersion());
}

// Collects the accepted characters first and hands just those to strtod, which would otherwise
// also read exponents, hex and words such as "inf". So "1e5" gives 1, and a lone sign gives 0.
double UIDevice::decimalValueOf(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
    {
        ++i;
    }
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    {
        number += text[i++];
    }
    bool point = false;
    for (; i < text.size(); ++i)
    {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
        {
            number += c;
        }
        else if (c == '.' && !point)
        {
            point = true;
            number += c;
        }
        else
        {
            break;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

UIDevice::UserInterfaceIdiom UIDevice::userInterfaceIdiom() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_idiom)
        {
            return *m_idiom;
        }
    }
    std::string configured =
        Settings::hostSettings()->stringForKey(Settings::kInterfaceIdiom, "phone");
    // A text other than "pad" or "none" ends as phone, including a misspelt one.
    if (configured == "pad")
    {
        return kIdiomPad;
    }
    if (configured == "none")
    {
        return kIdiomUnspecified;
    }
    return kIdiomPhone;
}

std::string UIDevice::model() const
{
    // The unspecified idiom also answers "iPhone".
    return userInterfaceIdiom() == kIdiomPad ? "iPad" : "iPhone";
}

std::string UIDevice::machine() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_machine)
        {
            return *m_machine;
        }
    }
    utsname info{};
    return uname(&info) == 0 ? info.machine : "";
}

std::string UIDevice::name() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_name)
        {
            return *m_name;
        }
    }
    char buffer[256] = {0};
    // One byte less than the buffer is offered, so the last zero stays and ends the text even if a
    // long name is cut without a terminator.
    return gethostname(buffer, sizeof(buffer) - 1) == 0 ? buffer : "";
}

std::string UIDevice::machineId()
{
    std::string id;
    // The second path is tried only when the first cannot be read; a readable but empty first file
    // means no id.
    if (!NSFileManager::defaultManager()->contentsAtPath("/etc/machine-id", id) &&
        !NSFileManager::defaultManager()->contentsAtPath("/var/lib/dbus/machine-id", id))
    {
        return "";
    }
    // Trailing white space such as the file's final newline must not get into the seeds, or it
    // would change both identifiers.
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
    {
        id.pop_back();
    }
    return id;
}

std::optional<std::string> UIDevice::identifierForVendor() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // m_vendorSet is needed because an empty m_vendor alone could mean either "set to none" or
        // "not set".
        if (m_vendorSet)
        {
            return m_vendor;
        }
    }
    std::string id = machineId();
    if (id.empty())
    {
        return std::nullopt;
    }
    // The "vendor:" prefix keeps this apart from the advertising identifier made from the same
    // machine id, and the bundle identifier makes it differ between applications.
    return uuidFrom("vendor:" + id + ":" + NSBundle::mainBundle()->bundleIdentifier());
}

std::string UIDevice::advertisingIdentifier() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_advertising)
        {
            return *m_advertising;
        }
    }
    std::string id = machineId();
    // No bundle identifier goes in, so applications on one machine share this value.
    return id.empty() ? "" : uuidFrom("advertising:" + id);
}

// An empty text still counts as set: systemVersion() then returns "" and the number is 0, with no
// fallback.
void UIDevice::setSystemVersion(const std::string& version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_systemVersion = version;
}

void UIDevice::setUserInterfaceIdiom(UserInterfaceIdiom idiom)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idiom = idiom;
}

void UIDevice::setMachine(const std::string& machine)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_machine = machine;
}

void UIDevice::setName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_name = name;
}

void UIDevice::setIdentifierForVendor(const std::optional<std::string>& identifier)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vendorSet = true;
    m_vendor = identifier;
}

void UIDevice::setAdvertisingIdentifier(const std::string& identifier)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_advertising = identifier;
}

void UIDevice::resetToMachineValues()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_systemVersion.reset();
    m_idiom.reset();
    m_machine.reset();
    m_name.reset();
    m_vendorSet = false;
    m_vendor.reset();
    m_advertising.reset();
}

} // namespace host
