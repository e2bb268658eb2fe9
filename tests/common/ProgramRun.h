#ifndef TESTS_COMMON_PROGRAMRUN_H
#define TESTS_COMMON_PROGRAMRUN_H

#include <string>

namespace gctest {

// What a program run through the shell left: its exit code (-1 when it could not start or
// did not exit by itself) and everything it wrote to standard output.
struct ProgramRun
{
    int exitCode = -1;
    std::string output;
};

// Runs the shell command line as given and reads its standard output to the end; a command
// that wants its standard error too says "2>&1" itself.
ProgramRun runCommand(const std::string& command);

// The text as one shell word.
std::string shellQuoted(const std::string& text);

// The longest a run of a built program may take before it is stopped (and counts as failed).
// Generous: a full parallel test run shares the machine's cores among many software-rendered
// clients, and a long headless run at the pad's size can then take minutes.
constexpr int kProgramTimeLimitSeconds = 240;

// A program of the build folder (gameclient, gcresource, ...).
std::string builtProgram(const std::string& name);

// Runs the built gameclient as a person would, with these arguments (words the shell reads
// as they are: quote paths with shellQuoted), without a display, within the time limit.
// output holds standard output and standard error together. environment: assignments
// (NAME=VALUE words) the program runs under.
ProgramRun runGameclient(const std::string& arguments, const std::string& environment = "");

// The environment (for runGameclient) in which a program finds none of the libraries whose
// file names start with one of the prefixes, separated by ':' ("libpng:libcurl"): dlopen
// refuses them with the loader's message for a library that is not installed.
std::string withoutLibraries(const std::string& prefixes);

} // namespace gctest

#endif
