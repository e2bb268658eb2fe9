/*
 * Draws a node into a texture and shows that texture on a mesh whose vertices an effect can move.
 * CCGridBase owns the texture and the grabber and runs the frame: beforeDraw sets a pixel
 * projection and redirects drawing, the node is drawn, and afterDraw restores the screen, applies
 * the node's camera and calls the virtual blit. CCGrid3D supplies the mesh as one connected
 * surface, with current and original vertices, texture coordinates and indices in separate arrays.
 * initWithSize must succeed before any drawing, since it creates the grabber and, through
 * calculateVertexPoints, the mesh.
 */
#include "CCGrid.h"

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "CCCamera.h"
#include "CCGLProgram.h"
#include "CCGrabber.h"
#include "CCNode.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "kazmath/GL/matrix.h"

NS_CC_BEGIN

namespace {

// The smallest power of two that is not below x: 480 gives 512, 512 stays 512, and 0 gives 1.
unsigned long nextPOT(unsigned long x)
{
    unsigned long pot = 1;
    while (pot < x)
    {
        pot <<= 1;
    }
    return pot;
}

// The mesh indexes its vertices with GLushort, so a grid may not have more than that many.
bool isDrawableGridSize(const ccGridSize& gridSize)
{
    // A grid has one more vertex than tiles along each axis. 255 x 255 tiles need 256 * 256 =
    // 65536 vertices, numbered 0 to 65535, and just fit; 256 x 255 need 65792 and are refused. The
    // sign tests come first so that no negative count is cast to unsigned.
    return gridSize.x > 0 && gridSize.y > 0 &&
           (unsigned long)(gridSize.x + 1) * (unsigned long)(gridSize.y + 1) <= 65536UL;
}

} // namespace

// -- CCGridBase

CCGridBase::CCGridBase()
    : m_bActive(false)
    , m_nReuseGrid(0)
    , m_sGridSize(ccg(0, 0))
    , m_pTexture(NULL)
    , m_obStep(CCPointZero)
    , m_pGrabber(NULL)
    , m_bIsTextureFlipped(false)
    , m_pShaderProgram(NULL)
    , m_directorProjection(kCCDirectorProjectionDefault)
{}

CCGridBase::~CCGridBase(void)
{
    // A grid destroyed while still active has the director set its projection again, as switching
    // it off would.
    if (m_bActive)
    {
        setActive(false);
    }
    // The texture and the grabber are owned here. The shader program is borrowed from the shader
    // cache, never retained, and so not released.
    CC_SAFE_RELEASE(m_pTexture);
    CC_SAFE_RELEASE(m_pGrabber);
}

// May be called again on the same grid: the earlier texture and grabber are replaced. After a
// failed grab the new ones stay in the members, and the destructor releases them.
bool CCGridBase::initWithSize(const ccGridSize& gridSize, CCTexture2D* pTexture, bool bFlipped)
{
    if (!pTexture || !isDrawableGridSize(gridSize))
    {
        return false;
    }
    m_bActive = false;
    m_nReuseGrid = 0;
    m_sGridSize = gridSize;

    // Retaining before releasing matters when the same texture is passed again: the other order
    // could free it in between.
    CC_SAFE_RETAIN(pTexture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = pTexture;
    m_bIsTextureFlipped = bFlipped;

    // The step is derived from the picture's size, not from the power-of-two size of the texture.
    // A 480 x 320 picture with 15 x 10 tiles gives steps of 32 x 32 pixels.
    const CCSize& texSize = m_pTexture->getContentSizeInPixels();
    m_obStep.x = texSize.width / m_sGridSize.x;
    m_obStep.y = texSize.height / m_sGridSize.y;

    CC_SAFE_RELEASE(m_pGrabber);
    m_pGrabber = new CCGrabber();
    if (!m_pGrabber->grab(m_pTexture))
    {
        return false;
    }

    m_pShaderProgram = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
    // Has to come last, because the mesh is built from the texture, flip flag and step set above.
    // The call is virtual and reaches the subclass, which works here but would not in the base
    // constructor.
    calculateVertexPoints();
    return true;
}

// A 480 x 320 window gets a 512 x 512 RGBA texture, 1048576 bytes, whose content size is still 480
// x 320. The mesh covers just that part.
bool CCGridBase::initWithSize(const ccGridSize& gridSize)
{
    CCSize size = CCDirector::sharedDirector()->getWinSizeInPixels();
    unsigned long potWide = nextPOT((unsigned long)size.width);
    unsigned long potHigh = nextPOT((unsigned long)size.height);
    if (size.width < 1 || size.height < 1)
    {
        return false;
    }

    // a cleared picture, so nothing of an earlier texture shows before the first grab
    std::vector<unsigned char> pixels((size_t)potWide * potHigh * 4, 0);
    CCTexture2D* pTexture = new CCTexture2D();
    bool ok = pTexture->initWithData(&pixels[0], kCCTexture2DPixelFormat_RGBA8888,
                                     (unsigned int)potWide, (unsigned int)potHigh, size) &&
              initWithSize(gridSize, pTexture, false);
    // Drops the reference from new. On success the grid holds its own, and when the texture's own
    // setup fails this frees it.
    pTexture->release();
    return ok;
}

void CCGridBase::setActive(bool bActive)
{
    m_bActive = bActive;
    if (!bActive)
    {
        CCDirector* pDirector = CCDirector::sharedDirector();
        ccDirectorProjection proj = pDirector->getProjection();
        // Setting the projection to its present value is deliberate: it makes the director load
        // its matrices again.
        pDirector->setProjection(proj);
    }
}

// Rebuilding the mesh also puts moved vertices back to their places, so nothing is done when the
// flag does not change.
void CCGridBase::setTextureFlipped(bool bFlipped)
{
    if (m_bIsTextureFlipped != bFlipped)
    {
        m_bIsTextureFlipped = bFlipped;
        calculateVertexPoints();
    }
}

// Makes one unit equal one pixel with the origin at the bottom left: for a 480 x 320 window x runs
// from 0 to 480 and y from 0 to 320. The projection and model-view matrices are both overwritten
// rather than pushed, and model-view is left as the current matrix mode.
void CCGridBase::set2DProjection()
{
    CCSize size = CCDirector::sharedDirector()->getWinSizeInPixels();

    glViewport(0, 0, (GLsizei)size.width, (GLsizei)size.height);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();

    kmMat4 orthoMatrix;
    kmMat4OrthographicProjection(&orthoMatrix, 0, size.width, 0, size.height, -1, 1);
    kmGLMultMatrix(&orthoMatrix);

    // the picture is taken in plain window pixels whatever the director's projection put on
    // the model-view stack; the node's visit applies its ancestors' transforms again
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    // The projection was replaced directly on the matrix stack, so the state cache has to be told
    // that what it remembers is out of date.
    ccGLSetProjectionMatrixDirty();
}

// The projection mode must be noted for afterDraw before the matrices are replaced. Drawing from
// here until afterDraw lands in the texture.
void CCGridBase::beforeDraw(void)
{
    // the director's projection comes back in afterDraw
    m_directorProjection = CCDirector::sharedDirector()->getProjection();
    set2DProjection();
    m_pGrabber->beforeRender(m_pTexture);
}

void CCGridBase::afterDraw(CCNode* pTarget)
{
    // Comes first because blit samples the texture: GL leaves the result undefined when a texture
    // is read while it is the current render target.
    m_pGrabber->afterRender(m_pTexture);

    CCDirector::sharedDirector()->setProjection(m_directorProjection);

    if (pTarget && pTarget->getCamera()->isDirty())
    {
        // the camera turns the picture about the target's anchor point
        const CCPoint& offset = pTarget->getAnchorPointInPoints();
        kmGLTranslatef(offset.x, offset.y, 0);
        pTarget->getCamera()->locate();
        // Matrix calls multiply on the right, so this last shift reaches a vertex first. With the
        // anchor at (240, 160), that point moves to the origin, is turned by the camera and is
        // moved back, so it keeps its place.
        kmGLTranslatef(-offset.x, -offset.y, 0);
    }

    ccGLBindTexture2D(m_pTexture->getName());
    blit();
}

// The base has no mesh, so a plain CCGridBase grabs the picture but shows nothing; subclasses fill
// in these three hooks.
void CCGridBase::blit(void) {}

void CCGridBase::reuse(void) {}

void CCGridBase::calculateVertexPoints(void) {}

// -- CCGrid3D

CCGrid3D::CCGrid3D()
    : m_pTexCoordinates(NULL)
    , m_pVertices(NULL)
    , m_pOriginalVertices(NULL)
    , m_pIndices(NULL)
{}

// The arrays are freed here because the base destructor, which runs afterwards, does not know
// them.
CCGrid3D::~CCGrid3D(void)
{
    freeVertexPoints();
}

// A new grid starts with one reference, which autorelease hands to the pool, so a caller that
// wants to keep the grid must retain it. On failure nobody else holds it and it is deleted at
// once.
CCGrid3D* CCGrid3D::create(const ccGridSize& gridSize, CCTexture2D* pTexture, bool bFlipped)
{
    CCGrid3D* pRet = new CCGrid3D();
    if (pRet->initWithSize(gridSize, pTexture, bFlipped))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

CCGrid3D* CCGrid3D::create(const ccGridSize& gridSize)
{
    CCGrid3D* pRet = new CCGrid3D();
    if (pRet->initWithSize(gridSize))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

// Can be called at any time, since free accepts NULL. The pointers are cleared because a NULL
// m_pVertices is how blit and isInGrid recognise that there is no mesh.
void CCGrid3D::freeVertexPoints(void)
{
    free(m_pTexCoordinates);
    free(m_pVertices);
    free(m_pOriginalVertices);
    free(m_pIndices);
    m_pTexCoordinates = NULL;
    m_pVertices = NULL;
    m_pOriginalVertices = NULL;
    m_pIndices = NULL;
}

void CCGrid3D::blit(void)
{
    if (!m_pVertices || !m_pShaderProgram)
    {
        return;
    }
    int n = m_sGridSize.x * m_sGridSize.y;

    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformForModelViewProjectionMatrix();

    // The pointers are plain memory with tightly packed floats. No GL vertex or index buffer may
    // be bound here, or GL would take them for offsets into it.
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, 0, m_pVertices);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, m_pTexCoordinates);
    // Two triangles of three indices for each tile: 15 x 10 tiles draw 900 indices.
    glDrawElements(GL_TRIANGLES, (GLsizei)n * 6, GL_UNSIGNED_SHORT, m_pIndices);
    CC_INCREMENT_GL_DRAWS(1);
}

// Makes the present, distorted vertices the new originals, so that a following effect starts from
// where the last one stopped. Each call uses up one of the reuses set by setReuseGrid; at 0
// nothing happens.
void CCGrid3D::reuse(void)
{
    if (m_nReuseGrid > 0)
    {
        memcpy(m_pOriginalVertices, m_pVertices,
               (size_t)(m_sGridSize.x + 1) * (m_sGridSize.y + 1) * 3 * sizeof(GLfloat));
        --m_nReuseGrid;
    }
}

// Builds the flat mesh from scratch, discarding any distortion. Without a texture or with a size
// that cannot be drawn, the grid is left without a mesh.
void CCGrid3D::calculateVertexPoints(void)
{
    freeVertexPoints();
    if (!m_pTexture || !isDrawableGridSize(m_sGridSize))
    {
        return;
    }
    // Texture coordinates are fractions of the whole texture, while vertices cover just the
    // picture. For a 480 pixel wide picture in a 512 pixel texture the right edge gets 480 / 512 =
    // 0.9375.
    float width = (float)m_pTexture->getPixelsWide();
    float height = (float)m_pTexture->getPixelsHigh();
    float imageH = m_pTexture->getContentSizeInPixels().height;

    size_t numOfPoints = (size_t)(m_sGridSize.x + 1) * (m_sGridSize.y + 1);
    m_pVertices = (GLfloat*)malloc(numOfPoints * 3 * sizeof(GLfloat));
    m_pOriginalVertices = (GLfloat*)malloc(numOfPoints * 3 * sizeof(GLfloat));
    m_pTexCoordinates = (GLfloat*)malloc(numOfPoints * 2 * sizeof(GLfloat));
    m_pIndices = (GLushort*)malloc((size_t)m_sGridSize.x * m_sGridSize.y * 6 * sizeof(GLushort));

    // vertex (x, y) of the mesh is number x * (rows + 1) + y
    for (int x = 0; x < m_sGridSize.x; ++x)
    {
        for (int y = 0; y < m_sGridSize.y; ++y)
        {
            // Tiles are numbered row by row although vertices are numbered column by column. This
            // decides only where a tile's six indices are stored.
            int idx = (y * m_sGridSize.x) + x;

            GLfloat x1 = x * m_obStep.x;
            GLfloat x2 = x1 + m_obStep.x;
            GLfloat y1 = y * m_obStep.y;
            GLfloat y2 = y1 + m_obStep.y;

            // The corners run from bottom left to bottom right, top right and top left. With 10
            // rows, tile (2, 3) has a = 2 * 11 + 3 = 25, b = 36, c = 37 and d = 26, giving the
            // triangles 25, 36, 26 and 36, 37, 26.
            GLushort a = (GLushort)(x * (m_sGridSize.y + 1) + y);
            GLushort b = (GLushort)((x + 1) * (m_sGridSize.y + 1) + y);
            GLushort c = (GLushort)((x + 1) * (m_sGridSize.y + 1) + (y + 1));
            GLushort d = (GLushort)(x * (m_sGridSize.y + 1) + (y + 1));

            GLushort tempidx[6] = {a, b, d, b, c, d};
            memcpy(&m_pIndices[6 * idx], tempidx, 6 * sizeof(GLushort));

            // Neighbouring tiles share vertices, so an inner vertex is written four times, each
            // time with the same position apart from float rounding. This sharing keeps the
            // surface connected when a vertex moves.
            GLushort corners[4] = {a, b, c, d};
            GLfloat xs[4] = {x1, x2, x2, x1};
            GLfloat ys[4] = {y1, y1, y2, y2};
            for (int i = 0; i < 4; ++i)
            {
                m_pVertices[corners[i] * 3] = xs[i];
                m_pVertices[corners[i] * 3 + 1] = ys[i];
                m_pVertices[corners[i] * 3 + 2] = 0;
                m_pTexCoordinates[corners[i] * 2] = xs[i] / width;
                // The flip is taken within the picture, not the whole texture, or the unused strip
                // would show. With a height of 320 in 512, y = 0 reads 320 / 512 = 0.625 and y =
                // 320 reads 0.
                m_pTexCoordinates[corners[i] * 2 + 1] =
                    m_bIsTextureFlipped ? (imageH - ys[i]) / height : ys[i] / height;
            }
        }
    }
    memcpy(m_pOriginalVertices, m_pVertices, numOfPoints * 3 * sizeof(GLfloat));
}

// The upper bounds are inclusive because there is one more vertex than tiles. m_sGridSize must be
// the size the arrays were built with, so setGridSize on a finished grid has to be followed by a
// new step and calculateVertexPoints.
bool CCGrid3D::isInGrid(const ccGridSize& pos)
{
    return m_pVertices && pos.x >= 0 && pos.y >= 0 && pos.x <= m_sGridSize.x &&
           pos.y <= m_sGridSize.y;
}

// A position outside the grid, or a grid without a mesh, gives (0, 0, 0), which a caller cannot
// tell from a real vertex at the origin.
ccVertex3F CCGrid3D::vertex(const ccGridSize& pos)
{
    if (!isInGrid(pos))
    {
        return vertex3(0, 0, 0);
    }
    // Three floats for each vertex, column by column: with 10 rows, position (2, 3) is vertex 25
    // and starts at float 75.
    int index = (pos.x * (m_sGridSize.y + 1) + pos.y) * 3;
    return vertex3(m_pVertices[index], m_pVertices[index + 1], m_pVertices[index + 2]);
}

ccVertex3F CCGrid3D::originalVertex(const ccGridSize& pos)
{
    if (!isInGrid(pos))
    {
        return vertex3(0, 0, 0);
    }
    int index = (pos.x * (m_sGridSize.y + 1) + pos.y) * 3;
    return vertex3(m_pOriginalVertices[index], m_pOriginalVertices[index + 1],
                   m_pOriginalVertices[index + 2]);
}

// Changes the current vertex alone; originalVertex keeps its value, so an effect can work out each
// frame from the undistorted place. Positions outside the grid are ignored.
void CCGrid3D::setVertex(const ccGridSize& pos, const ccVertex3F& vertex)
{
    if (!isInGrid(pos))
    {
        return;
    }
    int index = (pos.x * (m_sGridSize.y + 1) + pos.y) * 3;
    m_pVertices[index] = vertex.x;
    m_pVertices[index + 1] = vertex.y;
    m_pVertices[index + 2] = vertex.z;
}

NS_CC_END
