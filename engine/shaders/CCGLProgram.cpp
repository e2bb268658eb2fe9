/*
 * Builds an OpenGL shader program from source text or files, then feeds it uniform values while
 * skipping uploads that would change nothing. The order of calls matters: an init method compiles
 * and attaches the stages, addAttribute binds attribute slots, link produces the usable program,
 * and updateUniforms looks up the built-in uniform locations. After that, use makes the program
 * current and the setters write to it. The setters share m_uniformValues, a copy of the bytes last
 * sent to each location, and build and link errors are kept in m_log.
 */
#include "CCGLProgram.h"

#include <string.h>
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "CCFileUtils.h"
#include "kazmath/GL/matrix.h"
#include "kazmath/kazmath.h"

NS_CC_BEGIN

CCGLProgram::CCGLProgram()
    : m_uProgram(0)
    , m_uVertShader(0)
    , m_uFragShader(0)
{
    // Location 0 is valid in GL, so "not looked up yet" has to be -1, which updateUniformLocation
    // ignores.
    for (int i = 0; i < kCCUniform_MAX; i++)
    {
        m_uUniforms[i] = -1;
    }
}

// Zero handles are skipped, so a program that was linked, failed to build or went through reset
// deletes just what it still holds.
CCGLProgram::~CCGLProgram()
{
    if (m_uVertShader)
    {
        glDeleteShader(m_uVertShader);
    }
    if (m_uFragShader)
    {
        glDeleteShader(m_uFragShader);
    }
    if (m_uProgram)
    {
        ccGLDeleteProgram(m_uProgram);
    }
}

// Either source may be null, and that stage is then left out. On a compile error the method
// returns at once; the program object, and a vertex shader that did compile, stay in their members
// until the destructor deletes them.
bool CCGLProgram::initWithVertexShaderByteArray(const GLchar* vShaderByteArray,
                                                const GLchar* fShaderByteArray)
{
    m_log.clear();
    // A new program starts with its uniforms at GL's defaults, so values remembered from an
    // earlier one must not suppress the first uploads.
    m_uniformValues.clear();
    m_uProgram = glCreateProgram();
    m_uVertShader = m_uFragShader = 0;

    if (vShaderByteArray && !compileShader(&m_uVertShader, GL_VERTEX_SHADER, vShaderByteArray))
    {
        CCLog("cocos2d: ERROR: Failed to compile vertex shader: %s", m_log.c_str());
        return false;
    }
    if (fShaderByteArray && !compileShader(&m_uFragShader, GL_FRAGMENT_SHADER, fShaderByteArray))
    {
        CCLog("cocos2d: ERROR: Failed to compile fragment shader: %s", m_log.c_str());
        return false;
    }
    if (m_uVertShader)
    {
        glAttachShader(m_uProgram, m_uVertShader);
    }
    if (m_uFragShader)
    {
        glAttachShader(m_uProgram, m_uFragShader);
    }
    return true;
}

// Unlike the byte array version, this needs both files: if either fails to load, nothing is
// compiled and the result is false.
bool CCGLProgram::initWithVertexShaderFilename(const char* vShaderFilename,
                                               const char* fShaderFilename)
{
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    unsigned long vSize = 0;
    unsigned long fSize = 0;
    unsigned char* vData = files->getFileData(vShaderFilename, "rb", &vSize);
    unsigned char* fData = files->getFileData(fShaderFilename, "rb", &fSize);
    bool ok = false;
    if (vData && fData)
    {
        // The file buffers come with an explicit size, while compileShader passes no length to GL
        // and so needs the terminating zero that c_str() supplies.
        std::string vSource((const char*)vData, vSize);
        std::string fSource((const char*)fData, fSize);
        ok = initWithVertexShaderByteArray(vSource.c_str(), fSource.c_str());
    }
    else
    {
        CCLog("cocos2d: ERROR: cannot read shader files %s, %s",
              vShaderFilename ? vShaderFilename : "(null)",
              fShaderFilename ? fShaderFilename : "(null)");
    }
    delete[] vData;
    delete[] fData;
    return ok;
}

bool CCGLProgram::compileShader(GLuint* shader, GLenum type, const GLchar* source)
{
    *shader = glCreateShader(type);
    glShaderSource(*shader, 1, &source, NULL);
    glCompileShader(*shader);

    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (!status)
    {
        // The log has to be read before the shader is deleted, as it goes away with the object.
        m_log = logForOpenGLObject(*shader, false);
        glDeleteShader(*shader);
        *shader = 0;
        return false;
    }
    return true;
}

// GL applies the binding at the next link, so this must be called after init and before link.
void CCGLProgram::addAttribute(const char* attributeName, GLuint index)
{
    glBindAttribLocation(m_uProgram, index, attributeName);
}

// Needs a linked program, since linking is what assigns uniform locations. It also leaves this
// program current.
void CCGLProgram::updateUniforms()
{
    m_uUniforms[kCCUniformMVPMatrix] = glGetUniformLocation(m_uProgram, kCCUniformMVPMatrix_s);
    m_uUniforms[kCCUniformSampler] = glGetUniformLocation(m_uProgram, kCCUniformSampler_s);
    // glUniform calls act on the current program, so it must be current before the sampler is
    // pointed at texture unit 0.
    use();
    setUniformLocationWith1i(m_uUniforms[kCCUniformSampler], 0);
}

bool CCGLProgram::link()
{
    if (!m_uProgram)
    {
        return false;
    }
    glLinkProgram(m_uProgram);

    // The stages are part of the program now; they are not needed to use it.
    if (m_uVertShader)
    {
        // GL only flags an attached shader for deletion and frees it once the program no longer
        // holds it. Zeroing the handles below keeps the destructor from deleting them again.
        glDeleteShader(m_uVertShader);
    }
    if (m_uFragShader)
    {
        glDeleteShader(m_uFragShader);
    }
    m_uVertShader = m_uFragShader = 0;

    GLint status = GL_TRUE;
    glGetProgramiv(m_uProgram, GL_LINK_STATUS, &status);
    if (status == GL_FALSE)
    {
        m_log = logForOpenGLObject(m_uProgram, true);
        CCLog("cocos2d: ERROR: Failed to link program: %u %s", m_uProgram, m_log.c_str());
        ccGLDeleteProgram(m_uProgram);
        m_uProgram = 0;
        return false;
    }
    return true;
}

void CCGLProgram::use()
{
    ccGLUseProgram(m_uProgram);
}

std::string CCGLProgram::logForOpenGLObject(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
    {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    else
    {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    if (length < 1)
    {
        return std::string();
    }
    // The length GL reports includes the terminating zero, but the written count does not. A
    // three-character log gives length 4 and written 3, and the resize below drops the spare byte.
    std::string text(length, '\0');
    GLsizei written = 0;
    if (isProgram)
    {
        glGetProgramInfoLog(object, length, &written, &text[0]);
    }
    else
    {
        glGetShaderInfoLog(object, length, &written, &text[0]);
    }
    text.resize(written > 0 ? written : 0);
    return text;
}

// Once link has cleared the shader handle, this returns whatever m_log last held. The pointer
// refers to m_log, so it is good only until the next call that changes the log.
const char* CCGLProgram::vertexShaderLog()
{
    m_log = m_uVertShader ? logForOpenGLObject(m_uVertShader, false) : m_log;
    return m_log.c_str();
}

const char* CCGLProgram::fragmentShaderLog()
{
    m_log = m_uFragShader ? logForOpenGLObject(m_uFragShader, false) : m_log;
    return m_log.c_str();
}

const char* CCGLProgram::programLog()
{
    m_log = m_uProgram ? logForOpenGLObject(m_uProgram, true) : m_log;
    return m_log.c_str();
}

GLint CCGLProgram::getUniformLocationForName(const char* name)
{
    if (!name || !m_uProgram)
    {
        return -1;
    }
    return glGetUniformLocation(m_uProgram, name);
}

// Returns true when the caller must upload: the location is valid and the bytes differ from those
// last recorded. The value is recorded before the upload happens, so the program has to be current
// when a setter runs; otherwise later calls with the same value would be skipped.
bool CCGLProgram::updateUniformLocation(GLint location, const GLvoid* data, unsigned int bytes)
{
    if (location < 0)
    {
        return false;
    }
    std::vector<unsigned char>& stored = m_uniformValues[location];
    // A location seen for the first time has an empty entry, so the size test fails and the value
    // is sent. The comparison is bitwise: 0.0 and -0.0 count as different, which costs just one
    // extra upload.
    if (stored.size() == bytes && memcmp(&stored[0], data, bytes) == 0)
    {
        return false;
    }
    stored.assign((const unsigned char*)data, (const unsigned char*)data + bytes);
    return true;
}

void CCGLProgram::setUniformLocationWith1i(GLint location, GLint i1)
{
    if (updateUniformLocation(location, &i1, sizeof(i1)))
    {
        glUniform1i(location, i1);
    }
}

void CCGLProgram::setUniformLocationWith1f(GLint location, GLfloat f1)
{
    if (updateUniformLocation(location, &f1, sizeof(f1)))
    {
        glUniform1f(location, f1);
    }
}

void CCGLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2)
{
    GLfloat floats[2] = {f1, f2};
    if (updateUniformLocation(location, floats, sizeof(floats)))
    {
        glUniform2f(location, f1, f2);
    }
}

void CCGLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3)
{
    GLfloat floats[3] = {f1, f2, f3};
    if (updateUniformLocation(location, floats, sizeof(floats)))
    {
        glUniform3f(location, f1, f2, f3);
    }
}

void CCGLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3,
                                           GLfloat f4)
{
    GLfloat floats[4] = {f1, f2, f3, f4};
    if (updateUniformLocation(location, floats, sizeof(floats)))
    {
        glUniform4f(location, f1, f2, f3, f4);
    }
}

void CCGLProgram::setUniformLocationWith2fv(GLint location, GLfloat* floats,
                                            unsigned int numberOfArrays)
{
    // The size counts every component: three 2-float vectors make 4 * 2 * 3 = 24 bytes.
    if (updateUniformLocation(location, floats, sizeof(float) * 2 * numberOfArrays))
    {
        glUniform2fv(location, (GLsizei)numberOfArrays, floats);
    }
}

void CCGLProgram::setUniformLocationWith3fv(GLint location, GLfloat* floats,
                                            unsigned int numberOfArrays)
{
    if (updateUniformLocation(location, floats, sizeof(float) * 3 * numberOfArrays))
    {
        glUniform3fv(location, (GLsizei)numberOfArrays, floats);
    }
}

void CCGLProgram::setUniformLocationWith4fv(GLint location, GLfloat* floats,
                                            unsigned int numberOfArrays)
{
    if (updateUniformLocation(location, floats, sizeof(float) * 4 * numberOfArrays))
    {
        glUniform4fv(location, (GLsizei)numberOfArrays, floats);
    }
}

void CCGLProgram::setUniformLocationWithMatrix4fv(GLint location, GLfloat* matrixArray,
                                                  unsigned int numberOfMatrices)
{
    if (updateUniformLocation(location, matrixArray, sizeof(float) * 16 * numberOfMatrices))
    {
        glUniformMatrix4fv(location, (GLsizei)numberOfMatrices, GL_FALSE, matrixArray);
    }
}

void CCGLProgram::setUniformForModelViewProjectionMatrix()
{
    kmMat4 matrixP;
    kmMat4 matrixMV;
    kmMat4 matrixMVP;
    kmGLGetMatrix(KM_GL_PROJECTION, &matrixP);
    kmGLGetMatrix(KM_GL_MODELVIEW, &matrixMV);
    // Projection times modelview, so a vertex is transformed by the modelview matrix first. The
    // product is recomputed on each call, but its 64 bytes are sent only if they changed.
    kmMat4Multiply(&matrixMVP, &matrixP, &matrixMV);
    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformMVPMatrix], matrixMVP.mat, 1);
}

void CCGLProgram::reset()
{
    m_uVertShader = m_uFragShader = 0;
    for (int i = 0; i < kCCUniform_MAX; i++)
    {
        m_uUniforms[i] = -1;
    }
    // The GL objects died with the old context; only forget them.
    m_uProgram = 0;
    // The rebuilt program will not have the old values, so keeping them here would make the
    // setters skip uploads it needs.
    m_uniformValues.clear();
    m_log.clear();
}

NS_CC_END
