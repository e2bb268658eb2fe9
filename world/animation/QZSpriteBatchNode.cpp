/*
 * Draws a batch of sprites from one texture in a single call, with the look chosen by a mode
 * number. Both factories allocate a node, run the matching initialiser and either autorelease the
 * node or delete it and return null. Loading by file name ends in the texture initialiser, which
 * builds the atlas, settles the blend function and applies the mode on top. At draw time the
 * children refresh their quads in that atlas before it is sent to GL.
 */
#include "world/animation/QZSpriteBatchNode.h"

#include "CCArray.h"
#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"

USING_NS_CC;

namespace {

// The program and the blend function (none: unchanged) of each draw mode.
struct DrawModeLook
{
    // A shader cache key, looked up anew at each mode change, so this table holds no program
    // itself.
    const char* programKey;
    bool setsBlend;
    ccBlendFunc blend;
};

// Modes that only swap the program return false for setsBlend, and their {0, 0} pair is a filler
// that setMode does not read. An unknown mode gets the plain program instead of failing.
DrawModeLook lookOfMode(int mode)
{
    switch (mode)
    {
    case QZSpriteBatchNode::kDrawModeTransparent:
        return {kCCShader_PositionTextureColortransparent, false, {0, 0}};
    case QZSpriteBatchNode::kDrawModeMultiply:
        return {kCCShader_PositionTextureColor, true, {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA}};
    case QZSpriteBatchNode::kDrawModeDestinationAlpha:
        return {kCCShader_PositionTextureColor, true, {GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA}};
    case QZSpriteBatchNode::kDrawModeAlphaAtlas:
        return {kCCShader_PositionTextureColor_etc, false, {0, 0}};
    case QZSpriteBatchNode::kDrawModeInverseColour:
        return {kCCShader_PositionTextureColor, true, {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR}};
    default:
        return {kCCShader_PositionTextureColor, false, {0, 0}};
    }
}

} // namespace

QZSpriteBatchNode* QZSpriteBatchNode::create(const char* file, unsigned int capacity, int mode)
{
    QZSpriteBatchNode* node = new QZSpriteBatchNode();
    if (node->initWithFile(file, capacity, mode))
    {
        node->autorelease();
        return node;
    }
    delete node;
    return NULL;
}

QZSpriteBatchNode* QZSpriteBatchNode::createWithTexture(CCTexture2D* texture, unsigned int capacity,
                                                        int mode)
{
    QZSpriteBatchNode* node = new QZSpriteBatchNode();
    if (node->initWithTexture(texture, capacity, mode))
    {
        node->autorelease();
        return node;
    }
    delete node;
    return NULL;
}

QZSpriteBatchNode::QZSpriteBatchNode() {}

bool QZSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned int capacity, int mode)
{
    // The premultiplied-alpha pair is only a starting value: updateBlendFunc may replace it to
    // suit the texture, so it has to be set first.
    m_blendFunc.src = GL_ONE;
    m_blendFunc.dst = GL_ONE_MINUS_SRC_ALPHA;

    // Frees the atlas of an earlier initialisation, which the next assignment would otherwise
    // leak.
    CC_SAFE_RELEASE_NULL(m_pobTextureAtlas);
    m_pobTextureAtlas = new CCTextureAtlas();
    if (!m_pobTextureAtlas->initWithTexture(texture,
                                            capacity ? capacity : kDefaultSpriteBatchCapacity))
    {
        // Leaves a null atlas behind, which draw tests for before touching it.
        CC_SAFE_RELEASE_NULL(m_pobTextureAtlas);
        return false;
    }
    // Reads the atlas's texture, so it must follow the atlas's creation; setMode comes after it so
    // that a mode's own blend function is the one that stays.
    updateBlendFunc();
    setMode(mode);

    // a node initialised again keeps its children (they are its batched sprites)
    if (!m_pChildren)
    {
        // The array comes autoreleased, so the node takes its own reference to keep it past the
        // current pool.
        m_pChildren = CCArray::createWithCapacity(capacity);
        m_pChildren->retain();
    }
    CC_SAFE_RELEASE(m_pobDescendants);
    m_pobDescendants = CCArray::createWithCapacity(capacity);
    m_pobDescendants->retain();
    return true;
}

bool QZSpriteBatchNode::initWithFile(const char* file, unsigned int capacity, int mode)
{
    CCTexture2D* texture = file ? CCTextureCache::sharedTextureCache()->addImage(file) : NULL;
    if (!texture)
    {
        CCLog("QZSpriteBatchNode::initWithFile texture is null file name is %s",
              file ? file : "(null)");
        return false;
    }
    return initWithTexture(texture, capacity, mode);
}

void QZSpriteBatchNode::setMode(int mode)
{
    DrawModeLook look = lookOfMode(mode);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(look.programKey));
    if (look.setsBlend)
    {
        setBlendFunc(look.blend);
    }
}

void QZSpriteBatchNode::draw(void)
{
    if (!m_pobTextureAtlas || m_pobTextureAtlas->getTotalQuads() == 0)
    {
        return;
    }
    // Binds the node's program and its matrix uniforms; the draw call below relies on both.
    CC_NODE_DRAW_SETUP();
    // the clips write their quads; the loop stops at the first empty slot
    CCObject* child = NULL;
    CCARRAY_FOREACH(m_pChildren, child)
    {
        ((CCSprite*)child)->updateTransform();
    }
    ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    m_pobTextureAtlas->drawQuads();
}
