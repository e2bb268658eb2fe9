#ifndef __CCSHADERCACHE_H__
#define __CCSHADERCACHE_H__

#include "CCObject.h"

NS_CC_BEGIN

class CCGLProgram;
class CCDictionary;

// Program types of the default loader, in the order the programs are built.
enum {
    kCCShaderType_PositionTextureColor,
    kCCShaderType_PositionTextureColorAlphaTest,
    kCCShaderType_PositionColor,
    kCCShaderType_PositionTexture,
    kCCShaderType_PositionTexture_uColor,
    kCCShaderType_PositionTextureA8Color,
    kCCShaderType_Position_uColor,
    // the game's programs
    kCCShaderType_SpriteBatchNodeStorke,
    kCCShaderType_PositionTextureColor_etc,
    kCCShaderType_PositionTextureColortransparent,
    kCCShaderType_PositionTextureColorgray,

    kCCShaderType_MAX,
};

// Keys of the game's programs: an outline glow (uniforms "color", the glow colour, and
// "sampleDist1", its radius in texture coordinates), an alpha atlas (the picture in the upper
// half of the texture, its alpha as gray in the lower half), black to transparent, and gray.
#define kCCShader_SpriteBatchNodeStorke "ShaderSpriteBatchNodeStorke"
#define kCCShader_PositionTextureColor_etc "ShaderPositionTextureColor_etc"
#define kCCShader_PositionTextureColortransparent "ShaderPositionTextureColortransparent"
#define kCCShader_PositionTextureColorgray "ShaderPositionTextureColorgray"

// The programs by name. The default ones are built on first use and rebuilt, under the
// same objects, when the GL context is recreated.
class CC_DLL CCShaderCache : public CCObject
{
public:
    CCShaderCache();
    virtual ~CCShaderCache();

    static CCShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();

    void loadDefaultShaders();
    void reloadDefaultShaders();

    // Null when no program has that key.
    CCGLProgram* programForKey(const char* key);
    // programForKey(kCCShader_PositionTextureColor), the program every sprite, batch node and
    // label takes when it is made, without comparing the key.
    CCGLProgram* texturedProgram();
    // The default program of kCCShader_PositionTexture, the texel alone: what the textured
    // program gives for vertex colours of opaque white. Null once the game stores a program of
    // its own under that key (until it stores this one there again).
    CCGLProgram* plainTexturedProgram();
    // Retains the program; replaces one stored under the same key.
    void addProgram(CCGLProgram* program, const char* key);

private:
    bool init();
    void loadDefaultShader(CCGLProgram* program, int type);

    // Stores the program under the key.
    void keepProgram(CCGLProgram* program, const char* key);

    CCDictionary* m_pPrograms;
    // Every sprite, batch node and label asks for the textured program when it is made: kept
    // at hand, it saves a dictionary lookup each time. Lookups change nothing, so they may
    // run on any thread, as before.
    CCGLProgram* m_pTexturedProgram;
    // Unbatched white sprites ask for it at every draw. Retained, so that the game's storing
    // it again under its key is told from storing a program of its own.
    CCGLProgram* m_pPlainTexturedProgram;
    bool m_bPlainProgramUnderItsKey;
};

NS_CC_END

#endif
