#ifndef TESTS_HOST_SUPPORT_UITESTSUPPORT_H
#define TESTS_HOST_SUPPORT_UITESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ui/UIKitDefines.h"

namespace host {
class UIViewController;
class UIWindow;
class UIView;
} // namespace host

namespace hosttest {

struct Pixel
{
    int r = 0, g = 0, b = 0, a = 0;
    bool near(int red, int green, int blue, int tolerance = 3) const;
};
std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

// The UI kit on a headless screen of a device profile (a phone of class 5 by default:
// 568 x 320 points at scale 2), a key window with a plain root controller, the clock driven
// and the "ui:" lines collected. Everything is put back afterwards.
class UIKitTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts afresh on another device profile.
    void useProfile(const std::string& name);

    // Runs frames of 1/60 s (input, run loop, drawing).
    void frames(int count = 1);
    // Frames of 1/60 s with the input and the run loop served and the views laid out as in
    // frames(), but nothing drawn: a long wait costs no pictures, and the one a test looks at
    // afterwards is drawn when it does.
    void undrawnFrames(int count);
    void seconds(double duration);

    // The frame's pixel under a window point (its centre pixel), and at a pixel.
    Pixel pixelAt(double x, double y);
    Pixel pixelAtPixel(int x, int y);
    // Writes the frame as PNG (for looking at it while a test is written).
    bool saveFrame(const std::string& path);

    // A tap (down and up) through the application's touch routing, in window points.
    void tap(double x, double y);
    void tapView(const host::UIView* view);
    void drag(double x, double y, double dy);

    bool logged(const std::string& text) const;
    std::vector<std::string> uiLines;

    host::UIWindow* window = nullptr;
    std::shared_ptr<host::UIViewController> root;

private:
    void start(const std::string& profile);
    void stop();
    // what the drawing does to the views besides drawing them
    void layOutWindows();
    // draws the views as they stand when frames have passed undrawn since the last picture
    void drawWhenBehind();
    bool m_pictureBehind = false;
    // the frame as last read back; frames() makes it stale
    std::vector<unsigned char> m_frame;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    bool m_frameStale = true;
    std::shared_ptr<host::UIWindow> m_window;
    int m_nextTouch = 100;
};

} // namespace hosttest

#endif
