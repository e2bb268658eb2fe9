#ifndef TESTS_COMMON_BACKGROUNDPROGRAM_H
#define TESTS_COMMON_BACKGROUNDPROGRAM_H

#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace gctest {

// A command line run by the shell in the background while the test goes on: in a process
// group of its own, with the default signal dispositions (as from a terminal), no input, and
// its standard output and error together in a file the test reads at any time. Whatever of
// its group still runs when the object goes is killed, so no test leaves a process behind.
class BackgroundProgram
{
public:
    explicit BackgroundProgram(const std::string& command);
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    bool started() const { return m_pid > 0; }
    // The shell's process, which "exec" in the command replaces by the program.
    pid_t pid() const { return m_pid; }
    std::string output() const;

    // The exit code once the shell's process has ended (128 + the signal that ended it), or -1
    // while it still runs after that many seconds of real time.
    int waitForExit(double seconds = kProgramTimeLimitSeconds);
    // Waits (bounded) until the output holds the text.
    bool waitForOutput(const std::string& text, double seconds = kProgramTimeLimitSeconds);

    // The signal to the shell's process alone, or to its whole group (as a terminal's Ctrl-C).
    void signal(int number);
    void signalGroup(int number);

    struct Process
    {
        pid_t pid;
        std::string commandLine;
    };
    // The live processes of the group (ended ones that nobody reaped yet do not count).
    std::vector<Process> liveGroup() const;
    // Waits (bounded) until no process of the group lives.
    bool waitForGroupEnd(double seconds = 10.0) const;

private:
    ScratchFolder m_folder{"background"};
    std::string m_outputPath;
    pid_t m_pid = -1;
    int m_exitCode = -1;
};

} // namespace gctest

#endif
