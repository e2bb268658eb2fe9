/*
 * Reports a map object's moves and its end to the scripts and keeps its depth current. A move runs
 * in a fixed order: the sprite's position, then the map's sorting for a cover object, then the
 * position handler, so the script hears of a finished move. A handler is kept as an int, with 0
 * for none, and the old one is released when another is registered or the object is destroyed.
 */
#include "world/MapObject.h"

#include "CCLuaEngine.h"
#include "ui/UIScriptEvents.h"
#include "world/MapLayer.h"

USING_NS_CC;

namespace QZRM {

MapObject::MapObject(int id)
    : m_nId(id)
    , m_bCover(true)
    , m_nAltitude(0)
    , m_nReleaseHandler(0)
    , m_nPositionHandler(0)
{}

MapObject* MapObject::create(int id)
{
    MapObject* object = new MapObject(id);
    if (!object->init())
    {
        delete object;
        return NULL;
    }
    object->autorelease();
    return object;
}

MapObject::~MapObject()
{
    // The release event goes out before the handlers are released, since the call still needs the
    // one in m_nReleaseHandler.
    CCLuaEngine* engine = UIScriptEvents::engineFor(m_eScriptType);
    if (m_nReleaseHandler && engine)
    {
        // the engine hands the handler this object's box emptied: it is no longer alive
        engine->executeMapObjectReleaseEvent(this, m_nReleaseHandler);
    }
    unregisterScriptReleaseHandler();
    unregisterScriptPositionChangeHandler();
    CCNode::cleanup();
}

void MapObject::setPosition(const CCPoint& position)
{
    CFSprite::setPosition(position);
    if (m_bCover)
    {
        // the map keeps the new depth in the object, for a later addChild as well
        MapLayer::sharedMapLayer()->reorderMapObject(this);
    }
    CCLuaEngine* engine = UIScriptEvents::engineFor(m_eScriptType);
    if (m_nPositionHandler && engine)
    {
        // The handler gets a pointer to a local copy, good only for the length of the call.
        const CCPoint reported = position;
        engine->executeMapObjectPositionEvent(this, m_nPositionHandler, &reported);
    }
}

void MapObject::registerScriptReleaseHandler(int handler)
{
    unregisterScriptReleaseHandler();
    m_nReleaseHandler = handler;
}

void MapObject::unregisterScriptReleaseHandler()
{
    UIScriptEvents::releaseHandler(m_nReleaseHandler);
}

void MapObject::registerScriptPositionChangeHandler(int handler)
{
    unregisterScriptPositionChangeHandler();
    m_nPositionHandler = handler;
}

void MapObject::unregisterScriptPositionChangeHandler()
{
    UIScriptEvents::releaseHandler(m_nPositionHandler);
}

} // namespace QZRM
