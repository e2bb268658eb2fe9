// The sample's world tour, run by the program headless with scripted taps: the start screen's
// "World map" button opens the meadow with the player on it, a tap on the meadow makes the
// script ask SearchPath.getPath for a way round the rock and the tree there, and the player
// walks it while the view follows; screenshots before and after show the player moved.
#include <gtest/gtest.h>

#include <string>

#include "cocos2d.h"
#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

USING_NS_CC;

namespace {

const std::string kSample = GC_SOURCE_DIR "/sample";

// Window points, the origin at the top left (1136 x 640 shows the 1024-point-wide design).
const char* const kTaps =
    "# the start screen's World map button, then a point south-east on the meadow\n"
    "10 down 1 1018 44\n"
    "12 up 1 1018 44\n"
    "60 down 1 1087 546\n"
    "62 up 1 1087 546\n";

// A round of play: the meadow, walks cut short by the next tap, then the bar's Back button
// (every stop of a walk shows the hero's first frame again).
const char* const kRound = "10 down 1 1018 44\n12 up 1 1018 44\n"
                           "60 down 1 1087 546\n62 up 1 1087 546\n"
                           "160 down 1 560 420\n162 up 1 560 420\n"
                           "260 down 1 820 250\n262 up 1 820 250\n"
                           "360 down 1 300 520\n362 up 1 300 520\n"
                           "560 down 1 58 30\n562 up 1 58 30\n";

class WorldTour : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new gctest::ScratchFolder("world-tour");
        gctest::writeFile(s_folder->file("taps.txt"), std::string(kTaps));
        gctest::writeFile(s_folder->file("round.txt"), std::string(kRound));
        s_opened = run(50, "opened.png");
        s_walked = run(330, "walked.png");
        s_played = run(600, "played.png", "round.txt");
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = NULL;
    }

    static gctest::ProgramRun run(int frames, const std::string& screenshot,
                                  const std::string& input = "taps.txt")
    {
        return gctest::runGameclient(
            "--game-only --frames " + std::to_string(frames) + " --package " +
            gctest::shellQuoted(kSample) + " --documents " +
            gctest::shellQuoted(s_folder->file("documents")) + " --input " +
            gctest::shellQuoted(s_folder->file(input)) + " --screenshot " +
            gctest::shellQuoted(s_folder->file(screenshot)));
    }

    // Whether the player's blue tunic shows within a few pixels of the window point.
    static bool tunicNear(const std::string& screenshot, int x, int y)
    {
        CCImage image;
        if (!image.initWithImageFile(s_folder->file(screenshot).c_str()))
        {
            ADD_FAILURE() << "no screenshot " << screenshot;
            return false;
        }
        const int channels = image.hasAlpha() ? 4 : 3;
        for (int py = y - 6; py <= y + 6; ++py)
        {
            for (int px = x - 6; px <= x + 6; ++px)
            {
                const unsigned char* p =
                    image.getData() + ((size_t)py * image.getWidth() + px) * channels;
                if (p[2] > p[0] + 80 && p[2] > p[1] + 40)
                {
                    return true;
                }
            }
        }
        return false;
    }

    static bool grassAt(const std::string& screenshot, int x, int y)
    {
        CCImage image;
        if (!image.initWithImageFile(s_folder->file(screenshot).c_str()))
        {
            return false;
        }
        const int channels = image.hasAlpha() ? 4 : 3;
        const unsigned char* p = image.getData() + ((size_t)y * image.getWidth() + x) * channels;
        return p[1] > p[0] + 40 && p[1] > p[2] + 40;
    }

    static bool said(const gctest::ProgramRun& run, const std::string& text)
    {
        return run.output.find(text) != std::string::npos;
    }

    static gctest::ScratchFolder* s_folder;
    static gctest::ProgramRun s_opened;
    static gctest::ProgramRun s_walked;
    static gctest::ProgramRun s_played;
};

gctest::ScratchFolder* WorldTour::s_folder = NULL;
gctest::ProgramRun WorldTour::s_opened;
gctest::ProgramRun WorldTour::s_walked;
gctest::ProgramRun WorldTour::s_played;

} // namespace

TEST_F(WorldTour, TheButtonOpensTheMeadowWithThePlayer)
{
    EXPECT_EQ(s_opened.exitCode, 0) << s_opened.output;
    EXPECT_FALSE(said(s_opened, "[LUA ERROR]")) << s_opened.output;
    EXPECT_TRUE(said(s_opened, "map fullname=")) << s_opened.output;
    EXPECT_FALSE(said(s_opened, "map tile picture missing")) << s_opened.output;
    EXPECT_TRUE(said(s_opened, "tour: map object change 0 for 1")) << s_opened.output;
    EXPECT_TRUE(said(s_opened, "tour: world map opened")) << s_opened.output;
    // the player stands where the tour puts it, (260, 394) on the map, 106 points below the
    // view's bottom edge: its tunic 26 points above its feet
    EXPECT_TRUE(tunicNear("opened.png", 288, 292));
    EXPECT_TRUE(grassAt("opened.png", 700, 560));
}

TEST_F(WorldTour, ATapWalksThePlayerAlongThePathFound)
{
    EXPECT_EQ(s_walked.exitCode, 0) << s_walked.output;
    EXPECT_FALSE(said(s_walked, "[LUA ERROR]")) << s_walked.output;
    // round the rock and the tree on the way: more than one leg
    EXPECT_TRUE(said(s_walked, "tour: path of 2 waypoints to (979, 190)")) << s_walked.output;
    EXPECT_TRUE(said(s_walked, "tour: arrived at (979, 190)")) << s_walked.output;
    // the view followed: the player stands in the middle, low on the screen at the map's edge
    EXPECT_TRUE(tunicNear("walked.png", 568, 400));
    EXPECT_FALSE(tunicNear("walked.png", 288, 292));
}

// The frames the hero stands on come back from a CCArray as CCObject once Lua has collected
// their first userdata, so the script casts them before showing one.
TEST_F(WorldTour, WalksCutShortAndTheWayBackRaiseNoScriptError)
{
    EXPECT_EQ(s_played.exitCode, 0) << s_played.output;
    EXPECT_FALSE(said(s_played, "[LUA ERROR]")) << s_played.output;
}
