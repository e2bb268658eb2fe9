/*
 * Builds the pieces of an animation document as text, innermost first: cellRect goes into
 * clipJson, clips into frameJson and frames into animationJson, whose result writeScratchFile can
 * save. The text is joined as given, without escaping or checking, so a caller can also pass in
 * odd members. The picture and the documents land in the program's scratch folder.
 */
#include "world/support/AnimationFiles.h"

#include <stdio.h>

#include "common/Files.h"
#include "common/ScratchFolder.h"

namespace worldtest {

const Pixel kCellColours[4] = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};

std::string cellPicture()
{
    // Kept for the whole run; a failed write that gives an empty path is tried again on the next
    // call.
    static std::string path;
    if (path.empty())
    {
        const int width = 40, height = 10;
        std::vector<unsigned char> rgba(width * height * 4);
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                // Each colour covers ten columns: x = 25 gives 25 / 10 = 2, blue.
                const Pixel& colour = kCellColours[x / 10];
                unsigned char* p = &rgba[(y * width + x) * 4];
                p[0] = colour.r;
                p[1] = colour.g;
                p[2] = colour.b;
                p[3] = colour.a;
            }
        }
        path = enginetest::writePng("cells.png", width, height, rgba);
    }
    return path;
}

std::string cellRect(int cell)
{
    return "[" + std::to_string(cell * 10) + ", 0, 10, 10]";
}

std::string clipJson(int cell, int x, int y, const std::string& more)
{
    // more follows y directly, so it must bring its own leading comma.
    return "{\"rect\": " + cellRect(cell) + ", \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + more + "}";
}

std::string frameJson(const std::string& image, const std::vector<std::string>& clips, double delay,
                      const std::string& more)
{
    std::string list;
    for (const std::string& clip : clips)
    {
        list += (list.empty() ? "" : ", ") + clip;
    }
    char delayText[32];
    // %g drops trailing zeros: 1 is written as 1 and 0.5 as 0.5.
    snprintf(delayText, sizeof(delayText), "%g", delay);
    return "{\"image_file\": \"" + image + "\", \"delay\": " + delayText + ", \"clips\": [" + list +
           "]" + more + "}";
}

std::string animationJson(const std::vector<std::string>& frames, const std::string& data)
{
    std::string list;
    for (const std::string& frame : frames)
    {
        list += (list.empty() ? "" : ",\n  ") + frame;
    }
    return "{\"frames\": [\n  " + list + "]" + (data.empty() ? "" : ",\n \"data\": " + data) +
           "}\n";
}

std::string scratchRoot()
{
    return gctest::programScratchFolder().path();
}

std::string writeScratchFile(const std::string& relative, const std::string& text)
{
    const std::string path = gctest::programScratchFolder().file(relative);
    return gctest::writeFile(path, text) ? path : std::string();
}

} // namespace worldtest
