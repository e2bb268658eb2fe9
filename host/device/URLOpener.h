#ifndef HOST_DEVICE_URLOPENER_H
#define HOST_DEVICE_URLOPENER_H

#include <mutex>
#include <string>
#include <vector>

namespace host {

// Opening a URL "with the system". Every URL opened is recorded; in windowed runs (the host
// setting "device.openURLsOnDesktop", or setOpensOnDesktop) web and mail addresses are also
// handed to the desktop's opener, xdg-open, as a single argument without a shell.
class URLOpener
{
public:
    static URLOpener* shared();

    // False for a text that is not a URL (no "scheme:" followed by something).
    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url) const;

    std::vector<std::string> openedURLs() const;
    void clearOpenedURLs();
    void setOpensOnDesktop(bool opens);

    static bool isValidURL(const std::string& url);

private:
    URLOpener() = default;
    bool opensOnDesktop() const;
    static void handToDesktop(const std::string& url);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_opened;
    int m_desktop = -1;
};

} // namespace host

#endif
