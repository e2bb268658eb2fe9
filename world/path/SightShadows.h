#ifndef WORLD_PATH_SIGHTSHADOWS_H
#define WORLD_PATH_SIGHTSHADOWS_H

// SightShadows: the sight tests from one point that are blocked without walking them. On a grid
// blocked by its cells alone whose lines are the edges of square cells, a blocked cell hides
// what lies behind it: the test of a longer segment samples the line of one of the cell's
// sides, inside the cell's span, and finds the cell there. The blocked cells that tests from
// the point find hide their directions beyond them. The tests along the point's row, column
// and diagonals, which the cells' shadows leave open, are hidden by SightRays. Other grids
// hide nothing.

#include <cstdlib>
#include <utility>
#include <vector>

#include "CCGeometry.h"
#include "world/path/SightRays.h"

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
    // A direction, as the difference from the point.
    struct Direction
    {
        double dx;
        double dy;
    };

    // A closed range of directions, as pseudo-angles from 0 to 8 (see the source), and the
    // directions at its ends.
    struct Arc
    {
        double low;
        double high;
        Direction lowEnd;
        Direction highEnd;
    };

    // An arc of less than half a turn that hid a point, with the reach of its band: the next
    // points mostly lie behind the same cells, and cross products place them in it without
    // the division and the search of the arcs.
    struct Wedge
    {
        bool known;
        bool alongX;
        double reach;
        Direction lowEnd;
        Direction highEnd;
    };

    static void addArc(std::vector<Arc>& arcs, const Arc& arc);
    // Whether an arc holds the angle; the arc that held the last one is tried first, as the
    // points asked about one after another mostly lie in one direction.
    static const Arc* holds(const std::vector<Arc>& arcs, double angle, size_t& last);
    void rememberWedge(bool alongX, double reach, const Arc& arc) const;
    bool wedgeHolds(bool alongX, double dx, double dy, double length) const;
    // A point's differences from the one the shadows are seen from, as the sight test takes
    // them, worked out once for both ways of settling it.
    struct Offset
    {
        float dx;
        float dy;
        int absDx;
        int absDy;
        double length; // squared
    };
    Offset offsetTo(const cocos2d::CCPoint& to) const;
    // Most points lie behind the arc that hid the one before: they are settled inline, the
    // others by the rays and the bands.
    bool wedgeHides(const Offset& offset) const;
    bool hidesApart(const cocos2d::CCPoint& to, const Offset& offset) const;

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
    // hidesBox for the points whose differences from the point lie in the ranges, all on one
    // side of both axes, a pixel off them
    bool hidesQuadrant(float dxLow, float dxHigh, float dyLow, float dyHigh) const;
    // hidesBox for a box across the point's column (alongY) or row, a pixel off the other
    // axis: its points beside the axis are tested straight along it, and only the ray hides
    // them
    bool hidesAcrossAxis(bool alongY, float acrossLow, float acrossHigh, float alongLow,
                         float alongHigh) const;
    static void hideBehindSide(Band& band, std::vector<Arc>& arcs, double dx1, double dy1,
                               double dx2, double dy2);

    bool isCellBlocked(int column, int row) const;
    // the cells a side's span may take in around a cell, as many columns and rows each way as
    // the span takes at most
    static const int kWindow = 5;
    void readAround(int column, int row, unsigned around[kWindow]) const;

    // the cell bits as CellGrid keeps them, read here straight: the spans ask a dozen cells
    // for every side
    const unsigned char* m_pBits;
    unsigned m_bytesPerRow;
    unsigned m_columns;
    unsigned m_rows;
    bool m_bKnown;
    float m_fromX;
    float m_fromY;
    float m_cellSize;
    float m_mapHeight;
    // the point's cell
    int m_column;
    int m_row;
    Band m_bands[kBands];
    mutable Wedge m_wedge;
    // the cells that hide already
    std::vector<std::pair<int, int>> m_cells;
    // what the cells cannot hide
    SightRays m_rays;
};

inline bool SightShadows::wedgeHolds(bool alongX, double dx, double dy, double length) const
{
    const Wedge& w = m_wedge;
    return w.known && w.alongX == alongX && length > w.reach &&
           w.lowEnd.dx * dy - w.lowEnd.dy * dx >= 0 && dx * w.highEnd.dy - dy * w.highEnd.dx >= 0;
}

inline SightShadows::Offset SightShadows::offsetTo(const cocos2d::CCPoint& to) const
{
    Offset offset;
    offset.dx = to.x - m_fromX;
    offset.dy = to.y - m_fromY;
    offset.absDx = std::abs(static_cast<int>(offset.dx));
    offset.absDy = std::abs(static_cast<int>(offset.dy));
    offset.length =
        static_cast<double>(offset.dx) * offset.dx + static_cast<double>(offset.dy) * offset.dy;
    return offset;
}

// The test's own differences: a walk with one of them under a pixel keeps that coordinate at
// the point's, off the line the shadows assume, and only the rays may hide it.
inline bool SightShadows::wedgeHides(const Offset& offset) const
{
    if (!m_wedge.known || offset.absDx == 0 || offset.absDy == 0)
    {
        return false;
    }
    return wedgeHolds(offset.absDx > offset.absDy, offset.dx, offset.dy, offset.length);
}

inline bool SightShadows::hides(const cocos2d::CCPoint& to) const
{
    const Offset offset = offsetTo(to);
    return wedgeHides(offset) || hidesApart(to, offset);
}

} // namespace QZRM

#endif
