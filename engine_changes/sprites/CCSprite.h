#ifndef __SPRITE_NODE_CCSPRITE_H__
#define __SPRITE_NODE_CCSPRITE_H__

#include <string>
#include "CCNode.h"
#include "CCProtocols.h"
#include "CCTextureAtlas.h"
#include "ccTypes.h"

NS_CC_BEGIN

class CCSpriteBatchNode;
class CCSpriteFrame;
class CCAnimation;
class CCRect;
class CCPoint;
class CCSize;
class CCTexture2D;
struct transformValues_;

#define CCSpriteIndexNotInitialized 0xffffffff

// A textured quad. Drawn alone with its own draw call, or, when its parent is a
// CCSpriteBatchNode, as one quad of the batch node's atlas (then updateTransform writes
// the quad into the atlas and the sprite itself draws nothing).
class CC_DLL CCSprite : public CCNode, public CCTextureProtocol, public CCRGBAProtocol
{
public:
    static CCSprite* create();
    static CCSprite* createWithTexture(CCTexture2D* pTexture);
    static CCSprite* createWithTexture(CCTexture2D* pTexture, const CCRect& rect);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* pSpriteFrame);
    // The frame is looked up in CCSpriteFrameCache.
    static CCSprite* createWithSpriteFrameName(const char* pszSpriteFrameName);
    // The texture is loaded through CCTextureCache; null when it cannot be.
    static CCSprite* create(const char* pszFileName);
    // bCutFrame: the sprite's texture coordinates are inset (see setCutFrame) from the start.
    static CCSprite* create(const char* pszFileName, const CCRect& rect, bool bCutFrame = false);

    CCSprite(void);
    virtual ~CCSprite(void);

    virtual bool init(void);
    virtual bool initWithTexture(CCTexture2D* pTexture);
    virtual bool initWithTexture(CCTexture2D* pTexture, const CCRect& rect);
    // rect in points; rotated: the rectangle is stored turned by 90 degrees clockwise.
    virtual bool initWithTexture(CCTexture2D* pTexture, const CCRect& rect, bool rotated);
    // As initWithTexture with the other sprite's texture, rectangle and rotation, taking the
    // texture coordinates the other worked out for them instead of working them out again
    // (they are worked out when the other shows its rectangle flipped or cut). The other's
    // coordinates must be those of its texture: a nine-patch's patches, whose texture never
    // changes, always are.
    virtual bool initWithTextureRectOf(CCSprite* other);
    virtual bool initWithSpriteFrame(CCSpriteFrame* pSpriteFrame);
    virtual bool initWithSpriteFrameName(const char* pszSpriteFrameName);
    virtual bool initWithFile(const char* pszFilename);
    virtual bool initWithFile(const char* pszFilename, const CCRect& rect);

    // CCNode (the other overloads stay visible)
    using CCNode::removeChild;
    using CCNode::setPosition;
    virtual void draw(void);
    // Plain sprites after this one among the siblings that would draw as it does (the same
    // texture, program, blending and kind of vertex colours) draw with it in one call, each
    // quad placed by its own transform, in the siblings' order.
    virtual unsigned int visitAmongSiblings(ccArray* siblings, unsigned int index);
    virtual void removeChild(CCNode* pChild, bool bCleanup);
    virtual void removeAllChildrenWithCleanup(bool bCleanup);
    virtual void reorderChild(CCNode* pChild, int zOrder);
    virtual void addChild(CCNode* pChild);
    virtual void addChild(CCNode* pChild, int zOrder);
    virtual void addChild(CCNode* pChild, int zOrder, int tag);
    virtual void sortAllChildren();
    virtual void setScale(float fScale);
    virtual void setVertexZ(float fVertexZ);
    virtual void setAnchorPoint(const CCPoint& anchor);
    virtual void ignoreAnchorPointForPosition(bool value);
    virtual void setVisible(bool bVisible);
    virtual void setPosition(const CCPoint& pos);
    virtual void setRotation(float fRotation);
    virtual void setSkewX(float sx);
    virtual void setSkewY(float sy);
    virtual void setScaleX(float fScaleX);
    virtual void setScaleY(float fScaleY);

    // Marks this sprite and its batched descendants for an atlas update.
    virtual void setDirtyRecursively(bool bValue);

    // CCRGBAProtocol
    virtual void setColor(const ccColor3B& color3);
    virtual const ccColor3B& getColor(void);
    virtual void setOpacity(GLubyte opacity);
    virtual GLubyte getOpacity(void);
    virtual void setOpacityModifyRGB(bool bValue);
    virtual bool isOpacityModifyRGB(void);

    // CCTextureProtocol
    virtual void setTexture(CCTexture2D* texture);
    virtual CCTexture2D* getTexture(void);
    inline void setBlendFunc(ccBlendFunc blendFunc) { m_sBlendFunc = blendFunc; }
    inline ccBlendFunc getBlendFunc(void) { return m_sBlendFunc; }

    // Cut frames sample their rectangle inset by half the process-wide inset (in texels) on
    // every side, so that a frame of an atlas never picks up its neighbours' texels under
    // linear filtering; with an inset of 1 the edges fall on the centres of the outer texels.
    virtual bool isCutFrame(void);
    virtual void setCutFrame(bool bCutFrame);
    // The inset of every cut frame, in texels (1 until changed). Frames take it when their
    // texture coordinates are next set.
    static void setCutFrameConfigValue(float fInset);
    static float getCutFrameConfigValue(void);

    // Batched sprites: writes the sprite's quad, in the batch node's space, into the atlas.
    virtual void updateTransform(void);

    virtual CCSpriteBatchNode* getBatchNode(void);
    // Null makes the sprite draw itself again.
    virtual void setBatchNode(CCSpriteBatchNode* pobSpriteBatchNode);

    virtual void setDisplayFrame(CCSpriteFrame* pNewFrame);
    virtual bool isFrameDisplayed(CCSpriteFrame* pFrame);
    // A new frame of the texture and rectangle now shown (autoreleased).
    virtual CCSpriteFrame* displayFrame(void);
    // Frame frameIndex of the animation named in CCAnimationCache.
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);

    // The white value of an animation clip (0 at construction): the animation frame reader
    // makes a clip with a non-zero value an overlay drawn outside the frame's batch.
    virtual int getWhite(void) { return m_nWhite; }
    virtual void setWhite(int nWhite) { m_nWhite = nWhite; }

    inline virtual bool isDirty(void) { return m_bDirty; }
    inline virtual void setDirty(bool bDirty) { m_bDirty = bDirty; }

    inline ccV3F_C4B_T2F_Quad getQuad(void) { return m_sQuad; }
    // The quad itself, for the batch node to copy into its atlas.
    inline ccV3F_C4B_T2F_Quad* quadAddress(void) { return &m_sQuad; }
    inline bool isTextureRectRotated(void) { return m_bRectRotated; }
    inline unsigned int getAtlasIndex(void) { return m_uAtlasIndex; }
    inline void setAtlasIndex(unsigned int uAtlasIndex) { m_uAtlasIndex = uAtlasIndex; }
    // In points.
    inline const CCRect& getTextureRect(void) { return m_obRect; }
    inline CCTextureAtlas* getTextureAtlas(void) { return m_pobTextureAtlas; }
    inline void setTextureAtlas(CCTextureAtlas* pobTextureAtlas)
    {
        m_pobTextureAtlas = pobTextureAtlas;
    }
    // Offset of the trimmed rectangle inside the untrimmed frame, in points.
    inline const CCPoint& getOffsetPosition(void) { return m_obOffsetPosition; }

    // Sets up the drawing of quads of the texture through the program with the blend function:
    // the program they are drawn through in use, with the model-view-projection matrix, and the
    // blend function for their source. When the program is the default textured one, which
    // multiplies vertex colour and texel, vertex colours all of opaque white draw through the
    // plain textured program instead (the texel alone, the same product by one with less work
    // for the rasterizer), and an opaque texture under opaque vertex colours gives every
    // fragment alpha 1, which ccGLBlendFuncForSource draws without blending. Returns the
    // program in use.
    static CCGLProgram* prepareQuadsDraw(CCTexture2D* pTexture, CCGLProgram* pProgram,
                                         const ccBlendFunc& blendFunc,
                                         const ccV3F_C4B_T2F_Quad* pQuads, unsigned int uCount);

    bool isFlipX(void);
    void setFlipX(bool bFlipX);
    bool isFlipY(void);
    void setFlipY(bool bFlipY);

    // rect in points; the content size becomes the rect's size.
    virtual void setTextureRect(const CCRect& rect);
    virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    virtual void setVertexRect(const CCRect& rect);

protected:
    void updateColor(void);
    virtual void setTextureCoords(CCRect rect);
    // Everything initWithTexture sets before the texture rectangle, the quad's clearing apart.
    void prepareTexture(CCTexture2D* pTexture);
    // The offset of the texture rectangle in the content and, unbatched, the quad's corners.
    void placeTextureRect();
    // The texture coordinates are the texture's own for the rectangle, unflipped and uncut.
    bool hasOwnTextureCoords();
    virtual void updateBlendFunc(void);
    // A sprite that draws its quad alone, placed by its transform only: it can join a run.
    bool drawsInRuns();
    // This sprite's draw call would set the texture, program, blending and GL state that the
    // first of a run's sets (the vertex colours' part is the run's to compare).
    bool drawsLike(CCSprite* first);
    // The shown sprites of siblings from..end (first among them this one) in one draw call.
    void drawRun(ccArray* siblings, unsigned int from, unsigned int end, unsigned int shown);
    virtual void setReorderChildDirtyRecursively(void);
    virtual void setDirtyIfBatched();

    // Batched state
    CCTextureAtlas* m_pobTextureAtlas;
    unsigned int m_uAtlasIndex;
    CCSpriteBatchNode* m_pobBatchNode;
    bool m_bDirty;
    bool m_bRecursiveDirty;
    bool m_bHasChildren;
    bool m_bShouldBeHidden;
    CCAffineTransform m_transformToBatch;

    // Own drawing
    ccBlendFunc m_sBlendFunc;
    CCTexture2D* m_pobTexture;

    // Frame
    CCRect m_obRect;
    bool m_bRectRotated;
    CCPoint m_obOffsetPosition;
    CCPoint m_obUnflippedOffsetPositionFromCenter;

    ccV3F_C4B_T2F_Quad m_sQuad;

    // Colour
    bool m_bOpacityModifyRGB;
    GLubyte m_nOpacity;
    ccColor3B m_sColor;
    ccColor3B m_sColorUnmodified;

    bool m_bFlipX;
    bool m_bFlipY;
    bool m_bCutFrame;
    int m_nWhite;
};

NS_CC_END

#endif
