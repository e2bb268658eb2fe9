#ifndef TESTS_ENGINE_SUPPORT_DRAWINGGL_H
#define TESTS_ENGINE_SUPPORT_DRAWINGGL_H

#include <string>
#include <vector>
#include "cocos2d.h"
#include "common/ScratchFolder.h"
#include "engine/support/HeadlessGL.h"

// Helpers for the drawing tests: a headless stage with the director's 2D projection,
// frames drawn from a node, and small picture files made on the fly.
namespace enginetest {

// The headless view of this size, attached to the director, 2D projection, cleared to
// transparent black. False when GL cannot start.
bool stage(int width, int height);

// Clears the frame to transparent black and visits the node (its transform included).
void drawFrame(cocos2d::CCNode* node);

// The files below go into the test program's scratch folder (gctest::programScratchFolder).

// Writes a w x h PNG of RGBA pixels (rows top first) into the scratch folder; returns its path.
std::string writePng(const std::string& name, int w, int h, const std::vector<unsigned char>& rgba);

// Writes the text into the scratch folder under this name; returns its path ("" when it cannot).
std::string writeText(const std::string& name, const std::string& text);

// A w x h PNG of one colour.
std::string writeSolidPng(const std::string& name, int w, int h, Pixel colour);

// A w x h PNG whose four quadrants are red (top left), green (top right), blue (bottom
// left) and white (bottom right), all opaque.
std::string writeQuadrantPng(const std::string& name, int w, int h);

// The scissor test's state: whether it is on and its box in frame pixels.
struct Scissor
{
    bool enabled;
    int x, y, w, h;
};
Scissor currentScissor();
// Whether the scissor test is on with exactly this box.
bool clipsTo(int x, int y, int w, int h);

// Whether two pixels differ by at most tolerance in every channel.
bool near(Pixel a, Pixel b, int tolerance = 2);

} // namespace enginetest

#endif
