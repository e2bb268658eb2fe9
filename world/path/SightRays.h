#ifndef WORLD_PATH_SIGHTRAYS_H
#define WORLD_PATH_SIGHTRAYS_H

// SightRays: the sight tests from one point along its row, its column and its diagonals, which
// the shadows of cells cannot hide. A test whose differences along one axis are under a pixel
// samples at the point's own coordinate on that axis, and one whose differences are equal has
// a slope of exactly one: in both the samples on the lines crossed are the same whatever the
// segment's far end. So the first blocked sample out from the point along such a ray blocks
// every segment of that ray that reaches past it, and finding it takes one short walk.

#include "CCGeometry.h"

namespace QZRM {

class PathGrid;

class SightRays
{
public:
    // Hides nothing.
    SightRays();

    // Rays from another point of the grid, which must outlive them; none is walked yet.
    void lookFrom(PathGrid& grid, const cocos2d::CCPoint& from);
    // Hides nothing from now on.
    void forget();

    // True only when isBlockBetween(from, to) is true: to lies along a ray that is blocked
    // between the point and it.
    bool hides(const cocos2d::CCPoint& to) const;

private:
    // rows: right, left; columns: up, down; diagonals: up right, down left, up left, down right
    static const int kRays = 8;

    struct Ray
    {
        bool walked;
        bool blocked;
        // the line of the first blocked sample
        float line;
    };

    // The ray of the segment to a point so far from the point, or -1.
    static int rayOf(float dx, float dy);
    void walk(int ray) const;
    // The sample's other coordinate on a line the ray crosses.
    float acrossAt(int ray, float line) const;

    PathGrid* m_pGrid;
    cocos2d::CCPoint m_from;
    float m_columnWidth;
    float m_rowHeight;
    mutable Ray m_rays[kRays];
};

} // namespace QZRM

#endif
