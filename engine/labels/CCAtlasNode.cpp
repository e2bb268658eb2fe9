/*
 * Draws the first m_uQuadsToDraw quads of a texture atlas, tinted by one uniform colour. Setup
 * loads the texture, works out the tile grid in pixels, and derives the blend function and the
 * opacity-modifies-colour flag from whether the texture is premultiplied. Filling the quads is
 * left to subclasses. The colour is held twice, once as the caller gave it and once as draw sends
 * it, and the setters keep the two in step.
 */
#include "CCAtlasNode.h"

#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "CCTextureAtlas.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

NS_CC_BEGIN

CCAtlasNode::CCAtlasNode()
    : m_uItemsPerRow(0)
    , m_uItemsPerColumn(0)
    , m_uItemWidth(0)
    , m_uItemHeight(0)
    , m_tColorUnmodified(ccWHITE)
    , m_pTextureAtlas(NULL)
    , m_bIsOpacityModifyRGB(false)
    , m_uQuadsToDraw(0)
    , m_nUniformColor(-1)
    , m_cOpacity(255)
    , m_tColor(ccWHITE)
{
    m_tBlendFunc.src = CC_BLEND_SRC;
    m_tBlendFunc.dst = CC_BLEND_DST;
}

CCAtlasNode::~CCAtlasNode()
{
    CC_SAFE_RELEASE(m_pTextureAtlas);
}

// Returns an autoreleased node, so the caller must retain it or add it to a parent to keep it.
CCAtlasNode* CCAtlasNode::create(const char* tile, unsigned int tileWidth, unsigned int tileHeight,
                                 unsigned int itemsToRender)
{
    CCAtlasNode* node = new CCAtlasNode();
    if (node->initWithTileFile(tile, tileWidth, tileHeight, itemsToRender))
    {
        node->autorelease();
        return node;
    }
    delete node;
    return NULL;
}

bool CCAtlasNode::initWithTileFile(const char* tile, unsigned int tileWidth,
                                   unsigned int tileHeight, unsigned int itemsToRender)
{
    float scale = CC_CONTENT_SCALE_FACTOR();
    // Points become pixels here: a 16 point tile at scale factor 2 is 32 pixels wide.
    m_uItemWidth = (unsigned int)(tileWidth * scale);
    m_uItemHeight = (unsigned int)(tileHeight * scale);
    // calculateMaxItems divides by both sizes, and the casts above can round a small tile down to
    // 0 when the scale is below 1.
    if (m_uItemWidth == 0 || m_uItemHeight == 0)
    {
        CCLog("cocos2d: CCAtlasNode: tiles need a size");
        return false;
    }
    m_cOpacity = 255;
    m_tColor = m_tColorUnmodified = ccWHITE;
    m_bIsOpacityModifyRGB = true;
    m_tBlendFunc.src = CC_BLEND_SRC;
    m_tBlendFunc.dst = CC_BLEND_DST;

    CCTextureAtlas* atlas = tile ? CCTextureAtlas::create(tile, itemsToRender) : NULL;
    if (!atlas)
    {
        CCLog("cocos2d: Could not initialize CCAtlasNode. Invalid Texture.");
        return false;
    }
    // The atlas is stored first because the next three calls read its texture through
    // m_pTextureAtlas.
    setTextureAtlas(atlas);
    updateBlendFunc();
    updateOpacityModifyRGB();
    calculateMaxItems();
    m_uQuadsToDraw = itemsToRender;

    setShaderProgram(
        CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture_uColor));
    m_nUniformColor =
        getShaderProgram() ? getShaderProgram()->getUniformLocationForName("u_color") : -1;
    return true;
}

void CCAtlasNode::calculateMaxItems()
{
    // Both divisions round down, so a partial tile at the edge does not count: 100 pixels hold 3
    // tiles of 32.
    const CCSize& size = m_pTextureAtlas->getTexture()->getContentSizeInPixels();
    m_uItemsPerColumn = (unsigned int)(size.height / m_uItemHeight);
    m_uItemsPerRow = (unsigned int)(size.width / m_uItemWidth);
}

void CCAtlasNode::updateAtlasValues() {}

void CCAtlasNode::draw(void)
{
    if (!m_pTextureAtlas || m_uQuadsToDraw == 0)
    {
        return;
    }
    CC_NODE_DRAW_SETUP();
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    GLfloat colors[4] = {m_tColor.r / 255.0f, m_tColor.g / 255.0f, m_tColor.b / 255.0f,
                         m_cOpacity / 255.0f};
    getShaderProgram()->setUniformLocationWith4fv(m_nUniformColor, colors, 1);
    m_pTextureAtlas->drawNumberOfQuads(m_uQuadsToDraw, 0);
}

const ccColor3B& CCAtlasNode::getColor()
{
    // With the flag on, m_tColor is already scaled by the opacity, so the caller gets back the
    // colour it set.
    return m_bIsOpacityModifyRGB ? m_tColorUnmodified : m_tColor;
}

void CCAtlasNode::setColor(const ccColor3B& color3)
{
    m_tColor = m_tColorUnmodified = color3;
    if (m_bIsOpacityModifyRGB)
    {
        // Integer scaling: a channel of 200 at opacity 128 becomes 200 * 128 / 255 = 100.
        m_tColor.r = (GLubyte)(color3.r * m_cOpacity / 255);
        m_tColor.g = (GLubyte)(color3.g * m_cOpacity / 255);
        m_tColor.b = (GLubyte)(color3.b * m_cOpacity / 255);
    }
}

GLubyte CCAtlasNode::getOpacity()
{
    return m_cOpacity;
}

void CCAtlasNode::setOpacity(GLubyte opacity)
{
    m_cOpacity = opacity;
    // Premultiplied textures need the colour scaled with the opacity.
    if (m_bIsOpacityModifyRGB)
    {
        // Scaling restarts from the unmodified colour, so fading to 0 and back to 255 restores it
        // without loss.
        setColor(m_tColorUnmodified);
    }
}

void CCAtlasNode::setOpacityModifyRGB(bool bValue)
{
    // Copied before the flag changes, because getColor picks its field by that flag; setColor then
    // rebuilds m_tColor under the new setting.
    ccColor3B oldColor = getColor();
    m_bIsOpacityModifyRGB = bValue;
    setColor(oldColor);
}

bool CCAtlasNode::isOpacityModifyRGB()
{
    return m_bIsOpacityModifyRGB;
}

void CCAtlasNode::updateOpacityModifyRGB()
{
    m_bIsOpacityModifyRGB = m_pTextureAtlas->getTexture()->hasPremultipliedAlpha();
}

ccBlendFunc CCAtlasNode::getBlendFunc()
{
    return m_tBlendFunc;
}

void CCAtlasNode::setBlendFunc(ccBlendFunc blendFunc)
{
    m_tBlendFunc = blendFunc;
}

void CCAtlasNode::updateBlendFunc()
{
    // Straight alpha needs the source multiplied by its alpha while blending. For a premultiplied
    // texture the current function is left as it is.
    if (!m_pTextureAtlas->getTexture()->hasPremultipliedAlpha())
    {
        m_tBlendFunc.src = GL_SRC_ALPHA;
        m_tBlendFunc.dst = GL_ONE_MINUS_SRC_ALPHA;
    }
}

CCTexture2D* CCAtlasNode::getTexture()
{
    return m_pTextureAtlas ? m_pTextureAtlas->getTexture() : NULL;
}

void CCAtlasNode::setTexture(CCTexture2D* texture)
{
    if (!m_pTextureAtlas)
    {
        return;
    }
    m_pTextureAtlas->setTexture(texture);
    updateBlendFunc();
    updateOpacityModifyRGB();
}

CCTextureAtlas* CCAtlasNode::getTextureAtlas()
{
    return m_pTextureAtlas;
}

void CCAtlasNode::setTextureAtlas(CCTextureAtlas* atlas)
{
    // Retaining before releasing keeps the atlas alive when it is the one already held.
    CC_SAFE_RETAIN(atlas);
    CC_SAFE_RELEASE(m_pTextureAtlas);
    m_pTextureAtlas = atlas;
}

unsigned int CCAtlasNode::getQuadsToDraw()
{
    return m_uQuadsToDraw;
}

void CCAtlasNode::setQuadsToDraw(unsigned int quadsToDraw)
{
    m_uQuadsToDraw = quadsToDraw;
}

NS_CC_END
