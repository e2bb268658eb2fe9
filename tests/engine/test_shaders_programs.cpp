/*
 * Exercises the shader layer from both ends: the shared cache that hands out programs by key, and
 * the CCGLProgram steps of compiling, binding attributes, linking and finding uniforms. Tests
 * either inspect a program's GL name and uniform locations or draw a quad over the frame and read
 * a pixel back. The cache of GL state sits between them, so tests that rebuild programs or call GL
 * directly must keep in mind what it remembers. The shader cache is shared by the tests, which is
 * why a replaced engine program is put back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

// The engine's own programs, which the cache must be able to supply without anything having been
// added.
const char* const kDefaultKeys[] = {
    kCCShader_PositionTextureColor,   kCCShader_PositionTextureColorAlphaTest,
    kCCShader_PositionColor,          kCCShader_PositionTexture,
    kCCShader_PositionTexture_uColor, kCCShader_PositionTextureA8Color,
    kCCShader_Position_uColor,
};

class Programs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enginetest::stage(32, 32));
        // GL calls made outside the ccGL functions go unnoticed by the state cache, so each test
        // starts with it knowing nothing.
        ccGLInvalidateStateCache();
    }

    // A quad over the whole frame in clip space, drawn with the program, one colour per vertex.
    void drawFullQuad(CCGLProgram* program, ccColor4B colour)
    {
        // Strip order: bottom left, bottom right, top left, top right. From -1 to 1 on both axes
        // this covers the whole of clip space.
        GLfloat vertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        ccColor4B colours[] = {colour, colour, colour, colour};
        // Both matrices become the identity, so the vertices reach clip space unchanged. The
        // pushes are matched by the pops at the end, which leave the global stacks as they were.
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLPushMatrix();
        kmGLLoadIdentity();
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLPushMatrix();
        kmGLLoadIdentity();
        program->use();
        // Uploads the product of the two current matrices, so it has to follow both the identity
        // loads and use().
        program->setUniformForModelViewProjectionMatrix();
        ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
        ccGLBlendFunc(GL_ONE, GL_ZERO);
        // The arrays live in client memory. With a buffer still bound, GL would take the pointers
        // below for offsets into that buffer.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices);
        // Normalised bytes arrive in the shader as 0 to 1, so 128 becomes about 0.5.
        glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colours);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLPopMatrix();
        // The modelview stack is popped last, which leaves it as the current mode.
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLPopMatrix();
    }
};

} // namespace

TEST_F(Programs, CacheBuildsEveryDefaultProgram)
{
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    for (const char* key : kDefaultKeys)
    {
        SCOPED_TRACE(key);
        CCGLProgram* program = cache->programForKey(key);
        ASSERT_NE(program, nullptr);
        EXPECT_NE(program->getProgram(), 0u);
        EXPECT_GE(program->m_uUniforms[kCCUniformMVPMatrix], 0);
    }
    // An unknown key and a null key are answered with null and do not create anything.
    EXPECT_EQ(cache->programForKey("NoSuchProgram"), nullptr);
    EXPECT_EQ(cache->programForKey(NULL), nullptr);
}

TEST_F(Programs, TexturedProgramsHaveTheSampler)
{
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    EXPECT_GE(cache->programForKey(kCCShader_PositionTextureColor)->m_uUniforms[kCCUniformSampler],
              0);
    // A program without a texture has no sampler, and its slot in the uniform table then holds -1.
    EXPECT_EQ(cache->programForKey(kCCShader_PositionColor)->m_uUniforms[kCCUniformSampler], -1);
    CCGLProgram* alphaTest = cache->programForKey(kCCShader_PositionTextureColorAlphaTest);
    EXPECT_GE(alphaTest->getUniformLocationForName(kCCUniformAlphaTestValue), 0);
}

TEST_F(Programs, PositionColorDrawsTheVertexColour)
{
    CCGLProgram* program =
        CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor);
    drawFullQuad(program, ccc4(255, 128, 0, 255));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(16, 16), Pixel{255, 128, 0, 255}));
}

TEST_F(Programs, ProgramsAddedByNameAreFound)
{
    CCGLProgram* program = new CCGLProgram();
    ASSERT_TRUE(program->initWithVertexShaderByteArray(ccPositionColor_vert, ccPositionColor_frag));
    // Attribute bindings take effect at link time, so they belong between compiling and linking.
    // Uniform locations exist just after the link, so updateUniforms comes last.
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    ASSERT_TRUE(program->link());
    program->updateUniforms();
    CCShaderCache::sharedShaderCache()->addProgram(program, "TestProgram");
    EXPECT_EQ(CCShaderCache::sharedShaderCache()->programForKey("TestProgram"), program);
    // One reference is the test's and one the cache's. The release below drops the first, and the
    // cache keeps the program alive.
    EXPECT_EQ(program->retainCount(), 2u);
    program->release();
}

// A program put under a key, the textured sprites' one too, is the answer from then on, also
// when the key's text comes from a buffer that held another key before.
TEST_F(Programs, AProgramReplacingOneJustLookedUpIsFound)
{
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    char key[32] = "ReplacedProgram";
    // These two are never compiled. The lookups compare object pointers, so empty programs will
    // do.
    CCGLProgram* first = new CCGLProgram();
    CCGLProgram* second = new CCGLProgram();
    cache->addProgram(first, key);
    EXPECT_EQ(cache->programForKey(key), first);
    // The repeated lookup gives a remembered last answer the chance to come into play before the
    // key is given to another program.
    EXPECT_EQ(cache->programForKey(key), first);
    cache->addProgram(second, key);
    EXPECT_EQ(cache->programForKey(key), second);
    // The buffer keeps its address and changes its text. A lookup that compared key addresses
    // would still answer with the second program.
    std::snprintf(key, sizeof(key), "%s", kCCShader_PositionColor);
    EXPECT_EQ(cache->programForKey(key), cache->programForKey(kCCShader_PositionColor));
    EXPECT_NE(cache->programForKey(key), second);
    std::snprintf(key, sizeof(key), "NoSuchProgram");
    EXPECT_EQ(cache->programForKey(key), nullptr);

    CCGLProgram* textured = cache->programForKey(kCCShader_PositionTextureColor);
    ASSERT_NE(textured, nullptr);
    // Replacing the entry drops the cache's reference, and without this one the sprite program
    // would be destroyed before it can be put back.
    textured->retain();
    std::snprintf(key, sizeof(key), "%s", kCCShader_PositionTextureColor);
    cache->addProgram(first, key);
    EXPECT_EQ(cache->programForKey(kCCShader_PositionTextureColor), first);
    // Restores the real program, since sprites in later tests get theirs under this key. The
    // lookup goes through the buffer this time, so both sources of the key text are covered after
    // a replacement.
    cache->addProgram(textured, kCCShader_PositionTextureColor);
    EXPECT_EQ(cache->programForKey(key), textured);
    textured->release();
    first->release();
    second->release();
}

TEST_F(Programs, CompileErrorFailsAndKeepsTheLog)
{
    CCGLProgram* program = new CCGLProgram();
    EXPECT_FALSE(program->initWithVertexShaderByteArray(ccPositionColor_vert, "this is not GLSL"));
    // The log must still be readable after the failed initialisation, as it is the one thing that
    // explains the failure.
    EXPECT_STRNE(program->fragmentShaderLog(), "");
    program->release();
}

TEST_F(Programs, LinkErrorFails)
{
    // The fragment stage reads a varying the vertex stage never writes.
    const char* fragment =
        "precision lowp float; varying vec4 v_missing; void main() { gl_FragColor = v_missing; }";
    const char* vertex = "attribute vec4 a_position; void main() { gl_Position = a_position; }";
    CCGLProgram* program = new CCGLProgram();
    // Each stage is valid by itself, so compiling succeeds and the mismatch comes to light at the
    // link.
    ASSERT_TRUE(program->initWithVertexShaderByteArray(vertex, fragment));
    EXPECT_FALSE(program->link());
    // A failed link leaves no GL program behind, and the object reports 0.
    EXPECT_EQ(program->getProgram(), 0u);
    program->release();
}

TEST_F(Programs, ReloadRebuildsUnderTheSameObjects)
{
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    CCGLProgram* before = cache->programForKey(kCCShader_PositionColor);
    cache->reloadDefaultShaders();
    // The rebuilt program may have a new GL name or reuse an old one, so what the state cache
    // remembers about the program in use no longer holds.
    ccGLInvalidateStateCache();
    CCGLProgram* after = cache->programForKey(kCCShader_PositionColor);
    EXPECT_EQ(before, after);
    ASSERT_NE(after->getProgram(), 0u);
    // Drawing shows that attributes and matrix uniform were set up again, which a non-zero program
    // name alone would not prove.
    drawFullQuad(after, ccc4(0, 0, 255, 255));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(3, 3), Pixel{0, 0, 255, 255}));
}

TEST_F(Programs, UniformSettersSkipUnchangedValues)
{
    CCGLProgram* program =
        CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
    program->use();
    GLint location = program->getUniformLocationForName("u_color");
    ASSERT_GE(location, 0);
    program->setUniformLocationWith4f(location, 0.25f, 0.5f, 0.75f, 1.0f);
    GLfloat value[4] = {0};
    glGetUniformfv(program->getProgram(), location, value);
    EXPECT_FLOAT_EQ(value[1], 0.5f);
    // Changed behind the cache's back, then set to the remembered value: no GL call.
    glUniform4f(location, 0, 0, 0, 0);
    program->setUniformLocationWith4f(location, 0.25f, 0.5f, 0.75f, 1.0f);
    glGetUniformfv(program->getProgram(), location, value);
    // Still 0, the value written directly, which shows that the setter compared with its own
    // memory and not with GL.
    EXPECT_FLOAT_EQ(value[1], 0.0f);
    // One differing component out of four is enough to send the whole vector again.
    program->setUniformLocationWith4f(location, 0.25f, 0.6f, 0.75f, 1.0f);
    glGetUniformfv(program->getProgram(), location, value);
    EXPECT_FLOAT_EQ(value[1], 0.6f);
    // Negative locations (uniforms a program lacks) are ignored.
    program->setUniformLocationWith1f(-1, 3.0f);
}

TEST_F(Programs, StateCacheTracksProgramBlendAndTextures)
{
    ccGLInvalidateStateCache();
    CCGLProgram* program =
        CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
    ccGLUseProgram(program->getProgram());
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ((GLuint)current, program->getProgram());

    ccGLBlendFunc(GL_ONE, GL_ZERO);
    // Replacing the destination outright needs no blending, so the cache switches it off for this
    // pair of factors and on again for any real mix.
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint src = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    EXPECT_EQ(src, GL_SRC_ALPHA);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    ccGLBindTexture2D(texture);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ((GLuint)bound, texture);
    // Deleting through the cache also makes it forget the binding, which the next steps depend on.
    ccGLDeleteTexture(texture);
    // A new texture may reuse the name: the cache must bind it again.
    GLuint again = 0;
    glGenTextures(1, &again);
    // Unbinds behind the cache's back. If the cache still remembered the deleted name and GL
    // handed out the same number again, it would skip the bind below and the query would return 0.
    glBindTexture(GL_TEXTURE_2D, 0);
    ccGLBindTexture2D(again);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ((GLuint)bound, again);
    ccGLDeleteTexture(again);
}

TEST_F(Programs, TheSpriteProgramIsFoundByItsKey)
{
    // Uses the key's literal text instead of the constant, so a changed text is noticed even
    // though code using the constant would still work.
    EXPECT_NE(CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTextureColor"),
              nullptr);
}
