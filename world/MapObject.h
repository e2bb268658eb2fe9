#ifndef WORLD_MAPOBJECT_H
#define WORLD_MAPOBJECT_H

// MapObject: an animated sprite that stands on the map under an id. A cover object sorts its
// depth with the masks and the other cover objects on every move (its foot's height on the
// map plus its altitude); one without cover stands above them all. Its moves and its
// destruction reach the scripts through their handlers.

#include "world/animation/CFSprite.h"

namespace QZRM {

class MapObject : public CFSprite
{
public:
    static MapObject* create(int id);
    virtual ~MapObject();

    virtual int getId() { return m_nId; }
    virtual bool isCover() { return m_bCover; }
    virtual void setCover(bool cover) { m_bCover = cover; }
    virtual int getAltitude() { return m_nAltitude; }
    virtual void setAltitude(int altitude) { m_nAltitude = altitude; }

    // Moves the object, re-sorts its depth on the map (when it has cover) and tells the
    // position handler.
    using CFSprite::setPosition;
    virtual void setPosition(const cocos2d::CCPoint& position);

    void registerScriptReleaseHandler(int handler);
    void unregisterScriptReleaseHandler();
    void registerScriptPositionChangeHandler(int handler);
    void unregisterScriptPositionChangeHandler();

private:
    explicit MapObject(int id);

    int m_nId;
    bool m_bCover;
    int m_nAltitude;
    int m_nReleaseHandler;
    int m_nPositionHandler;
};

} // namespace QZRM

#endif
