/*
 * Checks a URL, records it, and for web and mail schemes may pass it to the desktop's opener in a
 * separate process. The record and the desktop switch share m_mutex, which is released before the
 * switch is asked and the process is started. A true result from openURL() means the URL was
 * accepted and recorded, not that a program showed it.
 */
#include "host/device/URLOpener.h"

#include "host/foundation/Settings.h"

#include "base/Log.h"

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace host {

namespace {
std::string schemeOf(const std::string& url)
{
    std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
    {
        return "";
    }
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i)
    {
        char c = url[i];
        bool allowed = std::isalpha(static_cast<unsigned char>(c)) ||
                       (i > 0 && (std::isdigit(static_cast<unsigned char>(c)) || c == '+' ||
                                  c == '-' || c == '.'));
        if (!allowed)
        {
            return "";
        }
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}
}

URLOpener* URLOpener::shared()
{
    static URLOpener s_opener;
    return &s_opener;
}

bool URLOpener::isValidURL(const std::string& url)
{
    // Something must follow the colon: "mailto:" has 7 characters, which is not more than 6 + 1,
    // so it is refused.
    if (schemeOf(url).empty() || url.size() <= schemeOf(url).size() + 1)
    {
        return false;
    }
    for (unsigned char c : url)
    {
        // The unsigned type matters: bytes from 0x80 up, as in UTF-8 text, would be negative in a
        // signed char and be refused as control characters.
        if (c <= ' ' || c == 0x7F)
        {
            return false;
        }
    }
    return true;
}

bool URLOpener::canOpenURL(const std::string& url) const
{
    return isValidURL(url);
}

bool URLOpener::openURL(const std::string& url)
{
    if (!isValidURL(url))
    {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_opened.push_back(url);
    }
    std::string scheme = schemeOf(url);
    // opensOnDesktop() locks m_mutex itself, so this must stay outside the block above.
    if (opensOnDesktop() && (scheme == "http" || scheme == "https" || scheme == "mailto"))
    {
        handToDesktop(url);
    }
    return true;
}

std::vector<std::string> URLOpener::openedURLs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opened;
}

void URLOpener::clearOpenedURLs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_opened.clear();
}

void URLOpener::setOpensOnDesktop(bool opens)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_desktop = opens ? 1 : 0;
}

bool URLOpener::opensOnDesktop() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A negative value means setOpensOnDesktop() was not called, and the host setting decides.
        if (m_desktop >= 0)
        {
            return m_desktop == 1;
        }
    }
    return Settings::hostSettings()->boolForKey(Settings::kOpenURLsOnDesktop, false);
}

void URLOpener::handToDesktop(const std::string& url)
{
    std::string program = "xdg-open";
    // The spawned process gets its own copy of the arguments, so these pointers need to live only
    // until the spawn call returns.
    char* argv[] = {&program[0], const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0)
    {
        base::Log::write("host: no desktop opener for " + url);
        return;
    }
    // Reap the opener when it ends so it leaves no zombie behind.
    std::thread([child]() {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

} // namespace host
