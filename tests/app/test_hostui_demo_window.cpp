// The demonstration's form (see test_hostui_demo) in a window under a private X server, driven
// by the mouse and the keyboard as the window delivers them, over the running engine scene,
// whose touches outside the form still reach it.
#include <gtest/gtest.h>

#include "base/gl/SDLLibrary.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/support/DemoRun.h"
#include "base/FrameLoop.h"
#include "base/gl/GLSurface.h"
#include "CCEGLView.h"
#include "common/PrivateXServer.h"
#include "common/ScratchFolder.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIView.h"
#include "host/ui/automation/UISelector.h"

namespace {

// Pushes the window's own events (the mouse and the keyboard, as SDL delivers them) one step
// at a time, each when the form is ready for it, and ends the run when all are done.
class WindowDriver
{
public:
    using Step = std::function<bool()>;

    void add(Step step) { m_steps.push_back(std::move(step)); }
    void install()
    {
        // before the UI kit's input stage, which reads the window's events
        m_stage = base::FrameLoop::sharedFrameLoop()->addStage(
            base::FrameLoop::kInput - 1, "demo driver", [this] {
                if (m_next < m_steps.size() && m_steps[m_next]())
                {
                    m_next++;
                }
                if (m_next == m_steps.size() && ++m_settle > 20)
                {
                    host::UIApplication::sharedApplication()->requestQuit();
                }
            });
    }
    void uninstall() { base::FrameLoop::sharedFrameLoop()->removeStage(m_stage); }
    size_t done() const { return m_next; }

    static host::UIView* find(const std::string& selector)
    {
        host::UISelector parsed;
        std::string error;
        return host::UISelector::parse(selector, &parsed, &error) ? parsed.find() : nullptr;
    }
    // A click at the centre of the view (in window pixels at the screen's scale of 2).
    static void click(const host::UIView* view)
    {
        host::CGRect frame = view->frameInWindow();
        clickAt((int)((frame.origin.x + frame.size.width / 2) * 2),
                (int)((frame.origin.y + frame.size.height / 2) * 2));
    }
    static void clickAt(int x, int y)
    {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        {
            SDL_Event event;
            std::memset(&event, 0, sizeof(event));
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            base::SDLLibrary::shared()->PushEvent(&event);
        }
    }
    static void typeText(const std::string& text)
    {
        SDL_Event event;
        std::memset(&event, 0, sizeof(event));
        event.type = SDL_TEXTINPUT;
        snprintf(event.text.text, sizeof(event.text.text), "%s", text.c_str());
        base::SDLLibrary::shared()->PushEvent(&event);
    }
    static void pressKey(SDL_Keycode key)
    {
        SDL_Event event;
        std::memset(&event, 0, sizeof(event));
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        base::SDLLibrary::shared()->PushEvent(&event);
    }

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
    int m_settle = 0;
    int m_stage = 0;
};

TEST(HostUIDemo, TheMouseAndTheKeyboardDriveTheFormInAWindow)
{
    gctest::PrivateXServer server;
    ASSERT_TRUE(server.start("1280x720x24")) << "Xvfb did not start";
    gctest::ScratchFolder folder("hostui-demo-window");
    WindowDriver driver;
    auto when = [](const std::string& selector, std::function<void(host::UIView*)> act) {
        return [selector, act] {
            host::UIView* view = WindowDriver::find(selector);
            if (!view)
            {
                return false;
            }
            act(view);
            return true;
        };
    };
    // the game's scene takes touches once it runs: by the time the form shows
    driver.add([] { return WindowDriver::find("placeholder:\"请填写账号\"") != nullptr; });
    driver.add([] {
        WindowDriver::clickAt(60, 560);
        return true;
    });
    driver.add(when("placeholder:\"请填写账号\"", [](host::UIView* v) { WindowDriver::click(v); }));
    driver.add(when("placeholder:\"请填写账号\" first-responder", [](host::UIView*) {
        WindowDriver::typeText("play");
        WindowDriver::typeText("er?1");
        WindowDriver::typeText("er1");
        WindowDriver::pressKey(SDLK_BACKSPACE);
        WindowDriver::pressKey(SDLK_RETURN);
    }));
    driver.add(when("placeholder:\"请填写密码\" first-responder", [](host::UIView*) {
        WindowDriver::typeText("secret99");
        WindowDriver::pressKey(SDLK_RETURN);
    }));
    driver.add([] {
        host::UIAlertView* alert = host::UIAlertView::topAlert();
        if (!alert || alert->alpha() < 1 || alert->isAnimating())
        {
            return false;
        }
        WindowDriver::click(WindowDriver::find("text:\"确定\" in:alert"));
        return true;
    });
    driver.add([] { return !host::UIAlertView::anyOnScreen(); });
    driver.add([] {
        WindowDriver::clickAt(900, 300);
        return true;
    });
    driver.install();
    std::string shot = folder.file("window.png");
    apptest::DemoRun run = apptest::runDemo(folder, {"--frames", "1800", "--screenshot", shot});
    driver.uninstall();
    // the window goes before its X server does
    cocos2d::CCEGLView::purgeSharedOpenGLView();
    base::GLSurface::close();
    ASSERT_EQ(driver.done(), 8u) << run.text();
    EXPECT_EQ(run.exitCode, 0) << run.text();
    EXPECT_NE(run.log.find("demo: engine touch 60,560"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("demo: engine touch 900,300"), std::string::npos) << run.log;
    EXPECT_TRUE(run.hasUILine("refused \"er?1\" in UITextField \"请填写账号\"")) << run.text();
    EXPECT_TRUE(run.hasUILine("alert show \"温馨提示\" \"登录成功,欢迎 player\" [\"确定\"]"))
        << run.text();
    EXPECT_TRUE(run.hasUILine("alert dismiss \"温馨提示\" button=0")) << run.text();
    apptest::DemoPicture window = apptest::readScreenshot(shot);
    EXPECT_TRUE(window.near(900, 300, 255, 102, 0));
}

} // namespace
