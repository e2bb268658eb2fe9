/*
 * Runs shell command lines for tests and collects what they print and how they end. The helpers
 * for the gameclient and for refused libraries only build command text out of quoted paths; the
 * run itself is a single popen that is read to its end.
 */
#include "common/ProgramRun.h"

#include <stdio.h>
#include <sys/wait.h>

namespace gctest {

ProgramRun runCommand(const std::string& command)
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
    // Closed only after end of file, so the command is not cut off while it still writes.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
    {
        if (c == '\'')
        {
            // Nothing can be escaped inside single quotes, so the quote closes the word, adds an
            // escaped quote and reopens: it's becomes 'it'\''s'.
            quoted += "'\\''";
        }
        else
        {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::string builtProgram(const std::string& name)
{
    return std::string(GC_BINARY_DIR) + "/" + name;
}

ProgramRun runGameclient(const std::string& arguments, const std::string& environment)
{
    // timeout exits with 124 when it has to stop the program, which no test expects
    return runCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " timeout " +
                      std::to_string(kProgramTimeLimitSeconds) + " " +
                      shellQuoted(builtProgram("gameclient")) + " " + arguments + " 2>&1");
}

std::string withoutLibraries(const std::string& prefixes)
{
    return "GC_TEST_REFUSED_LIBRARIES=" + shellQuoted(prefixes) + " LD_PRELOAD=" +
           shellQuoted(std::string(GC_BINARY_DIR) + "/tests/libgc_refuse_libraries.so");
}

} // namespace gctest
