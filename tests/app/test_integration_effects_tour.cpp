// The sample's banner tour, run by the program headless with a tap from an input script: the
// clouds of the title banner scroll on the driven clock, a coin and a spark play their
// animations from the cache on animated sprites, and the tap on the capture button writes the
// screen into the documents folder through the scripts' captureScreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cocos2d.h"
#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

USING_NS_CC;

namespace {

const std::string kSample = GC_SOURCE_DIR "/sample";
const int kWidth = 1136;
const int kHeight = 640;
// design points to frame pixels: the frame shows 1024 design points across
const float kScale = kWidth / 1024.0f;
// the banner is 64 points high; the capture button sits at its left end
const int kBannerRow = (int)(10 * kScale);
const int kTapFrame = 40;
const int kLastFrame = 100;

class EffectsTour : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_documents = new gctest::ScratchFolder("effects-tour");
        const std::string input = s_documents->file("tap.txt");
        gctest::writeFile(input, std::to_string(kTapFrame) + " down 1 100 36\n" +
                                     std::to_string(kTapFrame + 2) + " up 1 100 36\n");
        s_run = gctest::runGameclient(
            "--headless --game-only --frames " + std::to_string(kLastFrame) + " --package " +
            gctest::shellQuoted(kSample) + " --documents " +
            gctest::shellQuoted(s_documents->path()) + " --input " + gctest::shellQuoted(input) +
            " --screenshot " + gctest::shellQuoted(s_documents->file("last.png")));
        s_capture = load(s_documents->file("tour-capture.png"));
        s_last = load(s_documents->file("last.png"));
    }
    static void TearDownTestSuite()
    {
        CC_SAFE_RELEASE_NULL(s_capture);
        CC_SAFE_RELEASE_NULL(s_last);
        delete s_documents;
        s_documents = NULL;
    }

    static CCImage* load(const std::string& path)
    {
        CCImage* image = new CCImage();
        if (!image->initWithImageFile(path.c_str()))
        {
            image->release();
            return NULL;
        }
        return image;
    }

    static const unsigned char* pixel(CCImage* image, int x, int y)
    {
        const int channels = image->hasAlpha() ? 4 : 3;
        return image->getData() + ((size_t)y * image->getWidth() + x) * channels;
    }

    static int difference(CCImage* a, int ax, CCImage* b, int bx, int y)
    {
        const unsigned char* p = pixel(a, ax, y);
        const unsigned char* q = pixel(b, bx, y);
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
    }

    static gctest::ScratchFolder* s_documents;
    static gctest::ProgramRun s_run;
    static CCImage* s_capture;
    static CCImage* s_last;
};

gctest::ScratchFolder* EffectsTour::s_documents = NULL;
gctest::ProgramRun EffectsTour::s_run;
CCImage* EffectsTour::s_capture = NULL;
CCImage* EffectsTour::s_last = NULL;

} // namespace

TEST_F(EffectsTour, TheTapCapturesTheScreenIntoTheDocumentsFolder)
{
    EXPECT_EQ(s_run.exitCode, 0) << s_run.output;
    EXPECT_EQ(s_run.output.find("[LUA ERROR]"), std::string::npos) << s_run.output;
    EXPECT_EQ(s_run.output.find("ChartletEffect:"), std::string::npos) << s_run.output;
    EXPECT_NE(s_run.output.find("tour: screen captured to tour-capture.png"), std::string::npos)
        << s_run.output;
    ASSERT_NE(s_capture, nullptr);
    ASSERT_NE(s_last, nullptr);
    EXPECT_EQ(s_capture->getWidth(), kWidth);
    EXPECT_EQ(s_capture->getHeight(), kHeight);
    // below the banner nothing moves: the capture shows what the last frame shows
    int differing = 0;
    for (int y = (int)(80 * kScale); y < kHeight; y += 7)
    {
        for (int x = 0; x < kWidth; x += 7)
        {
            differing += difference(s_capture, x, s_last, x, y) > 6;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(EffectsTour, TheCoinAndTheSparkPlayTheirAnimations)
{
    EXPECT_NE(s_run.output.find("tour: coin played its 8 frames in 0.64 s"), std::string::npos)
        << s_run.output;
    EXPECT_NE(s_run.output.find("tour: spark played its 8 frames in 0.56 s"), std::string::npos)
        << s_run.output;
    ASSERT_NE(s_capture, nullptr);
    ASSERT_NE(s_last, nullptr);
    // the coin, 250 points left of the banner's middle, shows gold whichever way it has turned
    for (CCImage* image : {s_capture, s_last})
    {
        int gold = 0;
        for (int y = (int)(12 * kScale); y < (int)(52 * kScale); ++y)
        {
            for (int x = (int)(242 * kScale); x < (int)(282 * kScale); ++x)
            {
                const unsigned char* p = pixel(image, x, y);
                gold += p[0] > 170 && p[1] > 110 && p[2] < 100;
            }
        }
        EXPECT_GT(gold, 10) << (image == s_capture ? "capture" : "last frame");
    }
}

TEST_F(EffectsTour, TheCloudsDriftLeftOnePointEveryThreeFrames)
{
    ASSERT_NE(s_capture, nullptr);
    ASSERT_NE(s_last, nullptr);
    // the shift of a banner row that best matches the capture to the last frame
    int bestShift = -1;
    long bestCost = -1;
    for (int shift = 0; shift <= 60; ++shift)
    {
        long cost = 0;
        for (int x = 100; x < 800; ++x)
        {
            cost += difference(s_capture, x + shift, s_last, x, kBannerRow);
        }
        if (bestCost < 0 || cost < bestCost)
        {
            bestCost = cost;
            bestShift = shift;
        }
    }
    // 60 frames at one point per 0.05 s: 20 points
    EXPECT_NEAR(bestShift, 20 * kScale, 2);
    // and the banner shows sky, not the start screen's background
    const unsigned char* sky = pixel(s_last, 600, kBannerRow);
    EXPECT_GT(sky[2], sky[0] + 40);
}
