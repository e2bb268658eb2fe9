/*
 * Keeps an array of textured quads in memory and draws any run of them with one GL call. Editing
 * methods change only the array, the count and a dirty flag; the GL buffers are created and filled
 * when something is drawn. A change of capacity marks the buffers as unmapped, so the next draw
 * allocates them anew at the new size. The count of quads in use never exceeds the capacity, and
 * the editing and drawing methods need a successful init first.
 */
#include "CCTextureAtlas.h"

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCGLProgram.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

NS_CC_BEGIN

namespace {

// Vertex indices are 16-bit: four vertices per quad.
const unsigned int kMaxQuads = 65536 / 4;

} // namespace

// The arrays start null so that the first init can free them unconditionally, and the zero buffer
// names mean that none have been generated.
CCTextureAtlas::CCTextureAtlas()
    : m_pIndices(NULL)
    , m_bDirty(false)
    , m_bBuffersMapped(false)
    , m_uTotalQuads(0)
    , m_uCapacity(0)
    , m_pTexture(NULL)
    , m_pQuads(NULL)
{
    m_pBuffersVBO[0] = m_pBuffersVBO[1] = 0;
}

CCTextureAtlas::~CCTextureAtlas()
{
    free(m_pQuads);
    free(m_pIndices);
    // The names are still zero if the atlas was never drawn, and then no GL call is made.
    if (m_pBuffersVBO[0] || m_pBuffersVBO[1])
    {
        glDeleteBuffers(2, m_pBuffersVBO);
    }
    CC_SAFE_RELEASE(m_pTexture);
}

unsigned int CCTextureAtlas::getTotalQuads()
{
    return m_uTotalQuads;
}
unsigned int CCTextureAtlas::getCapacity()
{
    return m_uCapacity;
}
CCTexture2D* CCTextureAtlas::getTexture()
{
    return m_pTexture;
}
ccV3F_C4B_T2F_Quad* CCTextureAtlas::getQuads()
{
    // The caller may write through the pointer, so the quads count as changed. The next draw
    // clears the flag, so call this again before later writes, and also after a resize, which may
    // move the array.
    m_bDirty = true;
    return m_pQuads;
}
void CCTextureAtlas::setQuads(ccV3F_C4B_T2F_Quad* quads)
{
    m_pQuads = quads;
}

void CCTextureAtlas::setTexture(CCTexture2D* texture)
{
    // Retain comes first so that setting the texture already held cannot free it in between.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
}

CCTextureAtlas* CCTextureAtlas::create(const char* file, unsigned int capacity)
{
    CCTextureAtlas* atlas = new CCTextureAtlas();
    if (atlas->initWithFile(file, capacity))
    {
        atlas->autorelease();
        return atlas;
    }
    // Initialisation fails for an unreadable file, a capacity above the limit or a lack of memory;
    // the half-built atlas is then deleted and the caller gets null.
    delete atlas;
    return NULL;
}

CCTextureAtlas* CCTextureAtlas::createWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    CCTextureAtlas* atlas = new CCTextureAtlas();
    if (atlas->initWithTexture(texture, capacity))
    {
        atlas->autorelease();
        return atlas;
    }
    delete atlas;
    return NULL;
}

bool CCTextureAtlas::initWithFile(const char* file, unsigned int capacity)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
    if (!texture)
    {
        CCLog("cocos2d: Could not open file: %s", file ? file : "(null)");
        return false;
    }
    return initWithTexture(texture, capacity);
}

bool CCTextureAtlas::initWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    // The limit is 16384 quads: the last one uses vertices 65532 to 65535, and 65535 is the
    // largest 16-bit index.
    if (capacity > kMaxQuads)
    {
        CCLog("cocos2d: CCTextureAtlas: capacity %u above the most quads (%u)", capacity,
              kMaxQuads);
        return false;
    }
    m_uCapacity = capacity;
    m_uTotalQuads = 0;
    setTexture(texture);

    // Frees the arrays of an earlier init; on the first one both pointers are null and free does
    // nothing.
    free(m_pQuads);
    free(m_pIndices);
    // Room for at least one quad so the buffers are never empty.
    unsigned int room = m_uCapacity > 0 ? m_uCapacity : 1;
    // Zeroed quads have all their corners at one point, so a slot that was never written shows
    // nothing.
    m_pQuads = (ccV3F_C4B_T2F_Quad*)calloc(room, sizeof(ccV3F_C4B_T2F_Quad));
    m_pIndices = (GLushort*)calloc(room * 6, sizeof(GLushort));
    if (!m_pQuads || !m_pIndices)
    {
        CCLog("cocos2d: CCTextureAtlas: not enough memory");
        free(m_pQuads);
        free(m_pIndices);
        m_pQuads = NULL;
        m_pIndices = NULL;
        CC_SAFE_RELEASE_NULL(m_pTexture);
        return false;
    }
    setupIndices();
    // Only resets the mapped flag; the buffers themselves wait for the first draw.
    initVBO();
    m_bDirty = true;
    return true;
}

const char* CCTextureAtlas::description()
{
    // The buffer is shared by all atlases, so the text is valid only until the next call.
    static char text[100];
    snprintf(text, sizeof(text), "<CCTextureAtlas | totalQuads = %u>", m_uTotalQuads);
    return text;
}

void CCTextureAtlas::setupIndices()
{
    // Two triangles per quad (tl, bl, tr) and (br, tr, bl).
    for (unsigned int i = 0; i < m_uCapacity; i++)
    {
        // Each quad has four vertices and six indices: quad 0 gets 0, 1, 2, 3, 2, 1 and quad 1
        // gets 4, 5, 6, 7, 6, 5. The pattern depends on the position alone, so moving quads never
        // touches the indices.
        m_pIndices[i * 6 + 0] = (GLushort)(i * 4 + 0);
        m_pIndices[i * 6 + 1] = (GLushort)(i * 4 + 1);
        m_pIndices[i * 6 + 2] = (GLushort)(i * 4 + 2);
        m_pIndices[i * 6 + 3] = (GLushort)(i * 4 + 3);
        m_pIndices[i * 6 + 4] = (GLushort)(i * 4 + 2);
        m_pIndices[i * 6 + 5] = (GLushort)(i * 4 + 1);
    }
}

void CCTextureAtlas::initVBO()
{
    m_bBuffersMapped = false;
}

void CCTextureAtlas::mapBuffersBeforeDrawing()
{
    if (m_bBuffersMapped)
    {
        return;
    }
    // The names are generated once and reused when a resize asks for the buffers to be filled
    // again.
    if (!m_pBuffersVBO[0])
    {
        glGenBuffers(2, m_pBuffersVBO);
    }
    mapBuffers();
    m_bBuffersMapped = true;
}

void CCTextureAtlas::mapBuffers()
{
    unsigned int room = m_uCapacity > 0 ? m_uCapacity : 1;
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    // Storage is allocated for the full capacity, not just for the quads in use, so that later
    // partial uploads fit.
    glBufferData(GL_ARRAY_BUFFER, sizeof(m_pQuads[0]) * room, m_pQuads, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(m_pIndices[0]) * room * 6, m_pIndices,
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CCTextureAtlas::updateQuad(ccV3F_C4B_T2F_Quad* quad, unsigned int index)
{
    if (index >= m_uCapacity)
    {
        CCLog("cocos2d: CCTextureAtlas::updateQuad: index %u out of range", index);
        return;
    }
    // Writing past the end raises the count: with 3 quads in use, index 5 makes it 6, and slots 3
    // and 4 are then drawn with whatever they hold.
    if (index + 1 > m_uTotalQuads)
    {
        m_uTotalQuads = index + 1;
    }
    m_pQuads[index] = *quad;
    m_bDirty = true;
}

void CCTextureAtlas::insertQuad(ccV3F_C4B_T2F_Quad* quad, unsigned int index)
{
    // batch nodes append their sprites one by one: nothing moves, and the room is there
    if (index == m_uTotalQuads && m_uTotalQuads < m_uCapacity)
    {
        m_pQuads[index] = *quad;
        ++m_uTotalQuads;
        m_bDirty = true;
        return;
    }
    insertQuads(quad, index, 1);
}

void CCTextureAtlas::insertQuads(ccV3F_C4B_T2F_Quad* quads, unsigned int index, unsigned int amount)
{
    if (index > m_uTotalQuads)
    {
        CCLog("cocos2d: CCTextureAtlas::insertQuads: index %u out of range", index);
        return;
    }
    // Grows to exactly the size needed, so appending one by one to a full atlas reallocates each
    // time. Callers that know the final number should reserve it with resizeCapacity.
    if (m_uTotalQuads + amount > m_uCapacity && !resizeCapacity(m_uTotalQuads + amount))
    {
        return;
    }
    unsigned int remaining = m_uTotalQuads - index;
    if (remaining > 0)
    {
        // Opens the gap: with 4 quads, inserting 2 at index 1 moves quads 1 to 3 up to 3 to 5. The
        // ranges overlap, which memmove allows and memcpy does not.
        memmove(&m_pQuads[index + amount], &m_pQuads[index], sizeof(m_pQuads[0]) * remaining);
    }
    // The source must not lie in this atlas's own array, which may have been moved or shifted just
    // above.
    memcpy(&m_pQuads[index], quads, sizeof(m_pQuads[0]) * amount);
    m_uTotalQuads += amount;
    m_bDirty = true;
}

void CCTextureAtlas::insertQuadFromIndex(unsigned int oldIndex, unsigned int newIndex)
{
    if (oldIndex >= m_uTotalQuads || newIndex >= m_uTotalQuads || oldIndex == newIndex)
    {
        return;
    }
    // Saved first, because the shift below overwrites its slot.
    ccV3F_C4B_T2F_Quad quad = m_pQuads[oldIndex];
    if (oldIndex < newIndex)
    {
        // Closes the gap behind a quad that moves up: A B C D with 1 moved to 3 becomes A C D B.
        memmove(&m_pQuads[oldIndex], &m_pQuads[oldIndex + 1],
                sizeof(m_pQuads[0]) * (newIndex - oldIndex));
    }
    else
    {
        // The opposite direction: A B C D with 3 moved to 1 becomes A D B C.
        memmove(&m_pQuads[newIndex + 1], &m_pQuads[newIndex],
                sizeof(m_pQuads[0]) * (oldIndex - newIndex));
    }
    m_pQuads[newIndex] = quad;
    m_bDirty = true;
}

void CCTextureAtlas::removeQuadAtIndex(unsigned int index)
{
    removeQuadsAtIndex(index, 1);
}

void CCTextureAtlas::removeQuadsAtIndex(unsigned int index, unsigned int amount)
{
    if (index >= m_uTotalQuads || amount == 0)
    {
        return;
    }
    // Cuts the amount to what exists: with 10 quads, removing 5 from index 8 removes 2.
    // Subtracting here avoids the overflow that index + amount could run into.
    if (amount > m_uTotalQuads - index)
    {
        amount = m_uTotalQuads - index;
    }
    unsigned int remaining = m_uTotalQuads - (index + amount);
    if (remaining > 0)
    {
        memmove(&m_pQuads[index], &m_pQuads[index + amount], sizeof(m_pQuads[0]) * remaining);
    }
    m_uTotalQuads -= amount;
    m_bDirty = true;
}

void CCTextureAtlas::removeAllQuads()
{
    // No upload is needed, as a lower count only leaves less to draw; the methods that write quads
    // later set the dirty flag themselves.
    m_uTotalQuads = 0;
}

bool CCTextureAtlas::resizeCapacity(unsigned int newCapacity)
{
    if (newCapacity == m_uCapacity)
    {
        return true;
    }
    if (newCapacity > kMaxQuads)
    {
        CCLog("cocos2d: CCTextureAtlas: capacity %u above the most quads (%u)", newCapacity,
              kMaxQuads);
        return false;
    }
    unsigned int room = newCapacity > 0 ? newCapacity : 1;
    // The result goes to a separate pointer because realloc returns null on failure and leaves the
    // old block valid.
    ccV3F_C4B_T2F_Quad* quads = (ccV3F_C4B_T2F_Quad*)realloc(m_pQuads, sizeof(m_pQuads[0]) * room);
    if (!quads)
    {
        CCLog("cocos2d: CCTextureAtlas: not enough memory to resize the atlas");
        return false;
    }
    m_pQuads = quads;
    GLushort* indices = (GLushort*)realloc(m_pIndices, sizeof(m_pIndices[0]) * room * 6);
    if (!indices)
    {
        CCLog("cocos2d: CCTextureAtlas: not enough memory to resize the atlas");
        return false;
    }
    m_pIndices = indices;
    if (newCapacity > m_uCapacity)
    {
        // realloc does not clear the added room, so the new slots are zeroed to match those from
        // init.
        memset(&m_pQuads[m_uCapacity], 0, sizeof(m_pQuads[0]) * (newCapacity - m_uCapacity));
    }
    // Shrinking drops the quads beyond the new capacity.
    m_uTotalQuads = m_uTotalQuads < newCapacity ? m_uTotalQuads : newCapacity;
    m_uCapacity = newCapacity;
    setupIndices();
    // The GL buffers still have the old size, so the next draw has to allocate them again.
    m_bBuffersMapped = false;
    m_bDirty = true;
    return true;
}

void CCTextureAtlas::increaseTotalQuadsWith(unsigned int amount)
{
    // Stops at the capacity: 28 quads of 29 plus 5 gives 29. No quad is written, so the caller
    // fills the added slots.
    m_uTotalQuads = m_uTotalQuads + amount <= m_uCapacity ? m_uTotalQuads + amount : m_uCapacity;
}

void CCTextureAtlas::moveQuadsFromIndex(unsigned int oldIndex, unsigned int amount,
                                        unsigned int newIndex)
{
    // Both ranges must lie within the quads in use, otherwise nothing moves.
    if (amount == 0 || oldIndex == newIndex || oldIndex + amount > m_uTotalQuads ||
        newIndex + amount > m_uTotalQuads)
    {
        return;
    }
    // This is a copy over the target, not an exchange: quads there are overwritten and the count
    // stays as it is.
    memmove(&m_pQuads[newIndex], &m_pQuads[oldIndex], sizeof(m_pQuads[0]) * amount);
    m_bDirty = true;
}

void CCTextureAtlas::moveQuadsFromIndex(unsigned int index, unsigned int newIndex)
{
    if (index > m_uTotalQuads || newIndex > m_uCapacity)
    {
        return;
    }
    unsigned int amount = m_uTotalQuads - index;
    // The tail is cut at the capacity: with 5 quads in use and room for 8, moving from 2 to 6
    // copies 2 of the 3 quads. The count is left to the caller.
    if (newIndex + amount > m_uCapacity)
    {
        amount = m_uCapacity - newIndex;
    }
    memmove(&m_pQuads[newIndex], &m_pQuads[index], sizeof(m_pQuads[0]) * amount);
    m_bDirty = true;
}

void CCTextureAtlas::fillWithEmptyQuadsFromIndex(unsigned int index, unsigned int amount)
{
    if (index >= m_uCapacity)
    {
        return;
    }
    if (index + amount > m_uCapacity)
    {
        amount = m_uCapacity - index;
    }
    // The range is limited by the capacity, not by the count, and the count does not change, so
    // cleared quads in use are still drawn but cover no area.
    memset(&m_pQuads[index], 0, sizeof(m_pQuads[0]) * amount);
    m_bDirty = true;
}

void CCTextureAtlas::drawQuads()
{
    drawNumberOfQuads(m_uTotalQuads, 0);
}

void CCTextureAtlas::drawNumberOfQuads(unsigned int n)
{
    drawNumberOfQuads(n, 0);
}

void CCTextureAtlas::drawNumberOfQuads(unsigned int n, unsigned int start)
{
    if (n == 0 || !m_pTexture || start >= m_uTotalQuads)
    {
        return;
    }
    // With 10 quads in use, a request for 5 from index 8 draws the last 2.
    if (start + n > m_uTotalQuads)
    {
        n = m_uTotalQuads - start;
    }
    ccGLBindTexture2D(m_pTexture->getName());
    // Must come before the upload below, which needs a buffer that exists and is large enough.
    mapBuffersBeforeDrawing();

    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    if (m_bDirty)
    {
        // Every quad in use goes up: changes may lie outside the range drawn now.
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(m_pQuads[0]) * m_uTotalQuads, m_pQuads);
        m_bDirty = false;
    }

    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    // While a vertex buffer is bound, the pointer argument is a byte offset into it, here the
    // member's place within one vertex.
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          (GLvoid*)offsetof(ccV3F_C4B_T2F, vertices));
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          (GLvoid*)offsetof(ccV3F_C4B_T2F, colors));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          (GLvoid*)offsetof(ccV3F_C4B_T2F, texCoords));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    // The offset is in bytes: six 2-byte indices per quad, so start 8 begins at byte 96.
    glDrawElements(GL_TRIANGLES, (GLsizei)n * 6, GL_UNSIGNED_SHORT,
                   (GLvoid*)(start * 6 * sizeof(m_pIndices[0])));

    // Unbound so that later code passing plain memory pointers does not have them taken as offsets
    // into these buffers.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    CC_INCREMENT_GL_DRAWS(1);
}

NS_CC_END
