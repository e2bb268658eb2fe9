/*
 * Opens a window view on a private X server, reads a cleared frame back, and follows mouse events
 * through to touch callbacks. pushMouse() fills SDL's queue, pollInputEvents() drains it, and the
 * dispatcher calls TouchLog, which writes to g_seen. The test ends by taking down the view and the
 * engine caches tied to its GL context, as later tests share the process.
 */
#include <gtest/gtest.h>
#include <GLES2/gl2.h>
#include <cstring>
#include "base/gl/SDLLibrary.h"
#include <string>
#include <vector>
#include "CCEGLView.h"
#include "CCDrawingPrimitives.h"
#include "CCShaderCache.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "common/PrivateXServer.h"

using namespace cocos2d;

namespace {

// Compared as a whole list, so a missing, extra or misplaced event fails the test.
std::vector<std::string> g_seen;

class TouchLog : public CCObject, public CCTouchDelegate
{
public:
    void note(const char* what, CCSet* touches)
    {
        // One mouse makes one touch, so any object of the set is the right one.
        CCTouch* t = (CCTouch*)touches->anyObject();
        CCPoint p = t->getLocationInView();
        g_seen.push_back(std::string(what) + " " + std::to_string((int)p.x) + "," +
                         std::to_string((int)p.y));
    }
    void ccTouchesBegan(CCSet* t, CCEvent*) override { note("began", t); }
    void ccTouchesMoved(CCSet* t, CCEvent*) override { note("moved", t); }
    void ccTouchesEnded(CCSet* t, CCEvent*) override { note("ended", t); }
};

void pushMouse(Uint32 type, int x, int y)
{
    SDL_Event e;
    // SDL_Event is a union; zeroing it gives the fields not set below a defined value.
    std::memset(&e, 0, sizeof(e));
    e.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        e.motion.x = x;
        e.motion.y = y;
        // This reports a held left button even for the motion sent before the press, so the mask
        // alone must not start a touch.
        e.motion.state = SDL_BUTTON_LMASK;
    }
    else
    {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    base::SDLLibrary::shared()->PushEvent(&e);
}

} // namespace

TEST(WindowView, DrawsReadsBackAndTurnsTheMouseIntoATouch)
{
    gctest::PrivateXServer server;
    ASSERT_TRUE(server.start()) << "Xvfb did not start";
    ASSERT_TRUE(CCEGLView::createSharedOpenGLView(kCCEGLViewWindow, 160, 120, "window test"));
    CCEGLView* view = CCEGLView::existingOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isHeadless());

    // Asked for before the swap, since the pixels are read after it and a swap may leave the back
    // buffer undefined.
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
    pushMouse(SDL_MOUSEMOTION, 5, 5); // no button down: no touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    pushMouse(SDL_MOUSEMOTION, 30, 25);
    pushMouse(SDL_MOUSEBUTTONUP, 31, 26);
    view->pollInputEvents();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"began 10,20", "moved 30,25", "ended 31,26"}));
    EXPECT_FALSE(view->isEndRequested());

    SDL_Event quit;
    std::memset(&quit, 0, sizeof(quit));
    quit.type = SDL_QUIT;
    base::SDLLibrary::shared()->PushEvent(&quit);
    view->pollInputEvents();
    EXPECT_TRUE(view->isEndRequested());

    // The view lets go of the dispatcher before that is released, and the dispatcher goes before
    // the log it calls.
    view->setTouchDelegate(nullptr);
    CCEGLView::purgeSharedOpenGLView();
    dispatcher->release();
    log->release();
    // The window's context went with its view, and the headless one that the engine's caches
    // were built in went when the window came: later tests in this process build them afresh.
    CCShaderCache::purgeSharedShaderCache();
    CCTextureCache::purgeSharedTextureCache();
    ccDrawFree();
    // The state cache skips GL calls for values it believes are set, which would be wrong in a new
    // context.
    ccGLInvalidateStateCache();
}
