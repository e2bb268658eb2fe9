#ifndef WORLD_PATH_MCRAY_H
#define WORLD_PATH_MCRAY_H

// MCRay: the world view's plane geometry. A ray from a start point through a second point
// (or at an angle) yields points at a distance along it and tells which points lie ahead;
// beside it stand the eight direction codes of path waypoints and pointLimitByCircle, where a
// line leaves a circle. Single-precision floats on engine points, x to the right, y upward.

#include "CCGeometry.h"
#include "CCObject.h"

namespace QZRM {

// The direction codes: a bit set of the four axis directions, the diagonals their sums.
enum MCDirection {
    kMCDirectionRight = 256,
    kMCDirectionDown = 512,
    kMCDirectionLeft = 1024,
    kMCDirectionUp = 2048,
    kMCDirectionDownRight = kMCDirectionDown + kMCDirectionRight,
    kMCDirectionDownLeft = kMCDirectionDown + kMCDirectionLeft,
    kMCDirectionUpRight = kMCDirectionUp + kMCDirectionRight,
    kMCDirectionUpLeft = kMCDirectionUp + kMCDirectionLeft,
};

class MCRay : public cocos2d::CCObject
{
public:
    // Differences below one pixel count as none: a ray whose end is less than a pixel away
    // in y is horizontal, in x (only) vertical.
    static MCRay* create(const cocos2d::CCPoint& start, const cocos2d::CCPoint& end);
    // The end lies 64 pixels away at that angle (degrees, counter-clockwise from +x), each
    // coordinate cut toward zero.
    static MCRay* createWithAngle(const cocos2d::CCPoint& start, float degrees);

    // The other coordinate on the line for one coordinate. Parallel rays need none: they log
    // a warning and answer the start's x (horizontal) or y (vertical).
    float computeSpecify(float v);
    // The point d further along the walking coordinate (x, or y on a vertical ray): on a
    // sloped ray the distance is measured along x, not along the ray.
    cocos2d::CCPoint pointAtDistance(float d);
    // Same line: the same slope, intercept and start point (two parallel rays: the same start
    // and axis). The walking direction does not count.
    bool isSameLine(const MCRay* other);
    // Whether the point's walking coordinate lies beyond the start in the walking direction.
    bool isPointAhead(const cocos2d::CCPoint& point);

    // The code of the direction from one point to another (512, down, for equal points).
    static int directionBetween(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to);
    // Turns an axis code into the diagonal that leans toward point as seen from reference;
    // diagonal codes stay.
    static void toDiagonalDirection(const cocos2d::CCPoint& reference,
                                    const cocos2d::CCPoint& point, int* code);

    const cocos2d::CCPoint& getStart() const { return m_start; }
    const cocos2d::CCPoint& getEnd() const { return m_end; }
    float getSlope() const { return m_fSlope; }
    float getIntercept() const { return m_fIntercept; }
    bool isXDriven() const { return m_bXDriven; }
    bool isPositive() const { return m_bPositive; }
    bool isParallel() const { return m_bParallel; }

private:
    MCRay(const cocos2d::CCPoint& start, const cocos2d::CCPoint& end);

    float specifySloped(float v);
    float specifyHorizontal(float v);
    float specifyVertical(float v);

    cocos2d::CCPoint m_start;
    cocos2d::CCPoint m_end;
    float (MCRay::*m_pSpecify)(float v);
    float m_fSlope;
    float m_fIntercept;
    bool m_bXDriven;
    bool m_bPositive;
    bool m_bParallel;
};

// Where the line from `from` through `toward` meets the circle, on the side toward points to.
// A line that misses the circle gives `toward` back unchanged: there is no such point, and the
// caller keeps the point it asked about.
cocos2d::CCPoint pointLimitByCircle(const cocos2d::CCPoint& centre, const float& radius,
                                    const cocos2d::CCPoint& from, const cocos2d::CCPoint& toward);

} // namespace QZRM

#endif
