// gameclient's command line: what each option sets, the first bad argument's message, and the
// help, which tells every option the parser takes and every exit code.
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds argument lists to ProgramOptions::parse and compares the fields or the error text it
// leaves, then searches the help as plain text. Accepted lists go through parsed(), which hands
// back the filled options; refused ones are mostly rows of Refusal, a list beside the exact
// message expected. Each list gets its own options object and error string, so nothing carries
// over from one parse to the next.
struct Refusal
{
    std::vector<std::string> args;
    const char* message;
};

// A refused list marks the test failed with the parser's message but still returns the options,
// since gtest's fatal ASSERT macros work only in functions returning void.
ProgramOptions parsed(const std::vector<std::string>& args)
{
    ProgramOptions options;
    std::string error;
    EXPECT_TRUE(options.parse(args, &error)) << error;
    return options;
}

} // namespace

TEST(ProgramOptions, EachOptionSetsWhatItNames)
{
    const ProgramOptions none = parsed({});
    EXPECT_EQ(none.width, ProgramOptions::kDefaultWidth);
    EXPECT_EQ(none.height, ProgramOptions::kDefaultHeight);
    // Tells a requested size from the default one, which width and height alone could not if
    // --size named the default values.
    EXPECT_FALSE(none.sizeGiven);
    EXPECT_TRUE(none.animations);
    EXPECT_FALSE(none.headless || none.gameOnly || none.failOnScriptError || none.helpWanted);
    // Zero can mean that no frame count was given, because the parser refuses 0 as a value.
    EXPECT_EQ(none.frames, 0u);

    // Flags without a value stand between options that take one, so a flag that swallowed the next
    // argument would upset what follows it.
    const ProgramOptions all = parsed({"--package",   "pkg",
                                       "--documents", "docs",
                                       "--headless",  "--size",
                                       "960x640",     "--frames",
                                       "12",          "--screenshot",
                                       "shot.PNG",    "--input",
                                       "in.txt",      "--device",
                                       "pad",         "--os",
                                       "7.1",         "--ui-log",
                                       "ui.txt",      "--no-animations",
                                       "--game-only", "--fail-on-script-error"});
    EXPECT_EQ(all.packageDir, "pkg");
    EXPECT_EQ(all.documentsDir, "docs");
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.width, 960);
    EXPECT_EQ(all.height, 640);
    EXPECT_TRUE(all.sizeGiven);
    EXPECT_EQ(all.frames, 12u);
    // The .png ending is matched whatever its case, and the name is kept as typed.
    EXPECT_EQ(all.screenshotFile, "shot.PNG");
    EXPECT_EQ(all.inputFile, "in.txt");
    EXPECT_EQ(all.device, "pad");
    EXPECT_EQ(all.systemVersion, "7.1");
    EXPECT_EQ(all.uiLogFile, "ui.txt");
    EXPECT_FALSE(all.animations);
    EXPECT_TRUE(all.gameOnly);
    EXPECT_TRUE(all.failOnScriptError);

    // Asking for help is a successful parse, so a caller has to look at helpWanted itself.
    EXPECT_TRUE(parsed({"-h"}).helpWanted);
    EXPECT_TRUE(parsed({"--frames", "1", "--help"}).helpWanted);
}

TEST(ProgramOptions, TheFirstBadArgumentIsNamed)
{
    // An empty value counts as a missing one. "-3" is taken as the value of --frames, not as an
    // option, and 99999999999 is refused as too large (32 bits end at 4294967295). The last row
    // shows that a good option before the bad one does not hide it, and that names must match
    // whole.
    const Refusal refusals[] = {
        {{"--colour"}, "unknown option --colour"},
        {{"--frames"}, "--frames needs a value"},
        {{"--package", ""}, "--package needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number above 0, not 0"},
        {{"--frames", "-3"}, "--frames needs a whole number above 0, not -3"},
        {{"--frames", "99999999999"}, "--frames needs a whole number above 0, not 99999999999"},
        {{"--size", "960"}, "--size needs WIDTHxHEIGHT in pixels (each 1 to 16384), not 960"},
        {{"--size", "16385x10"},
         "--size needs WIDTHxHEIGHT in pixels (each 1 to 16384), not 16385x10"},
        {{"--screenshot", "shot.jpg"},
         "--screenshot writes PNG: the file name must end in .png (shot.jpg)"},
        {{"--os", "seven"}, "--os needs a system version such as 7.1 or 8.4, not seven"},
        {{"--headless", "--fail-on-script-errors"}, "unknown option --fail-on-script-errors"},
    };
    for (const Refusal& refusal : refusals)
    {
        ProgramOptions options;
        std::string error;
        EXPECT_FALSE(options.parse(refusal.args, &error)) << refusal.message;
        EXPECT_EQ(error, refusal.message);
    }
    ProgramOptions options;
    std::string error;
    EXPECT_FALSE(options.parse({"--device", "phone9"}, &error));
    // rfind from position 0 can match only at the very start, so 0 means "begins with". The rest
    // of the message lists devices, and only one of them is checked.
    EXPECT_EQ(error.rfind("--device names one of ", 0), 0u) << error;
    EXPECT_NE(error.find("phone5"), std::string::npos) << error;
}

TEST(ProgramOptions, TheHelpTellsEveryOptionAndEveryExitCode)
{
    const std::string& help = ProgramOptions::help();
    EXPECT_EQ(help.rfind(ProgramOptions::usage(), 0), 0u) << "the usage lines come first";
    // Kept by hand: a new option has to be added here as well, with its value's placeholder
    // spelled as in the help.
    const char* const options[] = {
        "--package DIR",
        "--documents DIR",
        "--headless",
        "--size WxH",
        "--frames N",
        "--screenshot FILE",
        "--input FILE",
        "--device NAME",
        "--os VERSION",
        "--ui-log FILE",
        "--no-animations",
        "--game-only",
        "--fail-on-script-error",
        "-h, --help",
    };
    for (const char* option : options)
    {
        // each at the start of its own line, its meaning beside or below it
        EXPECT_NE(help.find(std::string("\n  ") + option), std::string::npos) << option;
    }
    for (int code = 0; code <= 4; ++code)
    {
        EXPECT_NE(help.find("\n  " + std::to_string(code) + "  "), std::string::npos) << code;
    }
    // The codes end at 4; a new exit code means moving this check and the loop's bound together.
    EXPECT_EQ(help.find("\n  5  "), std::string::npos);
    // lines fit a terminal
    size_t start = 0;
    while (start < help.size())
    {
        const size_t end = help.find('\n', start);
        // Must stop the test: npos + 1 wraps to 0, and the loop would start again from the top
        // without end.
        ASSERT_NE(end, std::string::npos) << "the help ends with a line end";
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
        start = end + 1;
    }
}
