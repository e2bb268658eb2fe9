/*
 * Draws the window skins in code and keeps the files of a folder equal to those drawings. Small
 * painter functions, given colours where one shape has several states, each return a finished
 * canvas, which is then encoded as PNG, scrambled and paired with its file name. Writing and
 * checking start from the same freshly drawn list, so a check compares the exact bytes a write
 * would produce. Later shapes cover earlier ones, so call order matters inside a painter.
 */
#include "tools/SampleSkins.h"

#include <fstream>
#include <iterator>

#include "engine_changes/resource/ResourceScramble.h"
#include "tools/SkinPainter.h"

namespace tools {

namespace {

using Colour = SkinPainter::Colour;

Colour white(float alpha) { return SkinPainter::rgb(0xFFFFFF, alpha); }

// A framed, rounded surface: a gradient body, an outline and a faint inner light.
void framedSurface(SkinPainter& p, float radius, unsigned int top, unsigned int bottom, unsigned int border,
                   float borderWidth)
{
    const float w = (float)p.width(), h = (float)p.height();
    p.roundRect(1, 1, w - 1, h - 1, radius, SkinPainter::rgb(top), SkinPainter::rgb(bottom));
    p.roundRectOutline(1, 1, w - 1, h - 1, radius, borderWidth, SkinPainter::rgb(border));
    // The inner light begins where the border width ends, and its radius shrinks by the same
    // amount so both curves keep one corner centre: radius 12 with a 1.5 border gives 10.5. The
    // border must stay narrower than the radius.
    p.roundRectOutline(1 + borderWidth, 1 + borderWidth, w - 1 - borderWidth, h - 1 - borderWidth,
                       radius - borderWidth, 1, white(0.10f));
}

// A button face: a framed surface with a gloss over its upper half.
SkinPainter button(unsigned int top, unsigned int bottom, unsigned int border, float gloss)
{
    SkinPainter p(96, 44);
    framedSurface(p, 12, top, bottom, border, 1.5f);
    // The gloss stops at y 22, half of the 44 pixel height, and has faded to nothing there, so no
    // edge shows across the face.
    p.roundRect(4, 3, 92, 22, 9, white(gloss), white(0));
    return p;
}

SkinPainter panel()
{
    SkinPainter p(64, 64);
    framedSurface(p, 14, 0x2A3B60, 0x172036, 0x7D9BD1, 2);
    return p;
}

SkinPainter titleBar()
{
    SkinPainter p(64, 44);
    framedSurface(p, 10, 0x4D74C6, 0x2C4788, 0x9DB8EC, 1.5f);
    p.roundRect(3, 2, 61, 20, 8, white(0.18f), white(0));
    return p;
}

SkinPainter closeButton(unsigned int top, unsigned int bottom)
{
    SkinPainter p(44, 44);
    p.circle(22, 22, 20, SkinPainter::rgb(top), SkinPainter::rgb(bottom));
    p.ring(22, 22, 20, 2, SkinPainter::rgb(0x7A1F1F));
    p.circle(22, 15, 12, white(0.20f), white(0));
    p.line(15, 15, 29, 29, 4, white(1));
    p.line(29, 15, 15, 29, 4, white(1));
    return p;
}

SkinPainter tab(unsigned int top, unsigned int bottom, unsigned int border)
{
    SkinPainter p(80, 40);
    framedSurface(p, 10, top, bottom, border, 1.5f);
    return p;
}

SkinPainter inset()
{
    SkinPainter p(48, 48);
    p.roundRect(1, 1, 47, 47, 8, SkinPainter::rgb(0x0C1322, 0.92f), SkinPainter::rgb(0x111B30, 0.92f));
    p.roundRectOutline(1, 1, 47, 47, 8, 1.5f, SkinPainter::rgb(0x3A4F7A));
    return p;
}

SkinPainter coin()
{
    SkinPainter p(32, 32);
    p.circle(16, 16, 14, SkinPainter::rgb(0xFFE38F), SkinPainter::rgb(0xDDA020));
    p.ring(16, 16, 14, 1.5f, SkinPainter::rgb(0xA8700F));
    p.ring(16, 16, 9, 1.5f, SkinPainter::rgb(0xC08A1C));
    p.circle(12, 11, 4, white(0.55f), white(0.1f));
    return p;
}

SkinPainter gem()
{
    SkinPainter p(32, 32);
    p.polygon({16, 3, 29, 13, 16, 29, 3, 13}, SkinPainter::rgb(0xA6F6FF), SkinPainter::rgb(0x1F9CC9));
    // The coordinates are x, y pairs. This lighter facet shares the top point (16, 3) and ends at
    // y 13, the height of the gem's widest corners, where the line below is drawn.
    p.polygon({16, 3, 22, 13, 16, 13, 10, 13}, white(0.45f), white(0.25f));
    p.line(3, 13, 29, 13, 1, SkinPainter::rgb(0x177FA6, 0.8f));
    return p;
}

SampleSkins::Picture stored(const std::string& name, const SkinPainter& painter)
{
    SampleSkins::Picture picture;
    picture.name = name;
    picture.bytes = painter.png();
    // Scrambling works in place and cannot change the number of bytes, so an encoding that came
    // back empty is still empty when writeInto tests for it.
    cocos2d::ResourceScramble::scramble(picture.bytes.data(), picture.bytes.size());
    return picture;
}

} // namespace

std::vector<SampleSkins::Picture> SampleSkins::draw()
{
    return {
        stored("panel.png", panel()),
        stored("title.png", titleBar()),
        stored("button_green.png", button(0x72D47F, 0x3A9B49, 0x276A32, 0.28f)),
        stored("button_green_down.png", button(0x4FA95B, 0x2C7A39, 0x1E5227, 0.12f)),
        stored("button_gray.png", button(0x8E9BB5, 0x5D6A85, 0x434D64, 0.25f)),
        stored("button_gray_down.png", button(0x6D7992, 0x48536B, 0x333B4E, 0.10f)),
        stored("close.png", closeButton(0xEC6F6F, 0xB93A3A)),
        stored("close_down.png", closeButton(0xC25454, 0x8F2A2A)),
        stored("tab.png", tab(0x35486F, 0x26335A, 0x5A70A0)),
        stored("tab_checked.png", tab(0xF7D274, 0xD99D36, 0xA5741F)),
        stored("inset.png", inset()),
        stored("coin.png", coin()),
        stored("gem.png", gem()),
    };
}

int SampleSkins::writeInto(const std::string& folder, bool check, std::string* err)
{
    int stale = 0;
    for (const Picture& picture : draw()) {
        const std::string path = folder + "/" + picture.name;
        // A failure is noted and counted, then the loop goes on, so one run reports every bad
        // picture. The text is appended to err, which must not be null.
        if (picture.bytes.empty()) {
            *err += path + ": cannot be encoded\n";
            ++stale;
            continue;
        }
        if (check) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<unsigned char> current((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A missing file reads as no bytes and so counts as stale, because the drawn picture
            // is known not to be empty here.
            if (current != picture.bytes) {
                *err += path + " is not what gcskins draws\n";
                ++stale;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(picture.bytes.data()), (std::streamsize)picture.bytes.size());
        if (!out) {
            *err += path + ": cannot be written\n";
            ++stale;
        }
    }
    return stale ? 1 : 0;
}

} // namespace tools
