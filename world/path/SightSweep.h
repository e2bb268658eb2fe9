#ifndef WORLD_PATH_SIGHTSWEEP_H
#define WORLD_PATH_SIGHTSWEEP_H

// SightSweep: the sight tests from one point that are blocked, found by sweeping the grid lines
// out from it. A test walks along x or y, one way or the other, and samples every grid line it
// crosses; its sample on a line lies on the line through the point at a spread (the difference
// across per difference along) that is the same on every line. So for each of the four walks
// the sweep keeps the spreads that no line so far has blocked, line by line outwards: a test is
// blocked when its spread was closed on a line before its end. On a grid blocked by its cells
// alone whose lines are the edges of square cells, a sample asks the two cells beside its line
// in one row (or column), so a line closes the spreads whose samples land in its blocked cells,
// a margin inside them for the rounding of the test's float line. Most directions are blocked
// a few cells from the point: after a few lines only a few narrow spreads are left, and what
// lies beyond outside them is hidden, whole boxes of it at once. A walk is swept when a
// question needs it, and no further than the question needs. Other grids hide nothing.

#include <cstdint>

#include "CCGeometry.h"

namespace QZRM {

class NearSight;
class PathGrid;

class SightSweep
{
public:
    // Hides nothing.
    SightSweep();

    // Sweeps from another point of the grid, which must outlive the sweep and not change
    // meanwhile. The cells around the point, when known, settle the far tests first.
    void lookFrom(PathGrid& grid, const cocos2d::CCPoint& from, const NearSight* near = NULL);
    // Hides nothing from now on.
    void forget();
    // Whether the grid is one the sweep can hide on.
    bool isKnown() const { return m_bKnown; }

    // True only when isBlockBetween(from, to) is true.
    bool hides(const cocos2d::CCPoint& to) const;
    // True only when isBlockBetween(from, to) is true for every point to of the box.
    bool hidesBox(float left, float bottom, float right, float top) const;

private:
    // right (+x), left, up (+y), down
    static const int kWalks = 4;
    // the lines a walk is swept out to; the spreads open on the last stay open beyond it
    static const int kLines = 32;
    // the spreads a walk keeps over all its lines; a walk that would need more stops
    static const int kSpreads = 256;

    // A closed range of spreads.
    struct Spread
    {
        double low;
        double high;
    };

    // One walk's lines, out from the point, and the spreads each leaves open. Its spreads grow
    // with the index of the cells across its lines: rows (from the top) for the walks along x,
    // columns for those along y.
    struct Fan
    {
        bool started;
        // no line further out is swept: none is left open, or the sweep stopped
        bool done;
        bool alongX;
        bool outwardUp; // the lines' coordinate grows outwards
        int lines;      // swept so far
        int known;      // the first line after which the spreads left open are known
        int cells;      // across the lines: rows or columns
        float firstLine;
        // the first line's distance from the point in cells, the cell index beside it (the
        // right column along x, the row below along y) and its step from line to line, and
        // the lines before the map's edge
        double firstScale;
        int firstCell;
        int cellStep;
        int edgeLines;
        // the bins of spreads the cells around the point leave open, when they are known, and
        // whether the ranges of spreads after the first lines are made from them yet
        bool near;
        bool binsReady;
        uint64_t nearOpen[2];
        double binScale; // bins per spread
        // the point's position across, in cells: a sample lies at across + spread * distance
        // out / cell size
        double across;
        // the spreads the walk's tests may have
        Spread all;
        // set 0 the spreads before any line, set j + 1 those line j leaves open, from
        // spreads[begin[j + 1]] up to spreads[begin[j + 2]]
        int begin[kLines + 2];
        Spread spreads[kSpreads];
    };

    Fan& fan(int walk) const
    {
        Fan& walked = m_fans[walk];
        return walked.started ? walked : startFan(walk);
    }
    Fan& startFan(int walk) const;
    void sweepLine(Fan& fan) const;
    // The spreads that the next line leaves open, written after those before it; -1 when they
    // do not fit.
    template <class Cells>
    int closeSpreads(Fan& fan, const Cells& cells, double scale) const;
    // Whether the walk's first `lines` lines close all spreads from low to high, sweeping no
    // further than that needs.
    bool closesBy(Fan& fan, int lines, double low, double high) const;
    // How many of the walk's lines lie before along on its way out.
    int linesBefore(const Fan& fan, double along) const;
    static bool leavesOpen(const Fan& fan, int set, double low, double high);
    // Whether the cells around the point leave none of the spreads from low to high open.
    static bool closedInBins(const Fan& fan, double low, double high);
    void spreadBins(Fan& fan) const;
    // Whether the walk closes the spreads of its tests to the points of a box that lies from
    // near to far out along it and from acrossLow to acrossHigh across (from the point).
    bool closesBox(int walk, double near, double far, double acrossLow, double acrossHigh) const;

    bool m_bKnown;
    const NearSight* m_pNear;
    float m_fromX;
    float m_fromY;
    float m_cellSize;
    // the margin and the first pixel of the map, in cells
    double m_margin;
    double m_edge;
    // 1 / cell size where that is exact, else 0
    double m_inverseSize;
    float m_mapWidth;
    float m_mapHeight;
    int m_columns;
    int m_rows;
    const unsigned char* m_pBits;
    unsigned m_bytesPerRow;
    mutable Fan m_fans[kWalks];
};

} // namespace QZRM

#endif
