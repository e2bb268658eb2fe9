#include "tools/SplashPictures.h"

#include "tools/Shading.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

namespace tools {

namespace {

using Colour = Picture::Colour;
using shading::distance;
using shading::hash;
using shading::hex;
using shading::noise;
using shading::over;
using shading::roundRectDistance;
using shading::scaled;
using shading::smooth;

constexpr int kJpegQuality = 90;
const Colour kClear = {0, 0, 0, 0};

// A shader of picture pixels: x from the left, y from the top.
using PixelShader = std::function<Colour(float x, float y)>;

// Bands of rows are painted on threads of their own: each pixel is its own, so the picture
// comes out the same however many run.
Picture painted(int width, int height, const PixelShader& shader)
{
    Picture picture(width, height);
    const int bands = (int)std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    const int rows = (height + bands - 1) / bands;
    std::vector<std::thread> painters;
    for (int top = 0; top < height; top += rows)
    {
        const int band = std::min(rows, height - top);
        painters.emplace_back([&picture, &shader, width, top, band]() {
            picture.paint(0, top, width, band, [&](float x, float y) {
                return shader(x + width / 2.0f, y + top + band / 2.0f);
            });
        });
    }
    for (std::thread& painter : painters)
    {
        painter.join();
    }
    return picture;
}

Colour mix(Colour a, Colour b, float t)
{
    return Picture::mix(a, b, t);
}

// Layers of noise, finer each, for ridges and clouds: 0 to 1.
float fractal(float x, float y, int octaves)
{
    float sum = 0, weight = 0, amplitude = 1, frequency = 1;
    for (int i = 0; i < octaves; ++i)
    {
        sum += noise(x * frequency, y * frequency) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.03f;
    }
    return sum / weight;
}

// -- the landscape, in heights: u across from the middle, v down from the top (0 to 1)

Colour skyAt(float u, float v)
{
    Colour c = hex(0x0B1030);
    c = mix(c, hex(0x2B2560), smooth(0.0f, 0.36f, v));
    c = mix(c, hex(0x8C3F6E), smooth(0.30f, 0.55f, v));
    c = mix(c, hex(0xF08A4B), smooth(0.50f, 0.66f, v));
    // the setting sun and its glow
    const float sun = distance(u, v * 1.1f, -0.30f, 0.62f * 1.1f);
    c = mix(c, hex(0xFFC77A), 0.75f * std::exp(-sun * sun / 0.02f));
    c = mix(c, hex(0xFFF1C2), smooth(0.062f, 0.055f, sun));
    // stars, fewer towards the horizon
    const float starU = u * 140, starV = v * 140;
    const int cellU = (int)std::floor(starU), cellV = (int)std::floor(starV);
    if (hash(cellU, cellV) > 0.975f)
    {
        const float cx = cellU + 0.2f + 0.6f * hash(cellV, cellU),
                    cy = cellV + 0.2f + 0.6f * hash(cellU + 7, cellV);
        const float glow =
            smooth(0.45f, 0.05f, distance(starU, starV, cx, cy)) * (1 - smooth(0.15f, 0.48f, v));
        c = mix(c, hex(0xFFFFFF), glow * (0.5f + 0.5f * hash(cellU + 3, cellV + 5)));
    }
    // streaks of cloud lit from below
    const float band = smooth(0.30f, 0.40f, v) * (1 - smooth(0.50f, 0.58f, v));
    const float cloud = smooth(0.52f, 0.78f, fractal(u * 2.2f + 11, v * 16, 4)) * band;
    return mix(c, mix(hex(0x6B3A7A), hex(0xF2A07A), smooth(0.36f, 0.54f, v)), cloud * 0.8f);
}

float farRidge(float u)
{
    return 0.575f - 0.10f * fractal(u * 2.4f + 3.1f, 0.5f, 5);
}

float nearRidge(float u)
{
    return 0.66f - 0.075f * fractal(u * 3.3f + 9.7f, 4.5f, 5) + 0.02f * std::sin(u * 5);
}

// The castle's hill, on the right of the middle.
float hillTop(float u)
{
    const float d = (u - 0.36f) / 0.20f;
    return 0.715f - 0.085f * std::exp(-d * d);
}

bool inTower(float u, float v, float left, float right, float top, float roof)
{
    if (u < left || u > right)
    {
        return false;
    }
    if (v >= top)
    {
        return true;
    }
    // a pointed roof up to `roof`
    const float half = (right - left) / 2 + 0.006f;
    const float t = (v - roof) / (top - roof);
    return t >= 0 && std::fabs(u - (left + right) / 2) <= half * t;
}

bool inCastle(float u, float v)
{
    const float ground = hillTop(0.36f) + 0.01f;
    if (v > ground)
    {
        return false;
    }
    // the curtain wall with its battlements
    if (u > 0.27f && u < 0.45f && v > 0.575f)
    {
        const bool merlon = std::fmod((u - 0.27f) / 0.012f, 2.0f) < 1.0f;
        return v > 0.585f || merlon;
    }
    return inTower(u, v, 0.325f, 0.385f, 0.515f, 0.455f) ||
           inTower(u, v, 0.26f, 0.29f, 0.555f, 0.505f) ||
           inTower(u, v, 0.43f, 0.46f, 0.545f, 0.50f) ||
           inTower(u, v, 0.395f, 0.415f, 0.54f, 0.505f);
}

bool inWindow(float u, float v)
{
    struct Pane
    {
        float u, v;
    };
    static const Pane panes[] = {{0.345f, 0.53f},  {0.365f, 0.53f},  {0.355f, 0.56f},
                                 {0.275f, 0.575f}, {0.445f, 0.565f}, {0.405f, 0.555f},
                                 {0.30f, 0.60f},   {0.42f, 0.60f}};
    for (const Pane& pane : panes)
    {
        if (std::fabs(u - pane.u) < 0.0035f && std::fabs(v - pane.v) < 0.0065f)
        {
            return true;
        }
    }
    return false;
}

// Pines on the near hills: a narrow triangle of layered boughs.
bool inPine(float u, float v, float baseU, float baseV, float height)
{
    const float t = (v - (baseV - height)) / height;
    if (t < 0 || t > 1.05f)
    {
        return false;
    }
    const float layer = std::fmod(t * 4, 1.0f);
    const float half = height * 0.22f * (0.35f + 0.65f * t) * (0.75f + 0.25f * layer);
    return std::fabs(u - baseU) < half || (t > 0.95f && std::fabs(u - baseU) < height * 0.03f);
}

float foreground(float u)
{
    return 0.765f + 0.025f * std::sin(u * 3.1f + 0.8f) + 0.012f * fractal(u * 9, 2.0f, 3);
}

// Whether (x, y) lies in the five-pointed star of these radii around (cx, cy), point up: the
// point's angle within its tenth of the turn gives where the straight edge between an outer
// and an inner corner passes.
bool inStar(float x, float y, float cx, float cy, float outer, float inner)
{
    const float pi = 3.14159265f;
    const float step = pi / 5;
    const float angle = std::fmod(std::atan2(x - cx, cy - y) + 2 * pi, 2 * pi);
    const int corner = (int)(angle / step);
    const float a0 = corner * step, a1 = a0 + step;
    const float r0 = corner % 2 == 0 ? outer : inner, r1 = corner % 2 == 0 ? inner : outer;
    // the edge from corner a0 (radius r0) to corner a1 (radius r1), and the ray at `angle`
    const float x0 = r0 * std::sin(a0), y0 = r0 * std::cos(a0), x1 = r1 * std::sin(a1),
                y1 = r1 * std::cos(a1);
    const float dx = std::sin(angle), dy = std::cos(angle);
    const float t = (x0 * (y1 - y0) - y0 * (x1 - x0)) / (dx * (y1 - y0) - dy * (x1 - x0));
    return distance(x, y, cx, cy) < t;
}

// The crest over the scene: a golden ring round a blue field with a white star.
Colour crest(float u, float v, Colour base)
{
    const float r = distance(u, v, 0, 0.21f);
    Colour c = mix(base, hex(0xFFE6A8), 0.35f * std::exp(-r * r / 0.012f));
    if (r > 0.105f)
    {
        return c;
    }
    if (r > 0.09f)
    {
        const Colour gold = mix(hex(0xFBE08A), hex(0xB07A24), (v - 0.11f) / 0.2f);
        return r > 0.101f || r < 0.094f ? scaled(gold, 0.7f) : gold;
    }
    if (inStar(u, v, 0, 0.214f, 0.066f, 0.027f))
    {
        return mix(hex(0xFFFFFF), hex(0xFFE7A0), (v - 0.15f) / 0.12f);
    }
    return mix(hex(0x3F74D8), hex(0x14205A), r / 0.09f);
}

Colour landscapeAt(float u, float v)
{
    Colour c = skyAt(u, v);
    const float haze = smooth(0.50f, 0.62f, v);
    if (v > farRidge(u))
    {
        c = mix(hex(0x6A3F78), hex(0x4A2E66), haze);
    }
    if (v > nearRidge(u))
    {
        c = mix(hex(0x34264F), hex(0x251B3D), smooth(0.6f, 0.75f, v));
    }
    if (v > hillTop(u))
    {
        c = mix(hex(0x1E1733), hex(0x150F26), smooth(0.64f, 0.78f, v));
    }
    if (inCastle(u, v))
    {
        // a rim of sunlight on the side that faces the sun
        c = inCastle(u - 0.004f, v) ? hex(0x1A1430) : hex(0x8A4A55);
        if (inWindow(u, v))
        {
            c = hex(0xFFC861);
        }
    }
    static const float pines[][3] = {
        {-0.80f, 0.79f, 0.10f}, {-0.74f, 0.78f, 0.13f}, {-0.66f, 0.80f, 0.08f},
        {-0.58f, 0.79f, 0.11f}, {0.62f, 0.78f, 0.12f},  {0.70f, 0.79f, 0.09f},
        {0.77f, 0.785f, 0.14f}, {-0.95f, 0.80f, 0.12f}, {0.90f, 0.79f, 0.11f}};
    for (const auto& pine : pines)
    {
        if (inPine(u, v, pine[0], pine[1], pine[2]))
        {
            c = hex(0x0E0B1C);
        }
    }
    if (v > foreground(u))
    {
        c = mix(hex(0x110D22), hex(0x06050E), smooth(0.78f, 1.0f, v));
    }
    return crest(u, v, c);
}

PixelShader landscape(int width, int height)
{
    return [=](float x, float y) {
        const float u = (x - width / 2.0f) / height, v = y / height;
        Colour c = landscapeAt(u, v);
        // a soft vignette keeps the eye in the middle
        const float edge = distance(x / width, y / height, 0.5f, 0.45f);
        return scaled(c, 1 - 0.35f * smooth(0.35f, 0.85f, edge));
    };
}

// -- the progress bar

Colour barGround(float x, float y)
{
    const float outer = roundRectDistance(x, y, 1, 1, 639, 33, 16);
    if (outer > 0)
    {
        return kClear;
    }
    Colour c = mix(hex(0x2E2B47), hex(0x17162A), (y - 1) / 32);
    if (outer > -1.6f)
    {
        c = mix(hex(0xE9CB7F), hex(0x9C7434), (y - 1) / 32);
    }
    else if (outer > -2.6f)
    {
        c = hex(0x0C0B16);
    }
    const float trough = roundRectDistance(x, y, 22, 10, 618, 24, 7);
    if (trough < 0)
    {
        // dark, with a shadow along its top edge
        c = mix(hex(0x020207), hex(0x0D0C18), smooth(10, 18, y));
    }
    else if (trough < 1.2f)
    {
        c = mix(c, hex(0x6A6588), 0.6f * (1 - trough / 1.2f) * smooth(15, 24, y));
    }
    return c;
}

Colour barFilling(float x, float y)
{
    const float d = roundRectDistance(x, y, 0, 0, 622, 12, 6);
    if (d > 0)
    {
        return kClear;
    }
    // the middle is the same in every column, so the stretch between the caps keeps it
    Colour c = mix(hex(0xFFF1A6), hex(0xFFB22E), smooth(0, 6, y));
    c = mix(c, hex(0xD36A12), smooth(6, 12, y));
    if (y > 1.5f && y < 4)
    {
        c = mix(c, hex(0xFFFFFF), 0.45f);
    }
    return c;
}

// -- the notice panel

Colour noticeGround(float x, float y)
{
    const float u = x / 1136, v = y / 640;
    const float r = distance(u * 1.6f, v, 0.8f, 0.45f);
    Colour c = mix(hex(0x22345F), hex(0x070B18), smooth(0.05f, 0.85f, r));
    // a faint lattice of diamonds
    const float a = std::fabs(std::fmod(u * 24 + v * 13.5f + 100, 1.0f) - 0.5f);
    const float b = std::fabs(std::fmod(u * 24 - v * 13.5f + 100, 1.0f) - 0.5f);
    const float line = std::max(smooth(0.47f, 0.495f, a), smooth(0.47f, 0.495f, b));
    return mix(c, hex(0x8FA8E0), 0.07f * line);
}

// The frame of a notice, 760 x 480; `inside` paints the field within the gold border.
PixelShader noticeFrame(const std::function<Colour(float x, float y)>& inside)
{
    return [inside](float x, float y) {
        const float outer = roundRectDistance(x, y, 8, 8, 752, 472, 26);
        if (outer > 0)
        {
            // a soft shadow round the frame
            return hex(0x000000, 0.45f * (1 - smooth(0, 8, outer)));
        }
        if (outer > -6)
        {
            const Colour gold = mix(hex(0xF8DC86), hex(0xA8711F), (y - 8) / 464);
            return outer > -1.2f || outer < -4.8f ? scaled(gold, 0.72f) : gold;
        }
        if (outer > -7.5f)
        {
            return hex(0x0A0F20);
        }
        Colour c = inside(x, y);
        // corner jewels
        for (const float cx : {36.0f, 724.0f})
        {
            for (const float cy : {36.0f, 444.0f})
            {
                const float d = std::fabs(x - cx) + std::fabs(y - cy);
                if (d < 9)
                {
                    c = d > 7 ? hex(0x8A5A1C)
                              : mix(hex(0xFFF0B8), hex(0xD9A441), (y - cy + 9) / 18);
                }
            }
        }
        return c;
    };
}

Colour plainNoticeField(float x, float y)
{
    Colour c = mix(hex(0x1D2C55), hex(0x0F1834), smooth(60, 470, y));
    if (y > 62 && y < 124)
    {
        c = mix(c, hex(0x2B4178), 0.55f * (1 - smooth(62, 124, y) * 0.6f));
    }
    // the gold rule under the title, fading towards its ends
    if (y > 122 && y < 125)
    {
        c = mix(c, hex(0xE6C36E), 1 - smooth(260, 330, std::fabs(x - 380)));
    }
    return c;
}

Colour eventNoticeField(float x, float y)
{
    // the landscape behind a veil dark enough for white text
    const Colour scene = landscapeAt((x - 380) / 480 * 1.1f, y / 480 * 0.72f + 0.3f);
    const Colour veil = mix(hex(0x0A1230, 0.55f), hex(0x0A1230, 0.8f), smooth(100, 300, y));
    Colour c = over(veil, scene);
    if (y > 122 && y < 125)
    {
        c = mix(c, hex(0xE6C36E), 1 - smooth(260, 330, std::fabs(x - 380)));
    }
    return c;
}

Colour enterButton(float x, float y)
{
    const float d = roundRectDistance(x, y, 3, 3, 217, 69, 30);
    if (d > 0)
    {
        return hex(0x000000, 0.35f * (1 - smooth(0, 3, d)));
    }
    if (d > -3)
    {
        return mix(hex(0xA5702A), hex(0x6E4412), (y - 3) / 66);
    }
    Colour c = mix(hex(0xFFF3CC), hex(0xEDB84E), smooth(6, 66, y));
    // a gloss over the upper half
    if (roundRectDistance(x, y, 10, 7, 210, 36, 22) < 0)
    {
        c = over(hex(0xFFFFFF, 0.38f * (1 - (y - 7) / 29)), c);
    }
    return c;
}

} // namespace

std::vector<unsigned char> SplashPicture::fileBytes() const
{
    return jpeg ? picture.jpeg(kJpegQuality) : picture.png();
}

std::vector<SplashPicture> splashPictures()
{
    std::vector<SplashPicture> pictures;
    pictures.push_back({"loading_ground_ip5.jpg", painted(1136, 640, landscape(1136, 640)), true});
    pictures.push_back({"loading_ground.jpg", painted(960, 640, landscape(960, 640)), true});
    pictures.push_back({"loading_bg_ipad.jpg", painted(2048, 1536, landscape(2048, 1536)), true});
    pictures.push_back({"loading_bar_ground.png", painted(640, 34, barGround), false});
    pictures.push_back({"loading_bar.png", painted(622, 12, barFilling), false});
    pictures.push_back({"ground.jpg", painted(1136, 640, noticeGround), true});
    pictures.push_back({"notice.png", painted(760, 480, noticeFrame(plainNoticeField)), false});
    pictures.push_back(
        {"notice_event.png", painted(760, 480, noticeFrame(eventNoticeField)), false});
    pictures.push_back({"common_button.png", painted(220, 72, enterButton), false});
    return pictures;
}

} // namespace tools
