#ifndef TESTS_COMMON_PRIVATEXSERVER_H
#define TESTS_COMMON_PRIVATEXSERVER_H

#include <string>
#include <sys/types.h>

namespace gctest {

// A private X server (Xvfb) for tests of the window back end, so they need no display of
// their own: while it runs, DISPLAY names it (for this program and the programs it starts);
// the old DISPLAY comes back when the object goes.
class PrivateXServer
{
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Starts a server with one screen of the size (e.g. "320x240x24"); false when Xvfb does not
    // start within 20 seconds.
    bool start(const std::string& screen = "320x240x24");

private:
    pid_t m_pid = -1;
    std::string m_oldDisplay;
    bool m_hadDisplay = false;
};

} // namespace gctest

#endif
