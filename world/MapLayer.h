#ifndef WORLD_MAPLAYER_H
#define WORLD_MAPLAYER_H

// MapLayer: the root scene's layer that shows the world, under the UI layer. It owns the
// current map (WebMap) as its child, keeps every object placed on it by id, the rectangles
// that scripts block, and the player, whom it carries from map to map; it follows the player
// with the view and is the grid the path finder walks (cells, free neighbours, line of
// sight). Map-object changes reach the scripts through the change handler.

#include <string>

#include "CCDictionary.h"
#include "CCLayer.h"
#include "world/path/PathGrid.h"

namespace QZRM {

class MapObject;
class WebMap;

class MapLayer : public cocos2d::CCLayer, public PathGrid
{
public:
    // The layer, created on first use (autoreleased: the root scene's child reference keeps
    // it alive); null when it cannot be initialised.
    static MapLayer* sharedMapLayer();

    virtual ~MapLayer();
    virtual bool init();

    // Takes the player off the old map, clears it with its objects and blocks, reads the new
    // map and puts the player on it at the point. Without a player it only logs.
    void transMapAt(const char* name, const cocos2d::CCPoint& point);
    // Empties the map of its objects, blocks and player; the map itself and its cells stay.
    void purgeMap();

    // A cover object keeps the depth its last move gave it; one without cover stands at the
    // top. An object already in the table under the same id is taken off the map first.
    void addMapObject(MapObject* object);
    void removeMapObjectById(int id);
    MapObject* getMapObjectById(int id);
    // Null when there are no objects.
    cocos2d::CCArray* getAllMapObjectsOnMap();
    int getMapObjectsCount();
    // The first object (not the player) whose shown frame holds the point (world coordinates).
    MapObject* getMapObjectByPoint(const cocos2d::CCPoint& point);

    void setPlayer(MapObject* player);
    MapObject* getPlayer() { return m_pPlayer; }

    // Moves the layer so the point is centred, kept inside the map (and offY below it).
    void setPlayerView(const cocos2d::CCPoint& point);
    // Moves the layer so the point lands at that fraction of the window.
    void setCameraView(const cocos2d::CCPoint& point, const cocos2d::CCPoint& fraction);
    cocos2d::CCSize getMapSize();

    // The grid of the current map: blocked without a map, on the map's cells or in a block.
    virtual const CellGrid* cellGrid();
    virtual bool isBlock(const cocos2d::CCPoint& point);
    // With a map and no dynamic blocks, isBlock is the map's cells alone.
    virtual bool isBlockedByCellsAlone();
    void addBlock(int key, const cocos2d::CCRect& rect);
    void removeBlock(int key);

    // Near the expected point, a point that can be walked to; else the current point.
    cocos2d::CCPoint getProperPointByExpectPoint(const cocos2d::CCPoint& current,
                                                 const cocos2d::CCPoint& expect);

    void setMapTranType(int mode);
    cocos2d::CCArray* getMapMasks();
    cocos2d::CCArray* getMapTiles();
    // 3 tints with the colour (not black), 1 gray and 2 normal (with a black colour).
    void changeMapColor(int type, const cocos2d::ccColor3B& color);

    virtual float getOffY() { return m_fOffY; }
    virtual void setOffY(float offY) { m_fOffY = offY; }

    void registerMapObjectChangeScriptHandler(int handler);
    void unregisterMapObjectChangeScriptHandler();
    // 0 added, 1 removed, 2 map cleared (id 0).
    void sendMapObjectChange(int event, int id);

    void reorderMapObject(MapObject* object);
    // A map object leaves the map one by one: its id leaves the table and the scripts hear
    // of it once. False when the table did not hold it.
    bool forgetMapObject(MapObject* object);

    WebMap* getMap() { return m_pMap; }
    const std::string& getMapName() const { return m_mapName; }

    // One altitude for the whole program: masks add it to their depth when a map loads.
    static int getAltitude();
    static void setAltitude(int altitude);

private:
    MapLayer();

    void clearMap();

    std::string m_mapName;
    WebMap* m_pMap;
    cocos2d::CCDictionary* m_pObjects;
    MapObject* m_pPlayer;
    cocos2d::CCDictionary* m_pBlocks;
    int m_nChangeHandler;
    float m_fOffY;
};

} // namespace QZRM

#endif
