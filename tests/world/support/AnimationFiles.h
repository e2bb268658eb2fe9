#ifndef TESTS_WORLD_SUPPORT_ANIMATIONFILES_H
#define TESTS_WORLD_SUPPORT_ANIMATIONFILES_H

#include <string>
#include <vector>
#include "engine/support/DrawingGL.h"

// Animation files for the world tests, written into the test program's scratch folder: the
// cell picture, ".amj" documents built from small JSON pieces, and the folder layout the
// animation cache reads ("animate/<key>.amj" below the resource root).
namespace worldtest {

using enginetest::Pixel;

// The cell picture: 40 x 10 pixels, four opaque 10 x 10 cells, red, green, blue and white
// from the left. Its path (the same file on every call).
std::string cellPicture();
extern const Pixel kCellColours[4];

// "[x, 0, 10, 10]": the source rectangle of cell 0 to 3.
std::string cellRect(int cell);
// A clip of one cell centred at (x, y), with more members when given (", \"rotate\": 90").
std::string clipJson(int cell, int x, int y, const std::string& more = "");
// A frame of the image with these clips (JSON objects), delay and more members.
std::string frameJson(const std::string& image, const std::vector<std::string>& clips,
                      double delay = 1, const std::string& more = "");
// A document of these frames, with a "data" member when given (its JSON text).
std::string animationJson(const std::vector<std::string>& frames, const std::string& data = "");

// Writes text below the scratch folder (folders created); its full path, "" on failure.
std::string writeScratchFile(const std::string& relative, const std::string& text);
// The scratch folder, which the cache tests make the resource root.
std::string scratchRoot();

} // namespace worldtest

#endif
