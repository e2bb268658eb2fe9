#ifndef WORLD_ANIMATION_CFSPRITE_H
#define WORLD_ANIMATION_CFSPRITE_H

// CFSprite: a node that shows one ClipFrame at a time (a CFAnimate steps it through an
// animation). The frame is not a child: the sprite draws it inside its own transform, raised
// by the sprite's height, mirrored when turned over, in the sprite's blend function and
// colour, so one frame shared by many sprites is drawn with each one's look in turn. Opacity
// reaches only the frame shown when it is set. Map objects are such sprites.

#include "CCNode.h"
#include "CCProtocols.h"

namespace QZRM {

class ClipFrame;

class CFSprite : public cocos2d::CCNode, public cocos2d::CCRGBAProtocol
{
public:
    static CFSprite* create();

    virtual ~CFSprite();

    // Null shows nothing. The frame's blend function (its draw mode) becomes the sprite's;
    // a frame point other than the last one shown goes to the frame-change handler.
    void setDisplayFrame(ClipFrame* frame);
    ClipFrame* displayFrame() { return m_pDisplayFrame; }

    virtual void draw(void);
    virtual void setRotation(float fRotation);

    // The frame is drawn this far above the sprite's origin.
    void setHeight(float height);
    float getHeight() { return m_fHeight; }
    // The shown frame's own height; 0 without a frame.
    float getFrameHeight();
    // The shown frame's clip box; (0, 0, 0, 0) without a frame.
    virtual cocos2d::CCRect getFrameRect();

    // Used from the next draw until the next frame change.
    void setBlendFunc(GLenum src, GLenum dst);
    cocos2d::ccBlendFunc getBlendFunc() { return m_blendFunc; }

    // CCRGBAProtocol
    virtual void setColor(const cocos2d::ccColor3B& color);
    virtual const cocos2d::ccColor3B& getColor(void);
    virtual GLubyte getOpacity(void);
    virtual void setOpacity(GLubyte opacity);
    // Only while a frame is shown.
    virtual void setOpacityModifyRGB(bool bValue);
    virtual bool isOpacityModifyRGB(void);

    // Mirrored left to right about the sprite's x = 0.
    virtual bool isTurnOver() { return m_bTurnOver; }
    virtual void setTurnOver(bool turnOver) { m_bTurnOver = turnOver; }

    // Whether a point (world coordinates) lies on one of the shown frame's batched clips, as
    // they lie unmirrored and without the height.
    bool isContainerPoint(const cocos2d::CCPoint& point);

    // The handler hears the frame point (x, y) of each newly shown frame whose point differs.
    void registerScriptFrameChangeHandler(int handler);
    void unregisterScriptFrameChangeHandler();
    int getScriptFrameChangeHandler() const { return m_nFrameChangeHandler; }
    const cocos2d::CCPoint& getFramePoint() const { return m_framePoint; }

protected:
    CFSprite();

    bool m_bTurnOver;
    ClipFrame* m_pDisplayFrame;
    cocos2d::ccColor3B m_color;
    GLubyte m_nOpacity;
    bool m_bOpacityModifyRGB;
    cocos2d::ccBlendFunc m_blendFunc;
    int m_nFrameChangeHandler;
    cocos2d::CCPoint m_framePoint;
    float m_fHeight;
};

} // namespace QZRM

#endif
