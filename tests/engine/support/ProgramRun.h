#ifndef TESTS_ENGINE_SUPPORT_PROGRAMRUN_H
#define TESTS_ENGINE_SUPPORT_PROGRAMRUN_H

#include <stdio.h>
#include <string>
#include <sys/wait.h>

namespace CoreTest {

// What a program run through the shell left: its exit code (-1 when it could not start or
// did not exit by itself) and everything it wrote. Header-only: the engine's and the
// application's tests both run the built gameclient.
struct ProgramRun
{
    int exitCode = -1;
    std::string output;
};

// Runs the shell command line as given and reads its standard output to the end; a command
// that wants its standard error too says "2>&1" itself.
inline ProgramRun runCommand(const std::string& command)
{
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
    {
        return run;
    }
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
    {
        run.output.append(buffer, got);
    }
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace CoreTest

#endif
