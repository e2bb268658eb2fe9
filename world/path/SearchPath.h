#ifndef WORLD_PATH_SEARCHPATH_H
#define WORLD_PATH_SEARCHPATH_H

// SearchPath: where the scripts ask for a path between two map points. Each call makes its
// own PathFindUnit, so calls are independent.

#include "CCArray.h"
#include "CCGeometry.h"
#include "CCObject.h"

namespace QZRM {

class PathGrid;

class SearchPath : public cocos2d::CCObject
{
public:
    // The waypoints (ShortestPathStep) over the current map, or null when there is no path.
    // The array belongs to an autoreleased unit: retain it to keep it past this frame.
    static cocos2d::CCArray* getPath(const cocos2d::CCPoint& source, const cocos2d::CCPoint& target,
                                     bool straight);
    // The same over any grid.
    static cocos2d::CCArray* getPath(PathGrid* grid, const cocos2d::CCPoint& source,
                                     const cocos2d::CCPoint& target, bool straight);
};

} // namespace QZRM

#endif
