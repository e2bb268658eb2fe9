#ifndef TESTS_WORLD_SUPPORT_REFERENCEPATHFINDER_H
#define TESTS_WORLD_SUPPORT_REFERENCEPATHFINDER_H

#include <vector>

#include "cocos2d.h"
#include "world/path/PathGrid.h"

// The path finder exactly as the game's rules state it, as slow as they state it: plain open
// and closed lists searched by cell, the open list kept sorted by insertion, then the two
// smoothing passes. It asks the grid only whether a
// point is blocked and for its sizes: the conversions, the neighbours and the line of sight
// are written out here again, so the client's faster ones are held to the rules, not to
// themselves. The client must give the same waypoints on every grid.
namespace worldtest {

struct ReferenceWaypoint
{
    cocos2d::CCPoint point;
    float distance;
    int direction;
};

class ReferencePathFinder
{
public:
    // newestFirst false breaks F ties the other way, to show that a case depends on the rule.
    explicit ReferencePathFinder(QZRM::PathGrid& grid, bool newestFirst = true);

    // The waypoints from the source to the target; false when there is no path.
    bool findPath(const cocos2d::CCPoint& source, const cocos2d::CCPoint& target,
                  std::vector<ReferenceWaypoint>& path);
    // The cells of the last path found, before smoothing.
    const std::vector<cocos2d::CCPoint>& cells() const { return m_cells; }

private:
    struct Step
    {
        cocos2d::CCPoint cell;
        int g;
        int h;
        Step* parent;
        cocos2d::CCPoint mapPosition;
    };

    cocos2d::CCPoint pointToCell(const cocos2d::CCPoint& point);
    cocos2d::CCPoint cellToPoint(const cocos2d::CCPoint& cell);
    bool isCellFree(const cocos2d::CCPoint& cell);
    std::vector<cocos2d::CCPoint> walkableNeighbours(const cocos2d::CCPoint& cell);
    bool isBlockBetween(const cocos2d::CCPoint& a, const cocos2d::CCPoint& b);
    bool isBorderPointBlocked(const cocos2d::CCPoint& point);

    void insertInOpen(std::vector<Step*>& open, Step* step);
    void smooth(const cocos2d::CCPoint& source, const cocos2d::CCPoint& target,
                std::vector<cocos2d::CCPoint>& points);

    QZRM::PathGrid& m_grid;
    bool m_newestFirst;
    std::vector<cocos2d::CCPoint> m_cells;
};

} // namespace worldtest

#endif
