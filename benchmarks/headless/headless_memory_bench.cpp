// Peak memory of headless runs of the client on the bundled sample: a short run beside a long
// one. Frames that stayed queued in the driver would make the long run grow with its length;
// drawn and released each frame, it peaks where the short one does.
//
//   headless_memory_bench [SHORT_FRAMES LONG_FRAMES]     (default 100 3000)
//
// Prints one line per run and the long run's peak against the short one's; takes a few seconds.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The peak resident memory of one run in KiB; -1 when it could not run or did not exit 0.
long peakKilobytesOfRun(int frames, const std::string& documents)
{
    const std::string frameCount = std::to_string(frames);
    std::vector<std::string> args = {
        GAMECLIENT_PATH, "--headless",   "--frames",    frameCount,
        "--package",     SAMPLE_PACKAGE, "--documents", documents,
    };
    std::vector<char*> argv;
    for (std::string& arg : args)
    {
        argv.push_back(&arg[0]);
    }
    argv.push_back(nullptr);

    // the client's log is not part of the figures
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
    {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        return -1;
    }
    return usage.ru_maxrss; // KiB on Linux
}

} // namespace

int main(int argc, char** argv)
{
    const int shortFrames = argc > 2 ? std::atoi(argv[1]) : 100;
    const int longFrames = argc > 2 ? std::atoi(argv[2]) : 3000;
    if (shortFrames <= 0 || longFrames <= 0)
    {
        std::fprintf(stderr, "usage: headless_memory_bench [SHORT_FRAMES LONG_FRAMES]\n");
        return 2;
    }

    // a documents folder of its own, so the runs neither read nor leave the user's files
    std::string pattern =
        (std::filesystem::temp_directory_path() / "headless_memory_bench.XXXXXX").string();
    if (!mkdtemp(&pattern[0]))
    {
        std::perror("headless_memory_bench: mkdtemp");
        return 1;
    }
    const std::string documents = pattern;

    std::printf("gameclient --headless on the sample, peak resident memory:\n");
    long shortPeak = peakKilobytesOfRun(shortFrames, documents);
    long longPeak = shortPeak < 0 ? -1 : peakKilobytesOfRun(longFrames, documents);
    std::error_code ignored;
    std::filesystem::remove_all(documents, ignored);
    if (shortPeak < 0 || longPeak < 0)
    {
        std::fprintf(stderr, "headless_memory_bench: %s did not run to its end\n", GAMECLIENT_PATH);
        return 1;
    }
    std::printf("%6d frames  %8ld KiB\n", shortFrames, shortPeak);
    std::printf("%6d frames  %8ld KiB   %.1f%% of the %d-frame peak\n", longFrames, longPeak,
                100.0 * (double)longPeak / (double)shortPeak, shortFrames);
    return 0;
}
