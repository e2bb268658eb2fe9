// gcpictures: draws the sample package's source pictures (PNG, straight alpha): the textures of
// the tour, the skins of the sample's windows ("ui-" names) and the UI toolkit's scroll bar and
// cursor ("system-" names, image/system/ in a package), so that every binary file of
// the sample can be made again: sample/make-textures turns them into the texture kinds the
// client reads with gcresource. With --splash it draws the updater's splash screen and notice
// panel pictures instead, as the package ships them (sample/make-splash).
//   gcpictures [--splash] OUTPUT_FOLDER
#include "engine_changes/resource/ResourceFile.h"
#include "tools/CommandLine.h"
#include "tools/Picture.h"
#include "tools/Shading.h"
#include "tools/SplashPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Colour = tools::Picture::Colour;
using tools::shading::distance;
using tools::shading::hex;
using tools::shading::over;
using tools::shading::roundRectDistance;
using tools::shading::segmentDistance;

const Colour kClear = {0, 0, 0, 0};

const auto mix = tools::Picture::mix;

// A picture is a colour for every point of the unit square (x right, y down), painted with the
// tools' supersampling, so edges come out smooth.
using Shader = std::function<Colour(float x, float y)>;

bool writePicture(const std::string& path, int width, int height, const Shader& shader)
{
    tools::Picture picture(width, height);
    picture.paint(0, 0, width, height, [&](float x, float y) {
        return shader((x + width / 2.0f) / width, (y + height / 2.0f) / height);
    });
    const std::vector<unsigned char> png = picture.png();
    if (png.empty() || !cocos2d::ResourceFile::writeAll(path, png.data(), png.size()))
    {
        std::fprintf(stderr, "gcpictures: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Whether (x, y) lies in the five-pointed star of these radii around (cx, cy), point up.
bool inStar(float x, float y, float cx, float cy, float outer, float inner)
{
    const float pi = 3.14159265f;
    float angle = std::atan2(x - cx, cy - y); // 0 at the top, clockwise
    float r = distance(x, y, cx, cy);
    float sector = 2 * pi / 5;
    float t = std::fmod(angle + 2 * pi, sector) / sector; // 0 at a point, 0.5 between two
    float edge =
        t < 0.5f ? outer + (inner - outer) * (t * 2) : inner + (outer - inner) * ((t - 0.5f) * 2);
    // the straight edges of the star lie inside the linear blend of the radii
    return r < edge * (1 - 0.18f * std::sin(pi * std::fmod(t * 2, 1.0f)));
}

Colour emblem(float x, float y)
{
    float r = distance(x, y, 0.5f, 0.5f);
    if (r > 0.48f)
    {
        return kClear;
    }
    if (r > 0.40f)
    {
        Colour gold = mix(hex(0xF8DA7A), hex(0xB8801F), y);
        return r > 0.465f || r < 0.415f ? mix(gold, hex(0x7A4E10), 0.45f) : gold;
    }
    if (inStar(x, y, 0.5f, 0.52f, 0.29f, 0.12f))
    {
        return mix(hex(0xFFFFFF), hex(0xFFE9A8), y * 1.4f - 0.3f);
    }
    return mix(hex(0x4F86F0), hex(0x15245E), r / 0.40f);
}

Colour landscape(float x, float y)
{
    float farHill = 0.60f + 0.06f * std::sin(6.5f * x + 1.2f) + 0.02f * std::sin(17 * x);
    float nearHill = 0.74f + 0.05f * std::sin(9.0f * x + 4.0f);
    if (y > nearHill)
    {
        return mix(hex(0x4E8F3A), hex(0x2C5A25), (y - nearHill) * 4);
    }
    if (y > farHill)
    {
        return mix(hex(0x8DBB6F), hex(0x5E8F4E), (y - farHill) * 6);
    }
    float sun = distance(x, y * 0.7f, 0.72f, 0.22f);
    Colour sky = mix(hex(0x5EA4EE), hex(0xFCE2B0), y / 0.65f);
    if (sun < 0.07f)
    {
        return hex(0xFFF4B8);
    }
    return mix(hex(0xFFF0A0), sky, (sun - 0.07f) * 9);
}

Colour crystal(float x, float y)
{
    float dx = (x - 0.5f) / 0.36f;
    float dy = (y - 0.5f) / 0.47f;
    float d = std::fabs(dx) + std::fabs(dy);
    if (d > 1)
    {
        return kClear;
    }
    if (d > 0.93f)
    {
        return hex(0xE8F8FF);
    }
    // four facets, lit from the top left
    Colour facet = dx < 0 ? (dy < 0 ? hex(0x7FE3F0) : hex(0x2A8FB8))
                          : (dy < 0 ? hex(0x45B7DC) : hex(0x1B5E8C));
    float shine = std::max(0.0f, 1 - distance(x, y, 0.38f, 0.30f) / 0.16f);
    return mix(facet, hex(0xFFFFFF), shine * 0.8f);
}

Colour tiles(float x, float y)
{
    const unsigned colours[4] = {0xE9724C, 0xF3C044, 0x4CB5AE, 0x5C6BC0};
    int col = std::min(3, (int)(x * 4));
    int row = std::min(3, (int)(y * 4));
    float fx = x * 4 - col;
    float fy = y * 4 - row;
    // a rounded square in each cell
    float ex = std::max(0.0f, std::fabs(fx - 0.5f) - 0.30f);
    float ey = std::max(0.0f, std::fabs(fy - 0.5f) - 0.30f);
    if (std::sqrt(ex * ex + ey * ey) > 0.13f)
    {
        return kClear;
    }
    return mix(hex(colours[(row + col) % 4]), hex(0xFFFFFF), 0.25f * (1 - fy));
}

Colour rings(float x, float y)
{
    float r = distance(x, y, 0.5f, 0.5f);
    if (r > 0.47f)
    {
        return kClear;
    }
    int band = (int)(r / 0.094f);
    return band % 2 == 0 ? hex(0xE53935) : hex(0xFAFAFA);
}

// An atlas of 3 x 3 frames of 8 x 8 texels: an orange frame with a yellow centre, surrounded by
// cyan ones, so that a frame drawn uncut shows its neighbours along all its edges.
Colour frames(float x, float y)
{
    bool centreFrame = x >= 1 / 3.0f && x < 2 / 3.0f && y >= 1 / 3.0f && y < 2 / 3.0f;
    if (!centreFrame)
    {
        return hex(0x00BCD4);
    }
    bool middle = std::fabs(x - 0.5f) < 1 / 12.0f && std::fabs(y - 0.5f) < 1 / 12.0f;
    return middle ? hex(0xFFE082) : hex(0xFF9800);
}

// -- the skins of the sample's windows (textures/ui/), drawn in pixels of their picture

// A framed surface of w x h pixels: a body in a top-to-bottom gradient with rounded corners,
// an outline of the border width, a faint light inside it and a gloss over the upper half.
Shader framedSurface(int w, int h, float radius, unsigned top, unsigned bottom, unsigned border,
                     float borderWidth, float gloss)
{
    return [=](float ux, float uy) {
        const float x = ux * w, y = uy * h;
        const float d = roundRectDistance(x, y, 1, 1, w - 1.0f, h - 1.0f, radius);
        if (d > 0)
        {
            return kClear;
        }
        Colour c = mix(hex(top), hex(bottom), (y - 1) / (h - 2));
        if (gloss > 0 && roundRectDistance(x, y, 4, 3, w - 4.0f, h * 0.5f, radius - 3) < 0)
        {
            c = over(hex(0xFFFFFF, gloss * (1 - (y - 3) / (h * 0.5f - 3))), c);
        }
        if (d > -borderWidth)
        {
            return hex(border);
        }
        return d > -borderWidth - 1 ? over(hex(0xFFFFFF, 0.10f), c) : c;
    };
}

// The round close button: a red disc with a dark rim, a light on its top and a white cross.
Shader closeButton(unsigned top, unsigned bottom)
{
    return [=](float ux, float uy) {
        const float x = ux * 44, y = uy * 44;
        const float r = distance(x, y, 22, 22);
        if (r > 20)
        {
            return kClear;
        }
        if (segmentDistance(x, y, 15, 15, 29, 29) < 2 || segmentDistance(x, y, 29, 15, 15, 29) < 2)
        {
            return hex(0xFFFFFF);
        }
        if (r > 18)
        {
            return hex(0x7A1F1F);
        }
        Colour c = mix(hex(top), hex(bottom), (y - 2) / 40);
        const float light = distance(x, y, 22, 15);
        return light < 12 ? over(hex(0xFFFFFF, 0.20f * (1 - light / 12)), c) : c;
    };
}

Colour coin(float ux, float uy)
{
    const float x = ux * 32, y = uy * 32;
    const float r = distance(x, y, 16, 16);
    if (r > 14)
    {
        return kClear;
    }
    if (r > 12.5f || (r > 7.5f && r < 9))
    {
        return hex(r > 12.5f ? 0xA8700F : 0xC08A1C);
    }
    const Colour gold = mix(hex(0xFFE38F), hex(0xDDA020), (y - 2) / 28);
    const float light = distance(x, y, 12, 11);
    return light < 4 ? over(hex(0xFFFFFF, 0.55f), gold) : gold;
}

Colour gem(float ux, float uy)
{
    const float x = ux * 32, y = uy * 32;
    // a cut stone: a shallow crown over a deep pavilion, its girdle at y 13
    const float half = y < 13 ? 13 * (y - 3) / 10 : 13 * (29 - y) / 16;
    if (y < 3 || y > 29 || std::fabs(x - 16) > half)
    {
        return kClear;
    }
    if (std::fabs(y - 13) < 0.6f)
    {
        return hex(0x177FA6);
    }
    const Colour stone = mix(hex(0xA6F6FF), hex(0x1F9CC9), (y - 3) / 26);
    return y < 13 && std::fabs(x - 16) < 6 * (y - 3) / 10 ? over(hex(0xFFFFFF, 0.40f), stone)
                                                          : stone;
}

// A red potion: a round flask with a neck, a cork and a light on the glass.
Colour potion(float ux, float uy)
{
    const float x = ux * 32, y = uy * 32;
    if (std::fabs(x - 16) < 3.5f && y > 3 && y < 7)
    {
        return hex(0xB07A45);
    }
    if (std::fabs(x - 16) < 3 && y >= 7 && y < 13)
    {
        return hex(0xCFE6F2, 0.85f);
    }
    const float r = distance(x, y, 16, 20);
    if (r > 10)
    {
        return kClear;
    }
    if (r > 8.8f)
    {
        return hex(0xDDEEF6);
    }
    const Colour liquid =
        y > 16 ? mix(hex(0xFF5A6A), hex(0xB3132B), (y - 16) / 14) : hex(0xCFE6F2, 0.6f);
    const float light = distance(x, y, 12.5f, 17);
    return light < 2.5f ? over(hex(0xFFFFFF, 0.7f), liquid) : liquid;
}

// A sword, point up: a steel blade with a ridge, a gold guard and a leather grip.
Colour sword(float ux, float uy)
{
    const float x = ux * 32, y = uy * 32;
    if (y >= 3 && y < 21)
    {
        const float half = y < 7 ? 2.5f * (y - 3) / 4 : 2.5f;
        if (std::fabs(x - 16) <= half)
        {
            return std::fabs(x - 16) < 0.6f ? hex(0xFFFFFF)
                                            : mix(hex(0xE8EEF5), hex(0x8FA0B4), (x - 13.5f) / 5);
        }
        return kClear;
    }
    if (y >= 21 && y < 24 && std::fabs(x - 16) < 8)
    {
        return mix(hex(0xFFE38F), hex(0xC08A1C), (y - 21) / 3);
    }
    if (y >= 24 && y < 29 && std::fabs(x - 16) < 1.8f)
    {
        return hex(0x7A4A26);
    }
    return distance(x, y, 16, 29.5f) < 2.2f ? hex(0xDDA020) : kClear;
}

// A round shield: a blue field with a gold rim and boss.
Colour shield(float ux, float uy)
{
    const float x = ux * 32, y = uy * 32;
    const float r = distance(x, y, 16, 16);
    if (r > 14)
    {
        return kClear;
    }
    if (r > 12)
    {
        return mix(hex(0xFFE38F), hex(0xB37A14), (y - 2) / 28);
    }
    if (r < 3.5f)
    {
        return distance(x, y, 15, 15) < 1.5f ? hex(0xFFF3C4) : hex(0xDDA020);
    }
    const Colour field = mix(hex(0x5B8DEF), hex(0x1F3F8F), (y - 4) / 24);
    return std::fabs(x - 16) < 1.2f || std::fabs(y - 16) < 1.2f ? over(hex(0xFFFFFF, 0.25f), field)
                                                                : field;
}

// A page arrow pointing left or right in a round button.
Shader arrowButton(bool right)
{
    return [=](float ux, float uy) {
        const float x = ux * 36, y = uy * 36;
        const float r = distance(x, y, 18, 18);
        if (r > 16)
        {
            return kClear;
        }
        const float ax = right ? x : 36 - x;
        if (ax > 13 && ax < 24 && std::fabs(y - 18) < (24 - ax) * 0.8f)
        {
            return hex(0xFFFFFF);
        }
        if (r > 14.5f)
        {
            return hex(0x9DB8EC);
        }
        return mix(hex(0x4D74C6), hex(0x2C4788), (y - 2) / 32);
    };
}

// The scroll bar's track: a narrow dark groove with round ends.
Colour scrollTrack(float ux, float uy)
{
    const float x = ux * 8, y = uy * 32;
    const float d = roundRectDistance(x, y, 1, 1, 7, 31, 3);
    return d > 0 ? kClear : hex(0x000000, 0.45f);
}

// The scroll bar's thumb and the text cursor: a light bar with round ends.
Colour lightBar(float ux, float uy)
{
    const float x = ux * 4, y = uy * 24;
    const float d = roundRectDistance(x, y, 0.5f, 0.5f, 3.5f, 23.5f, 1.5f);
    return d > 0 ? kClear : mix(hex(0xE8F1FF), hex(0xA9C4F0), x / 4);
}

// -- the scrolling effects (textures/effects/)

// A band of sky for a banner 1024 x 64 points wide, with puffy clouds that wrap around its left
// and right edges, so that tiles of it side by side join without a seam. x runs over the band's
// width, y over its height; distances are taken in heights.
Colour clouds(float x, float y)
{
    struct Puff
    {
        float x, y, r;
    };
    static const Puff puffs[] = {
        {0.020f, 0.66f, 0.30f}, {0.055f, 0.50f, 0.40f}, {0.095f, 0.56f, 0.34f},
        {0.125f, 0.70f, 0.24f}, {0.280f, 0.42f, 0.24f}, {0.310f, 0.30f, 0.32f},
        {0.345f, 0.36f, 0.28f}, {0.375f, 0.46f, 0.20f}, {0.520f, 0.72f, 0.26f},
        {0.560f, 0.58f, 0.38f}, {0.600f, 0.62f, 0.32f}, {0.640f, 0.74f, 0.22f},
        {0.780f, 0.40f, 0.26f}, {0.815f, 0.30f, 0.34f}, {0.855f, 0.38f, 0.26f},
        {0.960f, 0.68f, 0.22f},
    };
    // puffs a little wider than tall, their undersides flattened
    const float aspect = 1024.0f / 64.0f / 1.4f;
    float cover = 0;
    for (const Puff& p : puffs)
    {
        float dx = std::fabs(x - p.x);
        dx = std::min(dx, 1 - dx) * aspect;
        const float dy = y > p.y ? (y - p.y) * 1.8f : y - p.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        cover = std::max(cover, std::min(1.0f, std::max(0.0f, (p.r - d) / 0.10f)));
    }
    const Colour sky = mix(hex(0x1B3160), hex(0x2F5B97), y);
    const Colour cloud = mix(hex(0xD6E2F5), hex(0x9DB3D6), y);
    return over(Colour{cloud.r, cloud.g, cloud.b, 0.75f * cover}, sky);
}

bool writeSplashPictures(const std::string& folder)
{
    for (const tools::SplashPicture& picture : tools::splashPictures())
    {
        const std::string path = folder + "/" + picture.name;
        const std::vector<unsigned char> bytes = picture.fileBytes();
        if (bytes.empty() || !cocos2d::ResourceFile::writeAll(path, bytes.data(), bytes.size()))
        {
            std::fprintf(stderr, "gcpictures: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

const char* const kUsage =
    "usage: gcpictures [--splash] OUTPUT_FOLDER\n"
    "Draws the sample package's source pictures (PNG, straight alpha) into OUTPUT_FOLDER: the\n"
    "tour's textures, the skins of the sample's windows (ui- names) and the UI toolkit's scroll\n"
    "bar and cursor (system- names); sample/make-textures turns them into the textures the\n"
    "client reads.\n"
    "  --splash   the updater's splash screen and notice panel pictures instead, as the package\n"
    "             ships them (sample/make-splash)\n";

} // namespace

int main(int argc, char** argv)
{
    if (tools::asksForHelp(std::vector<std::string>(argv + 1, argv + argc)))
    {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const bool splash = argc == 3 && std::string(argv[1]) == "--splash";
    if (argc != 2 && !splash)
    {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string folder = argv[argc - 1];
    if (splash)
    {
        return writeSplashPictures(folder) ? 0 : 1;
    }
    struct Picture
    {
        const char* name;
        int width, height;
        Shader shader;
    } pictures[] = {
        {"emblem.png", 128, 128, emblem},
        {"landscape.png", 160, 112, landscape},
        {"crystal.png", 128, 128, crystal},
        {"tiles.png", 128, 128, tiles},
        {"rings.png", 128, 128, rings},
        {"frames.png", 24, 24, frames},
        {"ui-panel.png", 64, 64, framedSurface(64, 64, 14, 0x2A3B60, 0x172036, 0x7D9BD1, 2, 0)},
        {"ui-title.png", 64, 44,
         framedSurface(64, 44, 10, 0x4D74C6, 0x2C4788, 0x9DB8EC, 1.5f, 0.18f)},
        {"ui-button_green.png", 96, 44,
         framedSurface(96, 44, 12, 0x72D47F, 0x3A9B49, 0x276A32, 1.5f, 0.28f)},
        {"ui-button_green_down.png", 96, 44,
         framedSurface(96, 44, 12, 0x4FA95B, 0x2C7A39, 0x1E5227, 1.5f, 0.12f)},
        {"ui-button_gray.png", 96, 44,
         framedSurface(96, 44, 12, 0x8E9BB5, 0x5D6A85, 0x434D64, 1.5f, 0.25f)},
        {"ui-button_gray_down.png", 96, 44,
         framedSurface(96, 44, 12, 0x6D7992, 0x48536B, 0x333B4E, 1.5f, 0.10f)},
        {"ui-tab.png", 80, 40, framedSurface(80, 40, 10, 0x35486F, 0x26335A, 0x5A70A0, 1.5f, 0)},
        {"ui-tab_checked.png", 80, 40,
         framedSurface(80, 40, 10, 0xF7D274, 0xD99D36, 0xA5741F, 1.5f, 0.2f)},
        {"ui-inset.png", 48, 48, framedSurface(48, 48, 8, 0x0C1322, 0x111B30, 0x3A4F7A, 1.5f, 0)},
        {"ui-close.png", 44, 44, closeButton(0xEC6F6F, 0xB93A3A)},
        {"ui-close_down.png", 44, 44, closeButton(0xC25454, 0x8F2A2A)},
        {"ui-coin.png", 32, 32, coin},
        {"ui-gem.png", 32, 32, gem},
        {"ui-potion.png", 32, 32, potion},
        {"ui-sword.png", 32, 32, sword},
        {"ui-shield.png", 32, 32, shield},
        {"ui-slot.png", 48, 48,
         framedSurface(48, 48, 8, 0x26365A, 0x1A2643, 0x5A70A0, 1.5f, 0.08f)},
        {"ui-card.png", 64, 64,
         framedSurface(64, 64, 10, 0x4A3B78, 0x2A2150, 0x9C8BD8, 1.5f, 0.12f)},
        {"ui-arrow_left.png", 36, 36, arrowButton(false)},
        {"ui-arrow_right.png", 36, 36, arrowButton(true)},
        // the toolkit's own pictures, which every package brings under image/system/
        {"system-slip_01.png", 8, 32, scrollTrack},
        {"system-downbar02.png", 4, 24, lightBar},
        {"clouds.png", 512, 64, clouds},
    };
    for (const Picture& p : pictures)
    {
        if (!writePicture(folder + "/" + p.name, p.width, p.height, p.shader))
        {
            return 1;
        }
    }
    return 0;
}
