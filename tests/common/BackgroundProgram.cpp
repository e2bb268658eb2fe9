/*
 * Starts a shell command in a forked child that leads its own process group, then follows it by
 * polling. The child's pid doubles as the group id, so a kill with the negated pid and the /proc
 * scan in liveGroup also reach descendants that stayed in the group. The exit code starts at -1
 * and is set when waitForExit reaps the child; from then on signal sends nothing and the
 * destructor skips its own waitpid.
 */
#include "common/BackgroundProgram.h"

#include "common/Files.h"
#include "common/Wait.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace gctest {

namespace {

// The state and process group of a process from /proc/PID/stat; false when it is gone.
bool readStat(pid_t pid, char& state, pid_t& group)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // "pid (command) state ppid pgrp ...": the command may hold blanks and parentheses.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
    {
        return false;
    }
    // For "12 (a) b) S 1 12 0" the last parenthesis ends the name, so the rest reads as state S,
    // parent 1, group 12.
    std::istringstream rest(stat.substr(close + 1));
    pid_t parent = 0;
    rest >> state >> parent >> group;
    return static_cast<bool>(rest);
}

std::string commandLineOf(pid_t pid)
{
    std::string line = readFile("/proc/" + std::to_string(pid) + "/cmdline");
    for (char& c : line)
    {
        if (c == '\0')
        {
            c = ' ';
        }
    }
    return line;
}

} // namespace

BackgroundProgram::BackgroundProgram(const std::string& command)
    : m_outputPath(m_folder.file("output"))
{
    const int out = open(m_outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0)
    {
        ADD_FAILURE() << "cannot make the output file " << m_outputPath;
        return;
    }
    m_pid = fork();
    if (m_pid == 0)
    {
        setpgid(0, 0);
        // The signal mask and ignored signals survive both fork and exec, so they are reset before
        // the shell starts.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGCHLD})
        {
            std::signal(number, SIG_DFL);
        }
        const int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        // The copies made by dup2 lack the close-on-exec flag, so the shell keeps them while the
        // original descriptor closes.
        dup2(out, 1);
        dup2(out, 2);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only when exec fails; _exit skips the exit handlers and buffered output that
        // fork copied from the test program.
        _exit(127);
    }
    close(out);
    if (m_pid < 0)
    {
        ADD_FAILURE() << "cannot start " << command;
        return;
    }
    // Either side may get there first.
    setpgid(m_pid, m_pid);
}

BackgroundProgram::~BackgroundProgram()
{
    if (m_pid <= 0)
    {
        return;
    }
    // Once the shell is reaped and its group is empty the number may be reused, so the kill needs
    // a live member.
    if (!liveGroup().empty())
    {
        kill(-m_pid, SIGKILL);
    }
    if (m_exitCode < 0)
    {
        waitpid(m_pid, nullptr, 0);
    }
    waitForGroupEnd();
}

std::string BackgroundProgram::output() const
{
    return readFile(m_outputPath);
}

int BackgroundProgram::waitForExit(double seconds)
{
    if (m_pid <= 0 || m_exitCode >= 0)
    {
        return m_exitCode;
    }
    waitUntil(
        [this] {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) != m_pid)
            {
                return false;
            }
            // "exit 3" gives 3, and an end by SIGKILL (9) gives 128 + 9 = 137.
            m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        seconds);
    return m_exitCode;
}

bool BackgroundProgram::waitForOutput(const std::string& text, double seconds)
{
    return waitUntil([&] { return output().find(text) != std::string::npos; }, seconds);
}

void BackgroundProgram::signal(int number)
{
    if (m_pid > 0 && m_exitCode < 0)
    {
        kill(m_pid, number);
    }
}

void BackgroundProgram::signalGroup(int number)
{
    if (m_pid > 0)
    {
        kill(-m_pid, number);
    }
}

std::vector<BackgroundProgram::Process> BackgroundProgram::liveGroup() const
{
    std::vector<Process> live;
    DIR* proc = opendir("/proc");
    if (!proc || m_pid <= 0)
    {
        if (proc)
        {
            closedir(proc);
        }
        return live;
    }
    while (dirent* entry = readdir(proc))
    {
        // Names that are no number, such as "self", give 0 and are dropped; a process that ends
        // during the scan fails readStat.
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        char state = 0;
        pid_t group = 0;
        if (pid > 0 && readStat(pid, state, group) && group == m_pid && state != 'Z' &&
            state != 'X')
        {
            live.push_back({pid, commandLineOf(pid)});
        }
    }
    closedir(proc);
    return live;
}

bool BackgroundProgram::waitForGroupEnd(double seconds) const
{
    return waitUntil([this] { return liveGroup().empty(); }, seconds);
}

} // namespace gctest
