/*
 * Runs each search on a fresh PathFindUnit and returns that unit's own path array; the overload
 * without a grid only supplies the current map.
 */
#include "world/path/SearchPath.h"

#include "world/MapLayer.h"
#include "world/path/PathFindUnit.h"

USING_NS_CC;

namespace QZRM {

CCArray* SearchPath::getPath(const CCPoint& source, const CCPoint& target, bool straight)
{
    return getPath(MapLayer::sharedMapLayer(), source, target, straight);
}

CCArray* SearchPath::getPath(PathGrid* grid, const CCPoint& source, const CCPoint& target,
                             bool straight)
{
    PathFindUnit* unit = PathFindUnit::create(grid);
    if (!unit)
    {
        return NULL;
    }
    const bool found =
        straight ? unit->findStraightPath(source, target) : unit->findPath(source, target);
    // Null covers both a failed search and a unit that could not be created.
    return found ? unit->getPath() : NULL;
}

} // namespace QZRM
