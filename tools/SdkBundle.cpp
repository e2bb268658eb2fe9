#include "tools/SdkBundle.h"

#include "tools/Picture.h"
#include "tools/Shading.h"

#include "engine_changes/resource/ResourceFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <functional>
#include <map>
#include <sys/stat.h>

namespace tools {

namespace {

using Colour = Picture::Colour;
using shading::distance;
using shading::hex;
using shading::over;
using shading::roundRectDistance;
using shading::segmentDistance;
// A picture's colour at a point, in its pixels (x right, y down, origin top left).
using Painter = std::function<Colour(float x, float y)>;

const Colour kClear = {0, 0, 0, 0};
// The palette of the SDK's views.
const unsigned kButtonBlue = 0x3A8CE1;
const unsigned kLinkBlue = 0x6F9BEB;
const unsigned kIconGrey = 0x8C95A8;
const unsigned kKeyGrey = 0x3E4249;
const unsigned kLineGrey = 0xAAB1BB;

Colour paintIf(bool inside, unsigned rgb)
{
    return inside ? hex(rgb) : kClear;
}

// A stroke through the points, of the width, with round joins and ends.
float polylineDistance(float x, float y, const std::vector<std::pair<float, float>>& points)
{
    float nearest = 1e9f;
    for (size_t i = 1; i < points.size(); ++i) {
        nearest = std::min(nearest, segmentDistance(x, y, points[i - 1].first, points[i - 1].second, points[i].first,
                                                    points[i].second));
    }
    return nearest;
}

// A person: a round head over rounded shoulders, in a box of the size whose top left is (left, top).
bool inPerson(float x, float y, float left, float top, float size)
{
    const float s = size / 48;
    const bool head = distance(x, y, left + 24 * s, top + 15 * s) < 9.5f * s;
    const bool body = roundRectDistance(x, y, left + 8 * s, top + 28 * s, left + 40 * s, top + 56 * s, 13 * s) < 0
        && y < top + 44 * s;
    return head || body;
}

Colour logo(float x, float y)
{
    const float d = roundRectDistance(x, y, 8, 8, 232, 232, 52);
    if (d > 0) {
        return kClear;
    }
    Colour body = Picture::mix(hex(0x56A6F2), hex(0x2A66C2), (y - 8) / 224);
    // a soft light over the upper part
    if (roundRectDistance(x, y, 20, 16, 220, 120, 44) < 0) {
        body = over(hex(0xFFFFFF, 0.10f), body);
    }
    const float v = polylineDistance(x, y, {{62, 70}, {120, 178}, {178, 70}});
    if (v < 15) {
        return hex(0xFFFFFF);
    }
    // the orange spark of the SMS buttons' accent above the V
    if (distance(x, y, 120, 64) < 13) {
        return hex(0xFF6600);
    }
    return body;
}

Colour accountIcon(float x, float y)
{
    return paintIf(inPerson(x, y, 4, 2, 48), kIconGrey);
}

Colour passwordIcon(float x, float y)
{
    const bool shackle = std::fabs(distance(x, y, 19, 16) - 9) < 2.2f && y < 16;
    const bool stems = (std::fabs(x - 10) < 2.2f || std::fabs(x - 28) < 2.2f) && y >= 16 && y < 22;
    const bool body = roundRectDistance(x, y, 4, 20, 34, 42, 5) < 0;
    const bool keyhole = distance(x, y, 19, 29) < 3.6f || (std::fabs(x - 19) < 1.6f && y > 29 && y < 36);
    return paintIf(shackle || stems || (body && !keyhole), kIconGrey);
}

Colour dropDownArrow(float x, float y)
{
    return paintIf(polylineDistance(x, y, {{15, 9}, {25, 19}, {35, 9}}) < 2.0f, kIconGrey);
}

Colour backArrow(float x, float y)
{
    return paintIf(polylineDistance(x, y, {{31, 8}, {15, 24}, {31, 40}}) < 3.2f, kButtonBlue);
}

Colour phoneIcon(float x, float y)
{
    const float d = roundRectDistance(x, y, 13, 3, 35, 45, 5);
    const bool frame = d < 0 && d > -3;
    const bool earpiece = std::fabs(y - 8.5f) < 1 && std::fabs(x - 24) < 4;
    const bool button = distance(x, y, 24, 39) < 2.4f;
    return paintIf(frame || earpiece || button, kButtonBlue);
}

Colour newAccountIcon(float x, float y)
{
    const bool person = inPerson(x, y, 0, 2, 40);
    const bool plus = (std::fabs(x - 39) < 2 && std::fabs(y - 35) < 8) || (std::fabs(y - 35) < 2 && std::fabs(x - 39) < 8);
    const bool ring = distance(x, y, 39, 35) < 11;
    if (plus) {
        return hex(kButtonBlue);
    }
    return ring ? kClear : paintIf(person, kButtonBlue);
}

Colour guestIcon(float x, float y)
{
    // a face with a smile
    const float r = distance(x, y, 24, 24);
    const bool rim = std::fabs(r - 19) < 2.4f;
    const bool eyes = distance(x, y, 17, 19) < 2.6f || distance(x, y, 31, 19) < 2.6f;
    const bool smile = std::fabs(distance(x, y, 24, 24) - 11) < 2 && y > 27;
    return paintIf(rim || eyes || smile, kButtonBlue);
}

Colour backspaceKey(float x, float y)
{
    const bool outline = polylineDistance(x, y, {{3, 17}, {14, 4}, {41, 4}, {41, 30}, {14, 30}, {3, 17}}) < 1.6f;
    const bool cross = segmentDistance(x, y, 21.5f, 11.5f, 32.5f, 22.5f) < 1.6f
        || segmentDistance(x, y, 32.5f, 11.5f, 21.5f, 22.5f) < 1.6f;
    return paintIf(outline || cross, kKeyGrey);
}

Colour refreshIcon(float x, float y)
{
    const float pi = 3.14159265f;
    const float cx = 32.5f, cy = 32.5f, radius = 20;
    float angle = std::atan2(y - cy, x - cx); // 0 to the right, clockwise on screen
    if (angle < 0) {
        angle += 2 * pi;
    }
    // the ring leaves a gap from the top to the right, where the arrow head points on
    const bool ring = std::fabs(distance(x, y, cx, cy) - radius) < 3.2f && !(angle > 1.5f * pi && angle < 1.85f * pi);
    // a triangle at the gap's end, pointing along the ring (clockwise)
    const float tipX = cx + radius * std::cos(1.5f * pi), tipY = cy + radius * std::sin(1.5f * pi);
    const float u = x - (tipX - 2), v = y - tipY;
    const bool head = u >= 0 && u < 11 && std::fabs(v) < (11 - u) * 0.75f;
    return paintIf(ring || head, kLinkBlue);
}

// The agreement box: a rounded square, white with a grey edge, or blue with a white tick.
Colour agreementBox(float x, float y, bool ticked)
{
    const float d = roundRectDistance(x, y, 3, 3, 37, 37, 7);
    if (d > 0) {
        return kClear;
    }
    if (!ticked) {
        return d > -2.5f ? hex(kLineGrey) : hex(0xFFFFFF);
    }
    if (polylineDistance(x, y, {{11, 20.5f}, {17.5f, 27}, {29, 13.5f}}) < 2.8f) {
        return hex(0xFFFFFF);
    }
    return hex(kButtonBlue);
}

Colour uncheckedBox(float x, float y)
{
    return agreementBox(x, y, false);
}

Colour checkedBox(float x, float y)
{
    return agreementBox(x, y, true);
}

// The radio buttons: a ring, grey and empty, or blue round a blue dot.
Colour radio(float x, float y, bool chosen)
{
    const float r = distance(x, y, 20, 20);
    if (r > 17) {
        return kClear;
    }
    if (r > 14) {
        return hex(chosen ? kButtonBlue : kLineGrey);
    }
    return chosen && r < 8 ? hex(kButtonBlue) : hex(0xFFFFFF);
}

Colour uncheckedRadio(float x, float y)
{
    return radio(x, y, false);
}

Colour checkedRadio(float x, float y)
{
    return radio(x, y, true);
}

// The phone field's icon: a handset outline in the fields' grey.
Colour phoneFieldIcon(float x, float y)
{
    const float d = roundRectDistance(x, y, 8, 2, 32, 44, 5);
    const bool frame = d < 0 && d > -3.2f;
    const bool earpiece = std::fabs(y - 8) < 1.2f && std::fabs(x - 20) < 4;
    const bool button = distance(x, y, 20, 38) < 2.6f;
    return paintIf(frame || earpiece || button, kIconGrey);
}

// The code fields' icon: a message with three dots.
Colour codeFieldIcon(float x, float y)
{
    const float d = roundRectDistance(x, y, 2, 2, 38, 22, 5);
    const bool frame = d < 0 && d > -3;
    const bool dots = distance(x, y, 12, 12) < 2.6f || distance(x, y, 20, 12) < 2.6f || distance(x, y, 28, 12) < 2.6f;
    return paintIf(frame || dots, kIconGrey);
}

struct Drawn {
    SdkBundle::Image image;
    Painter painter;
};

const std::vector<Drawn>& drawings()
{
    static const std::vector<Drawn> s_drawings = {
        {{"vxsdk.bundle/vx_logo.png", 240, 240}, logo},
        {{"vxsdk.bundle/vx_id.png", 56, 56}, accountIcon},
        {{"vxsdk.bundle/pwd.png", 38, 44}, passwordIcon},
        {{"vxsdk.bundle/select.png", 50, 28}, dropDownArrow},
        {{"vxsdk.bundle/back.png", 48, 48}, backArrow},
        {{"vxsdk.bundle/phone_regis.png", 48, 48}, phoneIcon},
        {{"vxsdk.bundle/newregis.png", 48, 48}, newAccountIcon},
        {{"vxsdk.bundle/guest.png", 48, 48}, guestIcon},
        {{"vxsdk.bundle/arrowInKeyboard.png", 44, 34}, backspaceKey},
        {{"vxsdk.bundle/uncheck_40.png", 40, 40}, uncheckedBox},
        {{"vxsdk.bundle/checked_40.png", 40, 40}, checkedBox},
        {{"vxsdk.bundle/uncheck.png", 40, 40}, uncheckedRadio},
        {{"vxsdk.bundle/checked.png", 40, 40}, checkedRadio},
        {{"vxsdk.bundle/phone_login.png", 40, 46}, phoneFieldIcon},
        {{"vxsdk.bundle/valicode.png", 40, 24}, codeFieldIcon},
        {{"refresh_65.png", 65, 65}, refreshIcon},
    };
    return s_drawings;
}

bool makeFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return true;
    }
    const std::string folder = path.substr(0, slash);
    return ::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

} // namespace

const std::vector<SdkBundle::Image>& SdkBundle::images()
{
    static const std::vector<Image> s_images = [] {
        std::vector<Image> all;
        for (const Drawn& drawn : drawings()) {
            all.push_back(drawn.image);
        }
        return all;
    }();
    return s_images;
}

bool SdkBundle::write(const std::string& packageFolder)
{
    for (const Drawn& drawn : drawings()) {
        const Image& image = drawn.image;
        Picture picture(image.width, image.height);
        picture.paint(0, 0, image.width, image.height, [&](float x, float y) {
            return drawn.painter(x + image.width / 2.0f, y + image.height / 2.0f);
        });
        const std::string path = packageFolder + "/" + image.path;
        const std::vector<unsigned char> png = picture.png();
        if (png.empty() || !makeFolderOf(path) || !cocos2d::ResourceFile::writeAll(path, png.data(), png.size())) {
            std::fprintf(stderr, "gcsdkbundle: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

} // namespace tools
