/*
 * Turns the command line into option fields and writes the usage and help texts, all from one
 * table of rules. The parser looks an argument up in the table and calls the row's function, which
 * checks and stores the value or fills in the error message. The two texts walk the same rows in
 * table order, so a new option needs a row and its function, not a change to the loops. Both texts
 * are built once, on first request, and the help text begins with the usage text.
 */
#include "app/ProgramOptions.h"
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <strings.h>
#include "host/device/DeviceProfile.h"

namespace {

// Accepts 1 to max in plain decimal digits and writes value only on success, so the caller's
// default survives a refused text.
bool parsePositive(const std::string& text, unsigned long max, unsigned long* value)
{
    // strtoul alone would take leading blanks and a sign, and would turn "-1" into a huge number.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    // strtoul sets errno on overflow but does not clear it on success, so an error left by an
    // earlier call would refuse a good number.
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
    // The text ".png" alone is refused by the length test; "a.PNG" passes because case is ignored.
    return path.size() > 4 && strcasecmp(path.c_str() + path.size() - 4, ".png") == 0;
}

// Takes an option's value into the options; false with a message when the value is bad.
using ApplyValue = bool (*)(ProgramOptions& options, const std::string& value, std::string* error);
// Sets what a flag (an option without a value) stands for.
using ApplyFlag = void (*)(ProgramOptions& options);

// One row of the option table. valueName decides which function parse calls: a row with one must
// have applyValue, a row without one must have applyFlag.
struct OptionRule
{
    const char* name;
    const char* valueName; // nullptr: a flag
    ApplyValue applyValue;
    ApplyFlag applyFlag;
    bool listed;         // shown in the usage lines
    const char* meaning; // for --help; nullptr: told with the option before it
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
    // Zero is refused here, so a run without a frame limit (frames at 0) comes from leaving the
    // option out.
    if (!parsePositive(value, 0x7fffffffUL, &options.frames))
    {
        *error = "--frames needs a whole number above 0, not " + value;
        return false;
    }
    return true;
}

// Splits at the first x: "800x600" gives 800 and 600. "800x600x2" fails because "600x2" is not all
// digits, and "x600" fails on its empty width.
bool applySize(ProgramOptions& options, const std::string& value, std::string* error)
{
    size_t x = value.find('x');
    unsigned long w = 0, h = 0;
    // The test for a missing x must come first, as the substr calls rely on a real position. Both
    // numbers go into locals, so a bad height leaves the options' width untouched.
    if (x == std::string::npos ||
        !parsePositive(value.substr(0, x), ProgramOptions::kMaxSide, &w) ||
        !parsePositive(value.substr(x + 1), ProgramOptions::kMaxSide, &h))
    {
        *error = "--size needs WIDTHxHEIGHT in pixels (each 1 to 16384), not " + value;
        return false;
    }
    options.width = (int)w;
    options.height = (int)h;
    // A typed 1136x640 equals the defaults, so this flag is what tells a chosen size from none.
    options.sizeGiven = true;
    return true;
}

// In the order the usage text lists them.
const OptionRule kOptionRules[] = {
    {"--package", "DIR",
     [](ProgramOptions& o, const std::string& v, std::string*) { return o.packageDir = v, true; },
     nullptr, true,
     "the application package (resources, config.plist, settings/); default: the bundled "
     "sample"},
    {"--documents", "DIR",
     [](ProgramOptions& o, const std::string& v, std::string*) { return o.documentsDir = v, true; },
     nullptr, true,
     "the writable folder: assets/ (downloaded resources, which win over the package's) and "
     "the store files; default: $XDG_DATA_HOME/gameclient (or ~/.local/share/gameclient)"},
    {"--headless", nullptr, nullptr, [](ProgramOptions& o) { o.headless = true; }, true,
     "no window: EGL without a display; each frame moves the clock by 1/60 s"},
    {"--size", "WxH", applySize, nullptr, true,
     "the frame in pixels (default 1136x640, or the --device's screen)"},
    {"--frames", "N", applyFrames, nullptr, true, "stop after N frames"},
    {"--screenshot", "FILE", applyScreenshot, nullptr, true, "write the last frame as PNG"},
    {"--input", "FILE",
     [](ProgramOptions& o, const std::string& v, std::string*) { return o.inputFile = v, true; },
     nullptr, true,
     "scripted input, one event a line at its frame: touches, text, taps on views, checks "
     "and waits (docs/program.md)"},
    {"--device", "NAME", applyDevice, nullptr, true,
     "the device the client stands in for: phone4, phone5, phone6, pad, pad-retina; default: "
     "the one the frame size implies"},
    {"--os", "VERSION", applySystemVersion, nullptr, true,
     "the system version the device reports (below 8 the screen and keyboard answer in "
     "portrait)"},
    {"--ui-log", "FILE",
     [](ProgramOptions& o, const std::string& v, std::string*) { return o.uiLogFile = v, true; },
     nullptr, true, "also append the ui: lines to FILE"},
    {"--no-animations", nullptr, nullptr, [](ProgramOptions& o) { o.animations = false; }, true,
     "every host view animation ends at once"},
    {"--game-only", nullptr, nullptr, [](ProgramOptions& o) { o.gameOnly = true; }, true,
     "start the game at launch, without the shell's road (SDK initialisation, splash screen, "
     "update, login); needs neither config.plist nor settings/sdk.json"},
    {"--fail-on-script-error", nullptr, nullptr,
     [](ProgramOptions& o) { o.failOnScriptError = true; }, true,
     "a run in which a script error was logged ends with exit code 4 once its frames are done"},
    {"--help", nullptr, nullptr, [](ProgramOptions& o) { o.helpWanted = true; }, false,
     "this text"},
    {"-h", nullptr, nullptr, [](ProgramOptions& o) { o.helpWanted = true; }, false, nullptr},
};

// The codes are typed here again as text, so they have to be kept in step with ProgramExitCode.
const char* const kExitCodes[][2] = {
    {"0", "a normal run, also when the application ends itself with exit code 0"},
    {"1", "the run cannot start or finish: the last line says why (a documents folder that "
          "cannot be made, a file the road needs, a library, the window)"},
    {"2", "a bad command line or input script"},
    {"3", "a check of the input script failed, a wait of it still held when the run ended, or "
          "the run ended before one of its checks ran"},
    {"4", "with --fail-on-script-error: a script error was logged"},
};

const size_t kTextWidth = 80;
const size_t kMeaningColumn = 23;

// The text's words after lead, wrapped at kTextWidth, the later lines indented by indent.
std::string wrapped(const std::string& lead, const std::string& text, size_t indent)
{
    std::string out;
    std::string line = lead;
    bool lineEmpty = true; // no word of the text on it yet
    std::istringstream words(text);
    std::string word;
    while (words >> word)
    {
        // The 1 is the space before the word; a line of exactly 80 characters is still allowed.
        // The first word on a line is not wrapped, so an overlong word overruns the line instead
        // of leaving an empty one.
        if (!lineEmpty && line.size() + 1 + word.size() > kTextWidth)
        {
            out += line + "\n";
            line.assign(indent, ' ');
            lineEmpty = true;
        }
        line += (lineEmpty ? "" : " ") + word;
        lineEmpty = false;
    }
    return out + line + "\n";
}

std::string makeHelp()
{
    std::string text = ProgramOptions::usage();
    text += wrapped("",
                    "Runs the game client on an application package: the shell's road (the "
                    "account SDK, the splash screen's update, the login) and then the game, in a "
                    "window or headless.",
                    0);
    for (size_t i = 0; i < sizeof(kOptionRules) / sizeof(kOptionRules[0]); ++i)
    {
        const OptionRule& rule = kOptionRules[i];
        // Such a row was already printed with the row before it, so it must directly follow the
        // option whose meaning it shares.
        if (!rule.meaning)
        {
            continue;
        }
        std::string names = std::string("  ") + rule.name;
        // the spellings that share the meaning follow it
        for (size_t j = i + 1;
             j < sizeof(kOptionRules) / sizeof(kOptionRules[0]) && !kOptionRules[j].meaning; ++j)
        {
            // substr(2) drops the indent, which goes back in front of the new spelling: "  --help"
            // becomes "  -h, --help".
            names = std::string("  ") + kOptionRules[j].name + ", " + names.substr(2);
        }
        if (rule.valueName)
        {
            names += std::string(" ") + rule.valueName;
        }
        // At least one space must stay before the meaning, so up to 22 characters fit. "
        // --fail-on-script-error" has 24 and gets its own line; the cleared names are then padded
        // to 23 blanks, which puts the meaning below in the usual column.
        if (names.size() + 1 > kMeaningColumn)
        {
            text += names + "\n";
            names.clear();
        }
        names.resize(kMeaningColumn, ' ');
        text += wrapped(names, rule.meaning, kMeaningColumn);
    }
    text += "Exit codes:\n";
    for (const auto& code : kExitCodes)
    {
        // The indent of 5 matches the lead, two blanks on either side of a code of one digit.
        text += wrapped(std::string("  ") + code[0] + "  ", code[1], 5);
    }
    return text;
}

// Matches the whole argument, case included, so "--size=800x600" finds no row. Null means unknown;
// otherwise the pointer is into the static table.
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

// Fills lines up to 80 characters without splitting an item. The first line takes four options and
// comes to 77; "[--frames N]" would make it 90, so it opens the second line.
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
            // Taken before the indent is added, so that the 18 blanks count towards the new line's
            // width.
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

const std::string& ProgramOptions::help()
{
    static const std::string s_help = makeHelp();
    return s_help;
}

// Stops at the first bad argument, but fields set by earlier ones stay set. When an option is
// repeated, the later value wins. The program's own name must not be in args, since the first
// entry is already looked up as an option. A request for help just sets its flag, so a bad
// argument after it still fails.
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
        // An empty value counts as missing. Otherwise the next argument is the value as it stands,
        // even if it is spelled like an option.
        if (i + 1 >= args.size() || args[i + 1].empty())
        {
            *error = option + " needs a value";
            return false;
        }
        // The increment steps over the value, so the loop does not look it up as an option.
        if (!rule->applyValue(*this, args[++i], error))
        {
            return false;
        }
    }
    return true;
}
