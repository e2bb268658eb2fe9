#include <gtest/gtest.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "CCEGLView.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

using namespace cocos2d;

namespace {

// A private X server for the window back end, so the test needs no display of its own.
class PrivateXServer
{
public:
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0) return false;
        m_pid = fork();
        if (m_pid == 0)
        {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "320x240x24", "-nolisten", "tcp",
                   (char*)nullptr);
            _exit(127);
        }
        close(fds[1]);
        if (m_pid < 0)
        {
            close(fds[0]);
            return false;
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        struct pollfd p = {fds[0], POLLIN, 0};
        while (poll(&p, 1, 20000) > 0)
        {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) return false;
        const char* old = getenv("DISPLAY");
        m_oldDisplay = old ? old : "";
        m_hadDisplay = old != nullptr;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }

    ~PrivateXServer()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_hadDisplay) setenv("DISPLAY", m_oldDisplay.c_str(), 1);
        else unsetenv("DISPLAY");
    }

private:
    pid_t m_pid = -1;
    std::string m_oldDisplay;
    bool m_hadDisplay = false;
};

std::vector<std::string> g_seen;

class TouchLog : public CCObject, public CCTouchDelegate
{
public:
    void note(const char* what, CCSet* touches)
    {
        CCTouch* t = (CCTouch*)touches->anyObject();
        CCPoint p = t->getLocationInView();
        g_seen.push_back(std::string(what) + " " + std::to_string((int)p.x) + "," + std::to_string((int)p.y));
    }
    void ccTouchesBegan(CCSet* t, CCEvent*) override { note("began", t); }
    void ccTouchesMoved(CCSet* t, CCEvent*) override { note("moved", t); }
    void ccTouchesEnded(CCSet* t, CCEvent*) override { note("ended", t); }
};

void pushMouse(Uint32 type, int x, int y)
{
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    }
    else
    {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

} // namespace

TEST(WindowView, DrawsReadsBackAndTurnsTheMouseIntoATouch)
{
    PrivateXServer server;
    ASSERT_TRUE(server.start()) << "Xvfb did not start";
    ASSERT_TRUE(CCEGLView::createSharedOpenGLView(kCCEGLViewWindow, 160, 120, "window test"));
    CCEGLView* view = CCEGLView::existingOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isHeadless());

    view->setKeepsLastFrame(true);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    view->swapBuffers();
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(view->readFramePixels(rgba, w, h));
    ASSERT_EQ(w, 160);
    ASSERT_EQ(h, 120);
    EXPECT_EQ(rgba[0], 0);
    EXPECT_EQ(rgba[1], 255);
    EXPECT_EQ(rgba[2], 0);

    CCTouchDispatcher* dispatcher = new CCTouchDispatcher();
    dispatcher->init();
    TouchLog* log = new TouchLog();
    dispatcher->addStandardDelegate(log, 0);
    view->setTouchDelegate(dispatcher);

    g_seen.clear();
    pushMouse(SDL_MOUSEMOTION, 5, 5);          // no button down: no touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    pushMouse(SDL_MOUSEMOTION, 30, 25);
    pushMouse(SDL_MOUSEBUTTONUP, 31, 26);
    view->pollInputEvents();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"began 10,20", "moved 30,25", "ended 31,26"}));
    EXPECT_FALSE(view->isEndRequested());

    SDL_Event quit;
    SDL_zero(quit);
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    view->pollInputEvents();
    EXPECT_TRUE(view->isEndRequested());

    view->setTouchDelegate(nullptr);
    CCEGLView::purgeSharedOpenGLView();
    dispatcher->release();
    log->release();
}
