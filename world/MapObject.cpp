#include "world/MapObject.h"

#include "CCLuaEngine.h"
#include "world/MapLayer.h"

USING_NS_CC;

namespace QZRM {

namespace {

void releaseHandler(int& handler)
{
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (handler && engine)
    {
        engine->removeScriptHandler(handler);
    }
    handler = 0;
}

} // namespace

MapObject::MapObject(int id) : m_nId(id), m_bCover(true), m_nAltitude(0), m_nReleaseHandler(0), m_nPositionHandler(0)
{
}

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
    CCLuaEngine* engine = CCLuaEngine::installedEngine();
    if (m_nReleaseHandler && m_eScriptType != kScriptTypeNone && engine)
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
    CCLuaEngine* engine = CCLuaEngine::installedEngine();
    if (m_nPositionHandler && m_eScriptType != kScriptTypeNone && engine)
    {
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
    releaseHandler(m_nReleaseHandler);
}

void MapObject::registerScriptPositionChangeHandler(int handler)
{
    unregisterScriptPositionChangeHandler();
    m_nPositionHandler = handler;
}

void MapObject::unregisterScriptPositionChangeHandler()
{
    releaseHandler(m_nPositionHandler);
}

} // namespace QZRM
