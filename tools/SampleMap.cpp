/*
 * Paints a meadow from formulas and derives its blocked cells from the same tables of spots, so
 * that what is seen and what blocks stay in step when a rock, tree or the pond moves. sampleMap
 * first builds the cell grid, hero sheet and marker, then paints the ground, the rocks and the
 * trees in that order, each over the last. Tree crowns go into a second picture as well, as opaque
 * shapes with the same outline. Shaders get coordinates from the middle of the rectangle being
 * painted, while the ground functions work in map coordinates.
 */
#include "tools/SampleMap.h"

#include "tools/Shading.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using Colour = Picture::Colour;
using shading::hash;
using shading::noise;
using shading::scaled;
using shading::smooth;

constexpr int kWidth = 1600;
constexpr int kHeight = 1024;
// Divides both sides of the map without a remainder: 100 columns by 64 rows. It must also fit the
// uint8_t cell sizes it is cast to.
constexpr unsigned kCell = 16;

struct Spot
{
    // The meaning of r depends on the table: a radius in pixels for rocks, a scale factor for
    // trees, and unused for path points and the pond.
    float x, y, r;
};

// Picture coordinates: x from the left, y from the top.
const std::vector<std::vector<Spot>> kPaths = {
    {{0, 640, 0},
     {260, 630, 0},
     {520, 540, 0},
     {760, 560, 0},
     {1000, 480, 0},
     {1260, 440, 0},
     {1600, 400, 0}},
    {{760, 560, 0}, {800, 400, 0}, {760, 220, 0}, {840, 0, 0}},
};
constexpr float kPathHalfWidth = 26;
const Spot kPond = {1180, 780, 0};
constexpr float kPondRadiusX = 190, kPondRadiusY = 120;
const std::vector<Spot> kRocks = {{430, 300, 24}, {468, 332, 14}, {1420, 640, 28},
                                  {300, 880, 18}, {990, 250, 20}, {620, 720, 16}};
// trunk bases
const std::vector<Spot> kTrees = {{190, 420, 1.0f},   {640, 300, 1.1f}, {900, 800, 1.0f},
                                  {1460, 250, 1.15f}, {560, 900, 0.9f}, {1330, 560, 1.0f},
                                  {1100, 180, 0.95f}, {120, 940, 1.05f}};

Colour rgb(float r, float g, float b, float a = 1)
{
    return {r, g, b, a};
}

// Projects the point onto each segment and keeps the smallest distance. Clamping t to 0..1 makes
// the ends round: for a segment from (0, 0) to (10, 0) the point (13, 4) gives t = 1.3, clamped to
// 1, and a distance of 5. Neighbouring points must differ, or the division is by zero; a path of
// fewer than two points yields 1e9.
float distanceToPath(const std::vector<Spot>& path, float x, float y)
{
    float best = 1e9f;
    for (size_t i = 1; i < path.size(); ++i)
    {
        const float ax = path[i - 1].x, ay = path[i - 1].y, bx = path[i].x, by = path[i].y;
        const float dx = bx - ax, dy = by - ay;
        const float t =
            std::max(0.0f, std::min(1.0f, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)));
        best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
    }
    return best;
}

// > 1 outside the pond's shore line, < 1 inside
float pondRadius(float x, float y)
{
    // Scaled so that the plain ellipse lies at 1: the point (1370, 780) gives u = 1, v = 0 and a
    // result of 1. The wobble then shifts the shore by up to 4 percent, five times around.
    const float u = (x - kPond.x) / kPondRadiusX, v = (y - kPond.y) / kPondRadiusY;
    // a little wobble keeps the shore from looking drawn with a compass
    return std::sqrt(u * u + v * v) * (1 + 0.04f * std::sin(std::atan2(v, u) * 5));
}

Colour grass(float x, float y)
{
    const float broad = noise(x / 90, y / 90);
    const float tufts = noise(x / 19, y / 19);
    const float fine = noise(x / 4.5f, y / 4.5f);
    Colour c = Picture::mix(rgb(0.30f, 0.55f, 0.22f), rgb(0.45f, 0.68f, 0.28f),
                            broad * 0.8f + tufts * 0.2f);
    c = scaled(c, 0.94f + 0.1f * fine);
    // a few flowers
    const int fx = static_cast<int>(x / 23), fy = static_cast<int>(y / 23);
    // One possible flower per 23-pixel square, at its centre, where the hash is high enough. The
    // cast rounds towards zero, which picks the right square because map coordinates are not
    // negative. Swapping the arguments below draws a second value for the flower's colour.
    if (hash(fx, fy) > 0.93f)
    {
        const float cx = (fx + 0.5f) * 23, cy = (fy + 0.5f) * 23;
        if (std::hypot(x - cx, y - cy) < 2.6f)
        {
            return hash(fy, fx) > 0.5f ? rgb(0.98f, 0.92f, 0.40f) : rgb(0.96f, 0.96f, 0.98f);
        }
    }
    return c;
}

Colour dirt(float x, float y)
{
    const float pebbles = noise(x / 5, y / 5);
    return scaled(
        Picture::mix(rgb(0.66f, 0.52f, 0.33f), rgb(0.78f, 0.64f, 0.43f), noise(x / 40, y / 40)),
        0.88f + 0.2f * pebbles);
}

Colour water(float r, float x, float y)
{
    const float ripple = 0.5f + 0.5f * std::sin(x / 9 + 3 * noise(x / 60, y / 30));
    Colour c = Picture::mix(rgb(0.14f, 0.34f, 0.58f), rgb(0.30f, 0.56f, 0.76f), r * r);
    // The last factor fades the ripples out towards the middle, where r is small, and leaves them
    // strongest near the shore.
    return Picture::mix(c, rgb(0.55f, 0.76f, 0.90f), 0.18f * ripple * smooth(0.2f, 0.9f, r));
}

// The ground: grass, the paths, the pond and its sandy shore.
Colour ground(float x, float y)
{
    Colour c = grass(x, y);
    float path = 1e9f;
    for (const std::vector<Spot>& p : kPaths)
    {
        // Taking the nearest path before mixing makes the two paths merge where they meet, instead
        // of laying dirt over dirt with a visible seam.
        path = std::min(path, distanceToPath(p, x, y));
    }
    const float edge = kPathHalfWidth + 4 * (noise(x / 15, y / 15) - 0.5f);
    c = Picture::mix(c, dirt(x, y), 1 - smooth(edge - 5, edge + 2, path));
    const float r = pondRadius(x, y);
    // Sand is laid before water, so the pond covers its inner part and a beach remains from about
    // 1.0 to 1.12. The sand's weight has dropped to zero at 1.12, so skipping everything beyond
    // leaves no edge.
    if (r < 1.12f)
    {
        const Colour sand = scaled(rgb(0.82f, 0.75f, 0.52f), 0.92f + 0.12f * noise(x / 4, y / 4));
        c = Picture::mix(c, sand, 1 - smooth(1.06f, 1.12f, r));
        c = Picture::mix(c, water(r, x, y), 1 - smooth(0.97f, 1.0f, r));
    }
    return c;
}

// A rock as an ellipse lit from the top left, with its shadow.
Picture::Shader rock(float radius)
{
    return [radius](float x, float y) -> Colour {
        // The shadow is a flatter ellipse moved right and down, away from the light. It reaches
        // 1.25 radii to the right and 1 radius down, which sets how large a rectangle the caller
        // must paint.
        const float sx = (x - radius * 0.25f) / radius,
                    sy = (y - radius * 0.45f) / (radius * 0.55f);
        Colour shadow =
            rgb(0, 0, 0, 0.35f * (1 - smooth(0.8f, 1.0f, std::sqrt(sx * sx + sy * sy))));
        const float u = x / radius, v = y / (radius * 0.78f);
        const float d = std::sqrt(u * u + v * v);
        if (d > 1)
        {
            return shadow;
        }
        const float light = 0.75f + 0.35f * (-u - v) * 0.5f + 0.1f * noise(x / 3, y / 3);
        Colour stone = scaled(rgb(0.58f, 0.58f, 0.56f), light);
        stone = Picture::mix(stone, rgb(0.25f, 0.25f, 0.26f), smooth(0.85f, 1.0f, d));
        return stone;
    };
}

constexpr float kCanopyRadius = 50;
// The main lobe ends about 35 above the base at size 1, below the trunk's top at 56, so the crown
// hides where the trunk stops.
constexpr float kCanopyAbove = 78; // the canopy's centre above the trunk's base
constexpr float kTrunkHeight = 56;

float canopyShape(float x, float y, float size)
{
    // three lobes: a round crown of leaves
    const float r = kCanopyRadius * size;
    // Each lobe is an x and y offset and a radius, as fractions of r. The smallest scaled distance
    // wins, so the result is below 1 inside at least one lobe, and the shapes join without inner
    // outlines.
    const float lobes[3][3] = {{0, -0.15f, 1.0f}, {-0.42f, 0.2f, 0.72f}, {0.45f, 0.22f, 0.7f}};
    float inside = 1e9f;
    for (const auto& lobe : lobes)
    {
        const float dx = x - lobe[0] * r, dy = y - lobe[1] * r;
        inside = std::min(inside, std::hypot(dx, dy) / (lobe[2] * r));
    }
    return inside * (1 + 0.05f * (noise(x / 6 + 40, y / 6) - 0.5f));
}

// The crown of a tree, x and y from the crown's centre.
Picture::Shader canopy(float size, bool maskOnly)
{
    return [size, maskOnly](float x, float y) -> Colour {
        const float d = canopyShape(x, y, size);
        if (d > 1)
        {
            return rgb(0, 0, 0, 0);
        }
        // Tested after the outline, so the mask covers the same pixels as the painted crown.
        if (maskOnly)
        {
            return rgb(1, 1, 1, 1);
        }
        const float r = kCanopyRadius * size;
        const float light = 0.8f + 0.35f * (-(x / r) - (y / r)) * 0.5f;
        const float leaves = noise(x / 5 + 11, y / 5 + 3);
        Colour c = Picture::mix(rgb(0.12f, 0.38f, 0.14f), rgb(0.30f, 0.58f, 0.22f), leaves);
        c = scaled(c, light);
        return Picture::mix(c, rgb(0.06f, 0.20f, 0.08f), smooth(0.88f, 1.0f, d));
    };
}

Picture::Shader trunk(float size)
{
    return [size](float x, float y) -> Colour {
        const float half = 8 * size;
        if (std::fabs(x) > half)
        {
            return rgb(0, 0, 0, 0);
        }
        const float bark = noise(x / 2, y / 9);
        return scaled(rgb(0.45f, 0.30f, 0.17f), 0.75f + 0.3f * bark - 0.25f * (x / half));
    };
}

Picture::Shader treeShadow(float size)
{
    return [size](float x, float y) -> Colour {
        const float u = x / (44 * size), v = y / (16 * size);
        return rgb(0.05f, 0.12f, 0.04f, 0.38f * (1 - smooth(0.6f, 1.0f, std::sqrt(u * u + v * v))));
    };
}

void paintTrees(Picture& scenery, Picture& masks)
{
    for (const Spot& tree : kTrees)
    {
        const float size = tree.r;
        const int crownX = static_cast<int>(tree.x),
                  crownY = static_cast<int>(tree.y - kCanopyAbove * size);
        // The lobes reach 1.15 radii from the centre, so 1.6 leaves a margin and the crown is not
        // cut off. For the tree at (900, 800), size 1, the crown's centre is at y = 722 and this
        // is 80.
        const int r = static_cast<int>(kCanopyRadius * size * 1.6f);
        // Shadow, trunk, crown: each must cover the one before. The shadow is shifted 16 to the
        // right, away from the light.
        scenery.paint(static_cast<int>(tree.x) - 40 + 16, static_cast<int>(tree.y) - 20, 80, 40,
                      treeShadow(size));
        const int trunkHeight = static_cast<int>(kTrunkHeight * size);
        scenery.paint(static_cast<int>(tree.x) - 12, static_cast<int>(tree.y) - trunkHeight, 24,
                      trunkHeight, trunk(size));
        scenery.paint(crownX - r, crownY - r, 2 * r, 2 * r, canopy(size, false));
        masks.paint(crownX - r, crownY - r, 2 * r, 2 * r, canopy(size, true));
    }
}

// Marks the cells whose centre lies within the radius. No point of the map is farther than about
// 11.3 from a cell centre, and the smallest radius passed is 12.6, so each rock and tree blocks at
// least one cell. Cells are only ever set here, so overlaps and order do not matter.
void block(QZRM::MapFile& map, float x, float y, float radius)
{
    for (unsigned row = 0; row < map.rows; ++row)
    {
        for (unsigned column = 0; column < map.columns; ++column)
        {
            const float cx = (column + 0.5f) * kCell, cy = (row + 0.5f) * kCell;
            if (std::hypot(cx - x, cy - y) < radius)
            {
                map.cells[static_cast<size_t>(row) * map.columns + column] = 1;
            }
        }
    }
}

QZRM::MapFile cellsOfTheMeadow()
{
    QZRM::MapFile map;
    map.cellWidth = static_cast<uint8_t>(kCell);
    map.cellHeight = static_cast<uint8_t>(kCell);
    map.columns = static_cast<uint16_t>(kWidth / kCell);
    map.rows = static_cast<uint16_t>(kHeight / kCell);
    // The grid must have its full size before the loops and block write into it by row * columns +
    // column.
    map.cells.assign(static_cast<size_t>(map.rows) * map.columns, 0);
    for (unsigned row = 0; row < map.rows; ++row)
    {
        for (unsigned column = 0; column < map.columns; ++column)
        {
            if (pondRadius((column + 0.5f) * kCell, (row + 0.5f) * kCell) < 1.02f)
            {
                map.cells[static_cast<size_t>(row) * map.columns + column] = 1;
            }
        }
    }
    for (const Spot& r : kRocks)
    {
        block(map, r.x, r.y, r.r + 6);
    }
    for (const Spot& tree : kTrees)
    {
        // Only the foot of the trunk blocks, centred a little above its base, so that one can walk
        // behind the crown.
        block(map, tree.x, tree.y - 8, 14 * tree.r);
    }
    return map;
}

// -- the hero: four walking frames, facing right; frame 0 is also the standing one

constexpr int kHeroWidth = 48;
constexpr int kHeroHeight = 64;
constexpr int kHeroFrames = 4;

// Distance to a segment; compared with a width it gives a limb with round ends. The two ends must
// differ, as they do in the calls below.
float capsule(float x, float y, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    const float t =
        std::max(0.0f, std::min(1.0f, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)));
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// x from the frame's centre, y from its centre (down); the feet stand at y = 30.
Picture::Shader heroFrame(int frame)
{
    const float swing = std::sin(frame * 3.14159265f / 2) * 0.45f; // 0, +, 0, -
    // The odd frames, where the legs are apart, lift the whole figure by 1.5.
    const float bob = frame % 2 ? -1.5f : 0;
    return [swing, bob](float x, float y) -> Colour {
        y -= bob;
        const Colour skin = rgb(0.96f, 0.80f, 0.66f), hair = rgb(0.36f, 0.22f, 0.12f);
        const Colour tunic = rgb(0.22f, 0.40f, 0.78f), trousers = rgb(0.30f, 0.26f, 0.22f);
        const Colour boots = rgb(0.24f, 0.16f, 0.10f), outline = rgb(0.12f, 0.10f, 0.10f);
        Colour c = rgb(0, 0, 0, 0);
        // Fills up to width and draws an outline 1.2 wide around it. Later layers overwrite
        // earlier ones, so the order of the calls below is the depth order, from far limbs to
        // head.
        auto layer = [&c](float distance, float width, Colour colour) {
            if (distance < width + 1.2f)
            {
                c = distance < width ? colour : Picture::mix(c, rgb(0.12f, 0.10f, 0.10f), 1);
            }
        };
        // the far leg and arm first, darker
        const float hipY = 12, footY = 28;
        // Each leg swings against the arm on its own side: at swing 0.45 the far foot is at x =
        // -6.3 while the far hand is at 4.5.
        layer(capsule(x, y, 0, hipY, -swing * 14, footY), 3.4f, scaled(trousers, 0.8f));
        layer(capsule(x, y, -swing * 14, footY - 1, -swing * 14 + 4, footY), 2.6f,
              scaled(boots, 0.8f));
        layer(capsule(x, y, 0, -6, swing * 10, 8), 2.6f, scaled(tunic, 0.75f));
        // body
        const float bodyU = x / 9.5f, bodyV = (y - 2) / 12;
        if (bodyU * bodyU + bodyV * bodyV < 1.25f)
        {
            const float d = std::sqrt(bodyU * bodyU + bodyV * bodyV);
            c = d < 1.0f ? scaled(tunic, 1.05f - 0.15f * bodyU) : outline;
            if (std::fabs(y - 9) < 1.6f && d < 1.0f)
            {
                c = rgb(0.55f, 0.38f, 0.16f); // belt
            }
        }
        // the near leg and arm
        layer(capsule(x, y, 0, hipY, swing * 14, footY), 3.4f, trousers);
        layer(capsule(x, y, swing * 14, footY - 1, swing * 14 + 4, footY), 2.6f, boots);
        layer(capsule(x, y, 0, -6, -swing * 10, 8), 2.6f, tunic);
        layer(std::hypot(x + swing * 10, y - 9), 2.4f, skin);
        // head, hair and eye
        const float hx = x - 1, hy = y + 17;
        const float head = std::hypot(hx, hy);
        if (head < 11.2f)
        {
            c = head < 10 ? skin : outline;
            // Hair covers the top and the back of the head; leaving the right side bare is what
            // makes the hero face right.
            if (head < 10 && (hy < -3 || (hx < -4 && hy < 4)))
            {
                c = scaled(hair, 1 + 0.1f * (hy < -6 ? 1 : 0));
            }
            if (std::hypot(hx - 5, hy + 1) < 1.5f)
            {
                c = outline;
            }
        }
        return c;
    };
}

Picture heroSheet()
{
    Picture sheet(kHeroWidth * kHeroFrames, kHeroHeight);
    for (int frame = 0; frame < kHeroFrames; ++frame)
    {
        // a soft shadow under the feet, then the hero
        sheet.paint(
            frame * kHeroWidth, kHeroHeight - 12, kHeroWidth, 12, [](float x, float y) -> Colour {
                const float u = x / 16, v = y / 4.5f;
                return rgb(0, 0, 0, 0.3f * (1 - smooth(0.6f, 1.0f, std::sqrt(u * u + v * v))));
            });
        sheet.paint(frame * kHeroWidth, 0, kHeroWidth, kHeroHeight, heroFrame(frame));
    }
    return sheet;
}

// A flat golden ring, as seen on the ground.
Picture markerRing()
{
    Picture ring(40, 20);
    ring.paint(0, 0, 40, 20, [](float x, float y) -> Colour {
        const float d = std::sqrt((x / 18) * (x / 18) + (y / 8) * (y / 8));
        // The band is centred on d = 0.8 and fades out 0.2 to either side, so it ends at d = 1,
        // just inside the picture.
        const float band = 1 - smooth(0.12f, 0.2f, std::fabs(d - 0.8f));
        return rgb(1.0f, 0.86f, 0.30f, 0.9f * band);
    });
    return ring;
}

} // namespace

SampleMap sampleMap()
{
    // The values follow the order of the fields in SampleMap.
    SampleMap map{Picture(kWidth, kHeight),
                  Picture(kWidth, kHeight),
                  cellsOfTheMeadow(),
                  heroSheet(),
                  kHeroWidth,
                  markerRing()};
    map.scenery.paint(0, 0, kWidth, kHeight, [](float x, float y) {
        // Moves the origin from the picture's middle to its top left corner, where the tables of
        // spots have theirs.
        return ground(x + kWidth / 2.0f, y + kHeight / 2.0f);
    });
    for (const Spot& r : kRocks)
    {
        // Half of 2.6 radii is 1.3, just enough for the shadow's 1.25: radius 24 gives 62, so 31
        // to each side for a shadow reaching 30.
        const int size = static_cast<int>(r.r * 2.6f);
        map.scenery.paint(static_cast<int>(r.x) - size / 2, static_cast<int>(r.y) - size / 2, size,
                          size, rock(r.r));
    }
    paintTrees(map.scenery, map.masks);
    return map;
}

} // namespace tools
