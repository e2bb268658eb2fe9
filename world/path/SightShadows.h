#ifndef WORLD_PATH_SIGHTSHADOWS_H
#define WORLD_PATH_SIGHTSHADOWS_H

// SightShadows: the sight tests from one point that are blocked without walking them. On a grid
// blocked by its cells alone whose lines are the edges of square cells, a blocked cell hides
// what lies behind it: the test of a longer segment samples the line of one of the cell's
// sides, inside the cell's span, and finds the cell there. The blocked cells that tests from
// the point find hide their directions beyond them. Other grids hide nothing.

#include <utility>
#include <vector>

#include "CCGeometry.h"

namespace QZRM {

class PathGrid;

class SightShadows
{
public:
    // Hides nothing.
    SightShadows();
    SightShadows(PathGrid& grid, const cocos2d::CCPoint& from);

    // Starts again from another point, as the constructor does; the storage stays for the
    // next point's shadows.
    void lookFrom(PathGrid& grid, const cocos2d::CCPoint& from);
    // Hides nothing from now on.
    void forget();

    // True only when isBlockBetween(from, to) is true.
    bool hides(const cocos2d::CCPoint& to) const;
    // True only when isBlockBetween(from, to) is true for every point to of the box.
    bool hidesBox(float left, float bottom, float right, float top) const;
    // A blocked cell (column, row from the top) that a test from the point found.
    void hideBehindCell(int column, int row);

private:
    // A closed range of directions, as pseudo-angles from 0 to 8 (see the source).
    struct Arc
    {
        double low;
        double high;
    };

    static void addArc(std::vector<Arc>& arcs, double low, double high);
    // Whether an arc holds the angle; the arc that held the last one is tried first, as the
    // points asked about one after another mostly lie in one direction.
    static bool holds(const std::vector<Arc>& arcs, double angle, size_t& last);

    // The cells up to one distance (in columns or rows) from the point's cell, with the
    // square of the distance beyond which their hidden directions hold: their farthest side.
    // A far cell hides only far points; in a band of its own it holds back no near one.
    struct Band
    {
        int farthestCell;
        double reach;
        // the hidden directions, sorted and apart, for the tests that walk along x (hidden
        // by vertical sides) and along y
        std::vector<Arc> alongX;
        std::vector<Arc> alongY;
        mutable size_t lastAlongX;
        mutable size_t lastAlongY;
    };

    static const int kBands = 3;

    void resetBands();
    static bool holdsRange(const std::vector<Arc>& arcs, double low, double high);
    bool holdsRangeInABand(bool alongX, double low, double high, double length) const;
    static void hideBehindSide(Band& band, std::vector<Arc>& arcs, double dx1, double dy1,
                               double dx2, double dy2);

    bool m_bKnown;
    float m_fromX;
    float m_fromY;
    float m_cellSize;
    float m_mapHeight;
    // the point's cell
    int m_column;
    int m_row;
    Band m_bands[kBands];
    // the cells that hide already
    std::vector<std::pair<int, int>> m_cells;
};

} // namespace QZRM

#endif
