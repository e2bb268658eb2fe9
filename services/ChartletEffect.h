#ifndef SERVICES_CHARTLETEFFECT_H
#define SERVICES_CHARTLETEFFECT_H

#include <string>

#include "CCGeometry.h"
#include "CCNode.h"

namespace cocos2d {
class CCDictionary;
class CCSprite;
class CCSpriteBatchNode;
}

namespace QZRM {

// A rectangle filled with one texture that scrolls endlessly in x, y or both, clipped to the
// rectangle: drifting clouds, flowing water, moving backgrounds. The scripts build it from an
// effect settings file, a property list of
//
//   "width", "height"   the rectangle in points (the node's content size)
//   "intervalTime"      seconds between two moves (0: every frame)
//   "speedX", "speedY"  whole points per move (right and up positive; 0 stands still)
//   "textureFileName"   the picture, relative to the settings file's folder
//
// A missing key reads as 0 or an empty name. The tiles are one sprite batch (one draw call):
// one tile when nothing moves, three when one axis moves, nine when both do, each wrapping
// through a window of three rectangle lengths per axis. A texture that cannot be loaded is
// logged and the effect draws nothing.
class ChartletEffect : public cocos2d::CCNode
{
public:
    // The settings file is a resource path (the override directory first).
    static ChartletEffect* create(const char* settingsFile);

    // Always true: unreadable settings give an empty rectangle, a missing picture no tiles.
    bool initWithFile(const char* settingsFile);
    void initWithDictionary(cocos2d::CCDictionary* settings);

    // One move of every tile, on the scheduling interval of the settings.
    virtual void update(float dt);
    // Draws the tiles clipped to the rectangle: the box starts at the node's position in world
    // points and is the content size times the node's own scale (its parents' scale does not
    // count).
    virtual void visit();

    // The clip box of the next draw, in world points.
    cocos2d::CCRect clipBox();

    // The batch holding the tiles; null when the picture could not be loaded.
    cocos2d::CCSpriteBatchNode* getBatch() const { return m_pBatch; }
    const std::string& getSettingsFile() const { return m_strSettingsFile; }
    int getSpeedX() const { return m_nSpeedX; }
    int getSpeedY() const { return m_nSpeedY; }

    // How every effect clips while it draws: push its box (world points) before the tiles and
    // pop it afterwards, so that an enclosing clip still holds during the draw and is back in
    // place after it. The root scene hands the effects the UI's clip-rect stack. Without one
    // (null functions) an effect intersects its box with the scissor it finds and puts that
    // scissor back when it is done.
    typedef void (*ClipPushFunction)(const cocos2d::CCRect& box);
    typedef void (*ClipPopFunction)();
    static void setClipFunctions(ClipPushFunction push, ClipPopFunction pop);

private:
    ChartletEffect();

    cocos2d::CCSprite* addTile(float x, float y);
    void addMovingTiles();
    static float wrapped(float position, int speed, float length);

    cocos2d::CCSpriteBatchNode* m_pBatch;
    std::string m_strSettingsFile;
    int m_nSpeedX;
    int m_nSpeedY;
};

} // namespace QZRM

#endif
