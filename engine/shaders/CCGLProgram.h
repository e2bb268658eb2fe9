#ifndef __CCGLPROGRAM_H__
#define __CCGLPROGRAM_H__

#include <GLES2/gl2.h>
#include <map>
#include <string>
#include <vector>
#include "CCObject.h"

NS_CC_BEGIN

// Attribute slots every engine program binds its inputs to.
enum {
    kCCVertexAttrib_Position,
    kCCVertexAttrib_Color,
    kCCVertexAttrib_TexCoords,

    kCCVertexAttrib_MAX,
};

// Uniforms every engine program may have; their locations are in m_uUniforms.
enum {
    kCCUniformMVPMatrix,
    kCCUniformSampler,

    kCCUniform_MAX,
};

#define kCCShader_PositionTextureColor "ShaderPositionTextureColor"
#define kCCShader_PositionTextureColorAlphaTest "ShaderPositionTextureColorAlphaTest"
#define kCCShader_PositionColor "ShaderPositionColor"
#define kCCShader_PositionTexture "ShaderPositionTexture"
#define kCCShader_PositionTexture_uColor "ShaderPositionTexture_uColor"
#define kCCShader_PositionTextureA8Color "ShaderPositionTextureA8Color"
#define kCCShader_Position_uColor "ShaderPosition_uColor"

#define kCCUniformMVPMatrix_s "u_MVPMatrix"
#define kCCUniformSampler_s "u_texture"
#define kCCUniformAlphaTestValue "u_alpha_value"

#define kCCAttributeNameColor "a_color"
#define kCCAttributeNamePosition "a_position"
#define kCCAttributeNameTexCoord "a_texCoord"

// A linked GL program. Uniform setters remember the last value per location and skip
// the GL call when it has not changed.
class CC_DLL CCGLProgram : public CCObject
{
public:
    CCGLProgram();
    virtual ~CCGLProgram();

    // Compiles both stages from source text. False (with the stage's log) on a compile error.
    bool initWithVertexShaderByteArray(const GLchar* vShaderByteArray,
                                       const GLchar* fShaderByteArray);
    // Reads both stages through CCFileUtils and compiles them.
    bool initWithVertexShaderFilename(const char* vShaderFilename, const char* fShaderFilename);

    // Before link().
    void addAttribute(const char* attributeName, GLuint index);
    bool link();
    void use();
    // Looks up the standard uniforms (u_MVPMatrix, u_texture) and sets the sampler to unit 0.
    void updateUniforms();

    GLint getUniformLocationForName(const char* name);

    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
    void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith2fv(GLint location, GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWith3fv(GLint location, GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWith4fv(GLint location, GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWithMatrix4fv(GLint location, GLfloat* matrixArray,
                                         unsigned int numberOfMatrices);

    // projection x modelview from the kazmath stacks, into u_MVPMatrix.
    void setUniformForModelViewProjectionMatrix();

    const char* vertexShaderLog();
    const char* fragmentShaderLog();
    const char* programLog();

    // Forgets the GL objects (after the context was lost) so the program can be built again.
    void reset();

    inline const GLuint getProgram() { return m_uProgram; }

    GLint m_uUniforms[kCCUniform_MAX];

private:
    bool updateUniformLocation(GLint location, const GLvoid* data, unsigned int bytes);
    bool compileShader(GLuint* shader, GLenum type, const GLchar* source);
    std::string logForOpenGLObject(GLuint object, bool isProgram);

    GLuint m_uProgram;
    GLuint m_uVertShader;
    GLuint m_uFragShader;
    std::map<GLint, std::vector<unsigned char>> m_uniformValues;
    std::string m_log;
};

NS_CC_END

#endif
