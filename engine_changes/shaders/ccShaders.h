/*
 * Declares the shader source strings defined in ccShaders.cpp, so that other code can build
 * programs from them.
 */
#ifndef __CCSHADER_H__
#define __CCSHADER_H__

#include <GLES2/gl2.h>
#include "CCPlatformMacros.h"

NS_CC_BEGIN

// Sources of the default programs (see CCShaderCache).
extern CC_DLL const GLchar* ccPosition_uColor_frag;
extern CC_DLL const GLchar* ccPosition_uColor_vert;

extern CC_DLL const GLchar* ccPositionColor_frag;
extern CC_DLL const GLchar* ccPositionColor_vert;

extern CC_DLL const GLchar* ccPositionTexture_frag;
extern CC_DLL const GLchar* ccPositionTexture_vert;

extern CC_DLL const GLchar* ccPositionTextureA8Color_frag;
extern CC_DLL const GLchar* ccPositionTextureA8Color_vert;

extern CC_DLL const GLchar* ccPositionTextureColor_frag;
extern CC_DLL const GLchar* ccPositionTextureColor_vert;

// Declared without a vertex source: the varyings it reads are those ccPositionTextureColor_vert
// writes.
extern CC_DLL const GLchar* ccPositionTextureColorAlphaTest_frag;

extern CC_DLL const GLchar* ccPositionTexture_uColor_frag;
extern CC_DLL const GLchar* ccPositionTexture_uColor_vert;

// The game's programs.
extern CC_DLL const GLchar* ccSpriteBatchNodeStorke_frag;
// Has a vertex source of its own because it passes on a second texture coordinate, for the alpha
// half.
extern CC_DLL const GLchar* ccPositionTextureColor_etc_vert;
extern CC_DLL const GLchar* ccPositionTextureColor_etc_frag;
extern CC_DLL const GLchar* ccPositionTextureColortransparent_frag;
extern CC_DLL const GLchar* ccPositionTextureColorgray_frag;

NS_CC_END

#endif
