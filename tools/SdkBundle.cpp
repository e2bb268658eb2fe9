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
    for (size_t i = 1; i < points.size(); ++i)
    {
        nearest = std::min(nearest, segmentDistance(x, y, points[i - 1].first, points[i - 1].second,
                                                    points[i].first, points[i].second));
    }
    return nearest;
}

// A person: a round head over rounded shoulders, in a box of the size whose top left is (left, top).
bool inPerson(float x, float y, float left, float top, float size)
{
    const float s = size / 48;
    const bool head = distance(x, y, left + 24 * s, top + 15 * s) < 9.5f * s;
    const bool body = roundRectDistance(x, y, left + 8 * s, top + 28 * s, left + 40 * s,
                                        top + 56 * s, 13 * s) < 0 &&
                      y < top + 44 * s;
    return head || body;
}

Colour logo(float x, float y)
{
    const float d = roundRectDistance(x, y, 8, 8, 232, 232, 52);
    if (d > 0)
    {
        return kClear;
    }
    Colour body = Picture::mix(hex(0x56A6F2), hex(0x2A66C2), (y - 8) / 224);
    // a soft light over the upper part
    if (roundRectDistance(x, y, 20, 16, 220, 120, 44) < 0)
    {
        body = over(hex(0xFFFFFF, 0.10f), body);
    }
    const float v = polylineDistance(x, y, {{62, 70}, {120, 178}, {178, 70}});
    if (v < 15)
    {
        return hex(0xFFFFFF);
    }
    // the orange spark of the SMS buttons' accent above the V
    if (distance(x, y, 120, 64) < 13)
    {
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
    const bool keyhole =
        distance(x, y, 19, 29) < 3.6f || (std::fabs(x - 19) < 1.6f && y > 29 && y < 36);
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
    const bool plus = (std::fabs(x - 39) < 2 && std::fabs(y - 35) < 8) ||
                      (std::fabs(y - 35) < 2 && std::fabs(x - 39) < 8);
    const bool ring = distance(x, y, 39, 35) < 11;
    if (plus)
    {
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
    const bool outline =
        polylineDistance(x, y, {{3, 17}, {14, 4}, {41, 4}, {41, 30}, {14, 30}, {3, 17}}) < 1.6f;
    const bool cross = segmentDistance(x, y, 21.5f, 11.5f, 32.5f, 22.5f) < 1.6f ||
                       segmentDistance(x, y, 32.5f, 11.5f, 21.5f, 22.5f) < 1.6f;
    return paintIf(outline || cross, kKeyGrey);
}

Colour refreshIcon(float x, float y)
{
    const float pi = 3.14159265f;
    const float cx = 32.5f, cy = 32.5f, radius = 20;
    float angle = std::atan2(y - cy, x - cx); // 0 to the right, clockwise on screen
    if (angle < 0)
    {
        angle += 2 * pi;
    }
    // the ring leaves a gap from the top to the right, where the arrow head points on
    const bool ring = std::fabs(distance(x, y, cx, cy) - radius) < 3.2f &&
                      !(angle > 1.5f * pi && angle < 1.85f * pi);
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
    if (d > 0)
    {
        return kClear;
    }
    if (!ticked)
    {
        return d > -2.5f ? hex(kLineGrey) : hex(0xFFFFFF);
    }
    if (polylineDistance(x, y, {{11, 20.5f}, {17.5f, 27}, {29, 13.5f}}) < 2.8f)
    {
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
    if (r > 17)
    {
        return kClear;
    }
    if (r > 14)
    {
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
    const bool dots = distance(x, y, 12, 12) < 2.6f || distance(x, y, 20, 12) < 2.6f ||
                      distance(x, y, 28, 12) < 2.6f;
    return paintIf(frame || dots, kIconGrey);
}

// -- the payment views' pictures

const unsigned kCloseGrey = 0x8C95A8;

// A ring of the radius and half width.
bool inRing(float x, float y, float cx, float cy, float radius, float halfWidth)
{
    return std::fabs(distance(x, y, cx, cy) - radius) < halfWidth;
}

// The yuan sign in a box of the size whose top left is (left, top), strokes of the half width.
bool inYuanSign(float x, float y, float left, float top, float size, float halfWidth)
{
    auto at = [&](float u, float v) { return std::make_pair(left + u * size, top + v * size); };
    const auto a = at(0.22f, 0.12f), b = at(0.5f, 0.48f), c = at(0.78f, 0.12f), d = at(0.5f, 0.9f);
    const auto e = at(0.27f, 0.55f), f = at(0.73f, 0.55f), g = at(0.27f, 0.73f),
               h = at(0.73f, 0.73f);
    return segmentDistance(x, y, a.first, a.second, b.first, b.second) < halfWidth ||
           segmentDistance(x, y, c.first, c.second, b.first, b.second) < halfWidth ||
           segmentDistance(x, y, b.first, b.second, d.first, d.second) < halfWidth ||
           segmentDistance(x, y, e.first, e.second, f.first, f.second) < halfWidth ||
           segmentDistance(x, y, g.first, g.second, h.first, h.second) < halfWidth;
}

// The channels' marks: a rounded square of the channel's colour, lighter at the top.
Colour markSquare(float x, float y, unsigned top, unsigned bottom)
{
    if (roundRectDistance(x, y, 4, 4, 216, 216, 46) > 0)
    {
        return kClear;
    }
    return Picture::mix(hex(top), hex(bottom), (y - 4) / 212);
}

// "支付内容": a bill with its lines.
Colour billIcon(float x, float y)
{
    const float d = roundRectDistance(x, y, 14, 6, 66, 74, 7);
    const bool outline = d < 0 && d > -5;
    const bool lines = (std::fabs(y - 27) < 2.5f && x > 25 && x < 55) ||
                       (std::fabs(y - 39) < 2.5f && x > 25 && x < 55) ||
                       (std::fabs(y - 51) < 2.5f && x > 25 && x < 44);
    return paintIf(outline || lines, kButtonBlue);
}

// "支付方式" and the card form's title: a payment card.
Colour cardIcon(float x, float y)
{
    if (roundRectDistance(x, y, 4, 14, 76, 66, 8) > 0)
    {
        return kClear;
    }
    const bool stripe = y > 24 && y < 34;
    const bool chip = roundRectDistance(x, y, 14, 44, 32, 56, 2) < 0;
    return (stripe || chip) ? hex(0xFFFFFF) : hex(kButtonBlue);
}

Colour closeIcon(float x, float y)
{
    const bool ring = inRing(x, y, 54, 54, 44, 3.5f);
    const bool cross = segmentDistance(x, y, 38, 38, 70, 70) < 3.5f ||
                       segmentDistance(x, y, 70, 38, 38, 70) < 3.5f;
    return paintIf(ring || cross, kCloseGrey);
}

// Alipay: a blue square with the yuan sign.
Colour alipayMark(float x, float y)
{
    const Colour square = markSquare(x, y, 0x1AAEF0, 0x0091DA);
    if (square.a == 0)
    {
        return square;
    }
    return inYuanSign(x, y, 46, 40, 128, 10) ? hex(0xFFFFFF) : square;
}

// WeChat: a green square with two speech bubbles.
Colour weixinMark(float x, float y)
{
    const Colour square = markSquare(x, y, 0x2DC100, 0x1AAD19);
    if (square.a == 0)
    {
        return square;
    }
    auto inEllipse = [&](float cx, float cy, float rx, float ry, float grow) {
        const float u = (x - cx) / (rx + grow), v = (y - cy) / (ry + grow);
        return u * u + v * v < 1;
    };
    // the tails: triangles below each bubble
    auto inTriangle = [&](float ax, float ay, float bx, float by, float cx, float cy) {
        const float d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by);
        const float d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy);
        const float d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay);
        return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
    };
    const bool smallBubble =
        inEllipse(140, 132, 52, 42, 0) || inTriangle(150, 168, 172, 162, 178, 186);
    const bool smallRim =
        inEllipse(140, 132, 52, 42, 7) || inTriangle(144, 170, 178, 158, 186, 194);
    const bool bigBubble = inEllipse(92, 94, 62, 50, 0) || inTriangle(58, 128, 84, 138, 50, 160);
    const bool bigEyes = distance(x, y, 72, 82) < 8 || distance(x, y, 112, 82) < 8;
    const bool smallEyes = distance(x, y, 124, 124) < 6.5f || distance(x, y, 156, 124) < 6.5f;
    if (smallBubble)
    {
        return smallEyes ? square : hex(0xFFFFFF);
    }
    if (smallRim)
    {
        return square;
    }
    if (bigBubble)
    {
        return bigEyes ? square : hex(0xFFFFFF);
    }
    return square;
}

// UnionPay: three slanted bands, red, blue and green, overlapping.
Colour unionPayMark(float x, float y)
{
    const unsigned colours[] = {0xE60012, 0x005BAC, 0x00908C};
    Colour painted = kClear;
    for (int band = 0; band < 3; ++band)
    {
        // slanted: the band leans right as it rises
        const float u = x + (y - 110) * 0.2f;
        const float left = 30 + band * 52.0f;
        if (roundRectDistance(u, y, left, 36, left + 62, 184, 12) < 0)
        {
            painted = over(hex(colours[band], band == 0 ? 1.0f : 0.92f), painted);
        }
    }
    return painted;
}

// The prepaid phone card: an orange square with a white card and its chip.
Colour prepaidCardMark(float x, float y)
{
    const Colour square = markSquare(x, y, 0xFF9A2E, 0xF57C00);
    if (square.a == 0)
    {
        return square;
    }
    if (roundRectDistance(x, y, 40, 58, 180, 162, 12) > 0)
    {
        return square;
    }
    if (y > 76 && y < 94)
    {
        return hex(0xF57C00);
    }
    if (roundRectDistance(x, y, 58, 112, 92, 140, 5) < 0)
    {
        return hex(0xF5B82E);
    }
    return hex(0xFFFFFF);
}

// "其他支付方式": a coin with the yuan sign.
Colour otherChannelsIcon(float x, float y)
{
    if (distance(x, y, 32, 32) > 29)
    {
        return kClear;
    }
    return inYuanSign(x, y, 14, 13, 36, 3.2f) ? hex(0xFFFFFF) : hex(kLinkBlue);
}

// The card form's face-value buttons: white with a grey line, or, chosen, a blue frame and a
// tick in the corner. The chosen one fills its whole rectangle: the button turns its own
// background blue behind it when tapped, and no corner may let that through.
Colour faceValueButton(float x, float y)
{
    const float d = roundRectDistance(x, y, 2, 2, 178, 98, 8);
    if (d > 0)
    {
        return kClear;
    }
    return d > -2 ? hex(kLineGrey) : hex(0xFFFFFF);
}

Colour chosenFaceValueButton(float x, float y)
{
    if (x < 5 || y < 5 || x > 175 || y > 95)
    {
        return hex(kButtonBlue);
    }
    if (x + y > 232)
    {
        const bool tick = polylineDistance(x, y, {{150, 82}, {158, 89}, {170, 74}}) < 3;
        return tick ? hex(0xFFFFFF) : hex(kButtonBlue);
    }
    return hex(0xFFFFFF);
}

struct Drawn
{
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
        {{"vxsdk.bundle/icon_pay_48.png", 80, 80}, billIcon},
        {{"vxsdk.bundle/icon_card_48.png", 80, 80}, cardIcon},
        {{"vxsdk.bundle/icon_close_83.png", 108, 108}, closeIcon},
        {{"vxsdk.bundle/icon_zfb_330.png", 220, 220}, alipayMark},
        {{"vxsdk.bundle/icon_weixin.png", 220, 220}, weixinMark},
        {{"vxsdk.bundle/icon_yl_343.png", 220, 220}, unionPayMark},
        {{"vxsdk.bundle/icon_szf_296.png", 220, 220}, prepaidCardMark},
        {{"vxsdk.bundle/icon_money_49.png", 64, 64}, otherChannelsIcon},
        {{"vxsdk.bundle/icon_val_178.png", 180, 100}, faceValueButton},
        {{"vxsdk.bundle/icon_valsel_278.png", 180, 100}, chosenFaceValueButton},
    };
    return s_drawings;
}

bool makeFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
    {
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
        for (const Drawn& drawn : drawings())
        {
            all.push_back(drawn.image);
        }
        return all;
    }();
    return s_images;
}

bool SdkBundle::write(const std::string& packageFolder)
{
    for (const Drawn& drawn : drawings())
    {
        const Image& image = drawn.image;
        Picture picture(image.width, image.height);
        picture.paint(0, 0, image.width, image.height, [&](float x, float y) {
            return drawn.painter(x + image.width / 2.0f, y + image.height / 2.0f);
        });
        const std::string path = packageFolder + "/" + image.path;
        const std::vector<unsigned char> png = picture.png();
        if (png.empty() || !makeFolderOf(path) ||
            !cocos2d::ResourceFile::writeAll(path, png.data(), png.size()))
        {
            std::fprintf(stderr, "gcsdkbundle: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

} // namespace tools
