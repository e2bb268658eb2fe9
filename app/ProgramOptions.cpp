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

} // namespace

const char* ProgramOptions::usage()
{
    return "usage: gameclient [--package DIR] [--documents DIR] [--headless] [--size WxH]\n"
           "                  [--frames N] [--screenshot FILE] [--input FILE]\n"
           "                  [--device NAME] [--os VERSION] [--ui-log FILE] [--no-animations]\n"
           "                  [--game-only]\n";
}

bool ProgramOptions::parse(const std::vector<std::string>& args, std::string* error)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& option = args[i];
        if (option == "--headless")
        {
            headless = true;
            continue;
        }
        if (option == "--help" || option == "-h")
        {
            helpWanted = true;
            continue;
        }
        if (option == "--no-animations")
        {
            animations = false;
            continue;
        }
        if (option == "--game-only")
        {
            gameOnly = true;
            continue;
        }
        const bool takesValue = option == "--package" || option == "--documents" ||
                                option == "--size" || option == "--frames" ||
                                option == "--screenshot" || option == "--input" ||
                                option == "--device" || option == "--os" || option == "--ui-log";
        if (!takesValue)
        {
            *error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= args.size() || args[i + 1].empty())
        {
            *error = option + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (option == "--package")
        {
            packageDir = value;
        }
        else if (option == "--documents")
        {
            documentsDir = value;
        }
        else if (option == "--input")
        {
            inputFile = value;
        }
        else if (option == "--ui-log")
        {
            uiLogFile = value;
        }
        else if (option == "--device")
        {
            if (!host::DeviceProfile::named(value))
            {
                *error =
                    "--device names one of " + host::DeviceProfile::knownNames() + ", not " + value;
                return false;
            }
            device = value;
        }
        else if (option == "--os")
        {
            if (host::UIDevice::decimalValueOf(value) <= 0)
            {
                *error = "--os needs a system version such as 7.1 or 8.4, not " + value;
                return false;
            }
            systemVersion = value;
        }
        else if (option == "--screenshot")
        {
            if (!endsWithPng(value))
            {
                *error = "--screenshot writes PNG: the file name must end in .png (" + value + ")";
                return false;
            }
            screenshotFile = value;
        }
        else if (option == "--frames")
        {
            if (!parsePositive(value, 0x7fffffffUL, &frames))
            {
                *error = "--frames needs a whole number above 0, not " + value;
                return false;
            }
        }
        else if (option == "--size")
        {
            size_t x = value.find('x');
            unsigned long w = 0, h = 0;
            if (x == std::string::npos || !parsePositive(value.substr(0, x), kMaxSide, &w) ||
                !parsePositive(value.substr(x + 1), kMaxSide, &h))
            {
                *error = "--size needs WIDTHxHEIGHT in pixels (each 1 to 16384), not " + value;
                return false;
            }
            width = (int)w;
            height = (int)h;
            sizeGiven = true;
        }
    }
    return true;
}
