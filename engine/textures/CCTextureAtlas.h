#ifndef __CCTEXTURE_ATLAS_H__
#define __CCTEXTURE_ATLAS_H__

#include <GLES2/gl2.h>
#include "CCObject.h"
#include "ccTypes.h"

NS_CC_BEGIN

class CCTexture2D;

// Quads of one texture drawn with one call. Quads are kept in a client-side array and
// uploaded to a vertex buffer when changed.
class CC_DLL CCTextureAtlas : public CCObject
{
public:
    CCTextureAtlas();
    virtual ~CCTextureAtlas();

    const char* description();

    static CCTextureAtlas* create(const char* file, unsigned int capacity);
    static CCTextureAtlas* createWithTexture(CCTexture2D* texture, unsigned int capacity);

    bool initWithFile(const char* file, unsigned int capacity);
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);

    void updateQuad(ccV3F_C4B_T2F_Quad* quad, unsigned int index);
    // Inserts before index (index <= total quads); grows when full.
    void insertQuad(ccV3F_C4B_T2F_Quad* quad, unsigned int index);
    void insertQuads(ccV3F_C4B_T2F_Quad* quads, unsigned int index, unsigned int amount);
    void insertQuadFromIndex(unsigned int fromIndex, unsigned int newIndex);
    void removeQuadAtIndex(unsigned int index);
    void removeQuadsAtIndex(unsigned int index, unsigned int amount);
    void removeAllQuads();
    // False when memory could not be had; capacity below the quads in use drops the extra.
    bool resizeCapacity(unsigned int capacity);
    void increaseTotalQuadsWith(unsigned int amount);
    void moveQuadsFromIndex(unsigned int oldIndex, unsigned int amount, unsigned int newIndex);
    void moveQuadsFromIndex(unsigned int index, unsigned int newIndex);
    void fillWithEmptyQuadsFromIndex(unsigned int index, unsigned int amount);

    void drawNumberOfQuads(unsigned int n);
    void drawNumberOfQuads(unsigned int n, unsigned int start);
    void drawQuads();

    unsigned int getTotalQuads();
    unsigned int getCapacity();
    CCTexture2D* getTexture();
    void setTexture(CCTexture2D* texture);
    ccV3F_C4B_T2F_Quad* getQuads();
    void setQuads(ccV3F_C4B_T2F_Quad* quads);

    bool isDirty() { return m_bDirty; }
    void setDirty(bool dirty) { m_bDirty = dirty; }

protected:
    void setupIndices();
    void mapBuffers();
    // The GL buffers are made and filled when the atlas first draws: many atlases (those of
    // widgets made and let go again, of windows never shown) never draw at all.
    void initVBO();
    void mapBuffersBeforeDrawing();

    GLushort* m_pIndices;
    GLuint m_pBuffersVBO[2]; // 0: vertices, 1: indices
    bool m_bDirty;
    bool m_bBuffersMapped;
    unsigned int m_uTotalQuads;
    unsigned int m_uCapacity;
    CCTexture2D* m_pTexture;
    ccV3F_C4B_T2F_Quad* m_pQuads;
};

NS_CC_END

#endif
