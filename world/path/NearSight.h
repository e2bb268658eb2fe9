#ifndef WORLD_PATH_NEARSIGHT_H
#define WORLD_PATH_NEARSIGHT_H

// NearSight: the sight tests from a point to the points a few whole cells away, answered from the
// blocked cells around it. A test between two points at the same place in their cells, such as
// two cell centres, samples the same places relative to them wherever they lie on the map, and
// asks the same cells around them; only where a sample lies exactly on an edge that the test
// truncates does the rounding of its float line choose between two cells. So a table made once
// for the place in the cell and the cell size names, for every such test, the cells it asks
// whatever the rounding and those it asks in every case: one of the second blocked, the test is
// blocked; all of the first open, it is not; else it says nothing. It looks from cell centres,
// where the waypoints stand; the tables are the program's, one a cell size, made on the main
// thread the first time a size is asked and kept.

#include <cstdint>

#include "CCGeometry.h"

namespace QZRM {

class PathGrid;

class NearSight
{
public:
    static const int kBins = 128;
    struct Bins
    {
        uint64_t words[kBins / 64];
    };

    enum Answer {
        kUnknown,
        kBlocked,
        kClear,
    };

    // The farthest the tests reach, in columns or rows.
    static const int kReach = 7;

    // Knows nothing.
    NearSight();

    // The cells around another point of the grid, which must not change meanwhile; nothing is
    // known where the grid is not one of square cells whose edges are the test's lines, the
    // point is not the centre of its cell (PathGrid::cellToPoint), or the cells around it
    // reach near the map's edge.
    void lookFrom(PathGrid& grid, const cocos2d::CCPoint& from);
    void forget();
    bool isKnown() const { return m_pTable != 0; }

    // What isBlockBetween(from, to) answers, for a point a whole number of cells from the point
    // along both axes, at most kReach; kUnknown for any other point or where the cells do not
    // tell.
    Answer answer(const cocos2d::CCPoint& to) const;

    // Whether every point of the box lies within kReach cells of the point along both axes.
    bool covers(float left, float bottom, float right, float top) const
    {
        const float reach = kReach * m_cellSize;
        return m_pTable && left >= m_fromX - reach && right <= m_fromX + reach &&
               bottom >= m_fromY - reach && top <= m_fromY + reach;
    }

    // The lines of a walk (right, left, up, down) out from the point that the cells around hold.
    static const int kLines = kReach + 1;
    // The spreads of a walk (as SightSweep measures them) that its first kLines lines may leave
    // open, in kBins bins from the lowest spread to the highest, a bit set for each bin that may
    // hold an open one. The cells around close the spreads of a bin when a blocked cell holds
    // all its samples on a line by the margin, or two next to each other across the line.
    Bins openBins(int walk) const;
    // The spreads of a walk that its bins cover, from lowest to highest.
    static void spreadsOf(int walk, double cellSize, double& lowest, double& highest);

    // The cells around the point, a bit each: the point's cell at the middle, columns to the
    // right, rows upwards.
    static const int kSide = 2 * (kReach + 1) + 1;
    static const int kWords = (kSide * kSide + 63) / 64;
    struct Cells
    {
        uint64_t words[kWords];
    };
    struct Test
    {
        Cells asked;  // whatever the rounding
        Cells always; // in every case
        bool known;   // the cells stay inside the window
    };
    struct Table;

private:
    const Table* m_pTable;
    // the window's cells, and a word past them always open
    struct Window
    {
        uint64_t words[kWords + 1];
    } m_blocked;
    float m_fromX;
    float m_fromY;
    float m_cellSize;
};

} // namespace QZRM

#endif
