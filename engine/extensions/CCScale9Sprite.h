#ifndef __CCScale9Sprite_H__
#define __CCScale9Sprite_H__

#include "CCNode.h"
#include "CCProtocols.h"
#include "ExtensionMacros.h"

NS_CC_BEGIN
class CCSprite;
class CCSpriteBatchNode;
class CCSpriteFrame;
NS_CC_END

NS_CC_EXT_BEGIN

/** A nine-patch sprite: the image is cut into a 3x3 grid by its cap insets; resizing keeps the
 *  corners, stretches the edges along their length and the centre both ways.
 *
 *  The cap insets give the stretchable centre as a rectangle in the sprite rectangle's own
 *  coordinates (origin at its top left). The zero rectangle means "the middle third both ways". */
class CCScale9Sprite : public CCNode, public CCRGBAProtocol
{
public:
    CCScale9Sprite();
    virtual ~CCScale9Sprite();

public:
    /** The size of the sprite rectangle the patches were cut from. */
    CC_SYNTHESIZE_READONLY(CCSize, m_originalSize, OriginalSize);
    /** The size to draw at: the content size. */
    CC_PROPERTY(CCSize, m_preferredSize, PreferredSize);
    CC_PROPERTY(CCRect, m_capInsets, CapInsets);
    /** Insets from each edge; together they define the cap insets (all 0: the default thirds). */
    CC_PROPERTY(float, m_insetLeft, InsetLeft);
    CC_PROPERTY(float, m_insetTop, InsetTop);
    CC_PROPERTY(float, m_insetRight, InsetRight);
    CC_PROPERTY(float, m_insetBottom, InsetBottom);

protected:
    bool m_bSpritesGenerated;
    CCRect m_spriteRect;
    bool m_bSpriteFrameRotated;
    CCRect m_capInsetsInternal;
    bool m_positionsAreDirty;

    CCSpriteBatchNode* m_scale9Image;
    CCSprite* _topLeft;
    CCSprite* _top;
    CCSprite* _topRight;
    CCSprite* _left;
    CCSprite* _centre;
    CCSprite* _right;
    CCSprite* _bottomLeft;
    CCSprite* _bottom;
    CCSprite* _bottomRight;

    bool m_bIsOpacityModifyRGB;
    GLubyte m_cOpacity;
    ccColor3B m_tColor;

    void updateCapInset();
    void updatePositions();
    // The end of every init: anchored at the centre, the patches laid out at the next draw.
    void placeByCentre();
    // updateWithBatchNode, the patches taking what they can of the model's (which may be null).
    bool cutPatches(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated, CCRect capInsets,
                    CCScale9Sprite* model);

public:
    virtual void setContentSize(const CCSize& size);
    virtual void visit();

    virtual bool init();

    virtual bool initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated,
                                   CCRect capInsets);
    virtual bool initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, CCRect capInsets);
    /** As the one above, beside a nine-patch of the same texture (a copy beside its original):
     *  a patch cut from the piece the model's patch shows takes the model's texture
     *  coordinates instead of working them out again. */
    virtual bool initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, CCRect capInsets,
                                   CCScale9Sprite* model);

    /** From an image file; rect is the part of the image to use (zero: all of it).
     *  Fails when the image cannot be loaded. */
    virtual bool initWithFile(const char* file, CCRect rect, CCRect capInsets);
    static CCScale9Sprite* create(const char* file, CCRect rect, CCRect capInsets);

    virtual bool initWithFile(const char* file, CCRect rect);
    static CCScale9Sprite* create(const char* file, CCRect rect);

    virtual bool initWithFile(CCRect capInsets, const char* file);
    static CCScale9Sprite* create(CCRect capInsets, const char* file);

    virtual bool initWithFile(const char* file);
    static CCScale9Sprite* create(const char* file);

    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets);

    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* spriteFrame);

    virtual bool initWithSpriteFrameName(const char* spriteFrameName, CCRect capInsets);
    static CCScale9Sprite* createWithSpriteFrameName(const char* spriteFrameName, CCRect capInsets);

    virtual bool initWithSpriteFrameName(const char* spriteFrameName);
    static CCScale9Sprite* createWithSpriteFrameName(const char* spriteFrameName);

    /** A new nine-patch on the same image and sprite rectangle with other cap insets. */
    CCScale9Sprite* resizableSpriteWithCapInsets(CCRect capInsets);

    static CCScale9Sprite* create();

    // CCRGBAProtocol: colour and opacity go to all nine patches.
    virtual void setOpacityModifyRGB(bool bValue);
    virtual bool isOpacityModifyRGB(void);
    virtual void setOpacity(GLubyte opacity);
    virtual GLubyte getOpacity();
    virtual void setColor(const ccColor3B& color);
    virtual const ccColor3B& getColor();

    /** Cuts the patches again from a batch node's texture. */
    virtual bool updateWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated,
                                     CCRect capInsets);

    virtual void setSpriteFrame(CCSpriteFrame* spriteFrame);

    /** The batch node that draws the nine patches (NULL before an image is set). */
    CCSpriteBatchNode* getBatchNode() const { return m_scale9Image; }
    /** The patch sprites in row order from the top left (NULL before an image is set). */
    CCSprite* getPatch(int row, int column) const;
};

NS_CC_EXT_END

#endif
