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
    PathFindUnit();

    // The thinning, on the waypoints' points: kept gets the indices of those that stay.
    void smoothWaypoints(std::vector<cocos2d::CCPoint>& points, std::vector<unsigned int>& kept);
    void removeCollinearWaypoints(const std::vector<cocos2d::CCPoint>& points,
                                  std::vector<unsigned int>& kept);
    void removeHiddenWaypoints(const std::vector<cocos2d::CCPoint>& points,
                               const std::vector<unsigned int>& waypoints,
                               std::vector<unsigned int>& kept);
    cocos2d::CCPoint waypoint(unsigned int index);

    PathGrid* m_pGrid;
    cocos2d::CCPoint m_source;
    cocos2d::CCPoint m_target;
    cocos2d::CCArray* m_pPath;
};

} // namespace QZRM

#endif
