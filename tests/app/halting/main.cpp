// halting_gameclient: gameclient as the kill tests run it. With the environment variable
// GC_UPDATER_HALT_AT set to "NAME" or "NAME:COUNT", it logs "updater: halted at NAME:COUNT"
// and stops itself (SIGSTOP) the COUNT-th time (from 1) it passes that halt point of the
// updater (UpdaterHaltPoint), so the test can kill it there and at no other moment, however
// the machine is loaded. The shipped gameclient has no such switch.
#include "app/AppDelegate.h"
#include "app/Program.h"
#include "updater/UpdaterHaltPoint.h"

#include "base/Log.h"

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

const char* const kVariable = "GC_UPDATER_HALT_AT";

class HaltingObserver : public UpdaterHaltPoint::Observer
{
public:
    // Armed when the setting names a point and a count from 1.
    bool arm(const char* setting)
    {
        if (!setting || !*setting)
        {
            return false;
        }
        const std::string value = setting;
        const std::size_t colon = value.find(':');
        m_name = value.substr(0, colon);
        if (colon != std::string::npos)
        {
            m_count = std::strtol(value.c_str() + colon + 1, nullptr, 10);
        }
        return !m_name.empty() && m_count > 0;
    }

    void passed(const std::string& name) override
    {
        if (name != m_name)
        {
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (++m_passes != m_count)
        {
            return;
        }
        base::Log::write("updater: halted at " + name + ":" + std::to_string(m_count));
        std::raise(SIGSTOP);
    }

private:
    std::string m_name;
    long m_count = 1;
    long m_passes = 0;
    std::mutex m_mutex;
};

HaltingObserver s_observer;

} // namespace

// The engine's application object exists from load time; CCApplication registers it.
static AppDelegate s_appDelegate;

int main(int argc, char** argv)
{
    if (s_observer.arm(std::getenv(kVariable)))
    {
        UpdaterHaltPoint::setObserver(&s_observer);
    }
    return Program::main(argc, argv, s_appDelegate);
}
