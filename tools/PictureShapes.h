#ifndef TOOLS_PICTURESHAPES_H
#define TOOLS_PICTURESHAPES_H

#include "tools/Picture.h"

namespace tools {

// The colours and shapes the tools' painters share: colours written as 0xRRGGBB, straight
// alpha "over", and signed distances (negative inside) from the shapes the pictures are made
// of, in whatever units the shader works in.

Picture::Colour hex(unsigned rgb, float a = 1);
// The top colour painted on the base (both straight alpha).
Picture::Colour over(Picture::Colour top, Picture::Colour base);

float distance(float x, float y, float cx, float cy);
float roundRectDistance(float x, float y, float left, float top, float right, float bottom, float radius);
// From the segment (x0, y0)-(x1, y1): its half width is up to the caller.
float segmentDistance(float x, float y, float x0, float y0, float x1, float y1);

} // namespace tools

#endif
