// Start-up to the first frame: the headless client running the game alone (gameclient
// --game-only --headless --frames 1 on the bundled sample) beside bare_egl_frame, the least a
// headless GL program does before its first frame. The two take turns; each figure is the
// median of the runs, wall time from the start to the exit. The sample game saves its small
// store at start (written atomically, flushed to disk): its documents folder is kept in memory
// (/dev/shm) where there is one, so that the figure is the start-up's and not the disk's.
//
//   start_bench [RUNS]     (default 15)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "benchmarks/ProcessRun.h"

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    if (runs <= 0)
    {
        std::fprintf(stderr, "usage: start_bench [RUNS]\n");
        return 2;
    }
    // a documents folder of its own, so the runs neither read nor leave the user's files
    std::error_code noShm;
    const bool inMemory = std::filesystem::is_directory("/dev/shm", noShm);
    std::string documents =
        ((inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
         "start_bench.XXXXXX")
            .string();
    if (!mkdtemp(&documents[0]))
    {
        std::perror("start_bench: mkdtemp");
        return 1;
    }
    const std::vector<std::string> client = {
        GAMECLIENT_PATH, "--game-only",  "--headless",  "--frames", "1",
        "--package",     SAMPLE_PACKAGE, "--documents", documents,
    };
    const std::vector<std::string> bare = {BARE_EGL_FRAME_PATH};

    std::vector<double> clientWall, bareWall, clientCpu, bareCpu, ratios;
    bool allRan = true;
    // one of each first, unmeasured: the files are then in the page cache for both
    allRan = benchmarks::runProcess(client).succeeded && benchmarks::runProcess(bare).succeeded;
    for (int i = 0; i < runs && allRan; ++i)
    {
        benchmarks::ProcessRun byClient = benchmarks::runProcess(client);
        benchmarks::ProcessRun byBare = benchmarks::runProcess(bare);
        allRan = byClient.succeeded && byBare.succeeded;
        clientWall.push_back(byClient.wallSeconds);
        bareWall.push_back(byBare.wallSeconds);
        clientCpu.push_back(byClient.cpuSeconds);
        bareCpu.push_back(byBare.cpuSeconds);
        ratios.push_back(byClient.wallSeconds / byBare.wallSeconds);
    }
    std::error_code ignored;
    std::filesystem::remove_all(documents, ignored);
    if (!allRan)
    {
        std::fprintf(stderr, "start_bench: a run failed (try %s by hand)\n", GAMECLIENT_PATH);
        return 1;
    }
    std::printf("start to the first frame, headless, median of %d runs each, taking turns (the "
                "game's documents in %s):\n",
                runs, inMemory ? "memory" : "the temporary folder");
    std::printf("gameclient --game-only %7.1f ms (cpu %6.1f ms)   bare EGL frame %7.1f ms (cpu "
                "%6.1f ms)   ratio %.2f (median of the pairs' %.2f)   (goal <= 1.3)\n",
                benchmarks::median(clientWall) * 1e3, benchmarks::median(clientCpu) * 1e3,
                benchmarks::median(bareWall) * 1e3, benchmarks::median(bareCpu) * 1e3,
                benchmarks::median(clientWall) / benchmarks::median(bareWall),
                benchmarks::median(ratios));
    return 0;
}
