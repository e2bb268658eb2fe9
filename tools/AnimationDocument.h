#ifndef TOOLS_ANIMATIONDOCUMENT_H
#define TOOLS_ANIMATIONDOCUMENT_H

#include <string>
#include <vector>

namespace tools {

// An ".amj" animation as the client reads it (see world/animation/CFAnimation.h): frames of
// clips cut from one image each, and the optional hurt rectangle and offset points. Members
// at their defaults are left out of the file, as the client reads them the same.
struct AnimationDocument
{
    struct Clip
    {
        int rect[4] = {0, 0, 0, 0}; // x, y (from the image's top left), width, height
        int x = 0;                  // the clip's centre in frame coordinates, y up
        int y = 0;
        int zorder = 0;
        double scaleX = 1;
        double scaleY = 1;
        double rotate = 0; // degrees, clockwise
        int opacity = 255;
        bool flipX = false;
        bool flipY = false;
    };
    struct Frame
    {
        std::string image; // "image_file", a resource path
        double delay = 0;  // seconds: files play at one second per delay unit
        int drawMode = 0;  // "buffTag"
        bool cutup = false;
        std::vector<Clip> clips;
    };
    struct Point
    {
        int x, y;
    };

    std::vector<Frame> frames;
    bool hasData = false;
    int hurtRect[4] = {0, 0, 0, 0};
    std::vector<Point> offsetPoints;

    // The document as indented JSON text.
    std::string json() const;
};

} // namespace tools

#endif
