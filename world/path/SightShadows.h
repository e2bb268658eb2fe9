#ifndef WORLD_PATH_SIGHTSHADOWS_H
#define WORLD_PATH_SIGHTSHADOWS_H

// SightShadows: the sight tests from one point that are blocked without walking them. On a grid
// blocked by its cells alone whose lines are the edges of square cells, a blocked cell near
// the point hides what lies behind it: the test of a longer segment samples the line of one
// of the cell's sides, inside the cell's span, and finds the cell there. Once the blocked
// cells around the point hide every direction, every segment longer than the farthest of them
// is blocked; until then, those in a hidden direction. Other grids hide nothing.

#include "CCGeometry.h"

namespace QZRM {

class PathGrid;

class SightShadows
{
public:
    // Hides nothing.
    SightShadows();
    SightShadows(PathGrid& grid, const cocos2d::CCPoint& from);

    // True only when isBlockBetween(from, to) is true.
    bool hides(const cocos2d::CCPoint& to) const;

private:
    // Over the turn of directions, measured by a pseudo-angle from 0 to 8.
    static const int kBins = 128;

    void hideBehindCell(int column, int row, float cellSize, float mapHeight);
    void hideBehindSide(bool* bins, double dx1, double dy1, double dx2, double dy2);
    bool hidesEveryDirection() const;

    bool m_bKnown;
    bool m_bEverywhere;
    float m_fromX;
    float m_fromY;
    // the square of the distance beyond which the hidden directions hold
    double m_reach;
    // directions hidden from the tests that walk along x (by a vertical side) and along y
    bool m_alongX[kBins];
    bool m_alongY[kBins];
};

} // namespace QZRM

#endif
