// The sample's UI tour in a window, driven as a person drives it: the client runs on a private
// X server, xdotool moves and clicks the mouse and types on the keyboard (Chinese and Latin
// text through the window's text input), and each step waits for the line the scripts log
// about it before the next one. The Escape key (the back key) ends the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "common/BackgroundProgram.h"
#include "common/PrivateXServer.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

USING_NS_CC;

namespace {

// One xdotool command on the client's window (its points are the frame's pixels).
bool xdo(const std::string& window, const std::string& command)
{
    std::string line = command;
    for (size_t at = line.find("%W"); at != std::string::npos; at = line.find("%W"))
    {
        line.replace(at, 2, window);
    }
    return gctest::runCommand("xdotool " + line + " 2>&1").exitCode == 0;
}

// Puts the keysyms on free keycodes of the server before the client connects. Without them
// xdotool binds a spare key to each character it types and takes it back afterwards, and the
// client can read such a key before it hears of the new binding, so the character is lost.
bool bindKeysyms(const std::vector<std::string>& keysyms)
{
    const gctest::ProgramRun keymap = gctest::runCommand("xmodmap -pke 2>&1");
    if (keymap.exitCode != 0)
    {
        return false;
    }
    std::istringstream lines(keymap.output);
    std::string line;
    std::string command = "xmodmap";
    size_t bound = 0;
    while (bound < keysyms.size() && std::getline(lines, line))
    {
        int keycode = 0;
        char rest[2] = {};
        // a free keycode's line is "keycode N =" and nothing after the sign
        if (std::sscanf(line.c_str(), "keycode %d = %1s", &keycode, rest) == 1 && keycode > 8)
        {
            command += " -e " + gctest::shellQuoted("keycode " + std::to_string(keycode) + " = " +
                                                    keysyms[bound++]);
        }
    }
    return bound == keysyms.size() && gctest::runCommand(command + " 2>&1").exitCode == 0;
}

} // namespace

TEST(WindowUITour, TheMouseAndTheKeyboardDriveTheHandbookInAWindow)
{
    gctest::PrivateXServer server;
    ASSERT_TRUE(server.start("1280x720x24")) << "Xvfb did not start";
    ASSERT_TRUE(bindKeysyms({"U4F60", "U597D"})) << "the keys of 你 and 好 could not be bound";
    gctest::ScratchFolder folder("window-ui-tour");
    const std::string screenshot = folder.file("last.png");
    // the scripts' lines as they are printed (stdbuf), not when the buffer fills
    gctest::BackgroundProgram client(
        "exec stdbuf -oL " + gctest::shellQuoted(gctest::builtProgram("gameclient")) +
        " --game-only --package " + gctest::shellQuoted(GC_SOURCE_DIR "/sample") + " --documents " +
        gctest::shellQuoted(folder.folder("documents")) + " --screenshot " +
        gctest::shellQuoted(screenshot) + " --frames 36000");
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(client.waitForOutput("sample: start screen shown")) << client.output();
    const gctest::ProgramRun search =
        gctest::runCommand("xdotool search --sync --name '^gameclient$' 2>&1");
    ASSERT_EQ(search.exitCode, 0) << search.output;
    const std::string window = search.output.substr(0, search.output.find('\n'));

    ASSERT_TRUE(xdo(window, "mousemove --window %W 1018 100 click 1"));
    ASSERT_TRUE(client.waitForOutput("tour ui: window opened")) << client.output();

    // the bag's grid, dragged up with the mouse
    ASSERT_TRUE(xdo(window,
                    "mousemove --window %W 555 350 mousedown 1 mousemove --window %W 555 330 "
                    "mousemove --window %W 555 310 mousemove --window %W 555 290 mouseup 1"));
    ASSERT_TRUE(xdo(window, "mousemove --window %W 568 129 click 1"));
    ASSERT_TRUE(client.waitForOutput("tour ui: tab 2")) << client.output();
    ASSERT_TRUE(xdo(window,
                    "mousemove --window %W 760 300 mousedown 1 mousemove --window %W 720 300 "
                    "mousemove --window %W 680 300 mousemove --window %W 640 300 mouseup 1"));
    ASSERT_TRUE(client.waitForOutput("tour ui: skills page 2 of 3")) << client.output();

    ASSERT_TRUE(xdo(window, "mousemove --window %W 480 566 click 1"));
    ASSERT_TRUE(client.waitForOutput("onTextFieldAttachWithIME")) << client.output();
    ASSERT_TRUE(xdo(window, "type --delay 150 '你好 world'"));
    ASSERT_TRUE(client.waitForOutput("tour ui: typed \"你好 world\"")) << client.output();
    ASSERT_TRUE(xdo(window, "key Return"));
    ASSERT_TRUE(client.waitForOutput("onTextFieldDetachWithIME")) << client.output();
    // the keyboard slides away and the window comes down over a quarter of a second; a click
    // before lands on the keyboard, which has no field to type into
    bool sent = false;
    for (int attempt = 0; attempt < 10 && !sent; ++attempt)
    {
        ASSERT_TRUE(xdo(window, "mousemove --window %W 863 566 click 1"));
        sent = client.waitForOutput("tour ui: sent \"你好 world\"", 1);
    }
    EXPECT_TRUE(sent) << client.output();

    ASSERT_TRUE(xdo(window, "key Escape"));
    EXPECT_EQ(client.waitForExit(30), 0) << client.output();
    EXPECT_EQ(client.output().find("[LUA ERROR]"), std::string::npos) << client.output();
    CCImage* image = new CCImage();
    EXPECT_TRUE(image->initWithImageFile(screenshot.c_str())) << "the last frame is written";
    image->release();
}
