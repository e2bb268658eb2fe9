// Peak memory of headless runs of the client on the bundled sample, a short run beside a long
// one, for the shell's first screen and for the game played (--game-only, with an input script
// that opens the world map, walks the player about it, goes back to the start screen and opens
// it again, over and over). Frames that stayed queued in the driver, or anything a screen or a
// walk kept, would make the long run grow with its length; released as it goes, it peaks where
// the short one does. The game's short run plays one whole cycle, so that it has loaded what
// any later cycle loads (the world map, its walks, the start screen again): a shorter one peaks
// before the first walk has loaded its part of the map, earlier or later with the machine's
// load, and would count that as growth.
//
//   headless_memory_bench [SHORT_FRAMES LONG_FRAMES]     (default 100 3000; the game's
//                                                         short run one cycle, 700)
//
// Prints one line per run and each long run's peak against its short one's; takes a few
// seconds.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "benchmarks/ProcessRun.h"

namespace {

// One cycle of play, in frames from the cycle's start (frame pixels, origin at the top left):
// the start screen's World map button, taps on the meadow the player walks to, then the bar's
// Back button.
struct Tap
{
    int frame;
    int x;
    int y;
};
const Tap kCycle[] = {
    {10, 1018, 44},  {60, 1087, 546}, {160, 560, 420}, {260, 820, 250},
    {360, 300, 520}, {460, 700, 560}, {560, 58, 30},
};
const int kCycleFrames = 600;

// The input script playing the game for the given frames.
bool writePlayScript(const std::string& path, int frames)
{
    std::ofstream script(path);
    for (int start = 0; start < frames; start += kCycleFrames)
    {
        for (const Tap& tap : kCycle)
        {
            const int frame = start + tap.frame;
            const std::string point = std::to_string(tap.x) + " " + std::to_string(tap.y);
            script << frame << " down 1 " << point << "\n";
            script << frame + 2 << " up 1 " << point << "\n";
        }
    }
    return static_cast<bool>(script);
}

// The peak resident memory of one run in KiB; -1 when it could not run or did not exit 0.
long peakKilobytesOfRun(const std::vector<std::string>& options, int frames,
                        const std::string& documents)
{
    std::vector<std::string> args = {
        GAMECLIENT_PATH, "--headless",   "--frames",    std::to_string(frames),
        "--package",     SAMPLE_PACKAGE, "--documents", documents,
    };
    args.insert(args.end(), options.begin(), options.end());
    // the client's log is not part of the figures
    const benchmarks::ProcessRun run = benchmarks::runProcess(args);
    return run.succeeded ? run.peakKilobytes : -1;
}

// Runs the short and the long run of one kind, each on a documents folder of its own, and
// prints them; false when either did not run to its end.
bool compareRuns(const char* kind, const std::vector<std::string>& options, int shortFrames,
                 int longFrames, const std::string& scratch)
{
    long peaks[2] = {-1, -1};
    const int frames[2] = {shortFrames, longFrames};
    for (int i = 0; i < 2; i++)
    {
        static int runs = 0;
        const std::string documents = scratch + "/documents-" + std::to_string(++runs);
        std::filesystem::create_directory(documents);
        peaks[i] = peakKilobytesOfRun(options, frames[i], documents);
        if (peaks[i] < 0)
        {
            std::fprintf(stderr, "headless_memory_bench: %s (%s) did not run to its end\n",
                         GAMECLIENT_PATH, kind);
            return false;
        }
    }
    std::printf("%-14s %6d frames  %8ld KiB\n", kind, shortFrames, peaks[0]);
    std::printf("%-14s %6d frames  %8ld KiB   %.1f%% of the %d-frame peak\n", kind, longFrames,
                peaks[1], 100.0 * (double)peaks[1] / (double)peaks[0], shortFrames);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const int shortFrames = argc > 2 ? std::atoi(argv[1]) : 100;
    const int gameShortFrames = argc > 2 ? shortFrames : kCycleFrames + 100;
    const int longFrames = argc > 2 ? std::atoi(argv[2]) : 3000;
    if (shortFrames <= 0 || longFrames <= 0)
    {
        std::fprintf(stderr, "usage: headless_memory_bench [SHORT_FRAMES LONG_FRAMES]\n");
        return 2;
    }

    // a folder of its own, so the runs neither read nor leave the user's files
    std::string pattern =
        (std::filesystem::temp_directory_path() / "headless_memory_bench.XXXXXX").string();
    if (!mkdtemp(&pattern[0]))
    {
        std::perror("headless_memory_bench: mkdtemp");
        return 1;
    }
    const std::string scratch = pattern;
    const std::string script = scratch + "/play.input";

    std::printf("gameclient --headless on the sample, peak resident memory:\n");
    bool ok = compareRuns("shell", {}, shortFrames, longFrames, scratch) &&
              writePlayScript(script, longFrames) &&
              compareRuns("game, played", {"--game-only", "--input", script}, gameShortFrames,
                          longFrames, scratch);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return ok ? 0 : 1;
}
