#ifndef BENCHMARKS_PROCESSRUN_H
#define BENCHMARKS_PROCESSRUN_H

// Runs another program to its end, its output thrown away, and answers what the system counted
// for it: wall time from the start to the reaping, processor time, peak memory, whether it
// exited 0. The benchmarks that compare whole programs (start-up, window frames, memory) run
// them through this.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Clock.h"

extern char** environ;

namespace benchmarks {

struct ProcessRun
{
    bool succeeded = false;
    double wallSeconds = 0;
    // user and system time of the program and the children it waited for
    double cpuSeconds = 0;
    // the largest resident set it reached, in KiB
    long peakKilobytes = 0;
};

inline double secondsOf(const timeval& time)
{
    return time.tv_sec + time.tv_usec * 1e-6;
}

inline ProcessRun runProcess(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    std::vector<std::string> words(args);
    for (std::string& word : words)
    {
        argv.push_back(&word[0]);
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    const double start = base::Clock::now();
    pid_t child = 0;
    int spawned = posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
    {
        return run;
    }
    int status = 0;
    rusage usage{};
    pid_t reaped = wait4(child, &status, 0, &usage);
    run.wallSeconds = base::Clock::now() - start;
    run.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    run.peakKilobytes = usage.ru_maxrss; // KiB on Linux
    run.succeeded = reaped == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The middle of the figures (the mean of the two middle ones for an even count): one slow or
// one lucky run does not move it.
inline double median(std::vector<double> figures)
{
    if (figures.empty())
    {
        return 0;
    }
    std::sort(figures.begin(), figures.end());
    const size_t middle = figures.size() / 2;
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

} // namespace benchmarks

#endif
