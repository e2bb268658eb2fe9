// captureScreen from a script of the running client: the picture is the frame as the screen
// shows it, written into the documents folder; names that would leave it are refused.
#include <gtest/gtest.h>

#include <string>

#include "cocos2d.h"
#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

USING_NS_CC;

namespace {

// On its third frame the script covers the lower left quarter of the scene in blue and captures
// the screen under names the test reads back.
const char* const kCaptureScript =
    "local director = CCDirector:sharedDirector()\n"
    "local frames = 0\n"
    "local entry\n"
    "entry = director:getScheduler():scheduleScriptFunc(function()\n"
    "    frames = frames + 1\n"
    "    if frames == 1 then\n"
    "        local size = director:getWinSize()\n"
    "        director:getRunningScene():addChild(CCLayerColor:create(ccc4(0, 0, 255, 255), "
    "size.width / 2, size.height / 2), 10)\n"
    "    elseif frames == 3 then\n"
    "        director:getScheduler():unscheduleScriptEntry(entry)\n"
    "        for _, name in ipairs({'shot.png', 'missing/shot.png', '../escape.png', "
    "'a/../../escape.png', OUTSIDE}) do\n"
    "            print('capture ' .. name .. ': ' .. tostring(captureScreen(name)))\n"
    "        end\n"
    "    end\n"
    "end, 0, false)\n";

bool isBlue(CCImage* image, int x, int y)
{
    const int channels = image->hasAlpha() ? 4 : 3;
    const unsigned char* p = image->getData() + ((size_t)y * image->getWidth() + x) * channels;
    return p[0] < 10 && p[1] < 10 && p[2] > 245;
}

TEST(ScreenCapture, WritesTheFrameAsShownInsideTheDocumentsFolderOnly)
{
    gctest::ScratchFolder scratch("capture");
    const std::string package = scratch.folder("package");
    const std::string documents = scratch.folder("documents/inner");
    const std::string outside = scratch.file("outside.png");
    ASSERT_TRUE(
        gctest::writeFile(package + "/config.plist", "<plist version=\"1.0\"><dict/></plist>\n"));
    ASSERT_TRUE(gctest::writeFile(package + "/script/10.dt",
                                  "OUTSIDE = '" + outside + "'\n" + std::string(kCaptureScript)));

    // 1136 x 640 shows a design of 1024 points scaled up
    gctest::ProgramRun run = gctest::runGameclient("--headless --game-only --frames 6 --package " +
                                                   gctest::shellQuoted(package) + " --documents " +
                                                   gctest::shellQuoted(documents));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("capture shot.png: true"), std::string::npos) << run.output;
    for (const char* refused : {"missing/shot.png", "../escape.png", "a/../../escape.png"})
    {
        EXPECT_NE(run.output.find(std::string("capture ") + refused + ": false"), std::string::npos)
            << run.output;
    }
    EXPECT_NE(run.output.find("capture " + outside + ": false"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("captureScreen: refused the file name \"../escape.png\""),
              std::string::npos);
    EXPECT_FALSE(gctest::fileExists(scratch.file("documents/escape.png")));
    EXPECT_FALSE(gctest::fileExists(scratch.file("escape.png")));
    EXPECT_FALSE(gctest::fileExists(outside));

    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithImageFile((documents + "/shot.png").c_str()));
    EXPECT_EQ(image->getWidth(), 1136);
    EXPECT_EQ(image->getHeight(), 640);
    // the blue quarter fills the lower left quarter of the frame, as on the screen
    EXPECT_TRUE(isBlue(image, 10, 630));
    EXPECT_TRUE(isBlue(image, 560, 330));
    EXPECT_FALSE(isBlue(image, 580, 630));
    EXPECT_FALSE(isBlue(image, 10, 310));
    image->release();
}

} // namespace
