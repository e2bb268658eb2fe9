#ifndef WORLD_PATH_PATHFINDUNIT_H
#define WORLD_PATH_PATHFINDUNIT_H

// PathFindUnit: one path request. In straight mode the path is one step to the target;
// otherwise the A* search of CellSearch finds the cells from the source to the target, and
// the cell path is thinned (collinear waypoints first, then every waypoint that a later one
// can be seen from) before each leg gets its length and direction code. The first leg starts
// at the source point, the last waypoint is the target point itself.

#include <vector>

#include "CCArray.h"
#include "CCGeometry.h"
#include "CCObject.h"

namespace QZRM {

class PathGrid;

class PathFindUnit : public cocos2d::CCObject
{
public:
    // A unit over the grid, which must outlive it.
    static PathFindUnit* create(PathGrid* grid);
    bool init(PathGrid* grid);

    virtual ~PathFindUnit();

    // False when the points are equal or the target is blocked; walls between are ignored.
    bool findStraightPath(const cocos2d::CCPoint& source, const cocos2d::CCPoint& target);
    // False when the target is blocked, both points share a cell, no route exists or the
    // search runs out of time (both logged).
    bool findPath(const cocos2d::CCPoint& source, const cocos2d::CCPoint& target);
    // The waypoints (ShortestPathStep) in walking order.
    virtual cocos2d::CCArray* getPath() { return m_pPath; }

    static int computeHScore(const cocos2d::CCPoint& cell, const cocos2d::CCPoint& targetCell);
    void smoothPath();
    void computeStepDirections();

private:
    // A waypoint while the path is thinned: where it stands, its cell and its place in the
    // path before thinning.
    struct Waypoint
    {
        cocos2d::CCPoint point;
        cocos2d::CCPoint cell;
        unsigned int order;
    };

    PathFindUnit();

    void smoothWaypoints(std::vector<Waypoint>& waypoints);
    void removeCollinearWaypoints(std::vector<Waypoint>& waypoints);
    void removeHiddenWaypoints(std::vector<Waypoint>& waypoints);
    cocos2d::CCPoint waypoint(unsigned int index);

    PathGrid* m_pGrid;
    cocos2d::CCPoint m_source;
    cocos2d::CCPoint m_target;
    cocos2d::CCArray* m_pPath;
};

} // namespace QZRM

#endif
