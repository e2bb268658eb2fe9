#ifndef KAZMATH_GL_MATRIX_H
#define KAZMATH_GL_MATRIX_H

#include "kazmath/mat4.h"
#include "kazmath/vec3.h"

#define KM_GL_MODELVIEW 0x1700
#define KM_GL_PROJECTION 0x1701
#define KM_GL_TEXTURE 0x1702

typedef unsigned int kmGLEnum;

#ifdef __cplusplus
extern "C" {
#endif

/* The fixed-function matrix stacks that GLES 2 lacks: one stack per mode, each starting
   with the identity. Main (GL) thread only. */
void kmGLFreeAll(void);
void kmGLPushMatrix(void);
void kmGLPopMatrix(void);
void kmGLMatrixMode(kmGLEnum mode);
void kmGLLoadIdentity(void);
void kmGLLoadMatrix(const kmMat4* pIn);
void kmGLMultMatrix(const kmMat4* pIn);
void kmGLTranslatef(float x, float y, float z);
void kmGLRotatef(float angle, float x, float y, float z);
void kmGLScalef(float x, float y, float z);
void kmGLGetMatrix(kmGLEnum mode, kmMat4* pOut);

#ifdef __cplusplus
}
#endif

#endif
