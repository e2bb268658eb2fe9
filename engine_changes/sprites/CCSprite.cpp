/*
 * Shows a rectangle of a texture as one quad, drawn by the sprite itself or through a batch node's
 * atlas. Initialisers reset the state in prepareTexture, then lay out size, offset, texture
 * coordinates and vertices in m_sQuad. Unbatched, the quad stays in the sprite's own space, and
 * draw, or drawRun for like neighbours, sends it to GL. Batched, a change of place marks the
 * sprite dirty, and updateTransform later writes the corners in the batch node's space and copies
 * the quad into the atlas, parents before children. Whether m_pobBatchNode is set decides between
 * the two paths.
 */
#include "CCSprite.h"

#include <stddef.h>
#include <string.h>

#include <typeinfo>
#include <vector>

#include "CCAnimation.h"
#include "CCAnimationCache.h"
#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCPointExtension.h"
#include "CCShaderCache.h"
#include "CCSpriteBatchNode.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "kazmath/GL/matrix.h"

NS_CC_BEGIN

// An unbatched sprite's quad in its own space: the rectangle's size placed at the offset.
static void setQuadVertices(ccV3F_C4B_T2F_Quad& quad, const CCPoint& offset, const CCSize& size)
{
    // Here y grows upwards, so the top corners take the larger y, whereas setTextureCoords gives
    // them the smaller texture y. Offset (2, 3) with size 10 by 4 spans (2, 3) to (12, 7).
    float x1 = offset.x;
    float y1 = offset.y;
    float x2 = x1 + size.width;
    float y2 = y1 + size.height;
    quad.bl.vertices = vertex3(x1, y1, 0);
    quad.br.vertices = vertex3(x2, y1, 0);
    quad.tl.vertices = vertex3(x1, y2, 0);
    quad.tr.vertices = vertex3(x2, y2, 0);
}

static void setQuadColors(ccV3F_C4B_T2F_Quad& quad, const ccColor4B& color)
{
    quad.bl.colors = color;
    quad.br.colors = color;
    quad.tl.colors = color;
    quad.tr.colors = color;
}

// A new sprite starts with one reference, which autorelease hands to the pool: a caller who keeps
// the sprite must retain it or add it to a parent. After a failed init no pool knows the sprite
// yet, so it is deleted directly and NULL returned. The other create functions work the same way.
CCSprite* CCSprite::createWithTexture(CCTexture2D* pTexture)
{
    CCSprite* sprite = new CCSprite();
    if (sprite->initWithTexture(pTexture))
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return NULL;
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* pTexture, const CCRect& rect)
{
    CCSprite* sprite = new CCSprite();
    if (sprite->initWithTexture(pTexture, rect))
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return NULL;
}

CCSprite* CCSprite::create(const char* pszFileName)
{
    CCSprite* sprite = new CCSprite();
    if (sprite->initWithFile(pszFileName))
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return NULL;
}

CCSprite* CCSprite::create(const char* pszFileName, const CCRect& rect, bool bCutFrame)
{
    CCSprite* sprite = new CCSprite();
    // before the texture coordinates are first computed
    sprite->m_bCutFrame = bCutFrame;
    if (sprite->initWithFile(pszFileName, rect))
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return NULL;
}

// A null frame makes initWithSpriteFrame fail, so the result is NULL.
CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* pSpriteFrame)
{
    CCSprite* sprite = new CCSprite();
    if (sprite->initWithSpriteFrame(pSpriteFrame))
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return NULL;
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* pszSpriteFrameName)
{
    CCSpriteFrame* frame =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(pszSpriteFrameName);
    // Checked here for the sake of the log line; createWithSpriteFrame would return NULL for a
    // missing frame too.
    if (!frame)
    {
        CCLog("cocos2d: Invalid spriteFrameName: %s",
              pszSpriteFrameName ? pszSpriteFrameName : "(null)");
        return NULL;
    }
    return createWithSpriteFrame(frame);
}

// Gives a sprite with no texture and an empty rectangle, which can be filled later with setTexture
// and setTextureRect or with setDisplayFrame.
CCSprite* CCSprite::create()
{
    CCSprite* sprite = new CCSprite();
    if (sprite->init())
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return NULL;
}

// Only gives the fields defined values. The shader program, the anchor and the corner colours come
// from prepareTexture, so one of the initialisers has to run before the sprite is used.
CCSprite::CCSprite(void)
    : m_pobTextureAtlas(NULL)
    , m_uAtlasIndex(CCSpriteIndexNotInitialized)
    , m_pobBatchNode(NULL)
    , m_bDirty(false)
    , m_bRecursiveDirty(false)
    , m_bHasChildren(false)
    , m_bShouldBeHidden(false)
    , m_transformToBatch(CCAffineTransformIdentity)
    , m_pobTexture(NULL)
    , m_bRectRotated(false)
    , m_bOpacityModifyRGB(true)
    , m_nOpacity(255)
    , m_sColor(ccWHITE)
    , m_sColorUnmodified(ccWHITE)
    , m_bFlipX(false)
    , m_bFlipY(false)
    , m_bCutFrame(false)
    , m_nWhite(0)
{
    m_sBlendFunc.src = CC_BLEND_SRC;
    m_sBlendFunc.dst = CC_BLEND_DST;
    memset(&m_sQuad, 0, sizeof(m_sQuad));
}

CCSprite::~CCSprite(void)
{
    CC_SAFE_RELEASE(m_pobTexture);
}

bool CCSprite::init(void)
{
    return initWithTexture(NULL, CCRectZero);
}

bool CCSprite::initWithTexture(CCTexture2D* pTexture, const CCRect& rect, bool rotated)
{
    // without a texture the texture coordinates stay as they are cleared here
    memset(&m_sQuad, 0, sizeof(m_sQuad));
    // The texture has to be in place before setTextureRect, which divides by its pixel size.
    // prepareTexture also clears the flips that the layout of the rectangle depends on.
    prepareTexture(pTexture);
    setTextureRect(rect, rotated, rect.size);
    // Not batched until a batch node adopts it.
    setBatchNode(NULL);
    return true;
}

// Makes this sprite show the same rectangle of the same texture as the other, copying the finished
// texture coordinates instead of computing them. Colour, opacity, flips and anchor start afresh,
// and the content size is that of the rectangle, just as initWithTexture would leave them.
bool CCSprite::initWithTextureRectOf(CCSprite* other)
{
    // Copying is right only when the other's coordinates are the plain ones for its own texture
    // and this sprite does not cut its frame. Otherwise they are computed from the rectangle.
    if (!other->hasOwnTextureCoords() || m_bCutFrame)
    {
        return initWithTexture(other->m_pobTexture, other->m_obRect, other->m_bRectRotated);
    }
    // every corner's colour, texture coordinates and position are written below: the quad
    // needs no clearing first
    prepareTexture(other->m_pobTexture);
    // Rotation, size and rectangle are stored before placeTextureRect, which computes the offset
    // from the sizes and writes the vertices.
    m_bRectRotated = other->m_bRectRotated;
    setContentSize(other->m_obRect.size);
    setVertexRect(other->m_obRect);
    m_sQuad.bl.texCoords = other->m_sQuad.bl.texCoords;
    m_sQuad.br.texCoords = other->m_sQuad.br.texCoords;
    m_sQuad.tl.texCoords = other->m_sQuad.tl.texCoords;
    m_sQuad.tr.texCoords = other->m_sQuad.tr.texCoords;
    placeTextureRect();
    setBatchNode(NULL);
    return true;
}

// True when m_sQuad holds the texture coordinates that a fresh, unflipped, uncut sprite of the
// same texture and rectangle would compute. A batched sprite's coordinates are fractions of the
// atlas texture, so that must be the sprite's own texture as well.
bool CCSprite::hasOwnTextureCoords()
{
    CCTexture2D* coordsTexture = m_pobBatchNode ? m_pobTextureAtlas->getTexture() : m_pobTexture;
    return m_pobTexture && coordsTexture == m_pobTexture && !m_bFlipX && !m_bFlipY && !m_bCutFrame;
}

void CCSprite::prepareTexture(CCTexture2D* pTexture)
{
    // Cleared before setTexture is called below: with a batch node still set, setTexture would log
    // a message and updateBlendFunc would return without choosing the blending.
    m_pobBatchNode = NULL;
    m_bRecursiveDirty = false;
    setDirty(false);

    // Colour and opacity are reset ahead of setTexture, which may switch m_bOpacityModifyRGB and
    // then rewrites the corner colours from these fields.
    m_bOpacityModifyRGB = true;
    m_nOpacity = 255;
    m_sColor = m_sColorUnmodified = ccWHITE;
    m_sBlendFunc.src = CC_BLEND_SRC;
    m_sBlendFunc.dst = CC_BLEND_DST;
    m_bFlipX = m_bFlipY = false;

    // Sprites are placed by their centre by default.
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_obOffsetPosition = CCPointZero;
    m_bHasChildren = false;

    ccColor4B white = {255, 255, 255, 255};
    setQuadColors(m_sQuad, white);

    setShaderProgram(CCShaderCache::sharedShaderCache()->texturedProgram());
    // A different texture chooses the blending anew through updateBlendFunc. If the sprite already
    // has this texture, null included, setTexture does nothing and the values set above stand.
    setTexture(pTexture);
}

bool CCSprite::initWithTexture(CCTexture2D* pTexture, const CCRect& rect)
{
    return initWithTexture(pTexture, rect, false);
}

// The rectangle covers the whole texture, or is empty when there is none.
bool CCSprite::initWithTexture(CCTexture2D* pTexture)
{
    CCRect rect = CCRectZero;
    if (pTexture)
    {
        rect.size = pTexture->getContentSize();
    }
    return initWithTexture(pTexture, rect);
}

// A null name or an image that yields no texture makes this return false before the sprite is
// changed.
bool CCSprite::initWithFile(const char* pszFilename)
{
    CCTexture2D* texture =
        pszFilename ? CCTextureCache::sharedTextureCache()->addImage(pszFilename) : NULL;
    if (!texture)
    {
        return false;
    }
    CCRect rect = CCRectZero;
    rect.size = texture->getContentSize();
    return initWithTexture(texture, rect);
}

bool CCSprite::initWithFile(const char* pszFilename, const CCRect& rect)
{
    CCTexture2D* texture =
        pszFilename ? CCTextureCache::sharedTextureCache()->addImage(pszFilename) : NULL;
    if (!texture)
    {
        return false;
    }
    return initWithTexture(texture, rect);
}

// initWithTexture resets the sprite with the frame's rectangle. setDisplayFrame then adds what
// that call is not told: the trim offset, the rotation and the untrimmed size.
bool CCSprite::initWithSpriteFrame(CCSpriteFrame* pSpriteFrame)
{
    if (!pSpriteFrame)
    {
        return false;
    }
    bool ok = initWithTexture(pSpriteFrame->getTexture(), pSpriteFrame->getRect());
    setDisplayFrame(pSpriteFrame);
    return ok;
}

// An unknown name gives a null frame, which initWithSpriteFrame turns into false.
bool CCSprite::initWithSpriteFrameName(const char* pszSpriteFrameName)
{
    CCSpriteFrame* frame =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(pszSpriteFrameName);
    return initWithSpriteFrame(frame);
}

void CCSprite::setTextureRect(const CCRect& rect)
{
    setTextureRect(rect, false, rect.size);
}

// rect is the piece of the texture in points, its width and height those of the upright picture
// even when it lies rotated. untrimmedSize, the size before empty borders were cut away, becomes
// the content size. Order matters: setTextureCoords reads m_bRectRotated, and placeTextureRect
// reads the content size and m_obRect.
void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize)
{
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);
    placeTextureRect();
}

// The trim offset is measured from centre to centre, so a flip only changes its sign. With content
// 100 by 80, rectangle 60 by 40 and offset (5, -3), the lower left corner lies at (5 + 20, -3 +
// 20) = (25, 17); flipped in x it lies at (15, 17).
void CCSprite::placeTextureRect()
{
    CCPoint relativeOffset = m_obUnflippedOffsetPositionFromCenter;
    if (m_bFlipX)
    {
        relativeOffset.x = -relativeOffset.x;
    }
    if (m_bFlipY)
    {
        relativeOffset.y = -relativeOffset.y;
    }
    m_obOffsetPosition.x = relativeOffset.x + (m_obContentSize.width - m_obRect.size.width) / 2;
    m_obOffsetPosition.y = relativeOffset.y + (m_obContentSize.height - m_obRect.size.height) / 2;

    if (m_pobBatchNode)
    {
        // The batch node writes the quad in its own space in updateTransform.
        setDirty(true);
    }
    else
    {
        setQuadVertices(m_sQuad, m_obOffsetPosition, m_obRect.size);
    }
}

void CCSprite::setVertexRect(const CCRect& rect)
{
    m_obRect = rect;
}

// Shared by all sprites. A new value reaches a sprite only when its texture coordinates are next
// computed, for instance by setTextureRect or a flip.
static float s_fCutFrameInset = 1.0f;

void CCSprite::setCutFrameConfigValue(float fInset)
{
    s_fCutFrameInset = fInset;
}

float CCSprite::getCutFrameConfigValue(void)
{
    return s_fCutFrameInset;
}

bool CCSprite::isCutFrame(void)
{
    return m_bCutFrame;
}

void CCSprite::setCutFrame(bool bCutFrame)
{
    if (m_bCutFrame == bCutFrame)
    {
        return;
    }
    m_bCutFrame = bCutFrame;
    // a sprite already showing its frame shows it cut (or whole) at once
    setTextureCoords(m_obRect);
    // Texture coordinates reach the atlas with the rest of the quad in updateTransform, which
    // skips a sprite that is not dirty.
    setDirtyIfBatched();
}

// Turns the rectangle into fractions of the texture the sprite is drawn with, which for a batched
// sprite is the atlas's. Without a texture there is no size to divide by, and the old coordinates
// stay.
void CCSprite::setTextureCoords(CCRect rect)
{
    rect = CC_RECT_POINTS_TO_PIXELS(rect);
    CCTexture2D* texture = m_pobBatchNode ? m_pobTextureAtlas->getTexture() : m_pobTexture;
    if (!texture)
    {
        return;
    }
    float atlasWidth = (float)texture->getPixelsWide();
    float atlasHeight = (float)texture->getPixelsHigh();
    // The frame's extent along the texture's x and y: a rotated frame lies turned, its width
    // running down the texture.
    float extentX = m_bRectRotated ? rect.size.height : rect.size.width;
    float extentY = m_bRectRotated ? rect.size.width : rect.size.height;
    // The inset k moves each edge in by k / 2 texels.
    float k = m_bCutFrame ? s_fCutFrameInset : 0.0f;
    // Doubling both sides lets k stand for half a texel per edge. With x 10, width 30, texture
    // width 100 and k = 1, left is 21 / 200 = 0.105 and right is 0.105 + 58 / 200 = 0.395, that is
    // texels 10.5 to 39.5; with k = 0 they are 0.1 and 0.4. The inset keeps linear filtering from
    // mixing in a neighbouring picture at the edges.
    float left = (2 * rect.origin.x + k) / (2 * atlasWidth);
    float right = left + (2 * extentX - 2 * k) / (2 * atlasWidth);
    float top = (2 * rect.origin.y + k) / (2 * atlasHeight);
    float bottom = top + (2 * extentY - 2 * k) / (2 * atlasHeight);

    // In a turned frame the sprite's x runs along the texture's y: going from bl to br moves from
    // top to bottom. A horizontal flip therefore swaps top and bottom, and a vertical one left and
    // right.
    if (m_bRectRotated)
    {
        if (m_bFlipX)
        {
            CC_SWAP(top, bottom, float);
        }
        if (m_bFlipY)
        {
            CC_SWAP(left, right, float);
        }
        m_sQuad.bl.texCoords = tex2(left, top);
        m_sQuad.br.texCoords = tex2(left, bottom);
        m_sQuad.tl.texCoords = tex2(right, top);
        m_sQuad.tr.texCoords = tex2(right, bottom);
    }
    else
    {
        if (m_bFlipX)
        {
            CC_SWAP(left, right, float);
        }
        if (m_bFlipY)
        {
            CC_SWAP(top, bottom, float);
        }
        m_sQuad.bl.texCoords = tex2(left, bottom);
        m_sQuad.br.texCoords = tex2(right, bottom);
        m_sQuad.tl.texCoords = tex2(left, top);
        m_sQuad.tr.texCoords = tex2(right, top);
    }
}

// Brings a batched sprite's atlas quad up to date. An unbatched sprite needs none of this, as its
// transform is applied when it is drawn.
void CCSprite::updateTransform(void)
{
    if (!m_pobBatchNode)
    {
        return;
    }
    if (isDirty())
    {
        // A sprite directly under the batch node has no parent sprite: the batch node's own
        // transform is not part of the quad, and there is no hiding to inherit.
        CCSprite* parentSprite =
            (m_pParent && m_pParent != (CCNode*)m_pobBatchNode) ? (CCSprite*)m_pParent : NULL;
        if (!m_bVisible || (parentSprite && parentSprite->m_bShouldBeHidden))
        {
            // A hidden sprite keeps its place in the atlas, so its quad is shrunk to a single
            // point that covers no pixels. m_bShouldBeHidden hands the hiding down to the
            // children, which read it in their own update.
            m_sQuad.br.vertices = m_sQuad.tl.vertices = m_sQuad.tr.vertices = m_sQuad.bl.vertices =
                vertex3(0, 0, 0);
            m_bShouldBeHidden = true;
        }
        else
        {
            m_bShouldBeHidden = false;
            if (!parentSprite)
            {
                m_transformToBatch = nodeToParentTransform();
            }
            else
            {
                // The parent's m_transformToBatch is already current, because a sprite updates
                // itself before it calls its children at the end of this method.
                m_transformToBatch = CCAffineTransformConcat(nodeToParentTransform(),
                                                             parentSprite->m_transformToBatch);
            }

            float x1 = m_obOffsetPosition.x;
            float y1 = m_obOffsetPosition.y;
            float x2 = x1 + m_obRect.size.width;
            float y2 = y1 + m_obRect.size.height;
            float x = m_transformToBatch.tx;
            float y = m_transformToBatch.ty;
            float cr = m_transformToBatch.a;
            float sr = m_transformToBatch.b;
            float cr2 = m_transformToBatch.d;
            // With sr2 as minus c, x1 * cr - y1 * sr2 + x is the usual a * x + c * y + tx. The
            // points a, b, c and d below go round the rectangle from the lower left, so tr takes c
            // and tl takes d.
            float sr2 = -m_transformToBatch.c;
            float ax = x1 * cr - y1 * sr2 + x;
            float ay = x1 * sr + y1 * cr2 + y;
            float bx = x2 * cr - y1 * sr2 + x;
            float by = x2 * sr + y1 * cr2 + y;
            float cx = x2 * cr - y2 * sr2 + x;
            float cy = x2 * sr + y2 * cr2 + y;
            float dx = x1 * cr - y2 * sr2 + x;
            float dy = x1 * sr + y2 * cr2 + y;

            m_sQuad.bl.vertices = vertex3(ax, ay, m_fVertexZ);
            m_sQuad.br.vertices = vertex3(bx, by, m_fVertexZ);
            m_sQuad.tl.vertices = vertex3(dx, dy, m_fVertexZ);
            m_sQuad.tr.vertices = vertex3(cx, cy, m_fVertexZ);
        }
        // The whole quad is copied, colours and texture coordinates included, so changes that
        // merely marked the sprite dirty arrive here too.
        if (m_pobTextureAtlas && m_uAtlasIndex != CCSpriteIndexNotInitialized)
        {
            m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        }
        // Once cleared, the next setter can mark the sprite again; setDirtyIfBatched ignores
        // sprites whose m_bRecursiveDirty is set.
        m_bRecursiveDirty = false;
        setDirty(false);
    }
    // Children are called even when this sprite was clean, since one of them may have been changed
    // alone.
    if (m_bHasChildren)
    {
        arrayMakeObjectsPerformSelector(m_pChildren, updateTransform, CCSprite*);
    }
}

namespace {

// What every vertex colour of some quads has: alpha 255, and opaque white.
struct QuadColors
{
    bool opaque;
    bool white;
};

// White needs alpha 255 too, so once opaque is false white is false as well and the loop may stop.
// Zero quads count as opaque white.
QuadColors colorsOfQuads(const ccV3F_C4B_T2F_Quad* pQuads, unsigned int uCount)
{
    QuadColors all = {true, true};
    for (unsigned int i = 0; i < uCount && all.opaque; ++i)
    {
        for (const ccV3F_C4B_T2F* vertex :
             {&pQuads[i].bl, &pQuads[i].br, &pQuads[i].tl, &pQuads[i].tr})
        {
            const ccColor4B& c = vertex->colors;
            all.opaque = all.opaque && c.a == 255;
            all.white = all.white && c.a == 255 && c.r == 255 && c.g == 255 && c.b == 255;
        }
    }
    return all;
}

// Quads of sprites drawn in one call must have their corners numbered by 16-bit indices.
const unsigned int kMaxQuadsPerDraw = 65536 / 4;

// A run's quads in its parent's space, and the corner numbers of as many quads: both kept
// from run to run, so that a frame of long runs asks for no memory.
std::vector<ccV3F_C4B_T2F_Quad> s_runQuads;
std::vector<GLushort> s_runIndices;

// Each quad's two triangles as the strip of its tl, bl, tr and br corners makes them.
const GLushort* quadIndices(unsigned int count)
{
    // Keeps the numbers already made and appends only missing quads: with 10 quads present and a
    // count of 25, quads 10 to 24 are added. Quad 1 gives 4, 5, 6, 6, 5, 7. The count must not
    // exceed kMaxQuadsPerDraw, whose last quad, 16383, ends at corner 65535; beyond it the 16-bit
    // numbers would wrap. The returned pointer holds until the vector next grows.
    for (unsigned int quad = (unsigned int)s_runIndices.size() / 6; quad < count; ++quad)
    {
        const GLushort tl = (GLushort)(quad * 4);
        const GLushort corners[6] = {tl,
                                     (GLushort)(tl + 1),
                                     (GLushort)(tl + 2),
                                     (GLushort)(tl + 2),
                                     (GLushort)(tl + 1),
                                     (GLushort)(tl + 3)};
        s_runIndices.insert(s_runIndices.end(), corners, corners + 6);
    }
    return s_runIndices.data();
}

// The quad where the transform takes it, as the transform on the model-view matrix would.
ccV3F_C4B_T2F_Quad placedQuad(const ccV3F_C4B_T2F_Quad& quad, const CCAffineTransform& t, float z)
{
    // Colours and texture coordinates come along with the copy; only positions change. A scale of
    // 2 with a translation of (10, 5) takes the corner (3, 4) to (16, 13), and z is added to the
    // corner's own.
    ccV3F_C4B_T2F_Quad placed = quad;
    for (ccV3F_C4B_T2F* corner : {&placed.tl, &placed.bl, &placed.tr, &placed.br})
    {
        const ccVertex3F own = corner->vertices;
        corner->vertices =
            vertex3(t.a * own.x + t.c * own.y + t.tx, t.b * own.x + t.d * own.y + t.ty, own.z + z);
    }
    return placed;
}

// Client-side quads as the vertex arrays; colours only for a program that reads them.
void setQuadAttributes(const ccV3F_C4B_T2F_Quad* quads, bool colored)
{
    // With a buffer bound, GL would read the pointers below as offsets into it. The quads are read
    // at the draw call, so they must stay where they are until then.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(quads->bl);
    const char* base = (const char*)quads;
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(ccV3F_C4B_T2F, vertices));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(ccV3F_C4B_T2F, texCoords));
    if (colored)
    {
        // The bytes are normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              base + offsetof(ccV3F_C4B_T2F, colors));
    }
}

// Binds the texture and enables the attributes the program reads; true when it reads colours.
bool bindQuadsDraw(CCTexture2D* texture, CCGLProgram* program)
{
    ccGLBindTexture2D(texture ? texture->getName() : 0);
    // Every program except the plain one is given colours, the game's own programs included.
    const bool colored = program != CCShaderCache::sharedShaderCache()->plainTexturedProgram();
    ccGLEnableVertexAttribs(colored ? kCCVertexAttribFlag_PosColorTex
                                    : kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
    return colored;
}

} // namespace

void CCSprite::draw(void)
{
    if (m_pobBatchNode)
    {
        // Drawn by the batch node.
        return;
    }
    ccGLEnable(m_eGLServerState);
    // The program returned may not be the sprite's own, as white quads can go to the plain one.
    // The attributes are therefore chosen from it, not from getShaderProgram.
    CCGLProgram* program =
        prepareQuadsDraw(m_pobTexture, getShaderProgram(), m_sBlendFunc, &m_sQuad, 1);
    setQuadAttributes(&m_sQuad, bindQuadsDraw(m_pobTexture, program));
    // tl, bl, tr, br: one strip.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CC_INCREMENT_GL_DRAWS(1);
}

// Draws this sprite together with following siblings that can share one call, and returns how many
// entries from index on are dealt with, so that the caller can skip them. With a visible sprite at
// 3, a hidden one at 4, a like one at 5 and a different one at 6, end is 6, shown is 2 and the
// result is 3.
unsigned int CCSprite::visitAmongSiblings(ccArray* siblings, unsigned int index)
{
    if (!m_bVisible || !drawsInRuns())
    {
        visit();
        return 1;
    }
    // The run: the siblings after this one that draw as it does, up to the parent's own
    // drawing between its children below zero and the others. Hidden sprites among them are
    // passed over, as their visits would draw nothing.
    // the colours choose the program and the blending of the draw: the run's must be each's
    const QuadColors colors = colorsOfQuads(&m_sQuad, 1);
    unsigned int end = index + 1;
    unsigned int shown = 1;
    for (; end < siblings->num; ++end)
    {
        CCNode* node = (CCNode*)siblings->arr[end];
        CCSprite* sprite =
            node && typeid(*node) == typeid(CCSprite) ? static_cast<CCSprite*>(node) : NULL;
        if (!sprite || (sprite->m_nZOrder < 0) != (m_nZOrder < 0))
        {
            break;
        }
        if (sprite->m_bVisible)
        {
            const QuadColors theirs = colorsOfQuads(&sprite->m_sQuad, 1);
            if (!sprite->drawsLike(this) || theirs.opaque != colors.opaque ||
                theirs.white != colors.white)
            {
                break;
            }
            ++shown;
        }
    }
    // Nothing joined, so the ordinary visit draws the sprite. Hidden siblings passed over are not
    // counted in the result and are left to the caller's next steps.
    if (shown == 1)
    {
        visit();
        return 1;
    }
    drawRun(siblings, index, end, shown);
    return end - index;
}

bool CCSprite::drawsInRuns()
{
    // a subclass may draw more than its quad; children, a grid or a camera need the sprite's
    // own transform on the matrix stack
    return typeid(*this) == typeid(CCSprite) && !m_pobBatchNode && m_pobTexture &&
           (!m_pChildren || m_pChildren->count() == 0) && !m_pGrid && !m_pCamera;
}

// Compares the settings that hold for a whole draw call. Position and vertex z may differ, since
// drawRun works them into each quad's corners; colours are compared by visitAmongSiblings.
bool CCSprite::drawsLike(CCSprite* first)
{
    return drawsInRuns() && m_pobTexture == first->m_pobTexture &&
           m_pShaderProgram == first->m_pShaderProgram &&
           m_sBlendFunc.src == first->m_sBlendFunc.src &&
           m_sBlendFunc.dst == first->m_sBlendFunc.dst &&
           m_eGLServerState == first->m_eGLServerState;
}

void CCSprite::drawRun(ccArray* siblings, unsigned int from, unsigned int end, unsigned int shown)
{
    // shown is the number of visible sprites from from to end, so the loop fills exactly these
    // entries. Shrinking a vector keeps its memory for later runs.
    s_runQuads.resize(shown);
    unsigned int placed = 0;
    for (unsigned int i = from; i < end; ++i)
    {
        CCSprite* sprite = static_cast<CCSprite*>((CCNode*)siblings->arr[i]);
        if (sprite->m_bVisible)
        {
            // No sprite of a run puts its transform on the matrix stack. Its corners are moved
            // into the parent's space here, and the parent's matrix, still current, serves the
            // whole run.
            s_runQuads[placed++] =
                placedQuad(sprite->m_sQuad, sprite->nodeToParentTransform(), sprite->m_fVertexZ);
            // as the sprite's own visit would
            sprite->m_uOrderOfArrival = 0;
        }
    }
    ccGLEnable(m_eGLServerState);
    CCGLProgram* program =
        prepareQuadsDraw(m_pobTexture, getShaderProgram(), m_sBlendFunc, &s_runQuads[0], shown);
    const bool colored = bindQuadsDraw(m_pobTexture, program);
    // The corner numbers come from client memory as well; a bound index buffer would turn their
    // pointer into an offset.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Each part points the attributes at its own first quad, so that the corner numbers can start
    // from 0 again. A run of 20000 quads is drawn as 16384 and then 3616.
    for (unsigned int first = 0; first < shown; first += kMaxQuadsPerDraw)
    {
        const unsigned int count = MIN(shown - first, kMaxQuadsPerDraw);
        setQuadAttributes(&s_runQuads[first], colored);
        glDrawElements(GL_TRIANGLES, (GLsizei)count * 6, GL_UNSIGNED_SHORT, quadIndices(count));
        CC_INCREMENT_GL_DRAWS(1);
    }
}

// Chooses program and blending for quads about to be drawn, makes the program current and loads
// the current matrices into it. The matrix stack must therefore be set up before the call, and the
// caller must set its attributes for the program returned.
CCGLProgram* CCSprite::prepareQuadsDraw(CCTexture2D* pTexture, CCGLProgram* pProgram,
                                        const ccBlendFunc& blendFunc,
                                        const ccV3F_C4B_T2F_Quad* pQuads, unsigned int uCount)
{
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    const bool textured = pProgram == cache->texturedProgram();
    // The corners are examined only for the default textured program. What another program makes
    // of them is not known here, so both flags stay false and neither shortcut below is taken.
    const QuadColors colors = textured ? colorsOfQuads(pQuads, uCount) : QuadColors{false, false};
    CCGLProgram* plain = cache->plainTexturedProgram();
    // Multiplying a texel by opaque white changes nothing, so the plain program gives the same
    // pixels without reading the colours.
    CCGLProgram* program = plain && colors.white ? plain : pProgram;
    program->use();
    program->setUniformForModelViewProjectionMatrix();
    // The source counts as opaque only when both corners and texture are: a single corner with
    // alpha 254 is enough to prevent it.
    ccGLBlendFuncForSource(blendFunc.src, blendFunc.dst,
                           colors.opaque && pTexture && pTexture->isOpaque());
    return program;
}

void CCSprite::addChild(CCNode* pChild)
{
    CCNode::addChild(pChild);
}

void CCSprite::addChild(CCNode* pChild, int zOrder)
{
    CCNode::addChild(pChild, zOrder);
}

void CCSprite::addChild(CCNode* pChild, int zOrder, int tag)
{
    if (!pChild)
    {
        return;
    }
    if (m_pobBatchNode)
    {
        // Batched children share the batch's atlas: only sprites of its texture fit.
        CCSprite* childSprite = dynamic_cast<CCSprite*>(pChild);
        if (!childSprite)
        {
            CCLog("cocos2d: CCSprite only supports CCSprites as children when using "
                  "CCSpriteBatchNode");
            return;
        }
        // Textures are compared by GL name, so two texture objects standing for the same GL
        // texture are accepted. Each refusal comes before appendChild, leaving both atlas and
        // child list untouched.
        if (!childSprite->getTexture() || !m_pobTextureAtlas->getTexture() ||
            childSprite->getTexture()->getName() != m_pobTextureAtlas->getTexture()->getName())
        {
            CCLog("cocos2d: CCSprite is not using the same texture id");
            return;
        }
        if (pChild->getParent())
        {
            CCLog("cocos2d: child already added; it can't be added again");
            return;
        }
        m_pobBatchNode->appendChild(childSprite);
        // The final order is worked out later by sortAllChildren, which looks at this flag.
        if (!m_bReorderChildDirty)
        {
            setReorderChildDirtyRecursively();
        }
    }
    CCNode::addChild(pChild, zOrder, tag);
    m_bHasChildren = true;
}

void CCSprite::reorderChild(CCNode* pChild, int zOrder)
{
    if (!pChild || zOrder == pChild->getZOrder())
    {
        return;
    }
    // Only the first change since the last sort tells the batch node; while the flag is set, a
    // sort is already due.
    if (m_pobBatchNode && !m_bReorderChildDirty)
    {
        setReorderChildDirtyRecursively();
        m_pobBatchNode->reorderBatch(true);
    }
    CCNode::reorderChild(pChild, zOrder);
}

void CCSprite::removeChild(CCNode* pChild, bool bCleanup)
{
    // Stops anything that is not a direct child, whose quad would otherwise be taken out of the
    // atlas below.
    if (!pChild || !m_pChildren || !m_pChildren->containsObject(pChild))
    {
        return;
    }
    if (m_pobBatchNode)
    {
        // The atlas is left first, while the child is certain to exist: CCNode::removeChild may
        // release its last reference.
        m_pobBatchNode->removeSpriteFromAtlas((CCSprite*)pChild);
    }
    CCNode::removeChild(pChild, bCleanup);
}

void CCSprite::removeAllChildrenWithCleanup(bool bCleanup)
{
    // The children give up their atlas places while they are still in the list; afterwards there
    // would be nothing left to walk over.
    if (m_pobBatchNode)
    {
        CCObject* object = NULL;
        CCARRAY_FOREACH(m_pChildren, object)
        {
            m_pobBatchNode->removeSpriteFromAtlas((CCSprite*)object);
        }
    }
    CCNode::removeAllChildrenWithCleanup(bCleanup);
    m_bHasChildren = false;
}

void CCSprite::sortAllChildren()
{
    if (!m_bReorderChildDirty)
    {
        return;
    }
    CCNode::sortAllChildren();
    // For batched sprites the drawing order is the order in the atlas, so the tree below has to be
    // sorted too. A child whose flag is not set returns at once.
    if (m_pobBatchNode)
    {
        arrayMakeObjectsPerformSelector(m_pChildren, sortAllChildren, CCSprite*);
    }
    m_bReorderChildDirty = false;
}

// Marks this sprite and the sprites above it up to the batch node. The ancestors need the flag
// because sortAllChildren turns back at an unmarked sprite and would never descend to this one.
// Below the batch node addChild admits only sprites, which is what makes the cast valid.
void CCSprite::setReorderChildDirtyRecursively(void)
{
    if (m_bReorderChildDirty)
    {
        return;
    }
    m_bReorderChildDirty = true;
    CCNode* node = m_pParent;
    while (node && node != (CCNode*)m_pobBatchNode)
    {
        ((CCSprite*)node)->setReorderChildDirtyRecursively();
        node = node->getParent();
    }
}

// A batched sprite's place depends on every sprite above it, so a change has to reach all its
// descendants.
void CCSprite::setDirtyRecursively(bool bValue)
{
    m_bRecursiveDirty = bValue;
    setDirty(bValue);
    if (m_bHasChildren)
    {
        CCObject* object = NULL;
        CCARRAY_FOREACH(m_pChildren, object)
        {
            ((CCSprite*)object)->setDirtyRecursively(true);
        }
    }
}

// Called by the setters once the new value is stored. m_bRecursiveDirty means that the sprite and
// its descendants are already marked, so several changes before the next updateTransform walk the
// tree only once.
void CCSprite::setDirtyIfBatched()
{
    if (m_pobBatchNode && !m_bRecursiveDirty)
    {
        m_bRecursiveDirty = true;
        setDirty(true);
        if (m_bHasChildren)
        {
            setDirtyRecursively(true);
        }
    }
}

void CCSprite::setPosition(const CCPoint& pos)
{
    CCNode::setPosition(pos);
    setDirtyIfBatched();
}

void CCSprite::setRotation(float fRotation)
{
    CCNode::setRotation(fRotation);
    setDirtyIfBatched();
}

void CCSprite::setSkewX(float sx)
{
    CCNode::setSkewX(sx);
    setDirtyIfBatched();
}

void CCSprite::setSkewY(float sy)
{
    CCNode::setSkewY(sy);
    setDirtyIfBatched();
}

void CCSprite::setScaleX(float fScaleX)
{
    CCNode::setScaleX(fScaleX);
    setDirtyIfBatched();
}

void CCSprite::setScaleY(float fScaleY)
{
    CCNode::setScaleY(fScaleY);
    setDirtyIfBatched();
}

void CCSprite::setScale(float fScale)
{
    CCNode::setScale(fScale);
    setDirtyIfBatched();
}

void CCSprite::setVertexZ(float fVertexZ)
{
    CCNode::setVertexZ(fVertexZ);
    setDirtyIfBatched();
}

void CCSprite::setAnchorPoint(const CCPoint& anchor)
{
    CCNode::setAnchorPoint(anchor);
    setDirtyIfBatched();
}

// A batched sprite refuses the call: it logs a line and keeps its setting.
void CCSprite::ignoreAnchorPointForPosition(bool value)
{
    if (m_pobBatchNode)
    {
        CCLog("cocos2d: ignoreAnchorPointForPosition is invalid in CCSprite");
        return;
    }
    CCNode::ignoreAnchorPointForPosition(value);
}

void CCSprite::setVisible(bool bVisible)
{
    CCNode::setVisible(bVisible);
    // updateTransform must run to shrink or restore the quad, because the batch node draws
    // whatever the atlas holds.
    setDirtyIfBatched();
}

void CCSprite::setFlipX(bool bFlipX)
{
    if (m_bFlipX != bFlipX)
    {
        m_bFlipX = bFlipX;
        // A flip alters both halves of the quad: the texture coordinates are swapped and the trim
        // offset changes sign. Rectangle, rotation and content size go in again as they were.
        setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
    }
}

bool CCSprite::isFlipX(void)
{
    return m_bFlipX;
}

void CCSprite::setFlipY(bool bFlipY)
{
    if (m_bFlipY != bFlipY)
    {
        m_bFlipY = bFlipY;
        setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
    }
}

bool CCSprite::isFlipY(void)
{
    return m_bFlipY;
}

// Colours do not depend on the transform, so a sprite with a place in the atlas writes its quad
// there at once. Without one it is only marked dirty.
void CCSprite::updateColor(void)
{
    ccColor4B color4 = {m_sColor.r, m_sColor.g, m_sColor.b, m_nOpacity};
    setQuadColors(m_sQuad, color4);

    if (m_pobBatchNode)
    {
        if (m_uAtlasIndex != CCSpriteIndexNotInitialized)
        {
            m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        }
        else
        {
            setDirty(true);
        }
    }
}

void CCSprite::setOpacity(GLubyte opacity)
{
    m_nOpacity = opacity;
    // Premultiplied textures need the colour scaled with the opacity.
    if (m_bOpacityModifyRGB)
    {
        // Starts from the unmodified colour. m_sColor is already scaled by the old opacity, and
        // scaling it again would darken the sprite with every step of a fade.
        setColor(m_sColorUnmodified);
    }
    updateColor();
}

GLubyte CCSprite::getOpacity(void)
{
    return m_nOpacity;
}

// Keeps the colour as given and, for premultiplied textures, a copy scaled by the opacity for the
// corners. A channel of 200 at opacity 128 gives 200 * 128 / 255 = 100.39, cut to 100.
void CCSprite::setColor(const ccColor3B& color3)
{
    m_sColor = m_sColorUnmodified = color3;
    if (m_bOpacityModifyRGB)
    {
        m_sColor.r = (GLubyte)(color3.r * m_nOpacity / 255.0f);
        m_sColor.g = (GLubyte)(color3.g * m_nOpacity / 255.0f);
        m_sColor.b = (GLubyte)(color3.b * m_nOpacity / 255.0f);
    }
    updateColor();
}

// Returns the colour as it was set, not the scaled one the corners carry.
const ccColor3B& CCSprite::getColor(void)
{
    return m_bOpacityModifyRGB ? m_sColorUnmodified : m_sColor;
}

void CCSprite::setOpacityModifyRGB(bool bValue)
{
    if (m_bOpacityModifyRGB != bValue)
    {
        m_bOpacityModifyRGB = bValue;
        // Setting the colour again scales it by the opacity or brings it back to full strength,
        // according to the new flag.
        setColor(m_sColorUnmodified);
    }
}

bool CCSprite::isOpacityModifyRGB(void)
{
    return m_bOpacityModifyRGB;
}

void CCSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex)
{
    CCAnimation* animation =
        animationName ? CCAnimationCache::sharedAnimationCache()->animationByName(animationName)
                      : NULL;
    // An unknown animation or an index outside 0 to count - 1 is logged and leaves the displayed
    // frame as it is.
    if (!animation || frameIndex < 0 || (unsigned int)frameIndex >= animation->getFrames()->count())
    {
        CCLog("cocos2d: CCSprite#setDisplayFrameWithAnimationName: no frame %d of animation %s",
              frameIndex, animationName ? animationName : "(null)");
        return;
    }
    CCAnimationFrame* frame = (CCAnimationFrame*)animation->getFrames()->objectAtIndex(frameIndex);
    setDisplayFrame(frame->getSpriteFrame());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* pFrame)
{
    if (!pFrame)
    {
        return false;
    }
    // Compares the rectangle and the texture's GL name; a missing texture on either side gives
    // false.
    CCRect rect = pFrame->getRect();
    CCTexture2D* texture = pFrame->getTexture();
    return rect.equals(m_obRect) && texture && m_pobTexture &&
           texture->getName() == m_pobTexture->getName();
}

void CCSprite::setDisplayFrame(CCSpriteFrame* pNewFrame)
{
    if (!pNewFrame)
    {
        return;
    }
    // Offset and texture are set before setTextureRect, which reads both: the offset to place the
    // quad, the texture's size to compute the coordinates. A null frame changes nothing.
    m_obUnflippedOffsetPositionFromCenter = pNewFrame->getOffset();
    CCTexture2D* newTexture = pNewFrame->getTexture();
    if (newTexture != m_pobTexture)
    {
        setTexture(newTexture);
    }
    m_bRectRotated = pNewFrame->isRotated();
    setTextureRect(pNewFrame->getRect(), m_bRectRotated, pNewFrame->getOriginalSize());
}

CCSpriteFrame* CCSprite::displayFrame(void)
{
    // The sprite keeps its measures in points while the frame is created from pixels, hence the
    // conversions. The content size serves as the untrimmed size, so passing the result to
    // setDisplayFrame restores the same layout.
    return CCSpriteFrame::createWithTexture(
        m_pobTexture, CC_RECT_POINTS_TO_PIXELS(m_obRect), m_bRectRotated,
        CC_POINT_POINTS_TO_PIXELS(m_obUnflippedOffsetPositionFromCenter),
        CC_SIZE_POINTS_TO_PIXELS(m_obContentSize));
}

CCSpriteBatchNode* CCSprite::getBatchNode(void)
{
    return m_pobBatchNode;
}

// Moves the sprite between the two ways of drawing. The atlas index is not assigned here when a
// batch node is given; it is only cleared on leaving.
void CCSprite::setBatchNode(CCSpriteBatchNode* pobSpriteBatchNode)
{
    // Weak: the batch node owns the sprite, not the other way round.
    m_pobBatchNode = pobSpriteBatchNode;
    if (!m_pobBatchNode)
    {
        m_uAtlasIndex = CCSpriteIndexNotInitialized;
        setTextureAtlas(NULL);
        m_bRecursiveDirty = false;
        setDirty(false);

        // The corners may still be in the batch node's space, so they are laid out again in the
        // sprite's own, where draw expects them.
        setQuadVertices(m_sQuad, m_obOffsetPosition, m_obRect.size);
    }
    else
    {
        m_transformToBatch = CCAffineTransformIdentity;
        setTextureAtlas(m_pobBatchNode->getTextureAtlas());
    }
}

// Matches the blending to the texture: straight alpha blends by source alpha and leaves the rgb
// unscaled, premultiplied alpha needs the rgb scaled by the opacity. A missing texture counts as
// straight. A batched sprite keeps its values, as its quad is drawn by the batch node.
void CCSprite::updateBlendFunc(void)
{
    if (m_pobBatchNode)
    {
        return;
    }
    if (!m_pobTexture || !m_pobTexture->hasPremultipliedAlpha())
    {
        m_sBlendFunc.src = GL_SRC_ALPHA;
        m_sBlendFunc.dst = GL_ONE_MINUS_SRC_ALPHA;
        setOpacityModifyRGB(false);
    }
    else
    {
        m_sBlendFunc.src = CC_BLEND_SRC;
        m_sBlendFunc.dst = CC_BLEND_DST;
        setOpacityModifyRGB(true);
    }
}

// Changes the texture but not the texture coordinates, so a texture of another size or layout
// needs setTextureRect afterwards, as setDisplayFrame does.
void CCSprite::setTexture(CCTexture2D* texture)
{
    if (m_pobBatchNode && texture != m_pobTexture)
    {
        // Drawing keeps using the batch's texture; the sprite's own is only remembered.
        CCLog("cocos2d: CCSprite: setTexture doesn't work when the sprite is rendered using a "
              "CCSpriteBatchNode");
    }
    if (m_pobTexture != texture)
    {
        // The sprite owns one reference to its texture, released here for the old one and in the
        // destructor for the last. The field is assigned before updateBlendFunc, which reads it.
        CC_SAFE_RETAIN(texture);
        CC_SAFE_RELEASE(m_pobTexture);
        m_pobTexture = texture;
        updateBlendFunc();
    }
}

CCTexture2D* CCSprite::getTexture(void)
{
    return m_pobTexture;
}

NS_CC_END
