/*
 * Paints each picture from colour formulas, then describes how it plays by cutting it into clips.
 * Each builder paints its cells side by side into one picture and fills a document with eight
 * frames whose clip rectangles point back into it, so cell sizes and paint positions must change
 * together. The colour functions take coordinates from the middle of the cell they paint, with y
 * downwards.
 */
#include "tools/SampleAnimations.h"

#include "tools/Shading.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using Colour = Picture::Colour;
using Clip = AnimationDocument::Clip;
using Frame = AnimationDocument::Frame;
using shading::scaled;

constexpr float kPi = 3.14159265f;

// -- the coin

constexpr int kCoinCell = 40;
constexpr float kCoinRadius = 18;
constexpr float kCoinThickness = 4;
constexpr int kCoinViews = 5; // face-on to edge-on, a sixteenth of a turn apart
constexpr double kCoinFrameDelay = 0.08;

const Colour kGold = {0.96f, 0.76f, 0.20f, 1};
const Colour kDeepGold = {0.78f, 0.52f, 0.09f, 1};
const Colour kPaleGold = {1.00f, 0.89f, 0.42f, 1};

// The coin's face, u and v from -1 to 1 across it (v down).
Colour coinFace(float u, float v)
{
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u) + kPi / 2;
    // A five-pointed star: the cosine swings the radius from 0.40 at the tips to 0.40 * 0.24 =
    // 0.096 in the notches. The quarter turn added to the angle puts a tip straight up, where
    // atan2 gives -pi/2.
    const float starRadius = 0.40f * (0.62f + 0.38f * std::cos(5 * angle));
    Colour c = kGold;
    if (r > 0.84f)
    {
        c = kDeepGold;
    }
    else if (r > 0.62f && r < 0.69f)
    {
        c = scaled(kGold, 0.78f);
    }
    else if (r < starRadius)
    {
        c = kPaleGold;
    }
    // light from the top left, and a soft shine there
    c = scaled(c, 0.92f + 0.16f * (-u - v) * 0.5f);
    const float du = u + 0.38f, dv = v + 0.42f;
    // Falls from 1 at (-0.38, -0.42) to 0 at a distance of 0.34. Without the max, squaring would
    // turn the negative values beyond that into a second bright area.
    const float shine = std::max(0.0f, 1.0f - std::sqrt(du * du + dv * dv) / 0.34f);
    return Picture::mix(c, {1, 1, 1, 1}, 0.45f * shine * shine);
}

// The reeded edge, stripes across the coin's height.
Colour coinEdge(float y)
{
    const float stripe = std::fmod(std::fabs(y) + 0.25f, 2.0f) < 1.0f ? 0.82f : 1.0f;
    return scaled(kDeepGold, stripe * (0.9f - 0.2f * y / kCoinRadius));
}

// View k of the coin: turned k sixteenths of a turn from face-on (k = 4: edge-on).
Picture::Shader coinView(int k)
{
    const float width = std::cos(k * kPi / 8);
    const float side = kCoinThickness * std::sin(k * kPi / 8);
    // At k = 4 the cosine is practically zero and can come out slightly negative; the floor keeps
    // the division by rx finite and of the right sign.
    const float rx = std::max(kCoinRadius * width, 0.01f);
    return [=](float x, float y) -> Colour {
        const float v = y / kCoinRadius;
        if (v * v > 1)
        {
            return {0, 0, 0, 0};
        }
        // the face sits left of the middle, the edge shows right of it
        const float faceCentre = -side / 2;
        const float u = (x - faceCentre) / rx;
        if (u * u + v * v <= 1)
        {
            return coinFace(u, v);
        }
        // Points on the face have already returned. The edge reaches side units past the face's
        // right rim at this height: at k = 4 it runs from x = -2 to about 2, the full thickness.
        // The test of v above keeps the root real.
        const float halfChord = rx * std::sqrt(1 - v * v);
        if (x > faceCentre && x <= faceCentre + halfChord + side)
        {
            return coinEdge(y);
        }
        return {0, 0, 0, 0};
    };
}

SampleAnimation coin()
{
    SampleAnimation animation{"coin", {}, Picture(kCoinCell * kCoinViews, kCoinCell)};
    for (int k = 0; k < kCoinViews; ++k)
    {
        animation.picture.paint(k * kCoinCell, 0, kCoinCell, kCoinCell, coinView(k));
    }
    // a whole turn in eight frames: views 0 to 4 and back, the far half mirrored
    const int views[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int i = 0; i < 8; ++i)
    {
        Frame frame;
        frame.image = "animate/coin.png";
        frame.delay = kCoinFrameDelay;
        Clip clip;
        clip.rect[0] = views[i] * kCoinCell;
        clip.rect[2] = kCoinCell;
        clip.rect[3] = kCoinCell;
        clip.y = kCoinCell / 2;
        // Frames 5, 6 and 7 reuse views 3, 2 and 1 flipped, which puts the visible edge on the
        // other side.
        clip.flipX = i > 4;
        frame.clips.push_back(clip);
        animation.document.frames.push_back(frame);
    }
    animation.document.hasData = true;
    const int hurt[4] = {-kCoinCell / 2, 0, kCoinCell, kCoinCell};
    std::copy(hurt, hurt + 4, animation.document.hurtRect);
    return animation;
}

// -- the spark

constexpr int kGlowCell = 32;
constexpr int kStarCell = 16;
constexpr int kSparkFrames = 8;
constexpr double kSparkFrameDelay = 0.07;
constexpr int kSparkCentreY = 24;
constexpr float kOrbit = 26;

Colour glow(float x, float y)
{
    const float r = std::sqrt(x * x + y * y) / (kGlowCell / 2.0f - 1);
    const float falloff = std::max(0.0f, 1 - r);
    Colour c = Picture::mix({1.0f, 0.62f, 0.22f, 1}, {1, 1, 0.92f, 1}, falloff * falloff);
    c.a = falloff * falloff;
    return c;
}

Colour sparkle(float x, float y)
{
    const float ax = std::fabs(x) / (kStarCell / 2.0f), ay = std::fabs(y) / (kStarCell / 2.0f);
    // The product is zero on both axes and grows fast between them, which leaves four thin rays.
    // At ax = 0.2, ay = 0 alpha is 0.81; at ax = ay = 0.2 it is only about 0.17.
    const float alpha = 1 - (ax * ay * 14 + std::sqrt(ax * ax + ay * ay) * 0.95f);
    return {1, 0.97f, 0.75f, std::max(0.0f, alpha)};
}

SampleAnimation spark()
{
    SampleAnimation animation{"spark", {}, Picture(kGlowCell + kStarCell, kGlowCell)};
    animation.picture.paint(0, 0, kGlowCell, kGlowCell, glow);
    animation.picture.paint(kGlowCell, 0, kStarCell, kStarCell, sparkle);
    for (int i = 0; i < kSparkFrames; ++i)
    {
        const float phase = 2 * kPi * i / kSparkFrames;
        Frame frame;
        frame.image = "animate/spark.png";
        frame.delay = kSparkFrameDelay;
        Clip core;
        core.rect[2] = kGlowCell;
        core.rect[3] = kGlowCell;
        core.y = kSparkCentreY;
        core.scaleX = core.scaleY = std::round((1.0 + 0.15 * std::sin(phase)) * 100) / 100;
        // Swings between 175 and 255, reaching 255 in frame 2.
        core.opacity = (int)std::lround(215 + 40 * std::sin(phase));
        frame.clips.push_back(core);
        for (int j = 0; j < 3; ++j)
        {
            // Over the eight frames phase / 3 covers a third of a turn, which takes each star to
            // where the next one began, so the positions join up when the loop restarts.
            const float angle = phase / 3 + j * 2 * kPi / 3;
            Clip star;
            star.rect[0] = kGlowCell;
            star.rect[2] = kStarCell;
            star.rect[3] = kStarCell;
            star.x = (int)std::lround(kOrbit * std::cos(angle));
            star.y = kSparkCentreY + (int)std::lround(kOrbit * std::sin(angle));
            star.zorder = 1;
            star.rotate = 20.0 * i;
            star.scaleX = star.scaleY =
                std::round((0.75 + 0.25 * std::sin(phase + j * 2 * kPi / 3)) * 100) / 100;
            frame.clips.push_back(star);
        }
        animation.document.frames.push_back(frame);
    }
    animation.document.hasData = true;
    const int hurt[4] = {-kGlowCell / 2, kSparkCentreY - kGlowCell / 2, kGlowCell, kGlowCell};
    std::copy(hurt, hurt + 4, animation.document.hurtRect);
    // 24 + 26 + 8 = 58, as far as a star's unturned cell reaches at full scale.
    animation.document.offsetPoints.push_back({0, kSparkCentreY + (int)kOrbit + kStarCell / 2});
    return animation;
}

} // namespace

std::vector<SampleAnimation> sampleAnimations()
{
    std::vector<SampleAnimation> animations;
    animations.push_back(coin());
    animations.push_back(spark());
    return animations;
}

} // namespace tools
