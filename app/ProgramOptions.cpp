#include "app/ProgramOptions.h"
#include <cerrno>
#include <cstdlib>
#include <strings.h>
#include "host/device/DeviceProfile.h"

namespace {

bool parsePositive(const std::string& text, unsigned long max, unsigned long* value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    errno = 0;
    unsigned long parsed = std::strtoul(text.c_str(), nullptr, 10);
    if (errno != 0 || parsed == 0 || parsed > max)
    {
        return false;
    }
    *value = parsed;
    return true;
}

bool endsWithPng(const std::string& path)
{
    return path.size() > 4 && strcasecmp(path.c_str() + path.size() - 4, ".png") == 0;
}

// Takes an option's value into the options; false with a message when the value is bad.
using ApplyValue = bool (*)(ProgramOptions& options, const std::string& value, std::string* error);
// Sets what a flag (an option without a value) stands for.
using ApplyFlag = void (*)(ProgramOptions& options);

struct OptionRule
{
    const char* name;
    const char* valueName; // nullptr: a flag
    ApplyValue applyValue;
    ApplyFlag applyFlag;
    bool listed; // shown in the usage text
};

bool applyDevice(ProgramOptions& options, const std::string& value, std::string* error)
{
    if (!host::DeviceProfile::named(value))
    {
        *error = "--device names one of " + host::DeviceProfile::knownNames() + ", not " + value;
        return false;
    }
    options.device = value;
    return true;
}

bool applySystemVersion(ProgramOptions& options, const std::string& value, std::string* error)
{
    if (host::UIDevice::decimalValueOf(value) <= 0)
    {
        *error = "--os needs a system version such as 7.1 or 8.4, not " + value;
        return false;
    }
    options.systemVersion = value;
    return true;
}

bool applyScreenshot(ProgramOptions& options, const std::string& value, std::string* error)
{
    if (!endsWithPng(value))
    {
        *error = "--screenshot writes PNG: the file name must end in .png (" + value + ")";
        return false;
    }
    options.screenshotFile = value;
    return true;
}

bool applyFrames(ProgramOptions& options, const std::string& value, std::string* error)
{
    if (!parsePositive(value, 0x7fffffffUL, &options.frames))
    {
        *error = "--frames needs a whole number above 0, not " + value;
        return false;
    }
    return true;
}

bool applySize(ProgramOptions& options, const std::string& value, std::string* error)
{
    size_t x = value.find('x');
    unsigned long w = 0, h = 0;
    if (x == std::string::npos ||
        !parsePositive(value.substr(0, x), ProgramOptions::kMaxSide, &w) ||
        !parsePositive(value.substr(x + 1), ProgramOptions::kMaxSide, &h))
    {
        *error = "--size needs WIDTHxHEIGHT in pixels (each 1 to 16384), not " + value;
        return false;
    }
    options.width = (int)w;
    options.height = (int)h;
    options.sizeGiven = true;
    return true;
}

// In the order the usage text lists them.
const OptionRule kOptionRules[] = {
    {"--package", "DIR",
     [](ProgramOptions& o, const std::string& v, std::string*) { return o.packageDir = v, true; },
     nullptr, true},
    {"--documents", "DIR",
     [](ProgramOptions& o, const std::string& v, std::string*) { return o.documentsDir = v, true; },
     nullptr, true},
    {"--headless", nullptr, nullptr, [](ProgramOptions& o) { o.headless = true; }, true},
    {"--size", "WxH", applySize, nullptr, true},
    {"--frames", "N", applyFrames, nullptr, true},
    {"--screenshot", "FILE", applyScreenshot, nullptr, true},
    {"--input", "FILE",
     [](ProgramOptions& o, const std::string& v, std::string*) { return o.inputFile = v, true; },
     nullptr, true},
    {"--device", "NAME", applyDevice, nullptr, true},
    {"--os", "VERSION", applySystemVersion, nullptr, true},
    {"--ui-log", "FILE",
     [](ProgramOptions& o, const std::string& v, std::string*) { return o.uiLogFile = v, true; },
     nullptr, true},
    {"--no-animations", nullptr, nullptr, [](ProgramOptions& o) { o.animations = false; }, true},
    {"--game-only", nullptr, nullptr, [](ProgramOptions& o) { o.gameOnly = true; }, true},
    {"--help", nullptr, nullptr, [](ProgramOptions& o) { o.helpWanted = true; }, false},
    {"-h", nullptr, nullptr, [](ProgramOptions& o) { o.helpWanted = true; }, false},
};

const OptionRule* ruleNamed(const std::string& name)
{
    for (const OptionRule& rule : kOptionRules)
    {
        if (name == rule.name)
        {
            return &rule;
        }
    }
    return nullptr;
}

std::string makeUsage()
{
    const std::string lead = "usage: gameclient ";
    const size_t kWidth = 80;
    std::string text = lead;
    size_t lineStart = 0;
    bool lineEmpty = true;
    for (const OptionRule& rule : kOptionRules)
    {
        if (!rule.listed)
        {
            continue;
        }
        std::string item = std::string("[") + rule.name;
        if (rule.valueName)
        {
            item += std::string(" ") + rule.valueName;
        }
        item += "]";
        if (!lineEmpty && text.size() - lineStart + 1 + item.size() > kWidth)
        {
            text += "\n";
            lineStart = text.size();
            text += std::string(lead.size(), ' ');
            lineEmpty = true;
        }
        text += (lineEmpty ? "" : " ") + item;
        lineEmpty = false;
    }
    return text + "\n";
}

} // namespace

const std::string& ProgramOptions::usage()
{
    static const std::string s_usage = makeUsage();
    return s_usage;
}

bool ProgramOptions::parse(const std::vector<std::string>& args, std::string* error)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& option = args[i];
        const OptionRule* rule = ruleNamed(option);
        if (!rule)
        {
            *error = "unknown option " + option;
            return false;
        }
        if (!rule->valueName)
        {
            rule->applyFlag(*this);
            continue;
        }
        if (i + 1 >= args.size() || args[i + 1].empty())
        {
            *error = option + " needs a value";
            return false;
        }
        if (!rule->applyValue(*this, args[++i], error))
        {
            return false;
        }
    }
    return true;
}
