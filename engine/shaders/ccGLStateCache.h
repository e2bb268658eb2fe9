#ifndef __CCGLSTATE_CACHE_H__
#define __CCGLSTATE_CACHE_H__

#include <GLES2/gl2.h>
#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCGLProgram;

// Vertex attributes a draw call uses; ccGLEnableVertexAttribs enables exactly these.
enum {
    kCCVertexAttribFlag_None = 0,
    kCCVertexAttribFlag_Position = 1 << 0,
    kCCVertexAttribFlag_Color = 1 << 1,
    kCCVertexAttribFlag_TexCoords = 1 << 2,
    kCCVertexAttribFlag_PosColorTex =
        (kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color | kCCVertexAttribFlag_TexCoords),
};

// Server-side GL state a node asks for; none is tracked beyond the default state.
typedef enum {
    CC_GL_ALL = 0,
} ccGLServerState;

// The cache skips GL calls that would set what is already set. Anything that changes
// GL state behind its back must call ccGLInvalidateStateCache.
void CC_DLL ccGLInvalidateStateCache(void);
void CC_DLL ccGLUseProgram(GLuint program);
void CC_DLL ccGLDeleteProgram(GLuint program);
void CC_DLL ccGLBlendFunc(GLenum sfactor, GLenum dfactor);
// For a source whose every fragment has alpha 1, the "over" functions (GL_SRC_ALPHA or GL_ONE,
// then GL_ONE_MINUS_SRC_ALPHA) leave the source as it is: blending is switched off for it,
// which spares the rasterizer reading the frame back. Other functions are set as they are.
void CC_DLL ccGLBlendFuncForSource(GLenum sfactor, GLenum dfactor, bool bOpaqueSource);
// Applies the cached blend function again (after code that set GL blending directly).
void CC_DLL ccGLBlendResetToCache(void);
void CC_DLL ccGLSetProjectionMatrixDirty(void);
void CC_DLL ccGLEnableVertexAttribs(unsigned int flags);
void CC_DLL ccGLBindTexture2D(GLuint textureId);
void CC_DLL ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId);
void CC_DLL ccGLDeleteTexture(GLuint textureId);
void CC_DLL ccGLDeleteTextureN(GLuint textureUnit, GLuint textureId);
// GLES 2 has no vertex array objects; kept for the engine's API.
void CC_DLL ccGLBindVAO(GLuint vaoId);
void CC_DLL ccGLEnable(ccGLServerState flags);

NS_CC_END

#endif
