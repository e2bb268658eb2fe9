#ifndef TESTS_COMMON_PRIVATEXSERVER_H
#define TESTS_COMMON_PRIVATEXSERVER_H

#include <string>
#include <sys/types.h>

namespace gctest {

// An X server (Xvfb) of the test's own, so window tests need no display: start() runs it on a
// free display number and points DISPLAY at it; the destructor stops it and puts DISPLAY back.
class PrivateXServer
{
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // screen: "WIDTHxHEIGHTxDEPTH". False when Xvfb does not come up within 20 seconds.
    bool start(const std::string& screen = "320x240x24");

private:
    pid_t m_pid = -1;
    std::string m_oldDisplay;
    bool m_hadDisplay = false;
};

} // namespace gctest

#endif
