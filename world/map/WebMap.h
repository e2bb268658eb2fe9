#ifndef WORLD_MAP_WEBMAP_H
#define WORLD_MAP_WEBMAP_H

// WebMap: the node that shows one map file. It reads the file's one zip entry (MapFile), keeps
// the blocked-cell grid, shows the tile pictures (a JPEG tile wins over a PNG one) and the
// masks rendered from them, and holds the map objects that MapLayer adds. It answers whether
// a point is blocked, keeps the depth order of its objects, mirrors itself and switches its
// pictures between normal, gray and tinted drawing. A new map file means a new WebMap.

#include <string>

#include "CCArray.h"
#include "CCNode.h"
#include "world/map/CellGrid.h"

namespace QZRM {

class MapFile;

class WebMap : public cocos2d::CCNode
{
public:
    // The map read from the file (a path relative to the resources), or null.
    static WebMap* create(const char* path);
    virtual ~WebMap();

    virtual bool initWithFile(const char* path);
    // The tint of colour mode 3; setting it changes no sprite by itself.
    virtual const cocos2d::ccColor3B& getColor() { return m_color; }
    virtual void setColor(const cocos2d::ccColor3B& color) { m_color = color; }
    // Bit 0 mirrors left and right, bit 1 top and bottom; a later mode only adds its flips.
    virtual signed char getMapTranType() { return static_cast<signed char>(m_grid.mirrorMode()); }
    virtual void setMapTranType(int mode);

    bool isBlock(const cocos2d::CCPoint& point) const { return m_grid.isBlock(point.x, point.y); }
    // Re-sorts a map object after it moved: lower on the map draws in front.
    void reorderObject(cocos2d::CCNode* object);
    // A map object that leaves tells the map layer first (its id leaves the table, the
    // scripts hear of it once); taking every child at once tells nothing.
    using cocos2d::CCNode::removeChild;
    virtual void removeChild(cocos2d::CCNode* child, bool cleanup);
    // 1 gray, 2 normal, 3 tinted with the map's colour; other modes change nothing.
    void applyColorMode(int mode);

    const CellGrid& cellGrid() const { return m_grid; }
    cocos2d::CCArray* getTiles() { return m_pTiles; }
    cocos2d::CCArray* getMasks() { return m_pMasks; }
    unsigned getTileRows() const { return m_nTileRows; }

private:
    WebMap();

    bool readMap(const MapFile& file);
    bool setupTiles();
    void readMasks(const MapFile& file);

    cocos2d::ccColor3B m_color;
    cocos2d::CCArray* m_pMasks;
    cocos2d::CCArray* m_pTiles;
    unsigned m_nTileHeight;
    unsigned m_nTileWidth;
    std::string m_baseName;
    CellGrid m_grid;
    unsigned m_nTileRows;
    unsigned m_nTileColumns;
};

} // namespace QZRM

#endif
