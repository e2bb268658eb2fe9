/*
 * Holds the current map as a child node, together with the objects on it, extra blocking
 * rectangles and the player. transMapAt swaps the map and carries the player over, so setPlayer
 * has to come first. Objects are entered by addMapObject and struck off by forgetMapObject, and a
 * registered Lua handler hears event 0 for added, 1 for removed and 2 for all cleared. The view
 * methods move the whole layer to bring a map point into the window, while isBlock joins the map's
 * own answer with the extra rectangles.
 */
#include "world/MapLayer.h"

#include <algorithm>
#include <vector>

#include "CCCamera.h"
#include "CCDirector.h"
#include "CCInteger.h"
#include "CCLuaEngine.h"
#include "CCPointExtension.h"
#include "ccMacros.h"
#include "ui/GameUICache.h"
#include "ui/UIScriptEvents.h"
#include "world/MapObject.h"
#include "world/map/WebMap.h"
#include "world/path/MCRay.h"

USING_NS_CC;

namespace QZRM {

namespace {

MapLayer* s_pMapLayer = NULL;
int s_nAltitude = 0;

// Objects without cover stand above every sorted object and mask.
const int kUncoveredDepth = 5000;

// How far getProperPointByExpectPoint looks along each diagonal, in cells.
const int kProperPointSteps = 100;
const float kProperPointAngles[] = {45, 135, 225, 315};

void emptyUICache()
{
    GameUICache::sharedGameUICache()->removeAllCaches();
}

} // namespace

int MapLayer::getAltitude()
{
    return s_nAltitude;
}

void MapLayer::setAltitude(int altitude)
{
    s_nAltitude = altitude;
}

MapLayer::MapLayer()
    : m_pMap(NULL)
    , m_pObjects(NULL)
    , m_pPlayer(NULL)
    , m_pBlocks(NULL)
    , m_nChangeHandler(0)
    , m_fOffY(0)
{}

MapLayer::~MapLayer()
{
    unregisterMapObjectChangeScriptHandler();
    CC_SAFE_RELEASE(m_pPlayer);
    CC_SAFE_RELEASE(m_pObjects);
    CC_SAFE_RELEASE(m_pBlocks);
    // the slot must not name a destroyed layer; the next call builds a new one
    if (s_pMapLayer == this)
    {
        s_pMapLayer = NULL;
    }
}

bool MapLayer::init()
{
    if (!CCLayer::init())
    {
        return false;
    }
    // Each dictionary keeps the reference from new until the destructor releases it. If
    // CCLayer::init fails they stay NULL, which the safe releases allow for.
    m_pObjects = new CCDictionary();
    m_pBlocks = new CCDictionary();
    float x = 0, y = 0, z = 0;
    getCamera()->getEyeXYZ(&x, &y, &z);
    getCamera()->setEyeXYZ(x, y, 1.0f);
    return true;
}

MapLayer* MapLayer::sharedMapLayer()
{
    if (!s_pMapLayer)
    {
        MapLayer* layer = new MapLayer();
        if (!layer->init())
        {
            delete layer;
            return NULL;
        }
        // The slot holds no reference of its own. The caller has to add the layer to a node or
        // retain it before the autorelease pool drains; otherwise the layer is destroyed and its
        // destructor empties the slot.
        layer->autorelease();
        CCLog("create maplayer");
        s_pMapLayer = layer;
    }
    return s_pMapLayer;
}

void MapLayer::transMapAt(const char* name, const CCPoint& point)
{
    if (!m_pPlayer)
    {
        CCLog("transMapAt: no player is set, the map stays as it is");
        return;
    }
    const std::string mapName = name ? name : "";
    MapObject* player = m_pPlayer;
    // Keeps the player alive through the change: the old map and the object table both drop their
    // references, and a script handler called below might set another player.
    player->retain();
    if (m_pMap)
    {
        // Taken off without cleanup, so the player's running actions and schedules survive. This
        // has to precede clearMap, which cleans up every child still on the map.
        m_pMap->removeChild(player, false);
        clearMap();
    }
    // the old map's objects and blocks go; entries added here never carry the keep mark
    m_pObjects->removeAllObjects(false);
    m_pBlocks->removeAllObjects(false);
    // The tables are empty and m_pMap is NULL at this moment, so a handler that calls back finds
    // no objects and cannot add any.
    sendMapObjectChange(2, 0);
    const bool sameMap = mapName == m_mapName;
    // A different map has the caches emptied before it is built. Loading the same map again
    // empties them only at the end, so their contents are still there during the rebuild.
    if (!sameMap)
    {
        emptyUICache();
    }
    m_mapName = mapName;
    WebMap* map = WebMap::create(mapName.c_str());
    if (map)
    {
        map->setAnchorPoint(CCPointZero);
        map->setPosition(CCPoint(0, -m_fOffY));
        addChild(map, 0);
        m_pMap = map;
    }
    else
    {
        CCLog("map should not null");
    }
    // Placed before it is added, so that the handler for event 0 already sees the new position. If
    // no map could be created, addMapObject returns early and the player stays off any map.
    player->setPosition(point);
    addMapObject(player);
    player->release();
    if (sameMap)
    {
        emptyUICache();
    }
}

void MapLayer::clearMap()
{
    WebMap* map = m_pMap;
    // Cleared before the children go, so that calls arriving during their cleanup see no map. The
    // node itself lives until removeChild below.
    m_pMap = NULL;
    map->removeAllChildrenWithCleanup(true);
    removeChild(map, true);
}

void MapLayer::purgeMap()
{
    if (!m_pMap)
    {
        return;
    }
    // Unlike clearMap, this leaves the WebMap node in place and only empties it. The player is
    // released too, so transMapAt does nothing until setPlayer is called again.
    m_pMap->removeAllChildrenWithCleanup(true);
    m_pObjects->removeAllObjects(false);
    m_pBlocks->removeAllObjects(false);
    CC_SAFE_RELEASE_NULL(m_pPlayer);
    sendMapObjectChange(2, 0);
}

void MapLayer::addMapObject(MapObject* object)
{
    if (!object || !m_pMap || !m_pObjects)
    {
        return;
    }
    // A cocos2d-x node can have only one parent, so an object that already has one is refused,
    // whichever node that is.
    if (object->getParent())
    {
        CCLog("map object %d is on the map already", object->getId());
        return;
    }
    const int id = object->getId();
    MapObject* earlier = getMapObjectById(id);
    if (earlier)
    {
        // the newer object takes the id; the earlier one leaves the map as removed objects do
        m_pMap->removeChild(earlier, true);
        m_pObjects->removeObjectForKey(id);
    }
    if (object->isCover())
    {
        // Without an explicit depth the object keeps its own z-order.
        m_pMap->addChild(object);
    }
    else
    {
        m_pMap->addChild(object, kUncoveredDepth);
    }
    m_pObjects->setObject(object, id);
    sendMapObjectChange(0, id);
}

void MapLayer::removeMapObjectById(int id)
{
    MapObject* object = getMapObjectById(id);
    if (object && m_pMap)
    {
        // This only takes the node off the map; striking it from the table and sending event 1 is
        // the work of forgetMapObject.
        m_pMap->removeChild(object, true);
    }
}

bool MapLayer::forgetMapObject(MapObject* object)
{
    // Comparing the pointer as well as the id protects a newer object that has taken over the same
    // id: the earlier one cannot remove its entry.
    if (!object || getMapObjectById(object->getId()) != object)
    {
        return false;
    }
    // Read before the removal, which may drop the last reference to the object.
    const int id = object->getId();
    m_pObjects->removeObjectForKey(id);
    sendMapObjectChange(1, id);
    return true;
}

MapObject* MapLayer::getMapObjectById(int id)
{
    return m_pObjects ? static_cast<MapObject*>(m_pObjects->objectForKey(id)) : NULL;
}

CCArray* MapLayer::getAllMapObjectsOnMap()
{
    if (!m_pObjects || m_pObjects->count() == 0)
    {
        // An empty table gives NULL, not an empty array, so callers have to test the result.
        return NULL;
    }
    CCArray* objects = CCArray::createWithCapacity(m_pObjects->count());
    CCArray* keys = m_pObjects->allKeys();
    CCObject* key = NULL;
    CCARRAY_FOREACH(keys, key)
    {
        objects->addObject(m_pObjects->objectForKey(static_cast<CCInteger*>(key)->getValue()));
    }
    return objects;
}

int MapLayer::getMapObjectsCount()
{
    return m_pObjects ? static_cast<int>(m_pObjects->count()) : 0;
}

MapObject* MapLayer::getMapObjectByPoint(const CCPoint& point)
{
    CCArray* objects = getAllMapObjectsOnMap();
    if (!objects)
    {
        return NULL;
    }
    if (m_pPlayer)
    {
        // The array is a fresh one, so leaving out the player here does not touch the table. Where
        // objects overlap, the first hit in key order is returned, regardless of depth.
        objects->removeObject(m_pPlayer);
    }
    CCObject* item = NULL;
    CCARRAY_FOREACH(objects, item)
    {
        MapObject* object = static_cast<MapObject*>(item);
        if (object->isContainerPoint(point))
        {
            return object;
        }
    }
    return NULL;
}

void MapLayer::setPlayer(MapObject* player)
{
    if (player == m_pPlayer)
    {
        return;
    }
    // Retained before the old player is released, in case that one holds the last reference to the
    // new one.
    CC_SAFE_RETAIN(player);
    CC_SAFE_RELEASE(m_pPlayer);
    m_pPlayer = player;
}

void MapLayer::setPlayerView(const CCPoint& point)
{
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const CCSize map = getMapSize();
    float x = 0;
    // x becomes the left edge of the visible part, kept inside the map. With a window 960 wide and
    // a map 2000 wide, a point at 300 gives 0, one at 1500 gives 1020 and one at 1600 gives 1040.
    if (point.x < window.width / 2)
    {
        x = 0;
    }
    else if (map.width - point.x < window.width / 2)
    {
        x = map.width - window.width;
    }
    else
    {
        x = point.x - window.width / 2;
    }
    float y = 0;
    if (point.y < window.height / 2)
    {
        // The view may sink below 0 by up to m_fOffY, the distance by which transMapAt lowers the
        // map. With a window 640 high and an offset of 50, a point at 300 gives -20 and one at 200
        // gives -50.
        y = std::max(point.y - window.height / 2, -m_fOffY);
    }
    else if (map.height - point.y < window.height / 2)
    {
        y = map.height - window.height;
    }
    else
    {
        y = point.y - window.height / 2;
    }
    const CCPoint target(-x, -y);
    if (!target.equals(getPosition()))
    {
        setPosition(target);
    }
}

void MapLayer::setCameraView(const CCPoint& point, const CCPoint& fraction)
{
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    // Places the point at the given share of the window without holding to the map's edges. With
    // 0.5, a window 960 wide and a point at 1500, the layer moves to -1020.
    setPosition(CCPoint(fraction.x * window.width - point.x, fraction.y * window.height - point.y));
}

CCSize MapLayer::getMapSize()
{
    return m_pMap ? m_pMap->getContentSize() : CCSizeZero;
}

const CellGrid* MapLayer::cellGrid()
{
    return m_pMap ? &m_pMap->cellGrid() : NULL;
}

bool MapLayer::isBlock(const CCPoint& point)
{
    // Without a map every point counts as blocked.
    if (!m_pMap || m_pMap->isBlock(point))
    {
        return true;
    }
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pBlocks, element)
    {
        if (static_cast<CCRect*>(element->getObject())->containsPoint(point))
        {
            return true;
        }
    }
    return false;
}

bool MapLayer::isBlockedByCellsAlone()
{
    // True when no extra rectangle can change what the map itself answers in isBlock.
    return m_pMap && m_pBlocks->count() == 0;
}

void MapLayer::addBlock(int key, const CCRect& rect)
{
    CCRect* copy = new CCRect(rect);
    m_pBlocks->setObject(copy, key);
    // The dictionary has retained the copy, so this leaves it as the only owner. Adding under a
    // key in use replaces the earlier rectangle.
    copy->release();
}

void MapLayer::removeBlock(int key)
{
    m_pBlocks->removeObjectForKey(key);
}

CCPoint MapLayer::getProperPointByExpectPoint(const CCPoint& current, const CCPoint& expect)
{
    if (!isBlock(expect))
    {
        return expect;
    }
    const CCSize map = getMapSize();
    const CellGrid* grid = cellGrid();
    if (!grid)
    {
        return current;
    }
    MCRay* mainRay = MCRay::create(expect, current);
    const CCPoint currentCell = pointToCell(current);
    const float step = static_cast<float>(grid->cellWidth());
    std::vector<CCPoint> candidates;
    // Each diagonal from the blocked point offers at most one candidate: its first sample that is
    // free and lies outside the current cell, since going there would be no move. Samples are one
    // cell width apart along the ray, so a width of 32 advances about 22.6 on each axis.
    for (float angle : kProperPointAngles)
    {
        MCRay* ray = MCRay::createWithAngle(expect, angle);
        if (ray->isSameLine(mainRay))
        {
            continue;
        }
        for (int k = 1; k <= kProperPointSteps; ++k)
        {
            const CCPoint q = ray->pointAtDistance(step * k);
            if (q.x < 0 || q.y < 0 || q.x > map.width || q.y > map.height)
            {
                break;
            }
            if (isBlock(q) || pointToCell(q).equals(currentCell))
            {
                continue;
            }
            candidates.push_back(q);
            break;
        }
    }
    // a candidate serves only when it is strictly nearer the expected point than the current
    CCPoint best(-1, -1);
    // With the current point 100 away and candidates at 96 and 64, the one at 64 wins; on a tie
    // the earlier stays. The start value (-1, -1) can mark "none" because candidates are never
    // negative.
    float limit = ccpDistance(expect, current);
    for (const CCPoint& candidate : candidates)
    {
        const float distance = ccpDistance(candidate, expect);
        if (distance < limit)
        {
            best = candidate;
            limit = distance;
        }
    }
    return best.x >= 0 && best.y >= 0 ? best : current;
}

void MapLayer::setMapTranType(int mode)
{
    if (m_pMap)
    {
        m_pMap->setMapTranType(mode);
    }
}

CCArray* MapLayer::getMapMasks()
{
    return m_pMap ? m_pMap->getMasks() : NULL;
}

CCArray* MapLayer::getMapTiles()
{
    return m_pMap ? m_pMap->getTiles() : NULL;
}

void MapLayer::changeMapColor(int type, const ccColor3B& color)
{
    if (!m_pMap)
    {
        return;
    }
    const bool black = color.r == 0 && color.g == 0 && color.b == 0;
    // Two combinations pass: type 3 with a color other than black, and any other type with black.
    if (type == 3 && black)
    {
        CCLog("do not set the map color to black");
        return;
    }
    if (type != 3 && !black)
    {
        CCLog("please use like this,the first param must be 3,changeMapColor(3,color)");
        return;
    }
    m_pMap->setColor(color);
    m_pMap->applyColorMode(type);
}

void MapLayer::registerMapObjectChangeScriptHandler(int handler)
{
    // The earlier handler has to be released while its number is still known, before the field is
    // overwritten.
    unregisterMapObjectChangeScriptHandler();
    m_nChangeHandler = handler;
}

void MapLayer::unregisterMapObjectChangeScriptHandler()
{
    UIScriptEvents::releaseHandler(m_nChangeHandler);
}

void MapLayer::sendMapObjectChange(int event, int id)
{
    CCLuaEngine* engine = UIScriptEvents::luaEngine();
    // Without a handler or a Lua engine the change goes unreported. Event 2 concerns no single
    // object, so its callers pass 0 as the id.
    if (m_nChangeHandler && engine)
    {
        engine->executeMapObjectChangeEvent(m_nChangeHandler, event, id);
    }
}

void MapLayer::reorderMapObject(MapObject* object)
{
    if (m_pMap)
    {
        m_pMap->reorderObject(object);
    }
}

} // namespace QZRM
