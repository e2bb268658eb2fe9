/*
 * Turns an animation held in memory into JSON text whose outer layout is written by hand while the
 * small pieces inside go through jsoncpp. json() prints the braces, the arrays and the line breaks
 * itself, and asks the helpers for a frame's own members, for each clip and for the data block as
 * one-line text. The helpers build fresh values from what they are given and share no state, so
 * the same document gives the same text each time.
 */
#include "tools/AnimationDocument.h"

#include <json/json.h>
#include <sstream>

namespace tools {

namespace {

Json::Value rectValue(const int rect[4])
{
    Json::Value value(Json::arrayValue);
    for (int i = 0; i < 4; ++i)
    {
        value.append(rect[i]);
    }
    return value;
}

Json::Value clipValue(const AnimationDocument::Clip& clip)
{
    Json::Value value(Json::objectValue);
    value["rect"] = rectValue(clip.rect);
    value["x"] = clip.x;
    value["y"] = clip.y;
    if (clip.zorder != 0)
        value["zorder"] = clip.zorder;
    if (clip.scaleX != 1)
        value["scaleX"] = clip.scaleX;
    if (clip.scaleY != 1)
        value["scaleY"] = clip.scaleY;
    if (clip.rotate != 0)
        value["rotate"] = clip.rotate;
    if (clip.opacity != 255)
        value["opacity"] = clip.opacity;
    if (clip.flipX)
        value["flipX"] = true;
    if (clip.flipY)
        value["flipY"] = true;
    return value;
}

Json::Value frameValue(const AnimationDocument::Frame& frame)
{
    Json::Value value(Json::objectValue);
    value["image_file"] = frame.image;
    value["delay"] = frame.delay;
    if (frame.drawMode != 0)
        value["buffTag"] = frame.drawMode;
    if (frame.cutup)
        value["cutup"] = 1;
    return value;
}

// One value on one line.
std::string compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Six significant digits keep short decimals short: 0.1 comes out as 0.1, where 17 digits
    // would give 0.10000000000000001.
    builder["precision"] = 6;
    return Json::writeString(builder, value);
}

} // namespace

std::string AnimationDocument::json() const
{
    // one frame's members and each clip on a line of their own, so that a person can read
    // and compare the frames
    std::ostringstream out;
    out << "{\n  \"frames\": [";
    for (size_t i = 0; i < frames.size(); ++i)
    {
        Json::Value head = frameValue(frames[i]);
        head.removeMember("clips");
        std::string members = compact(head);
        // Dropping the closing brace leaves the object open for its clips:
        // {"delay":0.1,"image_file":"a.png"} loses its last character, gets the clips array
        // appended and is closed by the "]}" below. The comma before "clips" is valid because
        // frameValue sets image_file and delay for every frame, so the object has members.
        out << (i ? "," : "") << "\n    " << members.substr(0, members.size() - 1)
            << ", \"clips\": [";
        for (size_t j = 0; j < frames[i].clips.size(); ++j)
        {
            out << (j ? "," : "") << "\n      " << compact(clipValue(frames[i].clips[j]));
        }
        out << "\n    ]}";
    }
    out << "\n  ]";
    // Without hasData the rectangle and the points are left out, even if they were filled in.
    if (hasData)
    {
        Json::Value data(Json::objectValue);
        data["hurtRect"] = rectValue(hurtRect);
        if (!offsetPoints.empty())
        {
            Json::Value points(Json::arrayValue);
            for (const Point& point : offsetPoints)
            {
                Json::Value entry(Json::objectValue);
                entry["x"] = point.x;
                entry["y"] = point.y;
                points.append(entry);
            }
            data["offPos"] = points;
        }
        out << ",\n  \"data\": " << compact(data);
    }
    out << "\n}\n";
    return out.str();
}

} // namespace tools
