// The sample's texture tour, run by the program headless: a scrambled PNG, an LZMA-packed ETC1
// picture and a CCZ PVR loaded at once, two pictures loaded in the background and shown by the
// scripts' completion handler, the gray program and the cut flag; the screenshot shows them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "cocos2d.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

USING_NS_CC;

namespace {

const std::string kSample = GC_SOURCE_DIR "/sample";

// The tour's layout in design points (1024 wide; the 1136 x 640 frame shows it all).
const float kDesignWidth = 1024;
const float kDesignHeight = 1024 * 640 / 1136.0f;
const float kScale = 1136 / kDesignWidth;
const float kPictureAboveCentre = 24; // the picture's centre above its card's centre

struct Rgb
{
    int r, g, b;
};

class TextureTour : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_documents = new gctest::ScratchFolder("texture-tour");
        s_screenshot = s_documents->file("tour.png");
        s_run = gctest::runGameclient("--game-only --frames 40 --package " +
                                      gctest::shellQuoted(kSample) + " --documents " +
                                      gctest::shellQuoted(s_documents->path()) + " --screenshot " +
                                      gctest::shellQuoted(s_screenshot));
        s_image = new CCImage();
        s_loaded = s_image->initWithImageFile(s_screenshot.c_str());
    }
    static void TearDownTestSuite()
    {
        CC_SAFE_RELEASE_NULL(s_image);
        delete s_documents;
        s_documents = NULL;
    }

    // The picture of a card (column 0 to 3, row 0 upper or 1 lower), offset in design points
    // from its centre (dy upward).
    static Rgb at(int column, int row, float dx = 0, float dy = 0)
    {
        float x = kDesignWidth * (0.125f + 0.25f * column) + dx;
        float y = kDesignHeight * (row == 0 ? 0.63f : 0.27f) + kPictureAboveCentre + dy;
        int px = std::min((int)(x * kScale), s_image->getWidth() - 1);
        int py = std::min((int)(s_image->getHeight() - y * kScale), s_image->getHeight() - 1);
        int channels = s_image->hasAlpha() ? 4 : 3;
        const unsigned char* p =
            s_image->getData() + ((size_t)py * s_image->getWidth() + px) * channels;
        return Rgb{p[0], p[1], p[2]};
    }

    static bool contains(const std::string& part)
    {
        return s_run.output.find(part) != std::string::npos;
    }

    static gctest::ScratchFolder* s_documents;
    static gctest::ProgramRun s_run;
    static std::string s_screenshot;
    static CCImage* s_image;
    static bool s_loaded;
};

gctest::ScratchFolder* TextureTour::s_documents = NULL;
gctest::ProgramRun TextureTour::s_run;
std::string TextureTour::s_screenshot;
CCImage* TextureTour::s_image = NULL;
bool TextureTour::s_loaded = false;

} // namespace

TEST_F(TextureTour, RunsWithoutErrorsAndHearsBothBackgroundLoads)
{
    EXPECT_EQ(s_run.exitCode, 0) << s_run.output;
    EXPECT_FALSE(contains("[LUA ERROR]")) << s_run.output;
    EXPECT_FALSE(contains("tour: cannot load")) << s_run.output;
    EXPECT_TRUE(contains("tour: background load 1 done, 1 to go")) << s_run.output;
    EXPECT_TRUE(contains("tour: background load 2 done, 0 to go")) << s_run.output;
    ASSERT_TRUE(s_loaded) << "no screenshot at " << s_screenshot;
    EXPECT_EQ(s_image->getWidth(), 1136);
}

TEST_F(TextureTour, TheScreenshotShowsEveryPicture)
{
    ASSERT_TRUE(s_loaded);
    // the emblem's blue disc, right of its star: in colour, then through the gray program
    Rgb disc = at(0, 0, 38);
    EXPECT_GT(disc.b, disc.r + 40) << "scrambled PNG";
    Rgb grayDisc = at(3, 0, 38);
    EXPECT_LE(std::abs(grayDisc.r - grayDisc.b), 3) << "gray program";
    EXPECT_LE(std::abs(grayDisc.r - grayDisc.g), 3) << "gray program";
    EXPECT_GT(grayDisc.r, 30);
    // the landscape's near hill, low in the picture
    Rgb hill = at(1, 0, 0, -34);
    EXPECT_GT(hill.g, hill.r + 20) << "ETC1 picture";
    EXPECT_GT(hill.g, hill.b + 20) << "ETC1 picture";
    // the crystal's lower right facet
    Rgb facet = at(2, 0, 12, -20);
    EXPECT_GT(facet.b, facet.r + 60) << "PVR picture";
    // loaded in the background: the top-left tile (orange) and the rings' red centre
    Rgb tile = at(0, 1, -48, 48);
    EXPECT_GT(tile.r, tile.b + 80) << "background PNG";
    Rgb bullseye = at(1, 1);
    EXPECT_GT(bullseye.r, 200) << "background PVR";
    EXPECT_LT(bullseye.g, 100) << "background PVR";
}

TEST_F(TextureTour, OnlyTheUncutFrameShowsItsNeighbours)
{
    ASSERT_TRUE(s_loaded);
    // one point inside the left edge of each enlarged frame (8 texels x 14 = 112 points)
    Rgb uncut = at(2, 1, -54);
    Rgb cut = at(3, 1, -54);
    EXPECT_GT(uncut.b, 40) << "cyan bleeds into the uncut frame";
    EXPECT_LT(cut.b, 12) << "the cut frame stays orange";
    EXPECT_GT(cut.r, 230);
}
