#include "updater/UpdaterHaltPoint.h"

#include "base/Log.h"

#include <csignal>
#include <cstdlib>
#include <mutex>

namespace {

struct HaltSetting
{
    bool armed = false;
    std::string name;
    long count = 1;
    long passes = 0;
    std::mutex mutex;
};

HaltSetting& setting()
{
    static HaltSetting* halt = []() {
        HaltSetting* made = new HaltSetting();
        const char* text = std::getenv(UpdaterHaltPoint::kVariable);
        if (!text || !*text)
        {
            return made;
        }
        std::string value = text;
        const std::size_t colon = value.find(':');
        made->name = value.substr(0, colon);
        if (colon != std::string::npos)
        {
            made->count = std::strtol(value.c_str() + colon + 1, nullptr, 10);
        }
        made->armed = !made->name.empty() && made->count > 0;
        return made;
    }();
    return *halt;
}

} // namespace

void UpdaterHaltPoint::pass(const std::string& name)
{
    HaltSetting& halt = setting();
    if (!halt.armed || name != halt.name)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(halt.mutex);
    if (++halt.passes != halt.count)
    {
        return;
    }
    base::Log::write("updater: halted at " + name + ":" + std::to_string(halt.count));
    std::raise(SIGSTOP);
}
