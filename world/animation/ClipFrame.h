#ifndef WORLD_ANIMATION_CLIPFRAME_H
#define WORLD_ANIMATION_CLIPFRAME_H

// ClipFrame: one frame of an animation, a set of rectangular clips cut from one image, each
// placed, scaled, rotated, flipped and faded on its own. The ordinary clips are the sprites
// of the frame's batch node (its child of tag kBatchNodeTag), drawn in one call in the frame's
// draw mode; overlay ("white") clips are the frame's own children of tag kOverlayTag, drawn
// before the batch in multiply blending and untouched by the frame's colour and opacity. A
// merged frame holds copies of other frames' clips as its own children.

#include "CCNode.h"
#include "CCProtocols.h"

namespace Json {
class Value;
}

namespace cocos2d {
class CCSprite;
class CCTexture2D;
}

class QZSpriteBatchNode;

namespace QZRM {

class ClipFrame : public cocos2d::CCNode, public cocos2d::CCRGBAProtocol
{
public:
    enum {
        kBatchNodeTag = 8888,
        kOverlayTag = 9999,
    };

    // A frame object of an animation file. Null when its image cannot be loaded. Members of
    // the wrong type raise the JSON library's exception: the caller reads the whole file.
    static ClipFrame* createWithJson(const Json::Value& frame);
    // A frame whose batch node draws that texture in the normal mode (the merged frames).
    static ClipFrame* create(cocos2d::CCTexture2D* texture, float delay, unsigned int capacity);

    ClipFrame();
    virtual ~ClipFrame();

    // See createWithJson.
    bool initWithJson(const Json::Value& frame);

    // CCRGBAProtocol: colour and opacity go to the batched clips, and only when they change.
    virtual void setColor(const cocos2d::ccColor3B& color);
    virtual const cocos2d::ccColor3B& getColor(void);
    virtual GLubyte getOpacity(void);
    virtual void setOpacity(GLubyte opacity);
    virtual void setOpacityModifyRGB(bool bValue);
    virtual bool isOpacityModifyRGB(void);

    // In delay units of the animation.
    virtual float getDelay() { return m_fDelay; }
    virtual void setDelay(float delay) { m_fDelay = delay; }
    // The point scripts hear of when a sprite starts to show this frame; files set none.
    virtual const cocos2d::CCPoint& getFramePoint() { return m_framePoint; }
    virtual void setFramePoint(cocos2d::CCPoint point) { m_framePoint = point; }
    virtual float getHeight() { return m_fHeight; }
    virtual void setHeight(float height) { m_fHeight = height; }

    // The ordinary (batched) clip sprites.
    cocos2d::CCArray* getClips();
    QZSpriteBatchNode* getBatchNode() { return m_pBatchNode; }
    int getDrawMode() const { return m_nDrawMode; }

    // Sets the batch node's blend function when it differs.
    void setBlendFunc(GLenum src, GLenum dst);
    // The batch node's blend function (the frame's own without one).
    cocos2d::ccBlendFunc getBlendFunc();

    // The box of the batched clips in frame coordinates; (0, 0, 0, 0) without any.
    const cocos2d::CCRect& getFrameRect() { return m_frameRect; }
    void updateFrameRect();

    // A new sprite drawing the same piece of the same texture in the same place and look
    // (autoreleased), with the default tag.
    static cocos2d::CCSprite* cloneClip(cocos2d::CCSprite* clip);
    // Copies of the sprites become the frame's own children, each with its z order and tag.
    void addClipCopies(cocos2d::CCArray* clips);

    // The batched clips and the first overlay clip, copied, with the same delay, height,
    // frame rect, program and blend function. Not autoreleased.
    virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* pZone);

private:
    bool addClipFromJson(const Json::Value& clip, const std::string& imageName, bool cut);
    static cocos2d::CCSprite* createClipSprite(const Json::Value& clip,
                                               const std::string& imageName, bool cut);

    float m_fDelay;
    cocos2d::CCPoint m_framePoint;
    float m_fHeight;
    cocos2d::CCRect m_frameRect;
    cocos2d::ccBlendFunc m_blendFunc;
    cocos2d::ccColor3B m_color;
    GLubyte m_nOpacity;
    bool m_bOpacityModifyRGB;
    int m_nDrawMode;
    QZSpriteBatchNode* m_pBatchNode;
};

} // namespace QZRM

#endif
