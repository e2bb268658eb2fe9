/*
 * Loads a map file into a node and keeps its pictures in step with its blocked cells. Loading runs
 * in a fixed order: the zip entry is decoded, the grid and content size are set, the tiles are
 * added, and the masks are rendered from those tiles. The tag given to each picture then stores
 * its unmirrored place, which mirroring reads back. Masks and map objects share one depth rule,
 * map height minus bottom edge plus altitude, so both must change together.
 */
#include "world/map/WebMap.h"

#include <memory>

#include "CCFileUtils.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "ccMacros.h"
#include "world/MapLayer.h"
#include "world/MapObject.h"
#include "world/map/MapFile.h"
#include "world/map/MapFormat.h"
#include "world/map/MapMask.h"

USING_NS_CC;

namespace QZRM {

namespace {

const char* const kMapDataMissing = "map data should be not null";

// The cast is unchecked: it relies on the tile and mask arrays holding nothing but sprites.
CCSprite* spriteAt(CCArray* sprites, unsigned int index)
{
    return static_cast<CCSprite*>(sprites->objectAtIndex(index));
}

} // namespace

WebMap::WebMap()
    : m_color(ccBLACK)
    , m_pMasks(NULL)
    , m_pTiles(NULL)
    , m_nTileHeight(0)
    , m_nTileWidth(0)
    , m_nTileRows(0)
    , m_nTileColumns(0)
{}

WebMap::~WebMap()
{
    CC_SAFE_RELEASE(m_pMasks);
    CC_SAFE_RELEASE(m_pTiles);
}

WebMap* WebMap::create(const char* path)
{
    WebMap* map = new WebMap();
    if (!map->initWithFile(path))
    {
        delete map;
        return NULL;
    }
    map->autorelease();
    return map;
}

bool WebMap::initWithFile(const char* path)
{
    if (!path || !CCNode::init())
    {
        CCLog("%s", kMapDataMissing);
        return false;
    }
    m_baseName = MapFile::baseName(path);
    const std::string entry = MapFile::entryName(path);
    const char* fullPath = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
    CCLog("map fullname=%s", fullPath);
    unsigned long size = 0;
    // The zip reader hands over an array made with new[], hence the array form of unique_ptr. It
    // lives until readMap has returned.
    std::unique_ptr<unsigned char[]> bytes(
        CCFileUtils::sharedFileUtils()->getFileDataFromZip(fullPath, entry.c_str(), &size));
    if (!bytes || size == 0)
    {
        CCLog("%s", kMapDataMissing);
        return false;
    }
    MapFile file;
    const MapFile::Result result = MapFile::decode(bytes.get(), size, file);
    if (result != MapFile::Result::Ok)
    {
        CCLog("%s", MapFile::describe(result));
        CCLog("%s", kMapDataMissing);
        return false;
    }
    return readMap(file);
}

bool WebMap::readMap(const MapFile& file)
{
    // Picture names must fit the name buffer whole: a cut name would load another picture.
    const unsigned tileCount = file.tileRows() * file.tileColumns();
    if (tileCount > 0)
    {
        // The last index has the most digits and both suffixes are equally long, so testing one
        // JPEG name covers all the tiles. With 12 tiles the name tested ends in _11.jpg; 63
        // characters still fit, 64 leave no room for the terminator.
        const std::string longest = MapFile::tileName(m_baseName, tileCount - 1, true);
        if (longest.size() >= MapFormat::kTileNameBufferSize)
        {
            CCLog("map tile picture names too long: %s", longest.c_str());
            CCLog("%s", kMapDataMissing);
            return false;
        }
    }
    m_nTileWidth = file.tileWidth;
    m_nTileHeight = file.tileHeight;
    m_grid.init(file.cellWidth, file.cellHeight, file.rows, file.columns, file.mapWidth,
                file.mapHeight, file.cells.empty() ? NULL : file.cells.data());
    CCLog("WebMap::readBlock mapSize(%d,%d)", static_cast<int>(file.mapWidth),
          static_cast<int>(file.mapHeight));
    // Has to be set before readMasks, which turns the records' y into a height above the map's
    // bottom edge with it.
    setContentSize(CCSize(static_cast<float>(file.mapWidth), static_cast<float>(file.mapHeight)));
    m_nTileRows = file.tileRows();
    m_nTileColumns = file.tileColumns();
    // Masks are cut from the drawn tiles, so a map with an incomplete set gets none and m_pMasks
    // stays null; later loops over it test for that.
    if (setupTiles())
    {
        readMasks(file);
    }
    else
    {
        CCLog("map data error:setup map error");
    }
    // a map with missing tiles still loads
    return true;
}

bool WebMap::setupTiles()
{
    const unsigned count = m_nTileRows * m_nTileColumns;
    if (count < 1)
    {
        return false;
    }
    if (!m_pTiles)
    {
        m_pTiles = CCArray::createWithCapacity(count);
        // The array is created autoreleased; this reference keeps it until the destructor and is
        // separate from the child list's hold on the tiles.
        m_pTiles->retain();
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    bool complete = true;
    for (unsigned row = 0; row < m_nTileRows; ++row)
    {
        for (unsigned column = 0; column < m_nTileColumns; ++column)
        {
            const unsigned index = row * m_nTileColumns + column;
            CCSprite* tile = NULL;
            std::string name = MapFile::tileName(m_baseName, index, true);
            if (files->isFileExist(name.c_str()))
            {
                // JPEG tiles have no alpha: 16 bits a pixel are enough
                const CCTexture2DPixelFormat previous = CCTexture2D::defaultAlphaPixelFormat();
                // The default format is a setting shared by all texture loading, so it is put back
                // right after this tile, even when the tile fails to load.
                CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGB565);
                tile = CCSprite::create(name.c_str());
                CCTexture2D::setDefaultAlphaPixelFormat(previous);
            }
            else
            {
                name = MapFile::tileName(m_baseName, index, false);
                tile = CCSprite::create(name.c_str());
            }
            if (!tile)
            {
                CCLog("map tile picture missing: %s", name.c_str());
                complete = false;
                // The remaining tiles are still loaded. A gap makes later tiles sit at a lower
                // position in m_pTiles than their tile index, so only the tag gives the index.
                continue;
            }
            tile->setAnchorPoint(CCPointZero);
            // Row 0 is the top row while y grows upward: with 3 rows of height 256 it lies at y
            // 512 and row 2 at y 0.
            tile->setPosition(CCPoint(static_cast<float>(column * m_nTileWidth),
                                      static_cast<float>((m_nTileRows - 1 - row) * m_nTileHeight)));
            addChild(tile, 0, static_cast<int>(index));
            m_pTiles->addObject(tile);
        }
    }
    return complete;
}

void WebMap::readMasks(const MapFile& file)
{
    CC_SAFE_RELEASE(m_pMasks);
    m_pMasks = CCArray::createWithCapacity(static_cast<unsigned int>(file.masks.size()));
    m_pMasks->retain();
    // every mask is rendered from the tiles alone, so none joins the map before all are made
    for (const MapMaskRecord& record : file.masks)
    {
        MapMask* mask = MapMask::createWithRecord(record, this);
        // A refused record is left out and the others still load, so m_pMasks can hold fewer masks
        // than the file.
        if (mask)
        {
            m_pMasks->addObject(mask);
        }
    }
    const float height = getContentSize().height;
    const int altitude = MapLayer::getAltitude();
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pMasks, object)
    {
        MapMask* mask = static_cast<MapMask*>(object);
        const int x = static_cast<int>(mask->getPosition().x);
        const int y = static_cast<int>(mask->getPosition().y);
        // The tag packs x above y: (300,450) gives 300 * 65536 + 450 = 19661250. initWithRecord
        // has limited x to 15 bits, which keeps the tag positive, so shifting it right by 16
        // returns x. On a map 600 high this mask gets depth 150 plus the altitude.
        addChild(mask, static_cast<int>(height - mask->getPosition().y + altitude),
                 (x << 16) | (y & 0xFFFF));
    }
}

void WebMap::setMapTranType(int mode)
{
    if (mode < 0 || mode > 3 || mode == m_grid.mirrorMode())
    {
        return;
    }
    // Only the grid, tiles and masks are mirrored here; map objects keep their positions.
    m_grid.setMirrorMode(mode);
    // Each mode places every picture from its unmirrored place (kept in its tag), so the
    // pictures always show what the blocked cells say, whatever mode came before.
    const bool mirrorX = mode & 1;
    const bool mirrorY = mode & 2;
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    for (unsigned int i = 0; m_pTiles && i < m_pTiles->count(); ++i)
    {
        CCSprite* tile = spriteAt(m_pTiles, i);
        const unsigned index = static_cast<unsigned>(tile->getTag());
        // Tiles exist only when rows times columns was at least 1, so the divisor is not zero.
        const unsigned row = index / m_nTileColumns;
        const unsigned column = index % m_nTileColumns;
        tile->setFlipX(mirrorX);
        tile->setFlipY(mirrorY);
        tile->setAnchorPoint(CCPoint(mirrorX ? 1.0f : 0.0f, 0.0f));
        const float x = static_cast<float>(column * m_nTileWidth);
        // A mirrored tile is placed by its right edge: on a map 1000 wide, a tile at x 256 ends at
        // 744. The anchor follows the picture's real width, so a narrower tile still lines up.
        tile->setPosition(
            CCPoint(mirrorX ? width - x : x,
                    static_cast<float>((mirrorY ? row : m_nTileRows - 1 - row) * m_nTileHeight)));
    }
    const int altitude = MapLayer::getAltitude();
    for (unsigned int i = 0; m_pMasks && i < m_pMasks->count(); ++i)
    {
        CCSprite* mask = spriteAt(m_pMasks, i);
        // The array keeps a mask alive after it has left the map, and reorderChild may only be
        // given a child of this node.
        if (mask->getParent() != this)
        {
            continue;
        }
        const int tag = mask->getTag();
        const float x = static_cast<float>(tag >> 16);
        const float y = static_cast<float>(tag & 0xFFFF);
        mask->setFlipX(mirrorX);
        mask->setFlipY(mirrorY);
        mask->setAnchorPoint(CCPoint(mirrorX ? 1.0f : 0.0f, mirrorY ? 1.0f : 0.0f));
        mask->setPosition(CCPoint(mirrorX ? width - x : x, mirrorY ? height - y : y));
        // a mirrored mask sorts by its new bottom edge, as objects do by their feet
        const float bottom = mirrorY ? height - y - mask->getContentSize().height : y;
        // On a map 600 high, a mask 50 high at y 450 has its top edge at 150 and its bottom at 100
        // once mirrored, so its depth goes from 150 to 500, plus the altitude.
        reorderChild(mask, static_cast<int>(height - bottom + altitude));
    }
}

void WebMap::reorderObject(CCNode* object)
{
    MapObject* mapObject = dynamic_cast<MapObject*>(object);
    if (!object)
    {
        return;
    }
    // A node that is not a MapObject sorts with altitude 0. At height 600, a node at y 150 gets
    // 450 and covers one at y 200, which gets 400.
    const int altitude = mapObject ? mapObject->getAltitude() : 0;
    reorderChild(object,
                 static_cast<int>(getContentSize().height - object->getPosition().y + altitude));
}

void WebMap::removeChild(CCNode* child, bool cleanup)
{
    MapObject* object = dynamic_cast<MapObject*>(child);
    if (object && object->getParent() == this)
    {
        // Kept alive while the scripts hear of it: a handler may remove it itself, then the
        // object is no longer ours and is not reported again.
        object->retain();
        MapLayer::sharedMapLayer()->forgetMapObject(object);
        if (object->getParent() == this)
        {
            // Calls the base class directly: going through this override again would report the
            // object to the map layer a second time.
            CCNode::removeChild(object, cleanup);
        }
        object->release();
        return;
    }
    CCNode::removeChild(child, cleanup);
}

void WebMap::applyColorMode(int mode)
{
    CCGLProgram* program = NULL;
    if (mode == 2)
    {
        program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    }
    else if (mode == 1)
    {
        program =
            CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorgray);
    }
    else if (mode != 3)
    {
        return;
    }
    // Either array may be null when tiles were missing; the loop condition skips it.
    CCArray* groups[2] = {m_pTiles, m_pMasks};
    for (CCArray* sprites : groups)
    {
        for (unsigned int i = 0; sprites && i < sprites->count(); ++i)
        {
            CCSprite* sprite = spriteAt(sprites, i);
            if (mode == 3)
            {
                // Sets the sprite's colour and leaves its shader program as it is; modes 1 and 2
                // set the program and leave the colour. A later setColor on the map shows only
                // after mode 3 is applied again.
                sprite->setColor(m_color);
            }
            else if (program)
            {
                sprite->setShaderProgram(program);
            }
        }
    }
}

} // namespace QZRM
