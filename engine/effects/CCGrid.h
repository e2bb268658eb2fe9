#ifndef __EFFECTS_CCGRID_H__
#define __EFFECTS_CCGRID_H__

#include "CCDirector.h"
#include "CCGeometry.h"
#include "CCObject.h"
#include "ccTypes.h"
#include "kazmath/mat4.h"

NS_CC_BEGIN

class CCGrabber;
class CCGLProgram;
class CCNode;
class CCTexture2D;

/** The base of grid effects. While a node's grid is active the node's visit draws the node
 *  and its children into the grid's texture (beforeDraw), then shows that texture through
 *  the grid's mesh (afterDraw); an effect distorts the picture by moving the mesh's vertices.
 *  The mesh itself (blit, reuse, calculateVertexPoints) is the subclass's. */
class CC_DLL CCGridBase : public CCObject
{
public:
    CCGridBase();
    virtual ~CCGridBase(void);

    /** Whether the grid takes part in its node's drawing. Switching it off puts the
     *  director's projection back. */
    inline bool isActive(void) { return m_bActive; }
    void setActive(bool bActive);

    /** How many more times the picture is kept instead of grabbed anew (tiled effects). */
    inline int getReuseGrid(void) { return m_nReuseGrid; }
    inline void setReuseGrid(int nReuseGrid) { m_nReuseGrid = nReuseGrid; }

    inline const ccGridSize& getGridSize(void) { return m_sGridSize; }
    inline void setGridSize(const ccGridSize& gridSize) { m_sGridSize = gridSize; }

    /** The size of one tile in texture pixels. */
    inline const CCPoint& getStep(void) { return m_obStep; }
    inline void setStep(const CCPoint& step) { m_obStep = step; }

    inline bool isTextureFlipped(void) { return m_bIsTextureFlipped; }
    void setTextureFlipped(bool bFlipped);

    /** A grid over the texture; false when the texture cannot be drawn into. */
    bool initWithSize(const ccGridSize& gridSize, CCTexture2D* pTexture, bool bFlipped);
    /** A grid over a new texture the size of the window (in pixels, rounded up to powers
     *  of two). */
    bool initWithSize(const ccGridSize& gridSize);

    /** Starts drawing into the grid's texture with a 2D projection in pixels and an identity
     *  model-view matrix (the caller applies its node's ancestors' transforms). */
    void beforeDraw(void);
    /** Stops grabbing, restores the director's projection and shows the picture through
     *  the mesh (with the target's camera when it was moved). */
    void afterDraw(CCNode* pTarget);

    virtual void blit(void);
    virtual void reuse(void);
    virtual void calculateVertexPoints(void);

    void set2DProjection(void);

protected:
    bool m_bActive;
    int m_nReuseGrid;
    ccGridSize m_sGridSize;
    CCTexture2D* m_pTexture;
    CCPoint m_obStep;
    CCGrabber* m_pGrabber;
    bool m_bIsTextureFlipped;
    CCGLProgram* m_pShaderProgram;
    ccDirectorProjection m_directorProjection;
};

/** A grid whose vertices move freely (waves, ripples, page turns): the picture stays one
 *  continuous surface. */
class CC_DLL CCGrid3D : public CCGridBase
{
public:
    CCGrid3D();
    virtual ~CCGrid3D(void);

    static CCGrid3D* create(const ccGridSize& gridSize, CCTexture2D* pTexture, bool bFlipped);
    static CCGrid3D* create(const ccGridSize& gridSize);

    /** The vertex at a grid position (0..gridSize inclusive), in texture pixels. */
    ccVertex3F vertex(const ccGridSize& pos);
    /** The same vertex before any effect moved it. */
    ccVertex3F originalVertex(const ccGridSize& pos);
    void setVertex(const ccGridSize& pos, const ccVertex3F& vertex);

    virtual void blit(void);
    virtual void reuse(void);
    virtual void calculateVertexPoints(void);

protected:
    bool isInGrid(const ccGridSize& pos);
    void freeVertexPoints(void);

    GLfloat* m_pTexCoordinates;
    GLfloat* m_pVertices;
    GLfloat* m_pOriginalVertices;
    GLushort* m_pIndices;
};

NS_CC_END

#endif
