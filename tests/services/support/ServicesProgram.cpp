/*
 * Starts the built gcservices in the background and learns from its ports file where it listens.
 * The constructor only launches it; the port numbers stay 0 until waitUntilReady has read the
 * file, so call that first. Two helpers name the sample folders in the source tree.
 */
#include "services/support/ServicesProgram.h"

#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/Wait.h"

#include <sstream>

namespace servicestest {

ServicesProgram::ServicesProgram(const std::string& arguments)
{
    // exec puts the program in the shell's place, so a signal sent to it reaches gcservices
    // itself. Port 0 lets the system pick, which keeps parallel runs apart.
    m_program.reset(new gctest::BackgroundProgram(
        "exec " + gctest::shellQuoted(gctest::builtProgram("gcservices")) +
        " --game-port 0 --update-port 0 --account-port 0 --ports-file " +
        gctest::shellQuoted(portsFile()) + " " + arguments));
}

bool ServicesProgram::waitUntilReady()
{
    // Also ends when the program has exited, so an early failure does not use up the whole wait.
    const bool ready = gctest::waitUntil(
        [this] { return gctest::fileExists(portsFile()) || m_program->waitForExit(0) >= 0; });
    if (!ready || !gctest::fileExists(portsFile()))
    {
        return false;
    }
    std::istringstream lines(gctest::readFile(portsFile()));
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t equals = line.find('=');
        const std::string key = line.substr(0, equals);
        const int value = equals == std::string::npos ? 0 : std::atoi(line.c_str() + equals + 1);
        if (key == "game")
        {
            m_gamePort = value;
        }
        else if (key == "update")
        {
            m_updatePort = value;
        }
        else if (key == "account")
        {
            m_accountPort = value;
        }
    }
    return m_gamePort > 0 && m_updatePort > 0 && m_accountPort > 0;
}

std::string samplePackage()
{
    return GC_SOURCE_DIR "/sample";
}

std::string sampleServicesData()
{
    return GC_SOURCE_DIR "/tools/sample-services";
}

} // namespace servicestest
