// Window frames beside LÖVE 11: the same sprites of the same 32x32 picture at the same places
// in a 1136x640 window, drawn by the engine (window_sprites, the client's SDL2 back end) and by
// LÖVE (a script this bench writes), both on Mesa's software rasterizer. The figure is the
// processor time of a frame: the difference between a long run and a short one over their
// difference in frames, so start-up drops out; each run's time is the median of RUNS runs,
// the two programs taking turns. The last frames of both are compared pixel by pixel.
//
// Needs a display: run it as  xvfb-run -a -s "-screen 0 1136x640x24" window_bench [RUNS [WORD...]]
// Given words (a mode or a sprite count, "unbatched 10000"), only the cases matching them all run.
// Without `love` on the PATH it says so and skips.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/image/ImageCodec.h"
#include "benchmarks/ProcessRun.h"
#include "benchmarks/window/SpriteLayout.h"

namespace {

const int kShortFrames = 20;
const int kLongFrames = 120;

struct Case
{
    const char* mode;
    int sprites;
};

const Case kCases[] = {
    {"batched", 2000}, {"unbatched", 2000}, {"batched", 10000}, {"unbatched", 10000}};

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
    {
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
        {
            return true;
        }
    }
    return false;
}

// Opaque, with a different colour in every pixel's neighbourhood, so a misplaced sprite shows.
bool writePicture(const std::string& path)
{
    const int size = benchmarks::kPictureSize;
    std::vector<unsigned char> rgb((size_t)size * size * 3);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            unsigned char* p = &rgb[((size_t)y * size + x) * 3];
            p[0] = (unsigned char)(x * 8);
            p[1] = (unsigned char)(y * 8);
            p[2] = (unsigned char)((x ^ y) * 8);
        }
    }
    return base::ImageCodec::writePng(path, rgb.data(), size, size, 3, false);
}

// LÖVE's side: the same places (LÖVE counts y from the top, to the picture's top left), the
// same clear colour, no vsync; the last frame's pixels go to the file as raw RGBA rows. Both
// sample an RGBA8 texture with linear filtering; and as the engine draws an opaque picture
// under opaque white without blending, LÖVE draws it replacing (source times one, destination
// times zero), so that the rasterizer does the same work for the same pixels on both sides.
bool writeLoveGame(const std::string& folder, const std::string& picture)
{
    std::ofstream conf(folder + "/conf.lua");
    conf << "function love.conf(t)\n"
            "  t.window.width = "
         << benchmarks::kFrameWidth << "\n  t.window.height = " << benchmarks::kFrameHeight
         << "\n  t.window.vsync = 0\n"
            "  t.modules.audio = false t.modules.sound = false t.modules.physics = false\n"
            "  t.modules.joystick = false\n"
            "end\n";
    std::ofstream main(folder + "/main.lua");
    main << "local places = {";
    for (int i = 0; i < 10000; ++i)
    {
        int x = 0, y = 0;
        benchmarks::spritePlace(i, &x, &y);
        main << x << "," << benchmarks::kFrameHeight - y - benchmarks::kPictureSize << ",";
    }
    main << "}\n"
            "local mode, count, frames, pixels = arg[2], tonumber(arg[3]), tonumber(arg[4]), "
            "arg[5]\n"
            "local image, batch, frame\n"
            "function love.load()\n"
            "  love.graphics.setBlendMode('replace', 'premultiplied')\n"
            "  local file = assert(io.open('"
         << picture
         << "', 'rb'))\n"
            "  local data = love.filesystem.newFileData(file:read('*a'), 'picture.png')\n"
            "  file:close()\n"
            "  image = love.graphics.newImage(data)\n"
            "  if mode == 'batched' then\n"
            "    batch = love.graphics.newSpriteBatch(image, count, 'static')\n"
            "    for i = 1, count do batch:add(places[2 * i - 1], places[2 * i]) end\n"
            "  end\n"
            "  frame = 0\n"
            "end\n"
            "function love.draw()\n"
            "  if batch then\n"
            "    love.graphics.draw(batch)\n"
            "  else\n"
            "    for i = 1, count do love.graphics.draw(image, places[2 * i - 1], places[2 * i]) "
            "end\n"
            "  end\n"
            "  frame = frame + 1\n"
            "  if frame == frames then\n"
            "    if pixels then\n"
            "      love.graphics.captureScreenshot(function(shot)\n"
            "        local out = assert(io.open(pixels, 'wb'))\n"
            "        out:write(shot:getString())\n"
            "        out:close()\n"
            "      end)\n"
            "    end\n"
            "  elseif frame > frames then\n"
            "    love.event.quit()\n"
            "  end\n"
            "end\n";
    return conf.good() && main.good();
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The largest difference of any channel of any pixel; -1 when the frames differ in size.
int largestDifference(const std::string& a, const std::string& b)
{
    if (a.size() != b.size() || a.empty())
    {
        return -1;
    }
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
    {
        largest = std::max(largest, std::abs((int)(unsigned char)a[i] - (int)(unsigned char)b[i]));
    }
    return largest;
}

struct Side
{
    std::vector<std::string> command; // without the frame count
    std::vector<double> shortCpu, longCpu;
};

bool caseMatches(const Case& c, const std::vector<std::string>& words)
{
    for (const std::string& word : words)
    {
        if (word != c.mode && word != std::to_string(c.sprites))
        {
            return false;
        }
    }
    return true;
}

std::vector<std::string> withFrames(const Side& side, int frames, const std::string& pixels)
{
    std::vector<std::string> command(side.command);
    command.push_back(std::to_string(frames));
    if (!pixels.empty())
    {
        command.push_back(pixels);
    }
    return command;
}

double millisecondsPerFrame(const std::vector<double>& shortCpu, const std::vector<double>& longCpu)
{
    return (benchmarks::median(longCpu) - benchmarks::median(shortCpu)) * 1e3 /
           (kLongFrames - kShortFrames);
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    if (runs <= 0)
    {
        std::fprintf(stderr, "usage: window_bench [RUNS [WORD...]]\n");
        return 2;
    }
    const std::vector<std::string> words(argv + std::min(argc, 2), argv + argc);
    if (!onPath("love"))
    {
        std::printf("window_bench: skipped: LÖVE (`love`) is not installed\n");
        return 0;
    }
    if (!std::getenv("DISPLAY"))
    {
        std::printf("window_bench: skipped: no display (run it under xvfb-run -a)\n");
        return 0;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "window_bench.XXXXXX").string();
    if (!mkdtemp(&folder[0]))
    {
        std::perror("window_bench: mkdtemp");
        return 1;
    }
    const std::string picture = folder + "/picture.png";
    const std::string game = folder + "/love";
    std::filesystem::create_directory(game);
    bool ok = writePicture(picture) && writeLoveGame(game, picture);

    std::printf(
        "processor time per frame at %dx%d, %d-frame run less %d-frame run, median of %d:\n",
        benchmarks::kFrameWidth, benchmarks::kFrameHeight, kLongFrames, kShortFrames, runs);
    for (const Case& c : kCases)
    {
        if (!ok)
        {
            break;
        }
        if (!caseMatches(c, words))
        {
            continue;
        }
        const std::string count = std::to_string(c.sprites);
        Side engine{{WINDOW_SPRITES_PATH, c.mode, count, picture}};
        Side love{{"love", game, c.mode, count}};
        const std::string enginePixels = folder + "/engine.rgba";
        const std::string lovePixels = folder + "/love.rgba";
        for (int i = 0; i < runs && ok; ++i)
        {
            const std::string keep = i == 0 ? "k" : "";
            benchmarks::ProcessRun a = benchmarks::runProcess(withFrames(engine, kShortFrames, ""));
            benchmarks::ProcessRun b = benchmarks::runProcess(withFrames(love, kShortFrames, ""));
            benchmarks::ProcessRun c2 = benchmarks::runProcess(
                withFrames(engine, kLongFrames, keep.empty() ? "" : enginePixels));
            benchmarks::ProcessRun d = benchmarks::runProcess(
                withFrames(love, kLongFrames, keep.empty() ? "" : lovePixels));
            ok = a.succeeded && b.succeeded && c2.succeeded && d.succeeded;
            if (!ok)
            {
                std::fprintf(stderr, "window_bench: %s failed\n",
                             !a.succeeded || !c2.succeeded ? WINDOW_SPRITES_PATH : "love");
            }
            engine.shortCpu.push_back(a.cpuSeconds);
            love.shortCpu.push_back(b.cpuSeconds);
            engine.longCpu.push_back(c2.cpuSeconds);
            love.longCpu.push_back(d.cpuSeconds);
        }
        if (!ok)
        {
            std::fprintf(stderr, "window_bench: a run of %s %s failed\n", c.mode, count.c_str());
            break;
        }
        const double byEngine = millisecondsPerFrame(engine.shortCpu, engine.longCpu);
        const double byLove = millisecondsPerFrame(love.shortCpu, love.longCpu);
        const int difference = largestDifference(readAll(enginePixels), readAll(lovePixels));
        std::printf("%5d %-9s  engine %7.2f ms   LÖVE %7.2f ms   ratio %.2f (goal <= 1.0)   last "
                    "frames %s\n",
                    c.sprites, c.mode, byEngine, byLove, byEngine / byLove,
                    difference == 0  ? "equal"
                    : difference < 0 ? "NOT COMPARABLE"
                                     : ("differ by up to " + std::to_string(difference)).c_str());
        // a case of 10000 sprites takes minutes: its line shows when it is done
        std::fflush(stdout);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok ? 0 : 1;
}
