/*
 * Keeps a copy of the GL blend, program, texture and attribute state in file-level variables, and
 * issues a GL call only when a request differs from that copy. A request passes through a
 * comparison, then updates the copy, then reaches GL, so the copy holds true only while state
 * changes go through these functions. The deletion functions also drop matching entries before GL
 * frees the object. ccGLInvalidateStateCache restarts the tracking once other code has touched GL.
 */
#include "ccGLStateCache.h"
#include "CCGLProgram.h"
#include "ccMacros.h"

NS_CC_BEGIN

namespace {

const int kMaxActiveTexture = 16;

// What GL is believed to hold; -1 / 0 mean "unknown, set it next time".
GLuint s_uCurrentProjectionMatrix = (GLuint)-1;
bool s_bVertexAttribPosition = false;
bool s_bVertexAttribColor = false;
bool s_bVertexAttribTexCoords = false;
GLuint s_uCurrentShaderProgram = (GLuint)-1;
GLuint s_uCurrentBoundTexture[kMaxActiveTexture] = {
    (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1,
    (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1, (GLuint)-1,
};
GLenum s_eBlendingSource = (GLenum)-1;
GLenum s_eBlendingDest = (GLenum)-1;
int s_eGLServerState = 0;

void setBlending(GLenum sfactor, GLenum dfactor)
{
    // GL_ONE, GL_ZERO gives source * 1 + destination * 0, which is the source itself, so blending
    // can be off altogether.
    if (sfactor == GL_ONE && dfactor == GL_ZERO)
    {
        glDisable(GL_BLEND);
    }
    else
    {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
}

// Moves one attribute array to the wanted state and records it through current, which must be the
// flag that belongs to index.
void setVertexAttrib(bool* current, bool wanted, GLuint index)
{
    if (*current == wanted)
    {
        return;
    }
    if (wanted)
    {
        glEnableVertexAttribArray(index);
    }
    else
    {
        glDisableVertexAttribArray(index);
    }
    *current = wanted;
}

} // namespace

// Values of -1 match no real request, so the next setter call reaches GL. The attribute flags have
// no unknown value, so the arrays are really disabled to make false correct.
void ccGLInvalidateStateCache(void)
{
    s_uCurrentProjectionMatrix = (GLuint)-1;
    s_bVertexAttribPosition = false;
    s_bVertexAttribColor = false;
    s_bVertexAttribTexCoords = false;
    s_uCurrentShaderProgram = (GLuint)-1;
    for (int i = 0; i < kMaxActiveTexture; i++)
    {
        s_uCurrentBoundTexture[i] = (GLuint)-1;
    }
    s_eBlendingSource = (GLenum)-1;
    s_eBlendingDest = (GLenum)-1;
    s_eGLServerState = 0;
    // The attribute arrays may have been left enabled by whoever drew before.
    glDisableVertexAttribArray(kCCVertexAttrib_Position);
    glDisableVertexAttribArray(kCCVertexAttrib_Color);
    glDisableVertexAttribArray(kCCVertexAttrib_TexCoords);
}

void ccGLDeleteProgram(GLuint program)
{
    // GL can hand the same name to a later program; a stale entry would make ccGLUseProgram skip
    // activating it.
    if (program == s_uCurrentShaderProgram)
    {
        s_uCurrentShaderProgram = (GLuint)-1;
    }
    glDeleteProgram(program);
}

void ccGLUseProgram(GLuint program)
{
    if (program != s_uCurrentShaderProgram)
    {
        s_uCurrentShaderProgram = program;
        glUseProgram(program);
    }
}

void ccGLBlendFunc(GLenum sfactor, GLenum dfactor)
{
    if (sfactor != s_eBlendingSource || dfactor != s_eBlendingDest)
    {
        s_eBlendingSource = sfactor;
        s_eBlendingDest = dfactor;
        setBlending(sfactor, dfactor);
    }
}

static bool isOverBlend(GLenum sfactor, GLenum dfactor)
{
    return (sfactor == GL_SRC_ALPHA || sfactor == GL_ONE) && dfactor == GL_ONE_MINUS_SRC_ALPHA;
}

void ccGLBlendFuncForSource(GLenum sfactor, GLenum dfactor, bool bOpaqueSource)
{
    // With alpha 1, a source of 0.3 over 0.8 gives 0.3 * 1 + 0.8 * 0 = 0.3. Going through
    // ccGLBlendFunc records GL_ONE, GL_ZERO, so the next translucent draw differs from the cache
    // and turns blending on again.
    if (bOpaqueSource && isOverBlend(sfactor, dfactor))
    {
        ccGLBlendFunc(GL_ONE, GL_ZERO);
        return;
    }
    ccGLBlendFunc(sfactor, dfactor);
}

void ccGLBlendResetToCache(void)
{
    glBlendEquation(GL_FUNC_ADD);
    if (s_eBlendingSource == (GLenum)-1)
    {
        s_eBlendingSource = CC_BLEND_SRC;
        s_eBlendingDest = CC_BLEND_DST;
    }
    // Calls setBlending directly, because ccGLBlendFunc would find the pair unchanged and skip GL.
    setBlending(s_eBlendingSource, s_eBlendingDest);
}

void ccGLSetProjectionMatrixDirty(void)
{
    s_uCurrentProjectionMatrix = (GLuint)-1;
}

void ccGLBindTexture2D(GLuint textureId)
{
    ccGLBindTexture2DN(0, textureId);
}

void ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId)
{
    // The unit indexes s_uCurrentBoundTexture; it is unsigned, so the upper bound is the only one
    // to check.
    if (textureUnit >= (GLuint)kMaxActiveTexture)
    {
        CCLog("ccGLBindTexture2DN: texture unit %u out of range", textureUnit);
        return;
    }
    if (s_uCurrentBoundTexture[textureUnit] != textureId)
    {
        s_uCurrentBoundTexture[textureUnit] = textureId;
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        glBindTexture(GL_TEXTURE_2D, textureId);
    }
}

void ccGLDeleteTexture(GLuint textureId)
{
    ccGLDeleteTextureN(0, textureId);
}

void ccGLDeleteTextureN(GLuint textureUnit, GLuint textureId)
{
    // GL unbinds a deleted texture from every unit; so does the cache.
    for (int i = 0; i < kMaxActiveTexture; i++)
    {
        if (s_uCurrentBoundTexture[i] == textureId)
        {
            s_uCurrentBoundTexture[i] = (GLuint)-1;
        }
    }
    glDeleteTextures(1, &textureId);
}

void ccGLBindVAO(GLuint vaoId)
{
    CC_UNUSED_PARAM(vaoId);
}

void ccGLEnable(ccGLServerState flags)
{
    s_eGLServerState = flags;
}

// Attributes absent from flags are switched off. Going from 7 (all three) to 5 (position and
// texture coordinates) issues a single call, which disables colour.
void ccGLEnableVertexAttribs(unsigned int flags)
{
    setVertexAttrib(&s_bVertexAttribPosition, (flags & kCCVertexAttribFlag_Position) != 0,
                    kCCVertexAttrib_Position);
    setVertexAttrib(&s_bVertexAttribColor, (flags & kCCVertexAttribFlag_Color) != 0,
                    kCCVertexAttrib_Color);
    setVertexAttrib(&s_bVertexAttribTexCoords, (flags & kCCVertexAttribFlag_TexCoords) != 0,
                    kCCVertexAttrib_TexCoords);
}

NS_CC_END
