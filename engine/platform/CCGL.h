#ifndef __CCGL_H__
#define __CCGL_H__

// OpenGL ES 2.0, as on the device.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#define glClearDepth glClearDepthf

#define GL_DEPTH24_STENCIL8 GL_DEPTH24_STENCIL8_OES

#endif
