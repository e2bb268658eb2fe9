// The sample's UI tour in a window, driven as a person drives it: the client runs on a private
// X server, xdotool moves and clicks the mouse and types on the keyboard (Chinese and Latin
// text through the window's text input), and each step waits for the line the scripts log
// about it before the next one. The Escape key (the back key) ends the run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "cocos2d.h"
#include "common/Files.h"
#include "common/PrivateXServer.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"
#include "common/Wait.h"

USING_NS_CC;

namespace {

// The client in a window, its standard output and error in a file, line by line.
class WindowedClient
{
public:
    WindowedClient(const std::string& documents, const std::string& screenshot, const std::string& log) : m_log(log)
    {
        m_pid = fork();
        if (m_pid == 0)
        {
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(out, 2);
            const std::string program = gctest::builtProgram("gameclient");
            // the scripts' lines as they are printed, not when the buffer fills
            execlp("stdbuf", "stdbuf", "-oL", program.c_str(), "--package", GC_SOURCE_DIR "/sample", "--documents", documents.c_str(),
                  "--screenshot", screenshot.c_str(), "--frames", "36000", (char*)nullptr);
            _exit(127);
        }
    }

    ~WindowedClient()
    {
        if (m_pid > 0 && !m_exited)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    std::string output() const { return gctest::readFile(m_log); }

    // Waits (bounded) until the output holds the line.
    bool waitFor(const std::string& line)
    {
        return gctest::waitUntil([&] { return output().find(line) != std::string::npos; }, 30);
    }

    // Waits (bounded) until the client ended; its exit code, or -1.
    int waitForExit()
    {
        int status = 0;
        const bool ended = gctest::waitUntil([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }, 30);
        m_exited = ended;
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::string m_log;
    pid_t m_pid = -1;
    bool m_exited = false;
};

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

} // namespace

TEST(WindowUITour, TheMouseAndTheKeyboardDriveTheHandbookInAWindow)
{
    gctest::PrivateXServer server;
    ASSERT_TRUE(server.start("1280x720x24")) << "Xvfb did not start";
    gctest::ScratchFolder folder("window-ui-tour");
    const std::string screenshot = folder.file("last.png");
    WindowedClient client(folder.folder("documents"), screenshot, folder.file("client.log"));
    ASSERT_TRUE(client.waitFor("sample: start screen shown")) << client.output();
    const gctest::ProgramRun search = gctest::runCommand("xdotool search --sync --name '^gameclient$' 2>&1");
    ASSERT_EQ(search.exitCode, 0) << search.output;
    const std::string window = search.output.substr(0, search.output.find('\n'));

    ASSERT_TRUE(xdo(window, "mousemove --window %W 1018 100 click 1"));
    ASSERT_TRUE(client.waitFor("tour ui: window opened")) << client.output();
    // xdotool binds a spare key to every character it types, and the first binding of a server
    // can reach the client after its key: one character goes first, where no field listens
    ASSERT_TRUE(xdo(window, "type --delay 150 '你'"));

    // the bag's grid, dragged up with the mouse
    ASSERT_TRUE(xdo(window, "mousemove --window %W 555 350 mousedown 1 mousemove --window %W 555 330 "
                            "mousemove --window %W 555 310 mousemove --window %W 555 290 mouseup 1"));
    ASSERT_TRUE(xdo(window, "mousemove --window %W 568 129 click 1"));
    ASSERT_TRUE(client.waitFor("tour ui: tab 2")) << client.output();
    ASSERT_TRUE(xdo(window, "mousemove --window %W 760 300 mousedown 1 mousemove --window %W 720 300 "
                            "mousemove --window %W 680 300 mousemove --window %W 640 300 mouseup 1"));
    ASSERT_TRUE(client.waitFor("tour ui: skills page 2 of 3")) << client.output();

    ASSERT_TRUE(xdo(window, "mousemove --window %W 480 566 click 1"));
    ASSERT_TRUE(client.waitFor("onTextFieldAttachWithIME")) << client.output();
    ASSERT_TRUE(xdo(window, "type --delay 150 '你好 world'"));
    ASSERT_TRUE(client.waitFor("tour ui: typed \"你好 world\"")) << client.output();
    ASSERT_TRUE(xdo(window, "key Return"));
    ASSERT_TRUE(client.waitFor("onTextFieldDetachWithIME")) << client.output();
    ASSERT_TRUE(xdo(window, "mousemove --window %W 863 566 click 1"));
    ASSERT_TRUE(client.waitFor("tour ui: sent \"你好 world\"")) << client.output();

    ASSERT_TRUE(xdo(window, "key Escape"));
    EXPECT_EQ(client.waitForExit(), 0) << client.output();
    EXPECT_EQ(client.output().find("[LUA ERROR]"), std::string::npos) << client.output();
    CCImage* image = new CCImage();
    EXPECT_TRUE(image->initWithImageFile(screenshot.c_str())) << "the last frame is written";
    image->release();
}
