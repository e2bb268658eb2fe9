#ifndef TOOLS_SAMPLEANIMATIONS_H
#define TOOLS_SAMPLEANIMATIONS_H

#include <string>
#include <vector>

#include "tools/AnimationDocument.h"
#include "tools/Picture.h"

namespace tools {

// The sample package's animations, drawn here so that they can be rebuilt: "coin", a gold
// coin turning about its upright axis (one clip a frame, the far half of the turn mirrored),
// and "spark", a pulsing glow with three sparkles circling it (four clips a frame, faded,
// scaled and turned). Each animation is one picture and one document that cuts it up; the
// document names the picture as "animate/<name>.png".
struct SampleAnimation
{
    std::string name;
    AnimationDocument document;
    Picture picture;
};

std::vector<SampleAnimation> sampleAnimations();

} // namespace tools

#endif
