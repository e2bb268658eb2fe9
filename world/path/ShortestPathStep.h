#ifndef WORLD_PATH_SHORTESTPATHSTEP_H
#define WORLD_PATH_SHORTESTPATHSTEP_H

// ShortestPathStep: one step of a path. For the search it is a cell with its costs and the
// step it was reached from; handed to the scripts it is a waypoint: the pixel point to walk
// to, the length of the leg that ends there and the leg's direction code.

#include "CCGeometry.h"
#include "CCObject.h"

namespace QZRM {

class PathGrid;

class ShortestPathStep : public cocos2d::CCObject
{
public:
    // A step for the cell (column, row) of the grid, its map position the cell's centre.
    static ShortestPathStep* create(PathGrid* grid, const cocos2d::CCPoint& cell);
    bool initWithPosition(PathGrid* grid, const cocos2d::CCPoint& cell);

    ShortestPathStep();

    virtual cocos2d::CCPoint getPosition() const { return m_cell; }
    virtual void setPosition(const cocos2d::CCPoint& cell) { m_cell = cell; }
    virtual int getG() const { return m_nG; }
    virtual void setG(int g) { m_nG = g; }
    virtual int getH() const { return m_nH; }
    virtual void setH(int h) { m_nH = h; }
    // The step this one was reached from; not retained.
    virtual ShortestPathStep* getParent() const { return m_pParent; }
    virtual void setParent(ShortestPathStep* parent) { m_pParent = parent; }
    virtual cocos2d::CCPoint getMapPosition() const { return m_mapPosition; }
    virtual void setMapPosition(const cocos2d::CCPoint& point) { m_mapPosition = point; }
    virtual float getDistance() const { return m_fDistance; }
    virtual void setDistance(float distance) { m_fDistance = distance; }
    virtual int getDirection() const { return m_nDirection; }
    virtual void setDirection(int direction) { m_nDirection = direction; }

    // Steps are equal when they stand for the same cell.
    virtual bool isEqual(const cocos2d::CCObject* other);

private:
    cocos2d::CCPoint m_cell;
    int m_nG;
    int m_nH;
    ShortestPathStep* m_pParent;
    cocos2d::CCPoint m_mapPosition;
    float m_fDistance;
    int m_nDirection;
};

} // namespace QZRM

#endif
